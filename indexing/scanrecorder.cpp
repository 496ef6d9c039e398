#include "indexing/scanrecorder.h"

#include "indexing/fingerprint.h"
#include "indexing/scanner.h"
#include "platform/entrystatus.h"

#include <QDateTime>
#include <QFileInfo>
#include <QThread>
#include <QTimeZone>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace {

constexpr int kBatchSize = 1000;
constexpr int kProgressEvery = 256;
// Batches handed to the writer and not yet taken (some still hashing).
constexpr std::size_t kQueuedBatches = 3;

// Reading the first 64 KiB of a file is mostly waiting for the disk: a few
// readers keep it busy without crowding the machine.
int hashThreadCount()
{
    return std::clamp(QThread::idealThreadCount(), 2, 4);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
std::optional<qint64> secondsOf(const QFileInfo &info, QFileDevice::FileTime which)
{
    // Asking in UTC spares two local-time conversions per entry.
    const QDateTime time = info.fileTime(which, QTimeZone::UTC);
    if (!time.isValid())
        return std::nullopt;
    return time.toSecsSinceEpoch();
}
#endif

// Whole seconds as QDateTime::toSecsSinceEpoch gives them (towards zero);
// no time (0) stays none, as the file information has it.
std::optional<qint64> secondsOf(std::int64_t ms)
{
    if (ms == 0)
        return std::nullopt;
    return ms / 1000;
}

// A folder keeps no extension, size or birth time; a file without a birth
// time takes its modification time.
void fillEntry(FileEntry &entry, const QFileInfo &info, std::optional<qint64> mtime, qint64 size,
               std::optional<qint64> born)
{
    entry.mtime = mtime.value_or(0);
    if (entry.isDir) {
        entry.extension.clear();
        entry.size = 0;
        entry.ctime = 0;
        return;
    }
    entry.extension = info.suffix().toLower();
    entry.size = size;
    entry.ctime = born.value_or(entry.mtime);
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
    // Rescan only: per entry, the row found at its path (id 0 for none).
    std::vector<StoredFile> stored;
    // The entries among them still to fingerprint.
    std::vector<Job> jobs;
    QFuture<void> hashing;
    bool hashingStarted = false;
    std::atomic<qint64> failures{0};

    // The entries once their fingerprints are in; the failed fingerprints
    // are added to `errors`.
    QList<FileEntry> take(qint64 &errors)
    {
        waitForHashes(errors);
        QList<FileEntry> taken(std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end()));
        entries.clear();
        return taken;
    }

    QList<RescannedFile> takeRescanned(qint64 &errors)
    {
        waitForHashes(errors);
        QList<RescannedFile> taken;
        taken.reserve(qsizetype(entries.size()));
        for (std::size_t i = 0; i < entries.size(); ++i)
            taken.append({std::move(entries[i]), std::move(stored[i])});
        entries.clear();
        stored.clear();
        return taken;
    }

private:
    void waitForHashes(qint64 &errors)
    {
        if (hashingStarted)
            hashing.waitForFinished();
        errors += failures.load();
    }
};

namespace {

// Ends the bulk load on every way out of the scan.
class BulkLoad final
{
    Q_DISABLE_COPY_MOVE(BulkLoad)

public:
    explicit BulkLoad(Database &db)
        : m_db(db)
    {
    }
    ~BulkLoad() { end(); }

    // Whether the indexes and full-text rows are back; ends the load once.
    bool end()
    {
        if (m_ended)
            return true;
        m_ended = true;
        return m_db.endBulkLoad();
    }

private:
    Database &m_db;
    bool m_ended = false;
};

} // namespace

// Writes a first scan's batches in order, each once its fingerprints are in,
// on a thread with a connection of its own; a bounded queue keeps the
// traversal from running far ahead.
class ScanRecorder::Writer final
{
    Q_DISABLE_COPY_MOVE(Writer)

public:
    Writer(const QString &dbPath, qint64 bulkLoadFloor);
    ~Writer();

