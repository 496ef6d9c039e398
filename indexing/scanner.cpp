#include "indexing/scanner.h"

#include "indexing/fingerprint.h"
#include "indexing/mftscan.h"
#include "indexing/scanrecorder.h"
#include "platform/entrystatus.h"
#include "platform/volumeenum.h"
#include "store/database.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QDebug>
#include <QFileInfo>

namespace {

// One batch. Every commit with the indexes kept rewrites most of their pages
// (each batch lands all over fourteen indexes and the full-text index): a
// first scan of 10,000 files spent 1.7 s on its first 5,000 rows that way and
// 0.15 s on the other 5,000 in the bulk load. A scan of fewer entries writes
// one batch and keeps the catalogue fully indexed for the other connections.
constexpr qint64 kBulkLoadFloor = 1000;

// An entry the walk cannot read or represent: counted as an error and logged
// with its folder, never dropped in silence.
void walkError(ScanRecorder &recorder, const QString &name, const QString &folder, const char *reason)
{
    recorder.countError();
    qWarning().noquote() << QStringLiteral("[scan] skipped \"%1\" in %2: %3").arg(name, folder, QLatin1String(reason));
}

// Names the listing passes over because they are not UTF-8 (Linux): they and
// a folder's whole contents would vanish unseen.
void reportUndecodableNames(ScanRecorder &recorder, const QString &folder)
{
    for (const std::string &raw : platform::undecodableNames(nativePath(folder)))
        walkError(recorder, QString::fromUtf8(raw), folder,
                  "the name is not valid UTF-8 and cannot be stored faithfully");
}

// Walks `rootPath` as the platform's directory iterator yields it, hidden and
// system entries included, without following symbolic links. Pipes, sockets
// and devices are passed by: opening one could block the scan.
void walkTree(const QString &rootPath, ScanRecorder &recorder, const std::atomic<bool> &stopRequested)
{
    const QString root = QDir::fromNativeSeparators(rootPath);
    // The parent text of the root's children, in the form the file
    // information gives it ("C:/" for a drive, no trailing "/" otherwise).
    const QString firstChild = root.endsWith(QLatin1Char('/')) ? root + QLatin1Char('x')
                                                               : root + QLatin1String("/x");
    recorder.begin(QDir::fromNativeSeparators(QFileInfo(firstChild).path()));
    reportUndecodableNames(recorder, root);

    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    bool stopped = false;
#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
    platform::DirectoryHandle statusDir;
    QString statusDirPath;
#endif
    while (it.hasNext()) {
        if (stopRequested.load()) {
            stopped = true;
            break;
        }
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink())
            continue;
        FileEntry entry;
        entry.path = QDir::fromNativeSeparators(it.filePath());
        entry.parent = QDir::fromNativeSeparators(info.path());
        entry.name = info.fileName();
        entry.isDir = info.isDir();
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        if (!info.exists()) {
            walkError(recorder, entry.name, entry.parent, "it cannot be read (path too long, or no access)");
            continue;
        }
        if (!info.isFile() && !info.isDir())
            continue;
        ScanRecorder::fillFromFileInfo(entry, info);
#else
        // Each entry's status is read relative to its directory, kept open
        // while its entries come (a subfolder's entries come in between).
        if (!statusDir.isOpen() || entry.parent != statusDirPath) {
            statusDirPath = entry.parent;
            statusDir.open(nativePath(statusDirPath));
        }
        platform::EntryStatus status;
        if (!statusDir.entryStatus(nativePath(entry.name), status)
            && !platform::entryStatus(nativePath(entry.path), status)) {
            walkError(recorder, entry.name, entry.parent, "it cannot be read (path too long, or no access)");
            continue;
        }
        if (status.isOther)
            continue;
        // The listing's type may be unknown on some file systems; the
        // status decides.
        entry.isDir = status.isDirectory;
        ScanRecorder::fillFromStatus(entry, info, status);
#endif
        if (entry.isDir)
            reportUndecodableNames(recorder, entry.path);
        recorder.record(std::move(entry), true);
    }
    // A root that is missing or cannot be listed (a drive not plugged in)
    // yields nothing; that is no proof that its files are gone.
    const QFileInfo rootInfo(root);
    recorder.finish(!stopped && rootInfo.isDir() && rootInfo.isReadable());
}

} // namespace

Scanner::Scanner(QObject *parent)
    : Scanner(platform::systemVolumeEnumeration(), parent)
{
}

Scanner::Scanner(std::unique_ptr<platform::VolumeEnumeration> volumes, QObject *parent)
    : QObject(parent)
    , m_volumes(std::move(volumes))
    , m_bulkLoadFloor(kBulkLoadFloor)
{
}

Scanner::~Scanner() = default;

void Scanner::setBulkLoadFloor(qint64 entries)
{
    m_bulkLoadFloor = entries;
}

qint64 Scanner::bulkLoadFloor() const
{
    return m_bulkLoadFloor;
}

void Scanner::run(qlonglong locationId, QString rootPath, QString dbPath)
{
    QElapsedTimer elapsed;
    elapsed.start();

    Database db;
    if (!db.open(dbPath)) {
        emit failed(tr("打开本地库失败：%1").arg(db.lastError()));
        return;
    }

    // A first scan fills the location from scratch; a rescan compares with
    // the rows already there and keeps them.
    const bool rescan = db.locationHasFiles(locationId);
    if (!rescan)
        db.clearLocationFiles(locationId);
    emit progress(0, 0, rootPath);

    bool viaMft = false;
    {
        ScanRecorder recorder(db, dbPath, locationId, rescan, *this);
        viaMft = m_volumes && scanViaMft(*m_volumes, rootPath, recorder, stopRequested);
        if (!viaMft)
            walkTree(rootPath, recorder, stopRequested);
        emit finished(locationId, recorder.filesIndexed(), recorder.dirsIndexed(), recorder.errors(),
                      elapsed.elapsed(), viaMft);
    }
    db.close();
}
