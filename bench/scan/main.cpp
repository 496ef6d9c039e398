// bench_scan: the scan of a generated tree beside its limits.
//
//   bench_scan gen <root> [--files N] [--folders N] [--depth N] [--duplicates N] [--seed N]
//   bench_scan limits <root> <workdir>   read limit, write limit (default cache,
//                                        the scanner connection's settings, and
//                                        with the indexes built after the load)
//   bench_scan scan <root> <catalogue> <label>   Scanner into the catalogue
//                                        (first scan when it holds no rows of
//                                        the tree, a rescan otherwise), then
//                                        duplicateGroupCount
//   bench_scan touch <root> <share>      a new modification time for that
//                                        share of the files
//
// Generated files hold random bytes up to 64 KiB (all a fingerprint reads);
// the rest of a larger file is a hole, so the tree's logical size costs no
// disk. Every run prints BENCH lines (bench/common).

#include "bench/common/benchcommon.h"
#include "indexing/scanner.h"
#include "store/database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QThread>

#include <sqlite3.h>
#include <xxhash.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Shared by the writer and the reader: writeFile puts random bytes up to this size, readLimit
// hashes up to it, and generate places the difference of a near copy behind it.
constexpr size_t kHashed = 65536;

// The scanner's fingerprint readers: two to four (indexing/scanrecorder.cpp).
int scannerThreads()
{
    // A machine with one core still gets 2 threads, and one with sixteen gets 4.
    return std::clamp(QThread::idealThreadCount(), 2, 4);
}

// Takes the argument after the first occurrence of the name. A name in last place has no value and
// gives the fallback. Text that is not a number turns into 0 when the caller converts it, which
// generate refuses for files, folders and depth.
QString option(const QStringList &args, const QString &name, const QString &fallback)
{
    const qsizetype i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : fallback;
}

// The same size and seed give the same bytes, which is how generate makes copies without reading
// the original back.
void fillRandom(std::vector<char> &buffer, size_t size, quint64 seed)
{
    std::mt19937_64 rng(seed);
    // Rounded up to whole 8-byte words so that each memcpy fits: a size of 13 makes a buffer of
    // 16. The caller writes just the bytes it asked for.
    buffer.resize((size + 7) / 8 * 8);
    for (size_t i = 0; i < buffer.size(); i += 8) {
        const quint64 v = rng();
        std::memcpy(buffer.data() + i, &v, 8);
    }
}

// Writes the random head and sets the length. The buffer belongs to the caller and is reused from
// file to file to spare an allocation each time.
bool writeFile(const std::string &path, qint64 size, quint64 seed, std::vector<char> &buffer)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const size_t head = size_t(std::min<qint64>(size, kHashed));
    fillRandom(buffer, head, seed);
    // A short write counts as a failure. An empty file passes, since zero bytes are asked for and
    // zero are written.
    bool ok = ::write(fd, buffer.data(), head) == ssize_t(head);
    // Extends a larger file to its full size without writing. The part after the head reads as
    // zeros, which the near copies rely on to differ.
    ok = ok && ::ftruncate(fd, size) == 0;
    ::close(fd);
    return ok;
}

