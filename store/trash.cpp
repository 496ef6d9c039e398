#include "store/database.h"
#include "store/numberedname.h"
#include "store/statement.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace {

QString trashFolder(const QString &dataDir)
{
    return dataDir + QStringLiteral("/trash");
}

// Items lie directly in the trash folder. A damaged row whose name is empty,
// "." or ".." or holds a separator would aim a restore or a recursive purge at
// the trash folder itself or beyond it, so such a row is refused.
bool isPlainTrashName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

// A rename where possible; a file may fall back to copy-and-remove across
// volumes, a folder may not and then fails with nothing moved.
bool moveItem(const QString &from, const QString &to)
{
    const QFileInfo info(from);
    if (info.isDir() && !info.isSymLink())
        return QDir().rename(from, to);
    return QFile::rename(from, to);
}

} // namespace

qint64 Database::moveToTrash(const QString &path)
{
    if (!m_db || path.isEmpty() || !QFileInfo::exists(path))
        return -1;

    const QFileInfo source(path);
    const bool isDir = source.isDir();
    const qint64 size = isDir ? 0 : source.size();
    const QString origPath = QDir::cleanPath(QDir::fromNativeSeparators(path));

    const QString folder = trashFolder(m_dataDir);
    if (!QDir().mkpath(folder))
        return -1;

    const QFileInfo item(origPath);
    QString candidate = item.fileName();
    for (int v = 1; QFileInfo::exists(folder + QLatin1Char('/') + candidate); ++v)
        candidate = numberedFileName(item.fileName(), v);
    const QString target = folder + QLatin1Char('/') + candidate;

    if (!moveItem(path, target)) {
        m_lastError = tr("无法移入回收站：%1").arg(path);
        return -1;
    }

    Statement st(m_db, QStringLiteral(
        "INSERT INTO trash(orig_path, trashed_name, is_dir, size, deleted_at) VALUES(?1, ?2, ?3, ?4, ?5)"));
    st.bindText(1, origPath);
    st.bindText(2, candidate);
    st.bindInt64(3, isDir ? 1 : 0);
    st.bindInt64(4, size);
    st.bindInt64(5, QDateTime::currentSecsSinceEpoch());
    if (!st.exec()) {
        // Without its row the item would sit in the trash folder where no
        // view shows it: put it back where it was and report the failure.
        recordError();
        moveItem(target, path);
        return -1;
    }
    return sqlite3_last_insert_rowid(m_db);
}

QList<TrashEntry> Database::listTrash()
{
    QList<TrashEntry> entries;
    if (!m_db)
        return entries;
    Statement st(m_db, QStringLiteral(
        "SELECT id, orig_path, trashed_name, is_dir, size, deleted_at FROM trash "
        "ORDER BY deleted_at DESC, id DESC"));
    while (st.next()) {
        TrashEntry e;
        e.id = st.int64(0);
        e.origPath = st.text(1);
        e.trashedName = st.text(2);
        e.isDir = st.int64(3) != 0;
        e.size = st.int64(4);
        e.deletedAt = st.int64(5);
        entries.append(e);
    }
    return entries;
}

bool Database::restoreFromTrash(qint64 trashId)
{
    if (!m_db || trashId < 1)
        return false;
    QString origPath;
    QString trashedName;
    {
        Statement st(m_db, QStringLiteral("SELECT orig_path, trashed_name FROM trash WHERE id = ?1"));
        st.bindInt64(1, trashId);
        if (!st.next())
            return false;
        origPath = st.text(0);
        trashedName = st.text(1);
    }
    // Nothing is ever overwritten at the former place.
    if (origPath.isEmpty() || !isPlainTrashName(trashedName) || QFileInfo::exists(origPath))
        return false;

    if (!QDir().mkpath(QFileInfo(origPath).absolutePath()))
        return false;
    if (!moveItem(trashFolder(m_dataDir) + QLatin1Char('/') + trashedName, origPath))
        return false;
    {
        Statement st(m_db, QStringLiteral("DELETE FROM trash WHERE id = ?1"));
        st.bindInt64(1, trashId);
        if (!st.exec())
            return false;
    }

    // Fresh rows when the item lies under a location; outside every location
    // it only comes back on disk.
    for (const LocationInfo &location : listLocations()) {
        QString prefix = location.path;
        if (!prefix.endsWith(QLatin1Char('/')))
            prefix += QLatin1Char('/');
        if (!origPath.startsWith(prefix, Qt::CaseSensitive))
            continue;
        const QFileInfo restored(origPath);
        upsertFile(fileEntryFromInfo(restored, location.id));
        if (restored.isDir())
            indexDirectoryTree(origPath, location.id);
        break;
    }
    return true;
}

bool Database::purgeTrashEntry(qint64 trashId)
{
    if (!m_db || trashId < 1)
        return false;
    QString trashedName;
    bool isDir = false;
    {
        Statement st(m_db, QStringLiteral("SELECT trashed_name, is_dir FROM trash WHERE id = ?1"));
        st.bindInt64(1, trashId);
        if (!st.next())
            return false;
        trashedName = st.text(0);
        isDir = st.int64(1) != 0;
    }
    if (!isPlainTrashName(trashedName))
        return false;
    const QString itemPath = trashFolder(m_dataDir) + QLatin1Char('/') + trashedName;
    // A folder that is already gone counts as removed; a file that is gone
    // does not, and its entry stays.
    const bool removed = isDir ? QDir(itemPath).removeRecursively() : QFile::remove(itemPath);
    if (!removed)
        return false;
    Statement st(m_db, QStringLiteral("DELETE FROM trash WHERE id = ?1"));
    st.bindInt64(1, trashId);
    return st.exec();
}
