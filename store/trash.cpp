#include "store/database.h"
#include "store/numberedname.h"
#include "store/statement.h"
#include "store/transaction.h"
#include "store/trashmove.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <sqlite3.h>

using trashmove::Kind;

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

// Something is at `path`, a dangling link included.
bool occupied(const QString &path)
{
    return trashmove::kindOf(path) != Kind::Missing;
}

constexpr Qt::CaseSensitivity kPathCase =
#ifdef Q_OS_WIN
    Qt::CaseInsensitive;
#else
    Qt::CaseSensitive;
#endif

// `path` is `folder` or lies inside it.
bool within(const QString &path, const QString &folder)
{
    return path.compare(folder, kPathCase) == 0
        || path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'), kPathCase);
}

} // namespace

bool Database::isApplicationData(const QString &path) const
{
    // The item's own name is kept (a link is not resolved), its folder is.
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    const QString data = QFileInfo(m_dataDir).canonicalFilePath();
    if (folder.isEmpty() || data.isEmpty())
        return false;
    const QString item = QDir::cleanPath(folder + QLatin1Char('/') + info.fileName());
    // The data folder and every folder that holds it, the trash and what is
    // in it, and the catalogue with its companions ("-wal", "-shm", the
    // bulk-load lock), whose loss would let the next connection start an
    // empty catalogue in its place.
    if (within(data, item) || within(item, trashFolder(data)))
        return true;
    const QString catalogue = m_db ? QString::fromUtf8(sqlite3_db_filename(m_db, "main")) : QString();
    const QFileInfo catalogueInfo(catalogue);
    return !catalogue.isEmpty()
        && QFileInfo(catalogueInfo.absolutePath()).canonicalFilePath() == folder
        && info.fileName().startsWith(catalogueInfo.fileName(), kPathCase);
}

QString Database::freeTrashName(const QString &folder, const QString &name)
{
    // Free on disk and among the rows, so that a row whose item is gone
    // (a delete that could not be written) never names a newer item.
    Statement taken(m_db, QStringLiteral("SELECT 1 FROM trash WHERE trashed_name = ?1 COLLATE NOCASE"));
    QString candidate = name;
    for (int v = 1;; ++v) {
        taken.reset();
        taken.bindText(1, candidate);
        if (!trashmove::isTemporaryName(candidate) && !occupied(folder + QLatin1Char('/') + candidate)
            && !taken.next())
            return candidate;
        candidate = numberedFileName(name, v);
    }
}

bool Database::deleteTrashRow(qint64 trashId)
{
    // Retried once after another writer's lock: a row left behind would list
    // an item that is no longer there.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Transaction txn(*this);
        if (!txn.isActive())
            continue;
        Statement st(m_db, QStringLiteral("DELETE FROM trash WHERE id = ?1"));
        st.bindInt64(1, trashId);
        st.exec();
        if (txn.commit())
            return true;
    }
    return false;
}

qint64 Database::insertTrashRow(const QString &origPath, const QString &name, bool isDir, qint64 size,
                                qint64 deletedAt)
{
    Statement st(m_db, QStringLiteral(
        "INSERT INTO trash(orig_path, trashed_name, is_dir, size, deleted_at) VALUES(?1, ?2, ?3, ?4, ?5)"));
    st.bindText(1, origPath);
    st.bindText(2, name);
    st.bindInt64(3, isDir ? 1 : 0);
    st.bindInt64(4, size);
    st.bindInt64(5, deletedAt);
    if (st.exec())
        return sqlite3_last_insert_rowid(m_db);
    recordError();
    return -1;
}

