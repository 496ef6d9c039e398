#include "indexing/scanrecorder.h"

#include "indexing/fingerprint.h"
#include "indexing/scanner.h"

#include <QDateTime>
#include <QFileInfo>
#include <QThread>
#include <QTimeZone>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <optional>

namespace {

constexpr int kBatchSize = 1000;
constexpr int kProgressEvery = 256;

// Reading the first 64 KiB of a file is mostly waiting for the disk: a few
// readers keep it busy without crowding the machine.
int hashThreadCount()
{
    return std::clamp(QThread::idealThreadCount(), 2, 4);
}

std::optional<qint64> secondsOf(const QFileInfo &info, QFileDevice::FileTime which)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // Asking in UTC spares two local-time conversions per entry.
    const QDateTime time = info.fileTime(which, QTimeZone::UTC);
#else
    const QDateTime time = info.fileTime(which);
#endif
    if (!time.isValid())
        return std::nullopt;
    return time.toSecsSinceEpoch();
}

bool sameRow(const FileEntry &entry, const StoredFile &stored)
{
    return entry.isDir == stored.isDir && entry.size == stored.size && entry.mtime == stored.mtime
        && entry.ctime == stored.ctime && entry.fingerprint == stored.fingerprint && entry.frn == stored.frn;
}

} // namespace

struct ScanRecorder::Batch {
    struct Job {
        qsizetype index = 0;
        bool wantFrn = false;
    };

    // The entries to write, in the order found.
    std::vector<FileEntry> entries;
    // The entries among them still to fingerprint.
    std::vector<Job> jobs;
    QFuture<void> hashing;
    bool hashingStarted = false;
    std::atomic<qint64> failures{0};
};

// Ends the bulk load on every way out of the scan.
struct ScanRecorder::BulkLoad {
    Q_DISABLE_COPY_MOVE(BulkLoad)
    explicit BulkLoad(Database &db)
        : db(db)
    {
    }
    ~BulkLoad() { db.endBulkLoad(); }
    Database &db;
};

ScanRecorder::ScanRecorder(Database &db, qint64 locationId, bool rescan, Scanner &scanner)
    : m_db(db)
    , m_locationId(locationId)
    , m_rescan(rescan)
    , m_scanner(scanner)
    , m_current(std::make_unique<Batch>())
{
    m_pool.setMaxThreadCount(hashThreadCount());
    m_current->entries.reserve(kBatchSize);
}

ScanRecorder::~ScanRecorder()
{
    // Jobs of a batch point into it: none may outlive it.
    m_pool.waitForDone();
    m_bulkLoad.reset();
}

qint64 ScanRecorder::filesIndexed() const
{
    return m_filesIndexed;
}

qint64 ScanRecorder::dirsIndexed() const
{
    return m_dirsIndexed;
}

qint64 ScanRecorder::errors() const
{
    return m_errors;
}

qint64 ScanRecorder::bytesSeen() const
{
    return m_bytesSeen;
}

void ScanRecorder::fillFromFileInfo(FileEntry &entry, const QFileInfo &info)
{
    entry.mtime = secondsOf(info, QFileDevice::FileModificationTime).value_or(0);
    if (entry.isDir) {
        entry.extension.clear();
        entry.size = 0;
        entry.ctime = 0;
        return;
    }
    entry.extension = info.suffix().toLower();
    entry.size = info.size();
    entry.ctime = secondsOf(info, QFileDevice::FileBirthTime).value_or(entry.mtime);
}

void ScanRecorder::begin(const QString &rootParent)
{
    if (m_rescan)
        openDir(rootParent, true);
}

void ScanRecorder::record(FileEntry entry, bool frnFromFingerprint)
{
    entry.locationId = m_locationId;
    bool needsHash = !entry.isDir;
    bool write = true;
    if (m_rescan) {
        OpenDir *dir = openDirFor(entry.parent);
        const auto found = dir ? dir->stored.find(entry.path) : QHash<QString, StoredFile>::iterator();
        const bool hadRow = dir && found != dir->stored.end();
        if (hadRow) {
            const StoredFile stored = *found;
            dir->stored.erase(found);
            // A walk learns a reference only by opening the file; what it does
            // not open keeps the stored one.
            if (frnFromFingerprint)
                entry.frn = stored.frn;
            if (!entry.isDir && !stored.isDir && entry.size == stored.size && entry.mtime == stored.mtime
                && !stored.fingerprint.isEmpty()) {
                entry.fingerprint = stored.fingerprint;
                needsHash = false;
            }
            // A folder that became a file leaves its old contents behind.
            if (stored.isDir && !entry.isDir)
                m_vanishedFolders.append(entry.path);
            write = needsHash || !sameRow(entry, stored);
        }
        if (entry.isDir)
            openDir(entry.path, hadRow);
    }

    const QString path = entry.path;
    if (entry.isDir) {
        ++m_dirsIndexed;
    } else {
        ++m_filesIndexed;
        m_bytesSeen += entry.size;
    }
    if (write) {
        if (needsHash)
            m_current->jobs.push_back({qsizetype(m_current->entries.size()), frnFromFingerprint});
        m_current->entries.push_back(std::move(entry));
    }
    if (++m_sinceProgress >= kProgressEvery) {
        emit m_scanner.progress(m_filesIndexed, m_bytesSeen, path);
        m_sinceProgress = 0;
    }
    if (++m_inBatch >= kBatchSize)
        closeBatch();
}