int generate(const QString &root, const QStringList &args)
{
    const qint64 files = option(args, QStringLiteral("--files"), QStringLiteral("100000")).toLongLong();
    const int folders = option(args, QStringLiteral("--folders"), QStringLiteral("2000")).toInt();
    const int depth = option(args, QStringLiteral("--depth"), QStringLiteral("6")).toInt();
    const qint64 duplicates = option(args, QStringLiteral("--duplicates"), QStringLiteral("300")).toLongLong();
    std::mt19937_64 rng(option(args, QStringLiteral("--seed"), QStringLiteral("1")).toULongLong());
    // Copies may make up at most half of the files, so there are at least as many unique files as
    // copies to plant.
    if (files < 1 || folders < 1 || depth < 1 || duplicates < 0 || duplicates * 2 > files) {
        benchSay(QStringLiteral("bench_scan gen: bad sizes"));
        return 2;
    }
    // An existing folder is refused, as files left in it would mix with the generated ones and
    // make the counts wrong.
    if (QDir(root).exists()) {
        benchSay(QStringLiteral("bench_scan gen: %1 exists").arg(root));
        return 2;
    }
    const double t0 = nowMs();
    // Folders: each below a random earlier one that is not yet at full depth.
    std::vector<std::string> dirs{QDir(root).absolutePath().toStdString()};
    // Runs parallel to dirs: levels[k] is the depth of dirs[k], with the root at index 0 and depth
    // 0. Both have to grow together.
    std::vector<int> levels{0};
    QDir().mkpath(root);
    for (int i = 1; i < folders; ++i) {
        int parent = 0;
        // Eight random tries to find a parent with room below it, then the root as a fallback. The
        // root qualifies because depth is at least 1, so the search ends even when nearly all
        // folders are at full depth.
        for (int tries = 0; tries < 8; ++tries) {
            parent = int(rng() % dirs.size());
            if (levels[parent] < depth)
                break;
        }
        if (levels[parent] >= depth)
            parent = 0;
        char name[32];
        // The running number makes the name unique in the whole tree, so two folders under one
        // parent cannot clash.
        std::snprintf(name, sizeof name, "/dir%04d", i);
        dirs.push_back(dirs[parent] + name);
        levels.push_back(levels[parent] + 1);
        ::mkdir(dirs.back().c_str(), 0755);
    }
    static const char *const extensions[] = {"jpg", "png", "pdf", "txt", "docx", "mp3", "mp4", "cpp", "zip", ""};
    // Sizes log-uniform from 0 to 2 MiB.
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // The logarithm of the largest size plus one; the one is taken off again after the exponential
    // so that empty files can occur.
    const double logMax = std::log(2.0 * 1024 * 1024 + 1);
    struct Original {
        std::string name;
        qint64 size;
        quint64 seed;
    };
    std::vector<Original> originals;
    std::vector<char> buffer;
    const qint64 unique = files - duplicates;
    for (qint64 i = 0; i < unique; ++i) {
        // A draw of 0 gives an empty file, 0.5 gives 1,447 bytes and one close to 1 about 2 MiB.
        // Small files thus prevail, and roughly a quarter exceed the 64 KiB that are hashed.
        const qint64 size = qint64(std::exp(unit(rng) * logMax)) - 1;
        const char *ext = extensions[rng() % 10];
        char name[48];
        // The dot is left out along with an empty extension, so some files have none.
        std::snprintf(name, sizeof name, "/file%07lld%s%s", static_cast<long long>(i), *ext ? "." : "", ext);
        const std::string &dir = dirs[rng() % dirs.size()];
        // Each file has its own content seed, kept in Original, so a copy is written again from
        // size and seed alone.
        const quint64 seed = rng();
        if (!writeFile(dir + name, size, seed, buffer)) {
            benchSay(QStringLiteral("bench_scan gen: cannot write %1").arg(QString::fromStdString(dir + name)));
            return 1;
        }
        // About one file in four becomes an original until there are as many as copies wanted. The
        // name is stored without its leading slash because the copies put a prefix before it.
        if (qint64(originals.size()) < duplicates && rng() % 4 == 0)
            originals.push_back({name + 1, size, seed});
    }
    // Planted duplicates: copies of earlier files in other folders.
    for (qint64 i = 0; i < duplicates; ++i) {
        const Original &o = originals[size_t(i) % std::max<size_t>(originals.size(), 1)];
        // The counter keeps the paths apart even when an original is copied more than once into
        // the same folder.
        const std::string path = dirs[rng() % dirs.size()] + "/copy" + std::to_string(i) + "_" + o.name;
        if (!writeFile(path, o.size, o.seed, buffer))
            return 1;
    }
    // Near duplicates: equal in size and in the first 64 KiB that the
    // fingerprint reads, different further on, as a peer comparing whole
    // contents tells apart.
    const qint64 near = duplicates / 3;
    qint64 nearWritten = 0;
    for (qint64 i = 0; i < near && !originals.empty(); ++i) {
        // Originals are taken in turn, starting over at the end of the list.
        const Original &o = originals[size_t(i) % originals.size()];
        // The byte changed below is the last one, and it has to lie beyond the hashed part or the
        // fingerprint would change too. Originals that are too small are passed over without a
        // substitute, so nearWritten can stay below near.
        if (o.size <= qint64(kHashed) + 1)
            continue;
        const std::string path = dirs[rng() % dirs.size()] + "/near" + std::to_string(i) + "_" + o.name;
        if (!writeFile(path, o.size, o.seed, buffer))
            return 1;
        const int fd = ::open(path.c_str(), O_WRONLY);
        const char differs = char(0x5A);
        // The last byte lies in the hole, where the original reads as zero, so this value is
        // certain to differ from it.
        const bool ok = fd >= 0 && ::pwrite(fd, &differs, 1, o.size - 1) == 1;
        if (fd >= 0)
            ::close(fd);
        if (!ok)
            return 1;
        ++nearWritten;
    }
    ::sync();
    // The sync is inside the measured time, so it covers handing the data to the disk and not just
    // to the page cache.
    benchReport(QStringLiteral("scan.generate"), nowMs() - t0, QStringLiteral("ms"));
    // Chained arg calls fill the lowest marker still left, not the next one in the text. The
    // values therefore follow the numbers, with nearWritten last for %6 although it is printed
    // before the folders.
    benchSay(QStringLiteral("tree: %1 files (%2 planted copies of %3 originals, %6 near copies differing after 64 "
                            "KiB) in %4 folders up to %5 deep")
                 .arg(files + nearWritten)
                 .arg(duplicates)
                 .arg(std::min<qint64>(qint64(originals.size()), duplicates))
                 .arg(folders)
                 .arg(depth)
                 .arg(nearWritten));
    return 0;
}

