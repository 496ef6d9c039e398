/*
 * Answers the monitor's volume and directory-watch calls from scripts held in memory. A test fills
 * the FakeJournal and FakeWatch objects that journal() and watch() create on first use, and the
 * handles from openVolume() and openDirectoryWatch() share those same objects. A script can
 * therefore change while a handle is in use, and its counters outlive the handle.
 * JournalBufferBuilder lays out the bytes that a scripted read copies into the caller's buffer. A
 * run ends through sleep(), which sets the monitor's stop request.
 */
#include "fakejournal.h"

#include "monitor/usnmonitor.h"

namespace {

// Stores the lowest byte first and needs the range to exist already: 5000 (0x1388) with width 2
// becomes 0x88, 0x13.
void put(std::vector<uint8_t> &out, std::size_t offset, uint64_t value, int width)
{
    for (int i = 0; i < width; ++i)
        out[offset + std::size_t(i)] = uint8_t(value >> (8 * i));
}

class FakeJournalVolume final : public platform::JournalVolume
{
public:
    explicit FakeJournalVolume(std::shared_ptr<FakeJournal> journal) : m_journal(std::move(journal)) {}

    bool serialNumber(uint32_t &serial) override
    {
        serial = m_journal->serial;
        return true;
    }

    bool queryJournal(platform::JournalInfo &info) override
    {
        if (!m_journal->queryOk)
            return fail(platform::kErrorJournalNotActive);
        info = m_journal->info;
        return true;
    }

    bool createJournal(uint64_t, uint64_t) override
    {
        if (!m_journal->createOk)
            return fail(5);
        // A created journal makes later queries succeed; the info they report stays as the test
        // set it.
        m_journal->queryOk = true;
        return true;
    }

    bool readJournal(ReadControl control, const platform::JournalReadRequest &request,
                     std::vector<uint8_t> &buffer, uint32_t &bytesReturned) override
    {
        // Both lists grow before a read can be refused, so failed attempts are recorded too and
        // equal indexes belong to the same call.
        m_journal->requests.push_back(request);
        m_journal->controls.push_back(control);
        if (control == ReadControl::Unprivileged && m_journal->unprivilegedError)
            return fail(m_journal->unprivilegedError);
        // The full size is assigned and zeroed, so nothing of an earlier read remains behind the
        // returned bytes.
        buffer.assign(platform::kJournalReadBufferSize, 0);
        if (m_journal->reads.empty()) {
            put(buffer, 0, uint64_t(request.startUsn), 8);
            bytesReturned = 8;
            return true;
        }
        // The answer leaves the queue before its callback runs, so the callback may queue further
        // reads. It also runs ahead of a scripted error.
        FakeRead read = std::move(m_journal->reads.front());
        m_journal->reads.pop_front();
        if (read.before)
            read.before();
        if (read.error)
            return fail(read.error);
        // A script may hold at most kJournalReadBufferSize bytes, the size assigned above.
        std::copy(read.bytes.begin(), read.bytes.end(), buffer.begin());
        bytesReturned = uint32_t(read.bytes.size());
        return true;
    }

    bool finalPathByReference(uint64_t reference, std::u16string &path) override
    {
        ++m_journal->pathLookups;
        const auto found = m_journal->finalPaths.find(reference);
        if (found == m_journal->finalPaths.end())
            return fail(2);
        path = found->second;
        return true;
    }

    uint32_t lastError() const override { return m_error; }

private:
    // Returns false so that a refusing call can record its code and return in one statement.
    // Successful calls leave the previous code in place.
    bool fail(uint32_t error)
    {
        m_error = error;
        return false;
    }

    std::shared_ptr<FakeJournal> m_journal;
    uint32_t m_error = 0;
};

class FakeDirectoryWatch final : public platform::DirectoryWatch
{
public:
    explicit FakeDirectoryWatch(std::shared_ptr<FakeWatch> watch) : m_watch(std::move(watch)) {}
    ~FakeDirectoryWatch() override { m_watch->closed = true; }

