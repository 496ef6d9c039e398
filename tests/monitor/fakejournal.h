#pragma once

#include "monitor/monitorsystem.h"
#include "platform/dirwatch.h"
#include "platform/journal.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class UsnMonitor;

// A journal read result laid out byte by byte as the system returns it: the
// next position in 8 bytes, then version-2 records padded to 8 bytes.
class JournalBufferBuilder
{
public:
    explicit JournalBufferBuilder(int64_t nextUsn);
    JournalBufferBuilder &record(uint64_t reference, uint64_t parent, uint32_t reason,
                                 const QString &name, bool isDir = false, int64_t usn = 0,
                                 uint16_t majorVersion = 2);
    // Appends raw bytes (for truncated or malformed records).
    JournalBufferBuilder &raw(const std::vector<uint8_t> &bytes);
    std::vector<uint8_t> bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

// One scripted answer to a journal read: an error code, or the bytes of a
// buffer. `before` runs first, so a test can change the disk as the journal
// describes it.
struct FakeRead {
    std::function<void()> before;
    uint32_t error = 0;
    std::vector<uint8_t> bytes;
};

// The journal of one volume as the fake volume handles see it.
struct FakeJournal {
    bool opens = true;
    bool queryOk = true;
    bool createOk = true;
    uint32_t serial = 0xC0FFEE;
    platform::JournalInfo info;
    // Parent reference -> final path name as the system gives it ("\\?\X:\lib").
    std::map<uint64_t, std::u16string> finalPaths;
    // Answered in order; once empty, reads return only the unchanged position.
    std::deque<FakeRead> reads;
    // An unprivileged read fails with this code when not 0.
    uint32_t unprivilegedError = 0;

    // What the monitor did.
    int openCount = 0;
    int pathLookups = 0;
    std::vector<platform::JournalReadRequest> requests;
    std::vector<platform::JournalVolume::ReadControl> controls;
};

// One scripted directory watch.
struct FakeWatch {
    std::deque<std::pair<platform::DirectoryWatch::Fetch, std::vector<platform::DirChange>>> results;
    bool failRequests = false;
    int requests = 0;
    bool closed = false;
};

class FakeMonitorSystem final : public MonitorSystem
{
public:
    std::unique_ptr<platform::JournalVolume> openVolume(char letter, bool writable) override;
    std::unique_ptr<platform::DirectoryWatch> openDirectoryWatch(const QString &nativePath) override;
    void sleep(int milliseconds) override;

    std::shared_ptr<FakeJournal> journal(char letter);
    std::shared_ptr<FakeWatch> watch(const QString &nativePath);

    // Sets the monitor's stop request once this many cycles have paused, or
    // at this sleep (counted over the whole run), whichever comes first.
    UsnMonitor *monitor = nullptr;
    int stopAfterCycles = 1;
    int stopAtSleep = 0;
    int sleeps = 0;
    // Runs at every sleep with the count so far (changes between cycles).
    std::function<void(int)> onSleep;
    // Paths for which a watch could not be opened.
    QStringList unopenable;
    QStringList watchesOpened;

private:
    std::map<char, std::shared_ptr<FakeJournal>> m_journals;
    QMap<QString, std::shared_ptr<FakeWatch>> m_watches;
};
