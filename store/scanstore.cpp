#include "store/database.h"

#include "store/statement.h"
#include "store/transaction.h"

#include <sqlite3.h>

#include <array>
#include <memory>

// Rescans keep the rows of paths found again. The statements name their
// index through the shape of the WHERE clause: "+location_id" keeps the
// planner off idx_files_location, which would visit every row of a large
// location for each folder.

qint64 Database::fileRowCount()
{
    return queryInt64(QStringLiteral("SELECT COUNT(*) FROM files"));
}

bool Database::locationHasFiles(qint64 locationId)
{
    Statement st(m_db, QStringLiteral("SELECT 1 FROM files WHERE location_id = ?1 LIMIT 1"));
    st.bindInt64(1, locationId);
    return st.next();
}

QList<StoredFile> Database::storedChildren(qint64 locationId, const QString &parent)
{
    QList<StoredFile> rows;
    Statement st(m_db, QStringLiteral("SELECT id, path, is_dir, size, mtime, ctime, fingerprint, frn FROM files "
                                      "WHERE parent = ?1 AND +location_id = ?2"));
    if (!st.isValid()) {
        recordError();
        return rows;
    }
    st.bindText(1, parent);
    st.bindInt64(2, locationId);
    while (st.next())
        rows.append({st.int64(0), st.text(1), st.int64(2) != 0, st.int64(3), st.int64(4), st.int64(5),
                     st.text(6), st.text(7)});
    return rows;
}

namespace {

// The columns a row found again at its path can change in; the path, and
// with it the location, parent and name, stay.
enum ChangedColumn : unsigned {
    kIsDir = 1,
    kSize = 2,
    kMtime = 4,
    kCtime = 8,
    kFingerprint = 16,
    kFrn = 32,
    // One statement per set of changed columns.
    kColumnSets = 64,
};

unsigned changedColumns(const FileEntry &entry, const StoredFile &stored)
{
    return (entry.isDir != stored.isDir ? kIsDir : 0u) | (entry.size != stored.size ? kSize : 0u)
        | (entry.mtime != stored.mtime ? kMtime : 0u) | (entry.ctime != stored.ctime ? kCtime : 0u)
        | (entry.fingerprint != stored.fingerprint ? kFingerprint : 0u) | (entry.frn != stored.frn ? kFrn : 0u);
}

// Sets the changed columns and, as the upsert does, drops the analysis
// results with a new size or modification time. Matches only a row that
// holds the stored values and the entry's location, parent, name and
// extension; any other row is left to the upsert.
QString changedColumnsSql(unsigned changed)
{
    QStringList set;
    if (changed & kIsDir)
        set << QStringLiteral("is_dir=?4");
    if (changed & kSize)
        set << QStringLiteral("size=?5");
    if (changed & kMtime)
        set << QStringLiteral("mtime=?6");
    if (changed & kCtime)
        set << QStringLiteral("ctime=?7");
    if (changed & kFingerprint)
        set << QStringLiteral("fingerprint=?8");
    if (changed & kFrn)
        set << QStringLiteral("frn=?9");
    if (changed & (kSize | kMtime))
        set << QStringLiteral("exif_json=NULL, ocr_text=NULL, ai_tags=NULL");
    return QStringLiteral("UPDATE files SET ") + set.join(QStringLiteral(", "))
        + QStringLiteral(" WHERE id=?1 AND location_id=?2 AND parent=?3 AND name=?10 AND extension=?11 "
                         "AND is_dir=?12 AND size=?13 AND mtime=?14 AND ctime=?15 AND fingerprint IS ?16 "
                         "AND frn IS ?17");
}

} // namespace

bool Database::writeRescannedFiles(const QList<RescannedFile> &files)
{
    if (!m_db || files.isEmpty())
        return true;
    Transaction txn(*this);
    if (!txn.isActive())
        return false;
    std::array<std::unique_ptr<Statement>, kColumnSets> updates;
    bool ok = true;
    for (const RescannedFile &file : files) {
        const FileEntry &entry = file.entry;
        const StoredFile &stored = file.stored;
        // A new path, or a row that is to be written with what it holds,
        // goes through the upsert.
        const unsigned changed = stored.id != 0 && stored.path == entry.path ? changedColumns(entry, stored) : 0;
        bool written = false;
        if (changed != 0) {
            std::unique_ptr<Statement> &st = updates[changed];
            if (!st)
                st = std::make_unique<Statement>(m_db, changedColumnsSql(changed));
            if (!st->isValid()) {
                recordError();
                ok = false;
                break;
            }
            st->bindInt64(1, stored.id);
            st->bindInt64(2, entry.locationId);
            st->bindText(3, entry.parent);
            st->bindInt64(4, entry.isDir ? 1 : 0);
            st->bindInt64(5, entry.size);
            st->bindInt64(6, entry.mtime);
            st->bindInt64(7, entry.ctime);
            st->bindTextOrNull(8, entry.fingerprint);
            st->bindTextOrNull(9, entry.frn);
            st->bindText(10, entry.name);
            st->bindText(11, entry.extension);
            st->bindInt64(12, stored.isDir ? 1 : 0);
            st->bindInt64(13, stored.size);
            st->bindInt64(14, stored.mtime);
            st->bindInt64(15, stored.ctime);
            st->bindTextOrNull(16, stored.fingerprint);
            st->bindTextOrNull(17, stored.frn);
            const bool done = st->exec();
            st->reset();
            if (!done) {
                recordError();
                ok = false;
                break;
            }
            written = sqlite3_changes(m_db) > 0;
        }
        if (!written && !upsertFile(entry)) {
            ok = false;
            break;
        }
    }
    if (!ok)
        txn.fail(m_lastError);
    return txn.commit();
}

bool Database::deleteVanishedFiles(qint64 locationId, const QList<qint64> &fileIds,
                                   const QStringList &folders)
{
    if (!m_db)
        return false;
    if (fileIds.isEmpty() && folders.isEmpty())
        return true;
    Statement byId(m_db, QStringLiteral("DELETE FROM files WHERE id = ?1 AND location_id = ?2"));
    // Everything below "a/b" sorts from "a/b/" up to, not including, "a/b0"
    // ('0' follows '/'), so the path index serves the subtree as one range.
    Statement below(m_db, QStringLiteral("DELETE FROM files WHERE path >= ?1 AND path < ?2 AND +location_id = ?3"));
    if (!byId.isValid() || !below.isValid()) {
        recordError();
        return false;
    }
    Transaction txn(*this);
    if (!txn.isActive())
        return false;
    bool ok = true;
    for (qint64 id : fileIds) {
        byId.bindInt64(1, id);
        byId.bindInt64(2, locationId);
        ok = byId.exec();
        byId.reset();
        if (!ok)
            break;
    }
    for (int i = 0; ok && i < folders.size(); ++i) {
        below.bindText(1, folders.at(i) + QLatin1Char('/'));
        below.bindText(2, folders.at(i) + QLatin1Char('0'));
        below.bindInt64(3, locationId);
        ok = below.exec();
        below.reset();
    }
    return txn.commit();
}
