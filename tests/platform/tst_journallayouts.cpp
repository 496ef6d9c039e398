// Byte layouts that only the Windows side hands to the system: the journal
// query result, the read and create requests, and the folder notification
// records. Built and read byte by byte here, since no Windows machine runs
// them in the tests.

#include "platform/dirwatch.h"
#include "platform/journal.h"

#include <QtTest>

using namespace platform;

namespace {

// Writes the low `width` bytes of `value`, least significant first, and grows the buffer with
// zeros when the field ends past it: put(out, 8, 0x0102, 2) leaves 02 at offset 8 and 01 at 9.
void put(std::vector<uint8_t> &out, std::size_t offset, uint64_t value, int width)
{
    if (out.size() < offset + std::size_t(width))
        out.resize(offset + std::size_t(width), 0);
    for (int i = 0; i < width; ++i)
        out[offset + std::size_t(i)] = uint8_t(value >> (8 * i));
}

// The reverse of put, but without a size check: callers compare the size of the buffer first.
uint64_t get(const std::vector<uint8_t> &in, std::size_t offset, int width)
{
    uint64_t value = 0;
    // Each byte is widened before the shift, since a plain byte would be shifted as an int, too
    // narrow for the upper half of an 8-byte field.
    for (int i = 0; i < width; ++i)
        value |= uint64_t(in[offset + std::size_t(i)]) << (8 * i);
    return value;
}

// One notification record: next-entry offset, action, name length in bytes,
// UTF-16 name, padded to 4 bytes.
std::vector<uint8_t> notifyRecord(uint32_t action, const std::u16string &name, bool last)
{
    // Adding 3 before the division rounds up: nine name units give 12 + 18 = 30, padded to 32.
    const std::size_t length = (12 + name.size() * 2 + 3) / 4 * 4;
    std::vector<uint8_t> out(length, 0);
    // The step to the next record covers the padding, so records can simply be appended; 0 ends
    // the chain.
    put(out, 0, last ? 0 : length, 4);
    put(out, 4, action, 4);
    put(out, 8, name.size() * 2, 4);
    for (std::size_t i = 0; i < name.size(); ++i)
        put(out, 12 + 2 * i, name[i], 2);
    return out;
}

} // namespace

class TestJournalLayouts : public QObject
{
    Q_OBJECT

private slots:
    void journalQueryResult();
    void readRequest();
    void createRequest();
    void notifyRecords();
    void truncatedNotifyRecord();
    void recordNameOutsideTheRecord();
};

void TestJournalLayouts::journalQueryResult()
{
    std::vector<uint8_t> bytes(kJournalDataSize, 0);
    // The values all differ, so a field read from the wrong offset shows up below.
    put(bytes, 0, 0x01D9ABCDEF012345ull, 8); // identifier
    put(bytes, 8, 16, 8);                    // first
    put(bytes, 16, 0x123456789ull, 8);       // next
    put(bytes, 24, 4096, 8);                 // lowest valid
    put(bytes, 32, 0x7FFFFFFFFFFF0000ull, 8);
    put(bytes, 40, 0x2000000, 8);
    put(bytes, 48, 0x100000, 8);
    JournalInfo info;
    QVERIFY(parseJournalInfo(bytes.data(), bytes.size(), info));
    QCOMPARE(quint64(info.journalId), quint64(0x01D9ABCDEF012345ull));
    QCOMPARE(qint64(info.firstUsn), qint64(16));
    QCOMPARE(qint64(info.nextUsn), qint64(0x123456789ll));
    QCOMPARE(qint64(info.lowestValidUsn), qint64(4096));
    QCOMPARE(quint64(info.maximumSize), quint64(0x2000000));
    // Cut just before the field at 40, the buffer must be refused, not parsed in part.
    QVERIFY(!parseJournalInfo(bytes.data(), 40, info));
}