void ScanRecorder::finish(bool complete)
{
    startHashing(*m_current);
    if (m_hashing) {
        writeBatch(*m_hashing);
        m_hashing.reset();
    }
    writeBatch(*m_current);
    m_current = std::make_unique<Batch>();
    m_inBatch = 0;
    // The indexes are back before the scan reports its end.
    m_bulkLoad.reset();

    if (m_rescan && complete && !m_lostTrack) {
        while (!m_openDirs.empty())
            closeDir();
        if (!m_db.deleteVanishedFiles(m_locationId, m_vanishedIds, m_vanishedFolders))
            ++m_errors;
    }
    m_openDirs.clear();
    m_vanishedIds.clear();
    m_vanishedFolders.clear();
}

// The batch just filled starts hashing; the one before it, hashed meanwhile,
// is written. Batches keep their order and their 1,000 entries.
void ScanRecorder::closeBatch()
{
    m_inBatch = 0;
    startHashing(*m_current);
    if (m_hashing)
        writeBatch(*m_hashing);
    m_hashing = std::move(m_current);
    m_current = std::make_unique<Batch>();
    m_current->entries.reserve(kBatchSize);
}

void ScanRecorder::startHashing(Batch &batch)
{
    if (batch.hashingStarted || batch.jobs.empty())
        return;
    batch.hashingStarted = true;
    FileEntry *entries = batch.entries.data();
    std::atomic<qint64> *failures = &batch.failures;
    batch.hashing = QtConcurrent::map(&m_pool, batch.jobs, [entries, failures](Batch::Job &job) {
        FileEntry &entry = entries[job.index];
        bool ok = false;
        entry.fingerprint = fileFingerprint(entry.path, entry.size, ok, job.wantFrn ? &entry.frn : nullptr);
        if (!ok)
            failures->fetch_add(1, std::memory_order_relaxed);
    });
}

void ScanRecorder::writeBatch(Batch &batch)
{
    startHashing(batch);
    if (batch.hashingStarted)
        batch.hashing.waitForFinished();
    m_errors += batch.failures.load();
    if (batch.entries.empty())
        return;
    const QList<FileEntry> entries(std::make_move_iterator(batch.entries.begin()),
                                   std::make_move_iterator(batch.entries.end()));
    batch.entries.clear();
    batch.jobs.clear();
    const bool written = m_rescan ? m_db.upsertFiles(entries) : m_db.insertFiles(entries);
    if (!written) {
        ++m_errors;
        return;
    }
    if (!m_rescan) {
        m_inserted += entries.size();
        considerBulkLoad();
    }
}

void ScanRecorder::considerBulkLoad()
{
    if (m_bulkLoad || m_bulkLoadDeclined || m_inserted < m_scanner.bulkLoadFloor())
        return;
    // Counted once: what the table held besides this scan's rows.
    if (m_rowsBefore < 0)
        m_rowsBefore = std::max<qint64>(0, m_db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM files")) - m_inserted);
    // Building the indexes again costs about what keeping them up to date
    // costs for a quarter as many new rows: from there on a long scan saves
    // most of its write time, and one that ends right after pays at most
    // about twice what keeping them would have cost.
    if (4 * m_inserted <= m_rowsBefore)
        return;
    if (m_db.beginBulkLoad())
        m_bulkLoad = std::make_unique<BulkLoad>(m_db);
    else
        m_bulkLoadDeclined = true;
}

ScanRecorder::OpenDir *ScanRecorder::openDirFor(const QString &parent)
{
    while (!m_openDirs.empty() && m_openDirs.back().path != parent)
        closeDir();
    if (m_openDirs.empty()) {
        // An entry outside the directories on the current path: what was
        // seen can no longer be told from what is gone.
        m_lostTrack = true;
        return nullptr;
    }
    return &m_openDirs.back();
}

void ScanRecorder::openDir(const QString &path, bool hadRow)
{
    OpenDir dir;
    dir.path = path;
    // A directory new to the catalogue has no rows below it.
    if (hadRow) {
        const QList<StoredFile> rows = m_db.storedChildren(m_locationId, path);
        dir.stored.reserve(rows.size());
        for (const StoredFile &row : rows)
            dir.stored.insert(row.path, row);
    }
    m_openDirs.push_back(std::move(dir));
}

// All entries of the innermost open directory have come: its stored rows not
// found again are gone, unless the directory could not be listed.
void ScanRecorder::closeDir()
{
    const OpenDir dir = std::move(m_openDirs.back());
    m_openDirs.pop_back();
    if (dir.stored.isEmpty())
        return;
    const QFileInfo info(dir.path);
    if (!info.isDir() || !info.isReadable())
        return;
    for (const StoredFile &gone : dir.stored) {
        m_vanishedIds.append(gone.id);
        if (gone.isDir)
            m_vanishedFolders.append(gone.path);
    }
}
