// What a user attached to files by hand (tags, virtual-folder memberships),
// read out and written back: undo of a tag change, and the bring-back of a
// trashed item's assignments when it returns with fresh rows.

#include "store/database.h"
#include "store/statement.h"
#include "store/transaction.h"

#include <sqlite3.h>

namespace {

// The row of a link: the row now at its path when it names one (a restore
// gives rows new ids), else its own file id.
qint64 linkedFileId(Statement &byPath, qint64 fileId, const QString &path)
{
    if (path.isEmpty())
        return fileId;
    byPath.reset();
    byPath.bindText(1, path);
    return byPath.next() ? byPath.int64(0) : 0;
}

// Runs `st` once for every (file, tag) pair, ?1 the file and ?2 the tag.
bool execForPairs(Statement &st, const QList<qint64> &fileIds, const QList<qint64> &tagIds)
{
    if (!st.isValid())
        return false;
    for (const qint64 fileId : fileIds) {
        for (const qint64 tagId : tagIds) {
            st.reset();
            st.bindInt64(1, fileId);
            st.bindInt64(2, tagId);
            if (!st.exec())
                return false;
        }
    }
    return true;
}

} // namespace

FileLinks Database::linksUnder(const QString &path)
{
    FileLinks links;
    if (!m_db || path.isEmpty())
        return links;
    const QString below = escapeLike(path) + QLatin1String("/%");
    {
        Statement st(m_db, QStringLiteral(
            "SELECT f.id, f.path, ft.tag_id, ft.source FROM files f JOIN file_tags ft ON ft.file_id = f.id "
            "WHERE f.path = ?1 OR f.path LIKE ?2 ESCAPE '\\' ORDER BY f.id, ft.tag_id"));
        st.bindText(1, path);
        st.bindText(2, below);
        while (st.next())
            links.tags.append({st.int64(0), st.text(1), st.int64(2), st.text(3)});
    }
    {
        Statement st(m_db, QStringLiteral(
            "SELECT f.id, f.path, vf.folder_id, vf.added_at FROM files f "
            "JOIN virtual_folder_files vf ON vf.file_id = f.id "
            "WHERE f.path = ?1 OR f.path LIKE ?2 ESCAPE '\\' ORDER BY f.id, vf.folder_id"));
        st.bindText(1, path);
        st.bindText(2, below);
        while (st.next())
            links.folders.append({st.int64(0), st.text(1), st.int64(2), st.int64(3)});
    }
    return links;
}

QList<TagLink> Database::tagLinksOf(const QList<qint64> &fileIds, const QList<qint64> &tagIds)
{
    QList<TagLink> links;
    if (!m_db)
        return links;
    Statement st(m_db, QStringLiteral(
        "SELECT source FROM file_tags WHERE file_id = ?1 AND tag_id = ?2"));
    for (const qint64 fileId : fileIds) {
        for (const qint64 tagId : tagIds) {
            st.reset();
            st.bindInt64(1, fileId);
            st.bindInt64(2, tagId);
            if (st.next())
                links.append({fileId, QString(), tagId, st.text(0)});
        }
    }
    return links;
}

bool Database::setFileTags(const QList<qint64> &fileIds, const QList<qint64> &addTagIds,
                           const QList<qint64> &removeTagIds)
{
    if (!m_db)
        return false;
    if (fileIds.isEmpty() || (addTagIds.isEmpty() && removeTagIds.isEmpty()))
        return true;
    Transaction txn(*this);
    if (!txn.isActive())
        return false;
    // OR IGNORE keeps an existing rule assignment a rule assignment, as
    // setFileTag does; a file or tag that is gone meanwhile is skipped.
    Statement add(m_db, QStringLiteral(
        "INSERT OR IGNORE INTO file_tags(file_id, tag_id, source) "
        "SELECT ?1, ?2, 'manual' WHERE EXISTS(SELECT 1 FROM files WHERE id = ?1) "
        "AND EXISTS(SELECT 1 FROM tags WHERE id = ?2)"));
    Statement remove(m_db, QStringLiteral("DELETE FROM file_tags WHERE file_id = ?1 AND tag_id = ?2"));
    const bool ok = execForPairs(add, fileIds, addTagIds) && execForPairs(remove, fileIds, removeTagIds);
    if (!ok)
        txn.fail(m_lastError);
    return txn.commit();
}

