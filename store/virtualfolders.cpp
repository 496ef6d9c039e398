/*
 * Keeps a tree of folders that exists only in the catalogue: virtual_folders holds the nodes and
 * virtual_folder_files the files put in them. A node's parent_id is NULL at the top level, which
 * callers see and pass as 0; recursive queries walk the tree by it and rely on it having no cycle.
 * Creating, renaming and moving are one write each, while deleting a subtree and adding files run
 * in a Transaction so that they take effect whole or not at all.
 */
#include "store/database.h"
#include "store/filerows.h"
#include "store/statement.h"
#include "store/transaction.h"

#include <sqlite3.h>

QList<VirtualFolderInfo> Database::listVirtualFolders()
{
    QList<VirtualFolderInfo> folders;
    if (!m_db)
        return folders;
    // Creation times are in whole seconds, so the id settles ties. A folder moved under a later
    // one comes before its parent here; whoever builds the tree cannot expect parents first.
    Statement st(m_db, QStringLiteral(
        "SELECT id, IFNULL(parent_id, 0), name FROM virtual_folders ORDER BY created_at, id"));
    while (st.next()) {
        VirtualFolderInfo folder;
        folder.id = st.int64(0);
        folder.parentId = st.int64(1);
        folder.name = st.text(2);
        folders.append(folder);
    }
    return folders;
}

namespace {

bool virtualFolderExists(sqlite3 *db, qint64 id)
{
    Statement st(db, QStringLiteral("SELECT 1 FROM virtual_folders WHERE id = ?1"));
    st.bindInt64(1, id);
    return st.next();
}

} // namespace

qint64 Database::createVirtualFolder(qint64 parentId, const QString &name)
{
    const QString trimmed = name.trimmed();
    if (!m_db || trimmed.isEmpty())
        return -1;
    {
        // IFNULL turns a top-level NULL into 0 because NULL = NULL is not true in SQL, and without
        // it duplicate names at the top level would go unnoticed. A negative parentId counts as
        // the top level too.
        Statement sibling(m_db, QStringLiteral(
            "SELECT 1 FROM virtual_folders WHERE name = ?1 AND IFNULL(parent_id, 0) = ?2"));
        sibling.bindText(1, trimmed);
        sibling.bindInt64(2, parentId > 0 ? parentId : 0);
        if (sibling.next())
            return -1;
    }
    if (parentId > 0 && !virtualFolderExists(m_db, parentId))
        return -1;
    Statement st(m_db, QStringLiteral(
        "INSERT INTO virtual_folders(name, parent_id, created_at) VALUES(?1, ?2, strftime('%s','now'))"));
    st.bindText(1, trimmed);
    if (parentId > 0)
        st.bindInt64(2, parentId);
    else
        st.bindNull(2);
    if (!st.exec())
        return -1;
    return sqlite3_last_insert_rowid(m_db);
}

bool Database::renameVirtualFolder(qint64 folderId, const QString &name)
{
    const QString trimmed = name.trimmed();
    if (!m_db || trimmed.isEmpty())
        return false;
    Statement st(m_db, QStringLiteral("UPDATE virtual_folders SET name = ?1 WHERE id = ?2"));
    st.bindText(1, trimmed);
    st.bindInt64(2, folderId);
    return execRecorded(st);
}

