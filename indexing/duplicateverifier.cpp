/*
 * Works through the catalogue's duplicate fingerprints in batches and turns each group of
 * suspected duplicates into content records. For a group that is not current, run() has
 * checkGroup() hash the members that need it, split equal hashes into classes of truly equal
 * bytes, and append one ContentCheck per member to a shared pending list. That list goes to the
 * database only between groups, so a group is never half recorded. The stop flag is polled between
 * groups and between chunks of a file; a stop discards the group under way but still writes the
 * finished ones. Each run ends in exactly one of failed() or finished().
 */
#include "indexing/duplicateverifier.h"

#include "indexing/fingerprint.h"
#include "platform/fileidentity.h"
#include "store/database.h"

#include <QElapsedTimer>
#include <QHash>

#include <cstring>
#include <memory>
#include <xxhash.h>

namespace {

constexpr std::uint32_t kChunk = 1u << 20;
// Fingerprints asked for at a time; members are read per fingerprint.
constexpr int kFingerprintBatch = 256;
// Records are written in transactions of whole groups, flushed after this
// many rows or this long, so that a stop or a crash loses little.
constexpr int kRowsPerWrite = 1000;
// Looked at only between groups, so one long comparison can delay a write well beyond it.
constexpr qint64 kMsPerWrite = 250;
constexpr qint64 kMsPerProgress = 100;

enum class Outcome { Done, Unreadable, Stopped };

// Reads up to `size` bytes, as many as the file has left.
std::int64_t readFull(platform::FileReader &reader, char *buffer, std::uint32_t size)
{
    // One read may return less than asked for, so reading goes on until the buffer is full or the
    // file ends. A count below `size` therefore means end of file, which compareBytes() relies on
    // to compare chunks at equal offsets. An error discards what was already read.
    std::uint32_t filled = 0;
    while (filled < size) {
        const std::int64_t got = reader.read(buffer + filled, size - filled);
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        filled += static_cast<std::uint32_t>(got);
    }
    return filled;
}

QString hex64(quint64 value)
{
    // Padded to 16 digits so that the two halves of a 128-bit hash can be joined without
    // ambiguity: unpadded, 1 and 23 would read the same as 12 and 3.
    return QStringLiteral("%1").arg(value, 16, 16, QLatin1Char('0'));
}

// Allocated once per run and shared by all groups. Hashing uses only `a`; a byte comparison
// overwrites both.
struct Buffers {
    std::unique_ptr<char[]> a = std::make_unique<char[]>(kChunk);
    std::unique_ptr<char[]> b = std::make_unique<char[]>(kChunk);
};

// The whole content's key "xxh128:<hash>:<bytes>".
Outcome hashContent(platform::FileReader &reader, Buffers &buffers, const std::atomic<bool> &stop,
                    QString &key)
{
    // XXH3_createState gives the state the alignment it needs, and the deleter frees it on every
    // return path.
    const std::unique_ptr<XXH3_state_t, XXH_errorcode (*)(XXH3_state_t *)> state(XXH3_createState(),
                                                                                   XXH3_freeState);
    if (!state || XXH3_128bits_reset(state.get()) != XXH_OK)
        return Outcome::Unreadable;
    qint64 total = 0;
    for (;;) {
        if (stop.load())
            return Outcome::Stopped;
        const std::int64_t got = readFull(reader, buffers.a.get(), kChunk);
        if (got < 0)
            return Outcome::Unreadable;
        if (got == 0)
            break;
        XXH3_128bits_update(state.get(), buffers.a.get(), size_t(got));
        total += got;
    }
    const XXH128_hash_t hash = XXH3_128bits_digest(state.get());
    // Written only after the whole file was read, so a stop or a failure leaves `key` untouched.
    // An empty file gets a key too, ending in ":0".
    key = QStringLiteral("xxh128:%1%2:%3").arg(hex64(hash.high64), hex64(hash.low64), QString::number(total));
    return Outcome::Done;
}

enum class Sameness { Same, Differs, Unreadable, Stopped };

Sameness compareBytes(const QString &pathA, const QString &pathB, Buffers &buffers, const std::atomic<bool> &stop)
{
    platform::FileReader a;
    platform::FileReader b;
    if (!a.open(nativePath(pathA)) || !b.open(nativePath(pathB)))
        return Sameness::Unreadable;
    for (;;) {
        if (stop.load())
            return Sameness::Stopped;
        const std::int64_t gotA = readFull(a, buffers.a.get(), kChunk);
        const std::int64_t gotB = readFull(b, buffers.b.get(), kChunk);
        if (gotA < 0 || gotB < 0)
            return Sameness::Unreadable;
        // The counts are compared first, so memcmp only sees bytes that both reads filled. Files
        // of 1 MiB and 1 MiB + 1 byte with a common start pass the first round and differ in the
        // second, with 0 against 1.
        if (gotA != gotB || std::memcmp(buffers.a.get(), buffers.b.get(), size_t(gotA)) != 0)
            return Sameness::Differs;
        // Equal counts of zero: both files ended together with no difference found.
        if (gotA == 0)
            return Sameness::Same;
    }
}

// One member on its way through a group's comparison.
struct Item {
    DuplicateMember member;
    // The content key without a class suffix; empty when unreadable.
    QString hashKey;
    QString linkKey;
    // Taken from the member's current record instead of read.
    bool reused = false;
    // Index into the classes of this item's hash; -1 until it is placed, and for good when it has
    // no hash.
    int contentClass = -1;
};

QString withoutClass(const QString &key)
{
    const qsizetype hash = key.indexOf(QLatin1Char('#'));
    return hash < 0 ? key : key.left(hash);
}

// Compares one group; false when stopped (nothing of it is to be recorded).
bool checkGroup(const QList<DuplicateMember> &members, Buffers &buffers, const std::atomic<bool> &stop,
                QList<ContentCheck> &out)
{
    QList<Item> items;
    for (const DuplicateMember &member : members) {
        Item item;
        item.member = member;
        // A current record with an empty key marks an earlier failure, so that member is read
        // again.
        if (member.checked && !member.contentKey.isEmpty()) {
            item.reused = true;
            item.hashKey = withoutClass(member.contentKey);
            item.linkKey = member.linkKey;
            items.append(item);
            continue;
        }
        platform::FileReader reader;
        if (!reader.open(nativePath(member.path))) {
            // Kept without any key, so that the failure is recorded as well and upToDate() has the
            // group tried again in the next run.
            items.append(item);
            continue;
        }
        std::uint64_t volume = 0;
        std::uint64_t index = 0;
        if (reader.volumeId(volume) && reader.fileIndex(index))
            item.linkKey = QStringLiteral("%1:%2").arg(QString::number(volume, 16), QString::number(index, 16));
        // Another name of a file already hashed in this group: the same data.
        for (const Item &earlier : std::as_const(items)) {
            if (!item.linkKey.isEmpty() && earlier.linkKey == item.linkKey && !earlier.hashKey.isEmpty()) {
                item.hashKey = earlier.hashKey;
                break;
            }
        }
        if (item.hashKey.isEmpty()) {
            const Outcome outcome = hashContent(reader, buffers, stop, item.hashKey);
            if (outcome == Outcome::Stopped)
                return false;
            if (outcome == Outcome::Unreadable)
                item.hashKey.clear();
        }
        items.append(item);
    }

    // Equal hashes are compared byte by byte with one file of each class
    // found so far; two records of one earlier comparison need no reading.
    QHash<QString, QList<int>> classesOfHash; // hash key -> item index of each class's first member
    for (int i = 0; i < items.size(); ++i) {
        Item &item = items[i];
        if (item.hashKey.isEmpty())
            continue;
        QList<int> &classes = classesOfHash[item.hashKey];
        for (int c = 0; c < classes.size() && item.contentClass < 0; ++c) {
            const Item &first = items.at(classes.at(c));
            // Cheapest evidence first: the same file on disk, then two earlier records, whose full
            // keys with suffix already tell the classes apart, and only then reading both files.
            Sameness sameness = Sameness::Differs;
            if (!item.linkKey.isEmpty() && item.linkKey == first.linkKey)
                sameness = Sameness::Same;
            else if (item.reused && first.reused)
                sameness = item.member.contentKey == first.member.contentKey ? Sameness::Same : Sameness::Differs;
            else
                sameness = compareBytes(first.member.path, item.member.path, buffers, stop);
            if (sameness == Sameness::Stopped)
                return false;
            if (sameness == Sameness::Same)
                item.contentClass = c;
            if (sameness == Sameness::Unreadable) {
                item.hashKey.clear();
                break;
            }
        }
        if (!item.hashKey.isEmpty() && item.contentClass < 0) {
            // Taken before the append, so the first class is 0 and keeps the plain key. Contents
            // A, B, A under one hash h get classes 0, 1, 0 and the keys h, h#1, h.
            item.contentClass = int(classes.size());
            classes.append(i);
        }
    }

    // Reused members are written again too: classes are numbered anew in member order, so an old
    // suffix may no longer hold.
    for (const Item &item : std::as_const(items)) {
        ContentCheck check;
        // Size and time are those the catalogue listed for the member, not values read from the
        // disk during the comparison.
        check.fileId = item.member.id;
        check.size = item.member.size;
        check.mtime = item.member.mtime;
        if (!item.hashKey.isEmpty()) {
            check.contentKey = item.contentClass > 0
                ? item.hashKey + QLatin1Char('#') + QString::number(item.contentClass)
                : item.hashKey;
        }
        check.linkKey = item.linkKey;
        out.append(check);
    }
    return true;
}

bool upToDate(const QList<DuplicateMember> &members)
{
    for (const DuplicateMember &member : members) {
        // The opposite of the reuse condition in checkGroup(), so a group that fails here has at
        // least one member to read.
        if (!member.checked || member.contentKey.isEmpty())
            return false;
    }
    return true;
}

} // namespace

