/*
 * Keeps the catalogue's locations and file rows: adds, rewrites, moves, deletes and looks them up,
 * and fills them from a walk of the disk. fileEntryFromInfo() turns what the disk reports into an
 * entry, which indexDirectoryTree() passes to upsertFile(). Folder operations work on path text
 * alone: what lies below a folder is found by the folder's path, escaped by escapeLike(), followed
 * by "/%". Paths therefore have to be stored with forward slashes.
 */
#include "store/database.h"

#include "store/filewrite.h"
#include "store/statement.h"
#include "store/transaction.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <sqlite3.h>

namespace {

// The single-row form of the entry's columns.
QString fileColumns()
{
    // The eleven placeholders must agree in number and order with fileEntryColumns() and with what
    // bindFileEntry() binds.
    return QStringLiteral("files(") + fileEntryColumns()
           + QStringLiteral(") VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
}

} // namespace

QString Database::escapeLike(const QString &text)
{
    QString escaped = text;
    // The backslash goes first, or the ones put before % and _ would be doubled in turn. "a_b%"
    // becomes "a\_b\%", which is literal only in a LIKE with ESCAPE '\'.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('%'), QLatin1String("\\%"));
    escaped.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return escaped;
}

QString Database::normalizeLocationPath(const QString &path)
{
    // Locations come from Windows paths, so a backslash is a separator on
    // every system the catalogue is read on.
    QString cleaned = QDir::cleanPath(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
    // A bare "D:" means the current folder of that drive, not its root, so it is stored as "D:/".
    static const QRegularExpression driveOnly(QStringLiteral("^[A-Za-z]:$"));
    if (driveOnly.match(cleaned).hasMatch())
        cleaned += QLatin1Char('/');
    return cleaned;
}

QList<LocationInfo> Database::listLocations()
{
    QList<LocationInfo> locations;
    // The totals come from file_counts, which spares a pass over all file rows; COALESCE gives 0
    // for a location without counts. Location 7 is offline when meta holds the key
    // location_offline_7, whatever its value.
    Statement st(m_db, QStringLiteral(R"sql(
        SELECT l.id, l.path,
          (SELECT COALESCE(SUM(c.files), 0) FROM file_counts c WHERE c.location_id = l.id AND c.is_dir = 0),
          (SELECT COALESCE(SUM(c.bytes), 0) FROM file_counts c WHERE c.location_id = l.id),
          EXISTS(SELECT 1 FROM meta m WHERE m.key = 'location_offline_' || l.id)
        FROM locations l ORDER BY l.path)sql"));
    while (st.next())
        locations.append({st.int64(0), st.text(1), st.int64(2), st.int64(3), st.int64(4) != 0});
    return locations;
}

qint64 Database::addLocation(const QString &path)
{
    if (!m_db)
        return -1;
    const QString normalized = normalizeLocationPath(path);
    Statement insert(m_db, QStringLiteral("INSERT OR IGNORE INTO locations(path, added_at) VALUES(?1, ?2)"));
    if (!insert.isValid()) {
        m_lastError = tr("准备语句失败");
        return -1;
    }
    insert.bindText(1, normalized);
    insert.bindInt64(2, QDateTime::currentSecsSinceEpoch());
    insert.exec();

    // OR IGNORE leaves a known path's row alone, and then there is no new row id to ask for.
    // Looking the path up gives the id in both cases, so adding a location twice returns the same
    // one.
    Statement lookup(m_db, QStringLiteral("SELECT id FROM locations WHERE path = ?1"));
    lookup.bindText(1, normalized);
    return lookup.next() ? lookup.int64(0) : -1;
}

bool Database::removeLocation(qint64 locationId)
{
    Statement st(m_db, QStringLiteral("DELETE FROM locations WHERE id = ?1"));
    st.bindInt64(1, locationId);
    if (!st.exec())
        return false;
    // The mark is tied to the location only by the id in its key, so it is removed explicitly, and
    // only once the row is gone.
    setLocationOffline(locationId, false);
    return true;
}

// The mark lives in meta beside the journal cursors, so that catalogues of
// every schema version read it alike.
bool Database::setLocationOffline(qint64 locationId, bool offline)
{
    Statement st(m_db, offline ? QStringLiteral("INSERT OR REPLACE INTO meta(key, value) VALUES('location_offline_' || ?1, '1')")
                               : QStringLiteral("DELETE FROM meta WHERE key = 'location_offline_' || ?1"));
    st.bindInt64(1, locationId);
    if (st.exec())
        return true;
    recordError();
    return false;
}

bool Database::isLocationOffline(qint64 locationId)
{
    Statement st(m_db, QStringLiteral("SELECT 1 FROM meta WHERE key = 'location_offline_' || ?1"));
    st.bindInt64(1, locationId);
    return st.next();
}

bool Database::clearLocationFiles(qint64 locationId)
{
    Statement st(m_db, QStringLiteral("DELETE FROM files WHERE location_id = ?1"));
    st.bindInt64(1, locationId);
    return execRecorded(st);
}

bool Database::insertFiles(const QList<FileEntry> &entries)
{
    if (!m_db || entries.isEmpty())
        return true;
    // REPLACE deletes a row that collides on a unique key and inserts a new one, rather than
    // changing it in place. upsertFile() uses a conflict clause instead.
    Statement st(m_db, QStringLiteral("INSERT OR REPLACE INTO ") + fileColumns());
    if (!st.isValid()) {
        recordError();
        return false;
    }
    Transaction txn(*this);
    if (!txn.isActive())
        return false;
    for (const FileEntry &entry : entries) {
        bindFileEntry(st, 0, entry);
        if (!st.exec())
            return txn.commit();
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so this
        // must come before the next entry is bound.
        st.reset();
    }
    return txn.commit();
}

bool Database::upsertFile(const FileEntry &entry)
{
    if (!m_db || entry.path.isEmpty())
        return false;
    Statement st(m_db, QStringLiteral("INSERT INTO ") + fileColumns() + fileUpsertConflict());
    bindFileEntry(st, 0, entry);
    if (st.exec())
        return true;
    recordError();
    return false;
}

bool Database::updateFile(qint64 id, const FileEntry &entry)
{
    // The row keeps its id, so tags and folder memberships that refer to it stay attached. An id
    // that matches no row still counts as success.
    Statement st(m_db, QStringLiteral("UPDATE files SET location_id=?2, path=?3, parent=?4, name=?5, extension=?6, "
                                      "is_dir=?7, size=?8, mtime=?9, ctime=?10, frn=?11 WHERE id=?1"));
    st.bindInt64(1, id);
    st.bindInt64(2, entry.locationId);
    st.bindText(3, entry.path);
    st.bindText(4, entry.parent);
    st.bindText(5, entry.name);
    st.bindText(6, entry.extension);
    st.bindInt64(7, entry.isDir ? 1 : 0);
    st.bindInt64(8, entry.size);
    st.bindInt64(9, entry.mtime);
    st.bindInt64(10, entry.ctime);
    st.bindTextOrNull(11, entry.frn);
    if (st.exec())
        return true;
    recordError();
    return false;
}

bool Database::renamePathPrefix(const QString &oldPath, const QString &newPath)
{
    if (!m_db || oldPath.isEmpty() || oldPath == newPath)
        return true;
    // Moves only what lies below the folder; renameFileRecord() writes the folder's own row
    // afterwards. From D:/a to D:/b, path D:/a/x/y keeps its tail from character 5 on, "/x/y", and
    // becomes D:/b/x/y, while parent D:/a/x becomes D:/b/x. The "/" in the pattern keeps a sibling
    // such as D:/ab out.
    Statement st(m_db, QStringLiteral(R"sql(
        UPDATE files SET
          path = ?2 || substr(path, length(?1) + 1),
          parent = CASE WHEN parent = ?1 THEN ?2
                        ELSE ?2 || substr(parent, length(?1) + 1) END
        WHERE path LIKE ?3 ESCAPE '\')sql"));
    st.bindText(1, oldPath);
    st.bindText(2, newPath);
    st.bindText(3, escapeLike(oldPath) + QLatin1String("/%"));
    if (st.exec())
        return true;
    recordError();
    return false;
}

bool Database::deleteFilesUnder(const QString &path)
{
    if (!m_db || path.isEmpty())
        return false;
    Statement st(m_db, QStringLiteral("DELETE FROM files WHERE path = ?1 OR path LIKE ?2 ESCAPE '\\'"));
    st.bindText(1, path);
    st.bindText(2, escapeLike(path) + QLatin1String("/%"));
    // True means that rows were removed: a path that matches nothing gives false, as an error
    // does, but only the error is recorded. Rows deleted by triggers or cascades are not in
    // sqlite3_changes().
    if (st.exec())
        return sqlite3_changes(m_db) > 0;
    recordError();
    return false;
}

namespace {

// The location ids as a JSON array, bound and read back through json_each.
QString locationIdArray(const QList<qint64> &locationIds)
{
    // Ids 3 and 8 give "[3,8]", a single parameter, so the statement text is the same for any
    // number of locations.
    QStringList ids;
    ids.reserve(locationIds.size());
    for (qint64 id : locationIds)
        ids.append(QString::number(id));
    return QLatin1Char('[') + ids.join(QLatin1Char(',')) + QLatin1Char(']');
}

} // namespace

bool Database::deleteFileByFrn(const QString &frn, const QList<qint64> &locationIds)
{
    if (!m_db || frn.isEmpty() || locationIds.isEmpty())
        return false;
    // An frn counts only within the given locations. Unlike deleteFilesUnder(), this leaves the
    // rows below a deleted folder in place.
    Statement st(m_db, QStringLiteral("DELETE FROM files WHERE frn = ?1 "
                                      "AND location_id IN (SELECT value FROM json_each(?2))"));
    st.bindText(1, frn);
    st.bindText(2, locationIdArray(locationIds));
    if (st.exec())
        return sqlite3_changes(m_db) > 0;
    recordError();
    return false;
}

FileRef Database::fileByFrn(const QString &frn, const QList<qint64> &locationIds)
{
    if (!m_db || frn.isEmpty() || locationIds.isEmpty())
        return {};
    Statement st(m_db, QStringLiteral("SELECT id, path FROM files WHERE frn = ?1 "
                                      "AND location_id IN (SELECT value FROM json_each(?2)) LIMIT 1"));
    st.bindText(1, frn);
    st.bindText(2, locationIdArray(locationIds));
    if (st.next())
        return {st.int64(0), st.text(1)};
    return {};
}

qint64 Database::fileIdByPath(const QString &path)
{
    if (!m_db || path.isEmpty())
        return 0;
    Statement st(m_db, QStringLiteral("SELECT id FROM files WHERE path = ?1"));
    st.bindText(1, path);
    return st.next() ? st.int64(0) : 0;
}

qint64 Database::locationIdOfFile(qint64 fileId)
{
    if (!m_db || fileId < 1)
        return 0;
    Statement st(m_db, QStringLiteral("SELECT location_id FROM files WHERE id = ?1"));
    st.bindInt64(1, fileId);
    return st.next() ? st.int64(0) : 0;
}

QList<FileRef> Database::locationsLongestFirst()
{
    QList<FileRef> locations;
    // With D:/a/b ahead of D:/a, the first location that contains a path is also the innermost
    // one.
    Statement st(m_db, QStringLiteral("SELECT id, path FROM locations ORDER BY length(path) DESC"));
    while (st.next())
        locations.append({st.int64(0), st.text(1)});
    return locations;
}

FileEntry Database::fileEntryFromInfo(const QFileInfo &info, qint64 locationId)
{
    FileEntry entry;
    entry.locationId = locationId;
    entry.path = QDir::fromNativeSeparators(info.filePath());
    entry.parent = QDir::fromNativeSeparators(info.absolutePath());
    entry.name = info.fileName();
    entry.isDir = info.isDir();
    // Folders keep the entry's default extension and size. The suffix is lowered because file type
    // lists are stored in lower case and compared as text: "a.tar.GZ" gives "gz".
    if (!entry.isDir) {
        entry.extension = info.suffix().toLower();
        entry.size = info.size();
    }
    entry.mtime = info.lastModified().toSecsSinceEpoch();
    // File systems that keep no creation time get the modification time.
    const QDateTime born = info.birthTime();
    entry.ctime = born.isValid() ? born.toSecsSinceEpoch() : entry.mtime;
    return entry;
}

void Database::indexDirectoryTree(const QString &folder, qint64 locationId)
{
    if (!m_db)
        return;
    // Lists what the folder contains; the folder itself gets no row here. Hidden entries are left
    // out, as the filter does not ask for them.
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &info : entries) {
        const FileEntry entry = fileEntryFromInfo(info, locationId);
        upsertFile(entry);
        // A link back up the tree would recurse for ever; linked folders are
        // recorded but not entered.
        if (entry.isDir && !info.isSymLink() && !info.isJunction())
            indexDirectoryTree(info.filePath(), locationId);
    }
}