    void push(std::unique_ptr<Batch> batch);
    // Writes what is queued, ends a bulk load and closes the connection; the
    // errors: failed fingerprints and failed batches.
    qint64 close();

private:
    void run();
    // Before a batch of `coming` entries is written.
    void considerBulkLoad(Database &db, qint64 coming);

    const QString m_dbPath;
    const qint64 m_bulkLoadFloor;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::unique_ptr<Batch>> m_queue;
    bool m_closed = false;

    // The writer thread's own, read by the others only after it ended.
    qint64 m_errors = 0;
    qint64 m_inserted = 0;
    qint64 m_rowsBefore = -1;
    bool m_bulkLoadDeclined = false;
    std::unique_ptr<BulkLoad> m_bulkLoad;

    std::thread m_thread;
};

ScanRecorder::Writer::Writer(const QString &dbPath, qint64 bulkLoadFloor)
    : m_dbPath(dbPath)
    , m_bulkLoadFloor(bulkLoadFloor)
    , m_thread([this] { run(); })
{
}

ScanRecorder::Writer::~Writer()
{
    close();
}

void ScanRecorder::Writer::push(std::unique_ptr<Batch> batch)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_queue.size() < kQueuedBatches; });
    m_queue.push_back(std::move(batch));
    m_changed.notify_all();
}

qint64 ScanRecorder::Writer::close()
{
    {
        std::lock_guard lock(m_mutex);
        m_closed = true;
        m_changed.notify_all();
    }
    if (m_thread.joinable())
        m_thread.join();
    return m_errors;
}

void ScanRecorder::Writer::run()
{
    Database db;
    const bool opened = db.open(m_dbPath);
    for (;;) {
        std::unique_ptr<Batch> batch;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_closed || !m_queue.empty(); });
            if (m_queue.empty())
                break;
            batch = std::move(m_queue.front());
            m_queue.pop_front();
            m_changed.notify_all();
        }
        const QList<FileEntry> entries = batch->take(m_errors);
        batch.reset();
        if (entries.isEmpty())
            continue;
        considerBulkLoad(db, entries.size());
        bool written = opened && db.insertFiles(entries);
        // Another connection building the indexes again, at the end of its
        // own bulk load or repairing one, holds the write lock longer than
        // the busy timeout: the batch waits for it instead of being lost.
        while (!written && opened && db.bulkLoadByOther()) {
            do
                QThread::msleep(100);
            while (db.bulkLoadByOther());
            written = db.insertFiles(entries);
        }
        if (!written) {
            ++m_errors;
            continue;
        }
        m_inserted += entries.size();
    }
    // The indexes are back before the scan reports its end. A rebuild that
    // fails leaves the mark for the next open and must not pass for a clean
    // scan.
    if (m_bulkLoad && !m_bulkLoad->end())
        ++m_errors;
    m_bulkLoad.reset();
    db.close();
}

void ScanRecorder::Writer::considerBulkLoad(Database &db, qint64 coming)
{
    const qint64 written = m_inserted + coming;
    if (m_bulkLoad || m_bulkLoadDeclined || written < m_bulkLoadFloor)
        return;
    // Counted once: what the table held besides this scan's rows.
    if (m_rowsBefore < 0)
        m_rowsBefore = std::max<qint64>(0, db.fileRowCount() - m_inserted);
    // Building the indexes again costs about what keeping them up to date
    // costs for a quarter as many new rows: from there on a long scan saves
    // most of its write time, and one that ends right after pays at most
    // about twice what keeping them would have cost.
    if (4 * written <= m_rowsBefore)
        return;
    if (db.beginBulkLoad())
        m_bulkLoad = std::make_unique<BulkLoad>(db);
    else
        m_bulkLoadDeclined = true;
}