// One entry as the read limit finds it and the write limit stores it.
struct Row {
    std::string path;
    // Length of the folder part of path, so parent and name need no strings of their own. For
    // /t/a/b.txt it is 4: the parent is /t/a and the name starts at offset 5.
    size_t parentLength = 0;
    bool isDir = false;
    qint64 size = 0;
    qint64 mtime = 0;
    qint64 ctime = 0;
    quint64 inode = 0;
    // Stays empty for folders and for files that could not be opened; writeLimit stores NULL then.
    std::string fingerprint;
};

using Chunk = std::vector<Row>;

// Depth first, each folder's entries after the folder, as the scanner
// delivers them; lstat on every entry, symbolic links skipped.
void walk(const std::string &root,
          const std::function<void(std::string &&path, size_t parentLength, const struct stat &st)> &visit)
{
    // An explicit stack instead of recursion, so a deep tree holds one open directory at a time.
    // The root itself is not passed to visit.
    std::vector<std::string> stack{root};
    while (!stack.empty()) {
        // Copied before the pop, which would destroy the string a reference points to.
        const std::string dir = stack.back();
        stack.pop_back();
        DIR *d = ::opendir(dir.c_str());
        if (!d)
            continue;
        while (dirent *e = ::readdir(d)) {
            if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
                continue;
            std::string path = dir + "/" + e->d_name;
            struct stat st {};
            // Entries that vanish between readdir and lstat are skipped like links. Not following
            // links also keeps the walk from running in circles.
            if (::lstat(path.c_str(), &st) != 0 || S_ISLNK(st.st_mode))
                continue;
            // The path must go on the stack before visit is called, because visit receives it as
            // an rvalue and may move it away.
            if (S_ISDIR(st.st_mode))
                stack.push_back(path);
            visit(std::move(path), dir.size(), st);
        }
        ::closedir(d);
    }
}