    bool requestRead() override
    {
        ++m_watch->requests;
        return !m_watch->closed && !m_watch->failRequests;
    }
    bool isSignalled() override { return !m_watch->results.empty(); }
    // Call only while isSignalled() is true: front() needs a queued result.
    Fetch fetch(std::vector<platform::DirChange> &changes) override
    {
        auto result = std::move(m_watch->results.front());
        m_watch->results.pop_front();
        changes = std::move(result.second);
        return result.first;
    }
    void close() override { m_watch->closed = true; }
    bool isOpen() const override { return !m_watch->closed; }

private:
    std::shared_ptr<FakeWatch> m_watch;
};

} // namespace

JournalBufferBuilder::JournalBufferBuilder(int64_t nextUsn) : m_bytes(8, 0)
{
    put(m_bytes, 0, uint64_t(nextUsn), 8);
}

JournalBufferBuilder &JournalBufferBuilder::record(uint64_t reference, uint64_t parent,
                                                   uint32_t reason, const QString &name, bool isDir,
                                                   int64_t usn, uint16_t majorVersion)
{
    const std::u16string utf16 = name.toStdU16String();
    const std::size_t nameBytes = utf16.size() * 2;
    // Rounds up to a multiple of 8. "a.txt" takes 10 bytes, so (60 + 10 + 7) / 8 * 8 gives 72, and
    // the last 2 bytes stay zero.
    const std::size_t length = (60 + nameBytes + 7) / 8 * 8;
    std::vector<uint8_t> rec(length, 0);
    put(rec, 0, length, 4);           // record length
    put(rec, 4, majorVersion, 2);     // major version
    put(rec, 6, 0, 2);                // minor version
    put(rec, 8, reference, 8);        // file reference
    put(rec, 16, parent, 8);          // parent reference
    put(rec, 24, uint64_t(usn), 8);   // usn
    put(rec, 32, 0, 8);               // time stamp
    put(rec, 40, reason, 4);          // reason
    put(rec, 44, 0, 4);               // source information
    put(rec, 48, 0, 4);               // security id
    put(rec, 52, isDir ? 0x10 : 0x20, 4); // attributes: directory or archive
    put(rec, 56, nameBytes, 2);       // name length in bytes
    put(rec, 58, 60, 2);              // name offset
    for (std::size_t i = 0; i < utf16.size(); ++i)
        put(rec, 60 + 2 * i, utf16[i], 2);
    m_bytes.insert(m_bytes.end(), rec.begin(), rec.end());
    return *this;
}

JournalBufferBuilder &JournalBufferBuilder::raw(const std::vector<uint8_t> &bytes)
{
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

std::unique_ptr<platform::JournalVolume> FakeMonitorSystem::openVolume(char letter, bool)
{
    std::shared_ptr<FakeJournal> fake = journal(letter);
    if (!fake->opens)
        return nullptr;
    ++fake->openCount;
    return std::make_unique<FakeJournalVolume>(fake);
}

std::unique_ptr<platform::DirectoryWatch> FakeMonitorSystem::openDirectoryWatch(const QString &nativePath)
{
    if (unopenable.contains(nativePath))
        return nullptr;
    watchesOpened.append(nativePath);
    std::shared_ptr<FakeWatch> scripted = watch(nativePath);
    // Destroying or closing an earlier handle left the shared script closed, and requestRead()
    // would then refuse every read.
    scripted->closed = false; // a fresh open
    return std::make_unique<FakeDirectoryWatch>(scripted);
}

void FakeMonitorSystem::sleep(int)
{
    // Counted first, so onSleep sees 1 at the first pause, and what it changes is in place before
    // the stop is decided.
    ++sleeps;
    if (onSleep)
        onSleep(sleeps);
    // Ten sleeps make one cycle: with stopAfterCycles = 2 the stop is set at sleep 20. A
    // stopAtSleep of 0 never matches, as the count is at least 1 here.
    const bool cyclesDone = stopAfterCycles > 0 && sleeps >= stopAfterCycles * 10;
    if (monitor && (cyclesDone || sleeps == stopAtSleep))
        monitor->stopRequested = true;
}

std::shared_ptr<FakeJournal> FakeMonitorSystem::journal(char letter)
{
    std::shared_ptr<FakeJournal> &slot = m_journals[letter];
    if (!slot)
        slot = std::make_shared<FakeJournal>();
    return slot;
}

std::shared_ptr<FakeWatch> FakeMonitorSystem::watch(const QString &nativePath)
{
    std::shared_ptr<FakeWatch> &slot = m_watches[nativePath];
    if (!slot)
        slot = std::make_shared<FakeWatch>();
    return slot;
}
