/*
 * Turns a virtual folder from the catalogue into real folders and file copies. The worker opens
 * its own catalogue connection and hands it to the exporter, which copies a folder's members page
 * by page and then descends into its subfolders. A name already in use gets a number, and an entry
 * that cannot be exported is counted while the rest goes on. The stop flag, set from another
 * thread, is read between entries and between chunks, and ends the run without undoing finished
 * copies.
 */
#include "mainwindow/folderexport.h"

#include "store/database.h"
#include "store/numberedname.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

namespace {

// Large enough to copy at disk speed, small enough that Cancel answers
// within a moment even on a slow drive.
constexpr qint64 kChunkBytes = 1 << 20;
// The runner looks for a folder ending in " (999)" to tell that the names ran out, so change both
// together.
constexpr int kMaxDirNumber = 999;
constexpr qint64 kProgressIntervalMs = 100;

// Something is at `path`, a dangling symbolic link included (an exclusive
// create fails on it just the same).
bool occupied(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

QString FolderExport::safeFolderName(const QString &name)
{
    QString safe = name;
    safe.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    // Tested after the replacement: "../x" is ".._x" by now, an ordinary single name, while a bare
    // ".." has to be replaced whole. An empty name would mean the parent folder itself.
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
        return QStringLiteral("_");
    return safe;
}

FolderExport::FolderExport(Database &db, const std::atomic_bool &stop,
                           std::function<void(const QString &)> onFile)
    : m_db(db)
    , m_stop(stop)
    , m_onFile(std::move(onFile))
{
}

bool FolderExport::makeUniqueDir(const QString &wanted, QString &created)
{
    // mkdir below makes a single level, so the parents must exist first.
    if (!QDir().mkpath(QFileInfo(wanted).absolutePath()))
        return false;
    const QString &base = wanted;
    for (int n = 1; n <= kMaxDirNumber; ++n) {
        const QString candidate =
            n == 1 ? base : QStringLiteral("%1 (%2)").arg(base, QString::number(n));
        if (occupied(candidate))
            continue;
        // mkdir, not mkpath: it fails on a folder that appeared since the
        // check instead of adopting it, and the loop then moves on.
        if (QDir().mkdir(candidate)) {
            created = candidate;
            return true;
        }
        // The name is still free, so creating itself is refused here and further numbers would not
        // help. If it is taken by now, another process was faster and the next number is tried.
        if (!occupied(candidate))
            return false;
    }
    return false;
}

FolderExport::CopyResult FolderExport::copyFile(const QString &source, const QString &dest,
                                                const std::atomic_bool &stop)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return CopyResult::Failed;
    QFile out(dest);
    // NewOnly fails on an existing file; asking again whether the name is occupied tells that case
    // from a real error, and the caller answers it with another number.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return occupied(dest) ? CopyResult::NameTaken : CopyResult::Failed;

    // The destination is ours from here on; a copy that does not complete
    // must not stay behind looking like the file.
    auto discard = [&out](CopyResult result) {
        out.close();
        out.remove();
        return result;
    };
    QByteArray buffer(kChunkBytes, Qt::Uninitialized);
    for (;;) {
        // Negative means a read error, 0 the end of the file; a file of 2.5 MiB takes at least
        // three reads with data before the 0.
        const qint64 n = in.read(buffer.data(), buffer.size());
        if (n < 0)
            return discard(CopyResult::Failed);
        if (n == 0)
            break;
        if (out.write(buffer.constData(), n) != n)
            return discard(CopyResult::Failed);
        if (stop.load())
            return discard(CopyResult::Cancelled);
    }
    // Written data may still sit in the buffer, so a full disk can show up here first.
    if (!out.flush())
        return discard(CopyResult::Failed);
    // After the last write, or the close would stamp the time anew.
    out.setPermissions(in.permissions());
    out.setFileTime(in.fileTime(QFileDevice::FileModificationTime),
                    QFileDevice::FileModificationTime);
    out.close();
    if (out.error() != QFileDevice::NoError) {
        out.remove();
        return CopyResult::Failed;
    }
    return CopyResult::Copied;
}

void FolderExport::exportFolder(qint64 folderId, const QString &target)
{
    // With a cycle A, B, A the second A already has its real folder, which stays empty.
    if (m_visited.contains(folderId))
        return;
    m_visited.insert(folderId);
    // True for the first folder this object exports; the recursion then works from the same list.
    if (m_visited.size() == 1)
        m_folders = m_db.listVirtualFolders();

    // Members come first and so get the plain name: next to a member "Docs", a subfolder "Docs"
    // becomes "Docs (2)".
    exportMembers(folderId, target);
    for (const VirtualFolderInfo &folder : std::as_const(m_folders)) {
        if (folder.parentId != folderId)
            continue;
        if (m_stop.load())
            return;
        QString sub;
        // Two names can become equal once made harmless: "a/b" and "a_b" end up as "a_b" and "a_b
        // (2)". A folder that cannot be made counts as one failure, and its whole subtree is
        // skipped.
        if (makeUniqueDir(target + QLatin1Char('/') + safeFolderName(folder.name), sub))
            exportFolder(folder.id, sub);
        else
            ++m_failed;
    }
}

void FolderExport::exportMembers(qint64 folderId, const QString &target)
{
    qint64 after = 0;
    for (;;) {
        const QList<FileRow> rows = m_db.virtualFolderMembersAfter(folderId, after, kPageSize);
        for (const FileRow &row : rows) {
            if (m_stop.load())
                return;
            exportMember(row.path, row.isDir, target);
        }
        // A short page is the last: 2500 members come as 1000, 1000 and 500. With exactly 2000 the
        // third page is empty, and returning here keeps last() off an empty list.
        if (rows.size() < kPageSize)
            return;
        after = rows.last().id;
    }
}

void FolderExport::exportMember(const QString &path, bool isDir, const QString &target)
{
    const QString name = QFileInfo(path).fileName();
    if (name.isEmpty() || !QFileInfo::exists(path)) {
        ++m_failed;
        return;
    }
    if (isDir) {
        // Only the folder itself: its contents are not members.
        QString created;
        if (makeUniqueDir(target + QLatin1Char('/') + name, created))
            ++m_copied;
        else
            ++m_failed;
        return;
    }

    if (m_onFile)
        m_onFile(QDir::toNativeSeparators(path));
    // No upper limit, unlike for folders: the loop goes on while names are taken and ends with any
    // other result of the copy.
    for (int n = 1;; ++n) {
        const QString dest =
            target + QLatin1Char('/') + (n == 1 ? name : numberedFileName(name, n));
        if (occupied(dest))
            continue;
        switch (copyFile(path, dest, m_stop)) {
        case CopyResult::Copied:
            ++m_copied;
            return;
        case CopyResult::Failed:
            ++m_failed;
            return;
        case CopyResult::Cancelled:
            return;
        case CopyResult::NameTaken:
            // Taken since the check: the next number.
            continue;
        }
    }
}

FolderExportWorker::FolderExportWorker(const QString &dbPath, qint64 folderId, const QString &root)
    : m_dbPath(dbPath)
    , m_folderId(folderId)
    , m_root(root)
{
}

void FolderExportWorker::run()
{
    Database db;
    if (!db.open(m_dbPath)) {
        emit failed(db.lastError());
        return;
    }
    QElapsedTimer sinceProgress;
    FolderExport exporter(db, stopRequested, [this, &sinceProgress](const QString &path) {
        // The timer is not valid before the first file, so that one is reported at once. With
        // files starting at 0, 40 and 120 ms, the first and third are reported.
        if (sinceProgress.isValid() && sinceProgress.elapsed() < kProgressIntervalMs)
            return;
        sinceProgress.start();
        emit progress(path);
    });
    exporter.exportFolder(m_folderId, m_root);
    // Closed before the signal, so the connection is released by the time a listener reacts. A run
    // emits either failed() or finished(), not both.
    db.close();
    emit finished(exporter.copied(), exporter.failed(), exporter.cancelled());
}