void TestJournalLayouts::readRequest()
{
    JournalReadRequest request;
    request.startUsn = 0x1122334455667788ll;
    request.journalId = 0x0102030405060708ull;
    const std::vector<uint8_t> bytes = encodeReadJournalRequest(request);
    // A failed QCOMPARE leaves the function, so the unchecked reads below do not run on a buffer
    // of the wrong size.
    QCOMPARE(bytes.size(), kReadJournalRequestSize);
    QCOMPARE(get(bytes, 0, 8), uint64_t(0x1122334455667788ull));
    QCOMPARE(get(bytes, 8, 4), uint64_t(0xFFFFFFFFu)); // every reason
    QCOMPARE(get(bytes, 12, 4), uint64_t(0));          // not only on close
    QCOMPARE(get(bytes, 16, 8), uint64_t(0));          // no time-out
    QCOMPARE(get(bytes, 24, 8), uint64_t(0));          // no bytes to wait for
    QCOMPARE(get(bytes, 32, 8), uint64_t(0x0102030405060708ull));
    // Windows takes these two as the lowest and highest major record version wanted, so 2 and 2
    // ask for version 2 records alone.
    QCOMPARE(get(bytes, 40, 2), uint64_t(2));
    QCOMPARE(get(bytes, 42, 2), uint64_t(2));
}

void TestJournalLayouts::createRequest()
{
    // Two different sizes, so that swapped fields would fail.
    const std::vector<uint8_t> bytes = encodeCreateJournal(0x2000000, 0x100000);
    QCOMPARE(bytes.size(), kCreateJournalDataSize);
    QCOMPARE(get(bytes, 0, 8), uint64_t(0x2000000));
    QCOMPARE(get(bytes, 8, 8), uint64_t(0x100000));
}

void TestJournalLayouts::notifyRecords()
{
    // The first record takes 32 bytes and the second 28, so the stale one starts at 60, reached
    // only by a parser that ignores the zero offset.
    std::vector<uint8_t> bytes = notifyRecord(DirAction::RenamedOldName, u"a\\old.txt", false);
    const std::vector<uint8_t> second = notifyRecord(DirAction::RenamedNewName, u"a\\\u65B0.txt", true);
    bytes.insert(bytes.end(), second.begin(), second.end());
    // Whatever follows the last record is not read.
    const std::vector<uint8_t> stale = notifyRecord(DirAction::Removed, u"stale", true);
    bytes.insert(bytes.end(), stale.begin(), stale.end());

    const std::vector<DirChange> changes = parseNotifyRecords(bytes.data(), bytes.size());
    QCOMPARE(changes.size(), std::size_t(2));
    QCOMPARE(changes.at(0).action, DirAction::RenamedOldName);
    QVERIFY(changes.at(0).name == u"a\\old.txt");
    QCOMPARE(changes.at(1).action, DirAction::RenamedNewName);
    QVERIFY(changes.at(1).name == u"a\\\u65B0.txt");
}

void TestJournalLayouts::truncatedNotifyRecord()
{
    std::vector<uint8_t> bytes = notifyRecord(DirAction::Added, u"whole.txt", false);
    std::vector<uint8_t> cut = notifyRecord(DirAction::Added, u"cut-short.txt", true);
    // The header still claims 26 name bytes but 8 are left after it; the record must be dropped
    // whole, not returned with a shortened name.
    cut.resize(20);
    bytes.insert(bytes.end(), cut.begin(), cut.end());

    const std::vector<DirChange> changes = parseNotifyRecords(bytes.data(), bytes.size());
    QCOMPARE(changes.size(), std::size_t(1));
    QVERIFY(changes.at(0).name == u"whole.txt");
}

void TestJournalLayouts::recordNameOutsideTheRecord()
{
    std::vector<uint8_t> bytes(64, 0);
    put(bytes, 0, 64, 4);
    put(bytes, 4, 2, 2);
    put(bytes, 40, JournalReason::FileCreate, 4);
    put(bytes, 56, 40, 2); // 40 name bytes from offset 60 run past the record
    put(bytes, 58, 60, 2);
    JournalRecord record;
    // A bad name range costs only the name: the record is still accepted and its reason can be
    // used.
    QVERIFY(parseJournalRecord(bytes.data(), bytes.size(), record));
    QCOMPARE(record.reason, JournalReason::FileCreate);
    QVERIFY(record.name.empty());
    // One byte short of the end of the name offset field at 58, and below the record's stated
    // length of 64.
    QVERIFY(!parseJournalRecord(bytes.data(), 59, record));
}

QTEST_GUILESS_MAIN(TestJournalLayouts)
#include "tst_journallayouts.moc"