qint64 Database::moveToTrash(const QString &path)
{
    if (!m_db || path.isEmpty() || !occupied(path))
        return -1;
    const QString shown = QDir::toNativeSeparators(path);
    const auto fail = [this, &shown](QString reason) {
        m_lastError = tr("无法移入回收站：%1").arg(shown);
        if (!reason.isEmpty())
            m_lastError += QLatin1Char(' ') + reason;
        return qint64(-1);
    };
    if (isApplicationData(path)) {
        m_lastError = tr("程序的数据文件夹及其中的文件不能移入回收站：%1").arg(shown);
        return -1;
    }

    const Kind kind = trashmove::kindOf(path);
    const bool isDir = kind == Kind::Folder;
    const qint64 size = kind == Kind::File ? QFileInfo(path).size() : 0;
    const QString origPath = QDir::cleanPath(QDir::fromNativeSeparators(path));
    const QString itemName = QFileInfo(origPath).fileName();
    const QString folder = trashFolder(m_dataDir);
    if (!QDir().mkpath(folder))
        return fail(QString());

    // The row and the rename go together under the write lock, so that the
    // orphan recovery of another connection never sees the item without its
    // row, and a commit that fails takes the item back.
    {
        Transaction txn(*this);
        if (!txn.isActive())
            return fail(m_lastError);
        const QString name = freeTrashName(folder, itemName);
        const qint64 id = insertTrashRow(origPath, name, isDir, size, QDateTime::currentSecsSinceEpoch());
        if (id < 0)
            return fail(m_lastError);
        switch (trashmove::rename(path, folder + QLatin1Char('/') + name)) {
        case trashmove::Rename::Done:
            if (txn.commit())
                return id;
            trashmove::rename(folder + QLatin1Char('/') + name, path);
            return fail(m_lastError);
        case trashmove::Rename::Failed:
            return fail(QString());
        case trashmove::Rename::OtherVolume:
            break;
        }
    }

    // Another volume (the program on one drive, the files on another): a
    // verified copy is made into the trash folder outside the lock, renamed
    // into place with its row, and only then is the source removed.
    QString error;
    const QString staged = trashmove::copyToFolder(path, folder, &error);
    if (staged.isEmpty())
        return fail(error);
    QString name;
    qint64 id = -1;
    {
        Transaction txn(*this);
        if (txn.isActive()) {
            name = freeTrashName(folder, itemName);
            id = insertTrashRow(origPath, name, isDir, size, QDateTime::currentSecsSinceEpoch());
            if (id >= 0 && trashmove::rename(staged, folder + QLatin1Char('/') + name) != trashmove::Rename::Done)
                txn.fail();
        }
        if (id < 0 || !txn.commit()) {
            if (!name.isEmpty() && trashmove::kindOf(staged) == Kind::Missing)
                trashmove::removeItem(folder + QLatin1Char('/') + name, &error);
            trashmove::removeItem(staged, &error);
            return fail(m_lastError);
        }
    }
    if (trashmove::removeItem(path, &error) == 0 || (isDir && trashmove::kindOf(path) == Kind::Folder))
        return id; // a folder stopped halfway keeps both copies: nothing lost
    // A file still in place (open elsewhere): the copy and its row go again.
    if (deleteTrashRow(id))
        trashmove::removeItem(folder + QLatin1Char('/') + name, &error);
    return fail(error);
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

int Database::recoverTrashOrphans()
{
    const QString folder = trashFolder(m_dataDir);
    if (!m_db || !QFileInfo(folder).isDir())
        return 0;
    Transaction txn(*this);
    if (!txn.isActive())
        return 0;
    QSet<QString> known;
    {
        Statement st(m_db, QStringLiteral("SELECT trashed_name FROM trash"));
        while (st.next())
            known.insert(st.text(0).toCaseFolded());
    }
    int recovered = 0;
    const QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (known.contains(name.toCaseFolded()) || trashmove::isTemporaryName(name))
            continue;
        // The former place is unknown: restored to a folder the user picks.
        const QString item = folder + QLatin1Char('/') + name;
        const Kind kind = trashmove::kindOf(item);
        const QFileInfo info(item);
        if (insertTrashRow(QString(), name, kind == Kind::Folder, kind == Kind::File ? info.size() : 0,
                           info.lastModified().toSecsSinceEpoch()) < 0)
            break;
        ++recovered;
    }
    return txn.commit() ? recovered : 0;
}

bool Database::restoreFromTrash(qint64 trashId)
{
    return restoreFromTrashTo(trashId, QString());
}