void DuplicateVerifier::run(const QString &dbPath)
{
    QElapsedTimer clock;
    clock.start();
    Database db;
    if (!db.open(dbPath)) {
        emit failed(tr("打开本地库失败：%1").arg(db.lastError()));
        return;
    }

    const qint64 total = db.duplicateGroupCount();
    Buffers buffers;
    QList<ContentCheck> pending;
    QElapsedTimer sinceWrite;
    sinceWrite.start();
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    const auto flush = [&]() {
        // The list is emptied even when the write fails; callers give up the run on false.
        const bool ok = db.recordContentChecks(pending);
        pending.clear();
        sinceWrite.restart();
        return ok;
    };

    qint64 done = 0;
    qint64 checked = 0;
    bool stopped = false;
    QString after;
    emit progress(0, total, QString());
    while (!stopped) {
        const QStringList fingerprints = db.duplicateFingerprintsAfter(after, kFingerprintBatch);
        if (fingerprints.isEmpty())
            break;
        after = fingerprints.last();
        for (const QString &fingerprint : fingerprints) {
            if (stopRequested.load()) {
                stopped = true;
                break;
            }
            const QList<DuplicateMember> members = db.duplicateMembers(fingerprint);
            // A group can have shrunk to one member since its fingerprint was listed; it then
            // counts as done but not as checked.
            if (members.size() > 1 && !upToDate(members)) {
                emit progress(done, total, members.first().path);
                sinceProgress.restart();
                if (!checkGroup(members, buffers, stopRequested, pending)) {
                    stopped = true;
                    break;
                }
                ++checked;
            }
            ++done;
            // Groups passed over as current go by quickly: reported now and then.
            if (sinceProgress.elapsed() >= kMsPerProgress) {
                emit progress(done, total, QString());
                sinceProgress.restart();
            }
            // Tested after a whole group, so a write can exceed the limit: 990 rows pending plus a
            // group of 20 go out as 1010.
            if ((pending.size() >= kRowsPerWrite || sinceWrite.elapsed() >= kMsPerWrite) && !flush()) {
                emit failed(tr("无法记录重复文件的比对结果：%1").arg(db.lastError()));
                return;
            }
        }
    }
    // Also reached after a stop, which is how the groups finished before it are kept.
    if (!flush()) {
        emit failed(tr("无法记录重复文件的比对结果：%1").arg(db.lastError()));
        return;
    }
    // `total` was counted before the loop, and `done` may have passed it if groups were added
    // meanwhile.
    emit progress(done, std::max(total, done), QString());
    // Read after the last flush, so that the figures include this run's records.
    const DuplicateFigures figures = db.duplicateFigures();
    db.close();
    emit finished(checked, figures.confirmedGroups, figures.hardLinkGroups, clock.elapsed(), stopped);
}
