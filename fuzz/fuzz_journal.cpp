// The change journal's binary layouts on arbitrary bytes: a query result, and
// a read buffer (the next USN, then records) walked as the monitor walks it.

#include "platform/journal.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_journal: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A heap copy of exactly the input, so that a read past it is caught.
    const std::vector<uint8_t> bytes(data, data + size);
    const uint8_t *buffer = bytes.data();

    platform::JournalInfo info;
    if (platform::parseJournalInfo(buffer, size, info) != (size >= 56))
        fail("query result accepted or refused against its size");

    using namespace platform::usnRecordV2;
    std::size_t offset = 8;
    while (offset + 4 <= size) {
        const uint32_t length = platform::readLe32(buffer + offset);
        if (length < kFixedSize || offset + length > size)
            break;
        platform::JournalRecord record;
        if (!platform::parseJournalRecord(buffer + offset, length, record))
            fail("a record of its fixed size refused");
        // The name lies inside the record, behind its fixed part.
        if (record.name.size() * 2 > length - kFixedSize)
            fail("a name longer than its record");
        offset += length;
    }
    // Whatever is left is too short for a record: refused, never read past.
    platform::JournalRecord tail;
    if (size > offset && size - offset < kFixedSize
        && platform::parseJournalRecord(buffer + offset, size - offset, tail))
        fail("a record shorter than its fixed part accepted");
    return 0;
}