ScanRecorder::ScanRecorder(Database &db, const QString &dbPath, qint64 locationId, bool rescan,
                           Scanner &scanner)
    : m_db(db)
    , m_locationId(locationId)
    , m_rescan(rescan)
    , m_scanner(scanner)
    , m_current(std::make_unique<Batch>())
{
    m_pool.setMaxThreadCount(hashThreadCount());
    m_current->entries.reserve(kBatchSize);
    if (!rescan)
        m_writer = std::make_unique<Writer>(dbPath, scanner.bulkLoadFloor());
}

ScanRecorder::~ScanRecorder()
{
    // Jobs of a batch point into it: none may outlive it.
    m_writer.reset();
    m_pool.waitForDone();
}

qint64 ScanRecorder::filesIndexed() const
{
    return m_filesIndexed;
}

qint64 ScanRecorder::dirsIndexed() const
{
    return m_dirsIndexed;
}

void ScanRecorder::countError()
{
    ++m_errors;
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
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (entry.isDir)
        fillEntry(entry, info, secondsOf(info, QFileDevice::FileModificationTime), 0, std::nullopt);
    else
        fillEntry(entry, info, secondsOf(info, QFileDevice::FileModificationTime), info.size(),
                  secondsOf(info, QFileDevice::FileBirthTime));
#else
    // Before 6.6 the file information gives its times only in local time,
    // and every conversion back re-reads the system's time zone (two file
    // lookups per time and entry, about half a walk's time). The times come
    // from the file system instead, and the file information, when it came
    // from a directory listing, reads nothing more at all.
    platform::EntryStatus status;
    platform::entryStatus(nativePath(info.filePath()), status);
    fillFromStatus(entry, info, status);
#endif
}

void ScanRecorder::fillFromStatus(FileEntry &entry, const QFileInfo &info, const platform::EntryStatus &status)
{
    fillEntry(entry, info, secondsOf(status.modifiedMs), qint64(status.size), secondsOf(status.bornMs));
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
    StoredFile stored;
    if (m_rescan) {
        OpenDir *dir = openDirFor(entry.parent);
        const auto found = dir ? dir->stored.find(entry.path) : QHash<QString, StoredFile>::iterator();
        const bool hadRow = dir && found != dir->stored.end();
        if (hadRow) {
            stored = std::move(*found);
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
        if (m_rescan)
            m_current->stored.push_back(std::move(stored));
    }
    if (++m_sinceProgress >= kProgressEvery) {
        emit m_scanner.progress(m_filesIndexed, m_bytesSeen, path);
        m_sinceProgress = 0;
    }
    if (write && ++m_inBatch >= kBatchSize)
        closeBatch();
}

void ScanRecorder::finish(bool complete)
{
    startHashing(*m_current);
    if (m_hashing)
        writeBatch(std::move(m_hashing));
    writeBatch(std::move(m_current));
    m_current = std::make_unique<Batch>();
    m_inBatch = 0;
    if (m_writer) {
        m_errors += m_writer->close();
        m_writer.reset();
    }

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

// The batch just filled starts hashing. A first scan hands it to the writer
// at once, which waits for its fingerprints (and meanwhile may begin the bulk
// load); a rescan, which writes on this thread, writes the one before it,
// hashed meanwhile. Batches keep their order and their 1,000 entries.
void ScanRecorder::closeBatch()
{
    m_inBatch = 0;
    startHashing(*m_current);
    if (m_writer) {
        writeBatch(std::move(m_current));
        m_current = std::make_unique<Batch>();
        m_current->entries.reserve(kBatchSize);
        return;
    }
    if (m_hashing)
        writeBatch(std::move(m_hashing));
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

void ScanRecorder::writeBatch(std::unique_ptr<Batch> batch)
{
    startHashing(*batch);
    if (m_writer) {
        m_writer->push(std::move(batch));
        return;
    }
    const QList<RescannedFile> files = batch->takeRescanned(m_errors);
    if (!files.isEmpty() && !m_db.writeRescannedFiles(files))
        ++m_errors;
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