bool Database::moveVirtualFolder(qint64 folderId, qint64 newParentId)
{
    if (!m_db || folderId <= 0 || newParentId == folderId)
        return false;
    if (newParentId >= 1) {
        // A parent inside the folder's own subtree would cut the subtree off
        // the tree as a cycle.
        Statement cycle(m_db, QStringLiteral(R"sql(
            WITH RECURSIVE sub(id) AS (
              SELECT id FROM virtual_folders WHERE id = ?1
              UNION ALL
              SELECT v.id FROM virtual_folders v JOIN sub s ON v.parent_id = s.id)
            SELECT 1 FROM sub WHERE id = ?2)sql"));
        // With 1 > 2 > 3, moving 1 under 3 collects 1, 2 and 3, finds 3 and is refused; moving 3
        // under 1 collects only 3 and goes on.
        cycle.bindInt64(1, folderId);
        cycle.bindInt64(2, newParentId);
        if (cycle.next())
            return false;
        // The cycle query also finds nothing when the new parent does not exist, so that needs its
        // own check.
        if (!virtualFolderExists(m_db, newParentId))
            return false;
    }
    Statement st(m_db, QStringLiteral("UPDATE virtual_folders SET parent_id = ?1 WHERE id = ?2"));
    if (newParentId > 0)
        st.bindInt64(1, newParentId);
    else
        st.bindNull(1);
    st.bindInt64(2, folderId);
    return execRecorded(st);
}

bool Database::deleteVirtualFolder(qint64 folderId)
{
    if (!m_db)
        return false;
    // The folder and everything below it: memberships first, then the folders.
    // No file row and nothing on disk is touched.
    static const QString subtree = QStringLiteral(R"sql(
        WITH RECURSIVE sub(id) AS (
          SELECT id FROM virtual_folders WHERE id = ?1
          UNION ALL
          SELECT v.id FROM virtual_folders v JOIN sub s ON v.parent_id = s.id)
        )sql");
    // Each statement works out the subtree anew from virtual_folders, so the folders go last: once
    // they were deleted, the other statement would find no subtree and so no memberships to
    // remove.
    const QString statements[] = {
        subtree + QStringLiteral("DELETE FROM virtual_folder_files WHERE folder_id IN (SELECT id FROM sub)"),
        subtree + QStringLiteral("DELETE FROM virtual_folders WHERE id IN (SELECT id FROM sub)"),
    };
    Transaction txn(*this);
    if (!txn.isActive())
        return false;
    for (const QString &sql : statements) {
        Statement st(m_db, sql);
        st.bindInt64(1, folderId);
        // Leaving the loop is enough: the failed statement has marked the transaction, so commit()
        // rolls back and returns false.
        if (!st.exec())
            break;
    }
    return txn.commit();
}

bool Database::addFilesToVirtualFolder(qint64 folderId, const QList<qint64> &fileIds)
{
    if (!m_db || fileIds.isEmpty())
        return false;
    // All or nothing: without the transaction each insert would commit on its
    // own and a later stale id could no longer cancel the earlier ones.
    Transaction txn(*this);
    if (!txn.isActive())
        return false;

    Statement exists(m_db, QStringLiteral("SELECT 1 FROM files WHERE id = ?1"));
    Statement insert(m_db, QStringLiteral(
        "INSERT OR IGNORE INTO virtual_folder_files(folder_id, file_id, added_at) "
        "VALUES(?1, ?2, strftime('%s','now'))"));
    bool ok = insert.isValid();
    for (qint64 id : fileIds) {
        if (!ok)
            break;
        exists.reset();
        exists.bindInt64(1, id);
        if (!exists.next()) {
            ok = false;
            break;
        }
        // A membership that already exists is ignored and keeps its first
        // time; any other failure (such as a folder that is gone) cancels the
        // whole drop instead of reporting success with nothing added.
        insert.reset();
        insert.bindInt64(1, folderId);
        insert.bindInt64(2, id);
        ok = insert.exec();
    }
    // A file id with no row is not an SQL error, so the transaction does not know of it. For ids
    // 5, 9, 7 with no file 9, commit() would keep the insert of 5 if fail() were not called.
    if (!ok)
        txn.fail();
    return txn.commit();
}

QList<FileRow> Database::virtualFolderFiles(qint64 folderId, int limit, int offset, const QString &orderBy)
{
    if (!m_db)
        return {};
    // The order is text put in by arg(), since SQL cannot bind it as a parameter; it goes through
    // checkedOrderBy() first. %2 is the only mark arg() sees, as ?1 to ?3 belong to SQLite.
    Statement st(m_db, fileRowColumns()
        + QStringLiteral("FROM files f JOIN virtual_folder_files vff ON vff.file_id = f.id "
                         "WHERE vff.folder_id = ?1 ORDER BY %2 LIMIT ?2 OFFSET ?3")
              .arg(checkedOrderBy(orderBy, QStringLiteral("vff.added_at DESC, f.mtime DESC"))));
    st.bindInt64(1, folderId);
    st.bindInt64(2, limit);
    st.bindInt64(3, offset);
    return readFileRows(st);
}

QList<FileRow> Database::virtualFolderMembersAfter(qint64 folderId, qint64 afterFileId, int limit)
{
    if (!m_db)
        return {};
    // Pages by file id instead of offset, so members added or removed between calls do not shift
    // the next page. With members 3, 8, 12 and limit 2, after 0 gives 3 and 8, after 8 gives 12.
    Statement st(m_db, fileRowColumns()
        + QStringLiteral("FROM virtual_folder_files vff JOIN files f ON f.id = vff.file_id "
                         "WHERE vff.folder_id = ?1 AND vff.file_id > ?2 ORDER BY vff.file_id LIMIT ?3"));
    st.bindInt64(1, folderId);
    st.bindInt64(2, afterFileId);
    st.bindInt64(3, limit);
    return readFileRows(st, limit);
}

qint64 Database::virtualFolderFileCount(qint64 folderId)
{
    if (!m_db)
        return 0;
    Statement st(m_db, QStringLiteral("SELECT COUNT(*) FROM virtual_folder_files WHERE folder_id = ?1"));
    st.bindInt64(1, folderId);
    return st.next() ? st.int64(0) : 0;
}

QMap<qint64, qint64> Database::virtualFolderFileCounts()
{
    QMap<qint64, qint64> counts;
    if (!m_db)
        return counts;
    // A folder without direct members forms no group and so has no key in the map.
    Statement st(m_db, QStringLiteral(
        "SELECT folder_id, COUNT(*) FROM virtual_folder_files GROUP BY folder_id"));
    while (st.next())
        counts.insert(st.int64(0), st.int64(1));
    return counts;
}

QMap<qint64, qint64> Database::virtualFolderTreeCounts()
{
    // If folder 1 holds files 10 and 11 and its child 2 holds 11, the pairs are (1,1), (1,2),
    // (2,2) and the counts 3 and 1: a file in two folders of a subtree counts twice.
    // COUNT(vff.folder_id) skips the NULL that the left join gives an empty folder, where COUNT(*)
    // would count 1.
    QMap<qint64, qint64> counts;
    if (!m_db)
        return counts;
    // Every folder paired with itself and each folder below it; memberships
    // are counted per root, so every folder gets an entry (0 when empty).
    Statement st(m_db, QStringLiteral(R"sql(
        WITH RECURSIVE tree(root, id) AS (
          SELECT id, id FROM virtual_folders
          UNION ALL
          SELECT t.root, v.id FROM virtual_folders v JOIN tree t ON v.parent_id = t.id)
        SELECT t.root, COUNT(vff.folder_id) FROM tree t
        LEFT JOIN virtual_folder_files vff ON vff.folder_id = t.id GROUP BY t.root)sql"));
    while (st.next())
        counts.insert(st.int64(0), st.int64(1));
    return counts;
}