bool Database::replaceTagLinks(const QList<qint64> &fileIds, const QList<qint64> &tagIds,
                               const QList<TagLink> &links)
{
    if (!m_db)
        return false;
    Transaction txn(*this);
    if (!txn.isActive())
        return false;
    Statement remove(m_db, QStringLiteral("DELETE FROM file_tags WHERE file_id = ?1 AND tag_id = ?2"));
    bool ok = execForPairs(remove, fileIds, tagIds);
    ok = ok && writeLinks(links, {});
    if (!ok)
        txn.fail(m_lastError);
    return txn.commit();
}

bool Database::restoreLinks(const FileLinks &links)
{
    if (!m_db)
        return false;
    if (links.tags.isEmpty() && links.folders.isEmpty())
        return true;
    Transaction txn(*this);
    if (!txn.isActive())
        return false;
    const bool ok = writeLinks(links.tags, links.folders);
    if (!ok)
        txn.fail(m_lastError);
    return txn.commit();
}

bool Database::writeLinks(const QList<TagLink> &tags, const QList<FolderLink> &folders)
{
    // A link whose file, tag or folder no longer exists is skipped, not an
    // error: what is gone cannot be given back, the rest still can.
    Statement byPath(m_db, QStringLiteral("SELECT id FROM files WHERE path = ?1"));
    Statement tag(m_db, QStringLiteral(
        "INSERT OR IGNORE INTO file_tags(file_id, tag_id, source) "
        "SELECT ?1, ?2, ?3 WHERE EXISTS(SELECT 1 FROM files WHERE id = ?1) "
        "AND EXISTS(SELECT 1 FROM tags WHERE id = ?2)"));
    Statement folder(m_db, QStringLiteral(
        "INSERT OR IGNORE INTO virtual_folder_files(folder_id, file_id, added_at) "
        "SELECT ?1, ?2, ?3 WHERE EXISTS(SELECT 1 FROM files WHERE id = ?2) "
        "AND EXISTS(SELECT 1 FROM virtual_folders WHERE id = ?1)"));
    if (!byPath.isValid() || !tag.isValid() || !folder.isValid())
        return false;
    for (const TagLink &link : tags) {
        const qint64 fileId = linkedFileId(byPath, link.fileId, link.path);
        if (fileId <= 0)
            continue;
        tag.reset();
        tag.bindInt64(1, fileId);
        tag.bindInt64(2, link.tagId);
        tag.bindText(3, link.source.isEmpty() ? QStringLiteral("manual") : link.source);
        if (!tag.exec())
            return false;
    }
    for (const FolderLink &link : folders) {
        const qint64 fileId = linkedFileId(byPath, link.fileId, link.path);
        if (fileId <= 0)
            continue;
        folder.reset();
        folder.bindInt64(1, link.folderId);
        folder.bindInt64(2, fileId);
        folder.bindInt64(3, link.addedAt);
        if (!folder.exec())
            return false;
    }
    return true;
}

bool Database::renameFileRecord(qint64 id, const QString &oldPath, const FileEntry &entry)
{
    if (!m_db)
        return false;
    Transaction txn(*this);
    if (!txn.isActive())
        return false;
    // Everything below a folder first, then the row itself: the two change
    // together or not at all.
    bool ok = !entry.isDir || renamePathPrefix(oldPath, entry.path);
    ok = ok && updateFile(id, entry);
    if (!ok)
        txn.fail(m_lastError);
    return txn.commit();
}