// Chunks handed from the walk to the readers.
class ChunkQueue
{
public:
    // The queue has no upper bound, so the walk is not held up by slow readers.
    void push(std::unique_ptr<Chunk> chunk)
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(chunk));
        m_ready.notify_one();
    }
    // Wakes all waiting readers, since each of them has to see the end for itself; one left asleep
    // would block the join in readLimit. Nothing may be pushed afterwards, as readers may already
    // have left.
    void close()
    {
        std::lock_guard lock(m_mutex);
        m_closed = true;
        m_ready.notify_all();
    }
    // Blocks until there is a chunk or the queue is closed. Null comes back once the queue is both
    // closed and empty, so chunks pushed before close are still handed out.
    std::unique_ptr<Chunk> pop()
    {
        std::unique_lock lock(m_mutex);
        m_ready.wait(lock, [this] { return m_closed || !m_queue.empty(); });
        if (m_queue.empty())
            return nullptr;
        auto chunk = std::move(m_queue.front());
        m_queue.pop_front();
        return chunk;
    }

private:
    // Guards both m_queue and m_closed.
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<std::unique_ptr<Chunk>> m_queue;
    bool m_closed = false;
};

// The least a scan must do: walk, lstat, read the first 64 KiB of each file
// and hash it; the walk on this thread, the reading on `threads` others.
std::vector<Row> readLimit(const std::string &root, int threads, double &elapsedMs)
{
    const double t0 = nowMs();
    ChunkQueue queue;
    std::mutex doneMutex;
    std::vector<std::unique_ptr<Chunk>> done;
    std::vector<std::thread> readers;
    for (int i = 0; i < threads; ++i) {
        // The readers capture locals of this function by reference, which holds because they are
        // joined before it returns.
        readers.emplace_back([&] {
            std::vector<char> buffer(kHashed);
            while (auto chunk = queue.pop()) {
                for (Row &row : *chunk) {
                    // Folders pass through with an empty fingerprint, so they still reach the
                    // result.
                    if (row.isDir)
                        continue;
                    const int fd = ::open(row.path.c_str(), O_RDONLY);
                    if (fd < 0)
                        continue;
                    size_t filled = 0;
                    // read may deliver less than asked for, so it is repeated until the buffer is
                    // full. The end of the file or an error stops it, and what has arrived by then
                    // is hashed.
                    while (filled < kHashed) {
                        const ssize_t got = ::read(fd, buffer.data() + filled, kHashed - filled);
                        if (got <= 0)
                            break;
                        filled += size_t(got);
                    }
                    ::close(fd);
                    char text[64];
                    // The hash covers the head alone, so the size is added to tell apart files
                    // that begin alike but differ in length. Copies and near copies of an original
                    // get equal text here.
                    std::snprintf(text, sizeof text, "xxh3:%llx:%lld",
                                  static_cast<unsigned long long>(XXH3_64bits(buffer.data(), filled)),
                                  static_cast<long long>(row.size));
                    row.fingerprint = text;
                }
                // Taken once a chunk, after its files are read and hashed, so the readers hardly
                // wait for each other.
                std::lock_guard lock(doneMutex);
                done.push_back(std::move(chunk));
            }
        });
    }
    auto chunk = std::make_unique<Chunk>();
    walk(root, [&](std::string &&path, size_t parentLength, const struct stat &st) {
        Row row;
        row.path = std::move(path);
        row.parentLength = parentLength;
        row.isDir = S_ISDIR(st.st_mode);
        row.size = row.isDir ? 0 : st.st_size;
        row.mtime = st.st_mtim.tv_sec;
        row.ctime = row.isDir ? 0 : st.st_mtim.tv_sec;
        row.inode = st.st_ino;
        // The chunk belongs to the walking thread alone until it is pushed, so filling it needs no
        // lock.
        chunk->push_back(std::move(row));
        // Batches of 256 keep the cost of locking small against that of reading. The pointer is
        // empty after the move and needs a new chunk before the next entry arrives.
        if (chunk->size() == 256) {
            queue.push(std::move(chunk));
            chunk = std::make_unique<Chunk>();
        }
    });
    // The last chunk is usually not full and may be empty, which the readers cope with. It has to
    // go in before close, and close before the join, or the readers would wait forever.
    queue.push(std::move(chunk));
    queue.close();
    for (std::thread &t : readers)
        t.join();
    // Covers the walk, the reading and the joining of the threads, but not the gathering of the
    // rows below.
    elapsedMs = nowMs() - t0;
    // Chunks come in the order in which the readers finished them, so with several threads a
    // folder's row can follow those of its contents.
    std::vector<Row> rows;
    for (auto &c : done)
        std::move(c->begin(), c->end(), std::back_inserter(rows));
    return rows;
}