bool Database::restoreFromTrashTo(qint64 trashId, const QString &folder)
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
    if (!isPlainTrashName(trashedName)) {
        m_lastError = tr("回收站条目已损坏：%1").arg(trashedName);
        return false;
    }
    const QString target = folder.isEmpty()
        ? origPath
        : QDir::cleanPath(QDir::fromNativeSeparators(folder) + QLatin1Char('/') + trashedName);
    const auto fail = [this](const QString &message) {
        m_lastError = message;
        return false;
    };
    if (target.isEmpty())
        return fail(tr("无法恢复 %1：原位置未知，请选择恢复到的文件夹").arg(trashedName));
    const QString shown = QDir::toNativeSeparators(target);
    const QString item = trashFolder(m_dataDir) + QLatin1Char('/') + trashedName;
    if (!occupied(item))
        return fail(tr("无法恢复 %1：回收站中已没有这个项目").arg(shown));
    // Nothing is ever overwritten at the former place.
    if (occupied(target))
        return fail(tr("无法恢复 %1：该位置已有同名项目").arg(shown));
    const QString parent = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(parent))
        return fail(tr("无法恢复 %1：无法创建文件夹").arg(shown));

    {
        // The row goes with the rename; a commit that fails puts the item back.
        Transaction txn(*this);
        if (!txn.isActive())
            return fail(tr("无法恢复 %1：").arg(shown) + m_lastError);
        Statement st(m_db, QStringLiteral("DELETE FROM trash WHERE id = ?1"));
        st.bindInt64(1, trashId);
        if (!st.exec()) {
            recordError();
            return fail(tr("无法恢复 %1：").arg(shown) + m_lastError);
        }
        switch (trashmove::rename(item, target)) {
        case trashmove::Rename::Done:
            if (txn.commit()) {
                reindexRestored(target);
                return true;
            }
            trashmove::rename(target, item);
            return fail(tr("无法恢复 %1：").arg(shown) + m_lastError);
        case trashmove::Rename::Failed:
            return fail(tr("无法恢复 %1").arg(shown));
        case trashmove::Rename::OtherVolume:
            break;
        }
    }

    // Another volume: a verified copy into place first; the row goes after
    // it (or the copy does), and the trash item last. What of it cannot be
    // removed stays in the trash folder and is listed as recovered.
    QString error;
    const QString staged = trashmove::copyToFolder(item, parent, &error);
    if (staged.isEmpty())
        return fail(tr("无法恢复 %1：").arg(shown) + error);
    if (trashmove::rename(staged, target) != trashmove::Rename::Done) {
        trashmove::removeItem(staged, &error);
        return fail(tr("无法恢复 %1：该位置已有同名项目").arg(shown));
    }
    if (!deleteTrashRow(trashId)) {
        const QString message = m_lastError;
        trashmove::removeItem(target, &error);
        return fail(tr("无法恢复 %1：").arg(shown) + message);
    }
    trashmove::removeItem(item, &error);
    reindexRestored(target);
    return true;
}

void Database::reindexRestored(const QString &path)
{
    // Fresh rows when the item lies under a location; outside every location
    // it only comes back on disk.
    for (const LocationInfo &location : listLocations()) {
        QString prefix = location.path;
        if (!prefix.endsWith(QLatin1Char('/')))
            prefix += QLatin1Char('/');
        if (!path.startsWith(prefix, Qt::CaseSensitive))
            continue;
        const QFileInfo restored(path);
        upsertFile(fileEntryFromInfo(restored, location.id));
        if (trashmove::kindOf(path) == Kind::Folder)
            indexDirectoryTree(path, location.id);
        break;
    }
}

bool Database::purgeTrashEntry(qint64 trashId)
{
    if (!m_db || trashId < 1)
        return false;
    QString trashedName;
    {
        Statement st(m_db, QStringLiteral("SELECT trashed_name FROM trash WHERE id = ?1"));
        st.bindInt64(1, trashId);
        if (!st.next())
            return false;
        trashedName = st.text(0);
    }
    if (!isPlainTrashName(trashedName)) {
        m_lastError = tr("回收站条目已损坏：%1").arg(trashedName);
        return false;
    }
    const QString folder = trashFolder(m_dataDir);
    const QString item = folder + QLatin1Char('/') + trashedName;
    const auto fail = [this](const QString &message) {
        m_lastError = message;
        return false;
    };
    // An item already gone leaves nothing to purge; its row would only list
    // it for ever.
    if (occupied(item)) {
        // Where the trash folder cannot be written nothing could be removed
        // from it; a folder would only be emptied and then kept.
        if (!QFileInfo(folder).isWritable())
            return fail(tr("无法彻底删除 %1：回收站文件夹不可写").arg(trashedName));
        // A link goes as the link; nothing it points to is touched.
        QString error;
        const int left = trashmove::removeItem(item, &error);
        if (left > 0)
            return fail(tr("未能彻底删除 %1：还剩 %2 项，仍留在回收站中可以恢复（%3）")
                            .arg(trashedName, QString::number(left), error));
    }
    if (!deleteTrashRow(trashId))
        return fail(tr("无法彻底删除 %1：").arg(trashedName) + m_lastError);
    return true;
}