// The rows inserted as the store's batch write does (same statement, 1,000 to
// a transaction) into a fresh catalogue with the full schema, on a raw
// connection with the catalogue's pragmas plus `extraPragmas`. With
// `indexesAfter` the load runs as the scanner's bulk load does: without the
// secondary indexes and the triggers a bulk load drops, built and filled again
// after it (timed).
double writeLimit(const std::vector<Row> &rows, const QString &path, const QStringList &extraPragmas,
                  size_t perTransaction = 1000, bool fullText = true, bool indexesAfter = false)
{
    // The -wal and -shm files have to go with the database, or SQLite could meet a log that
    // belongs to the deleted one.
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(path + suffix);
    {
        Database schema;
        if (!schema.open(path)) {
            benchSay(QStringLiteral("cannot create %1: %2").arg(path, schema.lastError()));
            return -1;
        }
        // The rows below carry location_id 1, so this entry is made before they are loaded with
        // foreign_keys on.
        schema.exec(QStringLiteral("INSERT INTO locations(id, path, added_at) VALUES(1, '/bench', 0)"));
        // The drop is stored in the database file and so holds for the raw connection opened
        // later.
        if (!fullText)
            schema.exec(QStringLiteral("DROP TRIGGER files_ai"));
        // The matching endBulkLoad comes after the load and is called on another Database object.
        if (indexesAfter && !schema.beginBulkLoad()) {
            benchSay(QStringLiteral("cannot begin a bulk load: %1").arg(schema.lastError()));
            return -1;
        }
    }
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return -1;
    QStringList pragmas{QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("PRAGMA synchronous=NORMAL"),
                        QStringLiteral("PRAGMA foreign_keys=ON"), QStringLiteral("PRAGMA busy_timeout=5000")};
    // Extra settings run last, so they win over an equal one before them. A negative cache_size
    // counts KiB, so -32768 is 32 MiB; an mmap_size of 1073741824 is 1 GiB.
    pragmas += extraPragmas;
    for (const QString &p : pragmas)
        sqlite3_exec(db, p.toUtf8().constData(), nullptr, nullptr, nullptr);

    const double t0 = nowMs();
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT OR REPLACE INTO files(location_id, path, parent, name, extension, is_dir, size, "
                       "mtime, ctime, fingerprint, frn) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)",
                       -1, &st, nullptr);
    bool ok = st != nullptr;
    for (size_t i = 0; ok && i < rows.size(); ++i) {
        // Opens a transaction at the first row of each batch. With 2,500 rows and 1,000 to a
        // transaction that is at rows 0, 1000 and 2000, with commits after 999, 1999 and 2499.
        if (i % perTransaction == 0)
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        const Row &r = rows[i];
        // Points into the row's own path, one past the slash that follows the parent.
        const char *name = r.path.c_str() + r.parentLength + 1;
        // The last dot counts: a.tar.gz gives gz and .profile gives profile. Folders have no
        // extension, whatever their name.
        const char *dot = r.isDir ? nullptr : std::strrchr(name, '.');
        std::string ext = dot ? std::string(dot + 1) : std::string();
        std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
        // The inode in hexadecimal, so 255 is stored as ff.
        const std::string frn = QByteArray::number(r.inode, 16).toStdString();
        sqlite3_bind_int64(st, 1, 1);
        sqlite3_bind_text(st, 2, r.path.c_str(), int(r.path.size()), SQLITE_TRANSIENT);
        // Binds the first parentLength bytes of the path, which is the parent folder without its
        // trailing slash.
        sqlite3_bind_text(st, 3, r.path.c_str(), int(r.parentLength), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 4, name, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 5, ext.c_str(), int(ext.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(st, 6, r.isDir ? 1 : 0);
        sqlite3_bind_int64(st, 7, r.size);
        sqlite3_bind_int64(st, 8, r.mtime);
        sqlite3_bind_int64(st, 9, r.ctime);
        if (r.fingerprint.empty())
            sqlite3_bind_null(st, 10);
        else
            sqlite3_bind_text(st, 10, r.fingerprint.c_str(), int(r.fingerprint.size()), SQLITE_TRANSIENT);
        if (r.isDir)
            sqlite3_bind_null(st, 11);
        else
            sqlite3_bind_text(st, 11, frn.c_str(), int(frn.size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(st) == SQLITE_DONE;
        // A statement that has been stepped must be reset before new values can be bound to it.
        sqlite3_reset(st);
        // The last row commits too, so an incomplete batch is not lost. After a failed insert the
        // commit is skipped, and closing the connection rolls the open transaction back.
        if (i % perTransaction == perTransaction - 1 || i + 1 == rows.size())
            ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // Has to come before the close, which sqlite3_close refuses while a statement is still alive.
    sqlite3_finalize(st);
    if (!ok)
        benchSay(QStringLiteral("write limit failed: %1").arg(QString::fromUtf8(sqlite3_errmsg(db))));
    sqlite3_close(db);
    // Runs after the raw connection is closed and within the measured time, as rebuilding is part
    // of the price of this way of loading.
    if (ok && indexesAfter) {
        Database restore;
        // Besides the return value, the bulk_load entry has to be empty for the load to count as
        // finished.
        ok = restore.open(path) && restore.endBulkLoad()
            && restore.metaValue(QStringLiteral("bulk_load")).isEmpty();
        if (!ok)
            benchSay(QStringLiteral("building the indexes failed: %1").arg(restore.lastError()));
    }
    // Includes the close, since closing the last connection to a WAL database also runs a
    // checkpoint.
    const double elapsed = nowMs() - t0;
    // A negative result means failure, which limits tests for its exit status.
    return ok ? elapsed : -1;
}

int limits(const QString &root, const QString &workdir)
{
    const std::string tree = QDir(root).absolutePath().toStdString();
    const int threads = scannerThreads();
    double readMs = 0;
    readLimit(tree, threads, readMs); // the first pass warms the cache like the scans after it
    // The rows of this pass feed each write run below, so those runs differ in their settings and
    // not in their data.
    const std::vector<Row> rows = readLimit(tree, threads, readMs);
    benchReport(QStringLiteral("scan.read_limit"), readMs, QStringLiteral("ms"));
    double oneThreadMs = 0;
    // One reader beside the walking thread, for comparison with the full number; its rows are
    // dropped.
    readLimit(tree, 1, oneThreadMs);
    benchReport(QStringLiteral("scan.read_limit_1thread"), oneThreadMs, QStringLiteral("ms"));
    benchSay(QStringLiteral("read limit: %1 entries, %2 reader threads").arg(rows.size()).arg(threads));

    const double plain = writeLimit(rows, workdir + QStringLiteral("/write-default.db"), {});
    benchReport(QStringLiteral("scan.write_limit_default_cache"), plain, QStringLiteral("ms"));
    // The scanner connection's own settings: those of Database::open (the
    // scanner adds none).
    const double tuned = writeLimit(rows, workdir + QStringLiteral("/write-scanner.db"),
                                    {QStringLiteral("PRAGMA mmap_size=1073741824"),
                                     QStringLiteral("PRAGMA cache_size=-32768")});
    benchReport(QStringLiteral("scan.write_limit_scanner_settings"), tuned, QStringLiteral("ms"));
    // What a first scan's bulk load can reach: the tuned write limit.
    const double indexesAfter = writeLimit(rows, workdir + QStringLiteral("/write-indexes-after.db"),
                                           {QStringLiteral("PRAGMA mmap_size=1073741824"),
                                            QStringLiteral("PRAGMA cache_size=-32768")},
                                           1000, true, true);
    benchReport(QStringLiteral("scan.write_limit_indexes_after_load"), indexesAfter, QStringLiteral("ms"));
    benchReport(QStringLiteral("scan.entries"), double(rows.size()), QStringLiteral("rows"));

    // What the write limit is made of: the full-text trigger, the size of a
    // transaction. For study only; the scanner writes 1,000 rows a transaction.
    const QStringList settings = {QStringLiteral("PRAGMA mmap_size=1073741824"),
                                  QStringLiteral("PRAGMA cache_size=-32768")};
    // Both study runs use the same path, which works because writeLimit deletes the database
    // before it starts.
    benchReport(QStringLiteral("scan.write_study_no_fulltext"),
                writeLimit(rows, workdir + QStringLiteral("/write-study.db"), settings, 1000, false),
                QStringLiteral("ms"));
    benchReport(QStringLiteral("scan.write_study_10000_per_transaction"),
                writeLimit(rows, workdir + QStringLiteral("/write-study.db"), settings, 10000, true),
                QStringLiteral("ms"));
    // The three main write runs decide the exit status; a failed study run shows as -1 in its
    // figure but does not fail the whole.
    return plain < 0 || tuned < 0 || indexesAfter < 0 ? 1 : 0;
}

int scan(const QString &root, const QString &catalogue, const QString &label)
{
    const QString tree = QDir(root).absolutePath();
    // Zero stands for a location that has not been found yet.
    qint64 locationId = 0;
    {
        Database db;
        if (!db.open(catalogue)) {
            benchSay(QStringLiteral("cannot open %1: %2").arg(catalogue, db.lastError()));
            return 1;
        }
        // A location with the same absolute path is used again, so a second run on the same
        // catalogue works on the rows of the first.
        for (const LocationInfo &l : db.listLocations()) {
            if (l.path == tree)
                locationId = l.id;
        }
        if (locationId == 0)
            locationId = db.addLocation(tree);
    }
    Scanner scanner;
    qlonglong files = 0;
    qlonglong errors = 0;
    // The second and fourth values of the signal are files and errors. No event loop runs here, so
    // the counts have to be delivered before run returns.
    QObject::connect(&scanner, &Scanner::finished, [&](qlonglong, qlonglong f, qlonglong, qlonglong e) {
        files = f;
        errors = e;
    });
    const double t0 = nowMs();
    scanner.run(locationId, tree, catalogue);
    const double scanMs = nowMs() - t0;
    benchReport(QStringLiteral("scan.%1").arg(label), scanMs, QStringLiteral("ms"));

    Database db;
    db.open(catalogue);
    // Started after the catalogue is open, so the figure holds the query and not the cost of
    // connecting.
    const double t1 = nowMs();
    const qint64 groups = db.duplicateGroupCount();
    const double groupMs = nowMs() - t1;
    benchReport(QStringLiteral("scan.%1_duplicate_groups").arg(label), groupMs, QStringLiteral("ms"));
    benchReport(QStringLiteral("scan.%1_peak_rss").arg(label), peakRssMiB(), QStringLiteral("MiB"));
    benchSay(QStringLiteral("%1: %2 files, %3 errors, %4 duplicate groups").arg(label).arg(files).arg(errors).arg(groups));
    benchReport(QStringLiteral("scan.%1_groups").arg(label), double(groups), QStringLiteral("groups"));

    // A figure of a scan that went wrong measures nothing: the run fails.
    QStringList faults;
    if (errors > 0)
        faults << QStringLiteral("the scan reported %1 errors").arg(errors);
    if (files <= 0)
        faults << QStringLiteral("the scan wrote no files");
    // The check yields the single row ok for a sound database and rows describing the damage
    // otherwise; the comparison turns that into 1 or 0.
    if (db.queryInt64(QStringLiteral("SELECT integrity_check = 'ok' FROM pragma_integrity_check")) != 1)
        faults << QStringLiteral("PRAGMA integrity_check fails");
    // FTS5 takes commands as inserts into a column named after the table, so no row is added. The
    // rank of 1 makes it compare the index with its content table as well, and a mismatch makes
    // the statement fail.
    for (const char *index : {"file_fts", "file_cjk"}) {
        if (!db.exec(QStringLiteral("INSERT INTO %1(%1, rank) VALUES('integrity-check', 1)").arg(QLatin1String(index))))
            faults << QStringLiteral("%1 fails its integrity check: %2").arg(QLatin1String(index), db.lastError());
    }
    // Every index and trigger a fresh catalogue has must be there after
    // `finished`: a bulk load that did not restore them would leave every
    // later figure without its indexes.
    const QString fresh = catalogue + QStringLiteral(".fresh.db");
    // A file left by an interrupted run could hold another schema.
    QFile::remove(fresh);
    {
        Database schema;
        if (!schema.open(fresh))
            faults << QStringLiteral("cannot create %1").arg(fresh);
    }
    if (db.exec(QStringLiteral("ATTACH '%1' AS fresh").arg(fresh))) {
        // Compares by type and name, so an index of the right name but another definition is not
        // noticed. Extra entries in the catalogue do not count as missing.
        const qint64 missing = db.queryInt64(QStringLiteral(
            "SELECT COUNT(*) FROM (SELECT type, name FROM fresh.sqlite_master WHERE type IN ('index', 'trigger') "
            "EXCEPT SELECT type, name FROM main.sqlite_master)"));
        if (missing > 0)
            faults << QStringLiteral("%1 indexes or triggers of the schema missing after finished").arg(missing);
        // Lets go of the fresh database before its files are deleted below.
        db.exec(QStringLiteral("DETACH fresh"));
    } else {
        faults << QStringLiteral("cannot compare the schema: %1").arg(db.lastError());
    }
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(fresh + suffix);
    for (const QString &fault : faults)
        benchSay(QStringLiteral("FAILED %1: %2").arg(label, fault));
    // The figures are printed even when a check fails; the exit status tells whether they may be
    // used.
    return faults.isEmpty() ? 0 : 1;
}

int touch(const QString &root, double share)
{
    // A fixed seed picks the same files again as long as the walk delivers them in the same order.
    std::mt19937_64 rng(7);
    std::vector<std::string> files;
    walk(QDir(root).absolutePath().toStdString(), [&](std::string &&path, size_t, const struct stat &st) {
        if (!S_ISDIR(st.st_mode))
            files.push_back(std::move(path));
    });
    // Taking the first n after a shuffle gives a random sample without repeats, spread over the
    // whole tree.
    std::shuffle(files.begin(), files.end(), rng);
    // The share is a fraction from 0 to 1 and the count is rounded down: 0.25 of 10 files touches
    // 2.
    const size_t n = size_t(double(files.size()) * share);
    // The first entry is the access time, left as it is, and the second the new modification time.
    // It is a constant, so touching the same file a second time changes nothing.
    const timespec later[2] = {{0, UTIME_OMIT}, {1900000000, 0}};
    for (size_t i = 0; i < n; ++i)
        ::utimensat(AT_FDCWD, files[i].c_str(), later, 0);
    benchSay(QStringLiteral("touched %1 of %2 files").arg(n).arg(files.size()));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Without the program's name the mode is at index 0, so the counts tested below include the
    // mode itself.
    const QStringList args = app.arguments().mid(1);
    const QString mode = args.value(0);
    // Whatever follows the root is passed on as options for generate to search.
    if (mode == QLatin1String("gen") && args.size() >= 2)
        return generate(args.at(1), args.mid(2));
    if (mode == QLatin1String("limits") && args.size() >= 3)
        return limits(args.at(1), args.at(2));
    if (mode == QLatin1String("scan") && args.size() >= 4)
        return scan(args.at(1), args.at(2), args.at(3));
    // A share that is not a number converts to 0 and touches nothing.
    if (mode == QLatin1String("touch") && args.size() >= 3)
        return touch(args.at(1), args.at(2).toDouble());
    benchSay(QStringLiteral("usage: bench_scan gen|limits|scan|touch ... (see the head of bench/scan/main.cpp)"));
    // 2 stands for a wrong call, as in generate, while 1 means that a run failed.
    return 2;
}
