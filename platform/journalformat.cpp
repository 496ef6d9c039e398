/*
 * Converts between the journal's little-endian byte layouts and plain structs, one byte at a time,
 * so the result depends on neither the host's byte order nor the alignment of the buffer. The
 * parsers check sizes before they read; the readLe and putLe helpers check nothing and rely on
 * their callers for enough bytes. The encoders start from zeroed buffers of fixed size, so bytes
 * they do not set stay 0.
 */
#include "platform/journal.h"

namespace platform {

namespace {

void putLe16(std::vector<uint8_t> &out, std::size_t offset, uint16_t value)
{
    out[offset] = uint8_t(value);
    out[offset + 1] = uint8_t(value >> 8);
}

void putLe32(std::vector<uint8_t> &out, std::size_t offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[offset + i] = uint8_t(value >> (8 * i));
}

void putLe64(std::vector<uint8_t> &out, std::size_t offset, uint64_t value)
{
    for (int i = 0; i < 8; ++i)
        out[offset + i] = uint8_t(value >> (8 * i));
}

uint16_t readLe16(const uint8_t *data)
{
    return uint16_t(data[0] | (data[1] << 8));
}

} // namespace

uint32_t readLe32(const uint8_t *data)
{
    // Each byte is widened first, since a byte of 0x80 or more shifted left by 24 would not fit a
    // signed int.
    return uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16
        | uint32_t(data[3]) << 24;
}

uint64_t readLe64(const uint8_t *data)
{
    return uint64_t(readLe32(data)) | uint64_t(readLe32(data + 4)) << 32;
}

bool parseJournalInfo(const uint8_t *data, std::size_t size, JournalInfo &info)
{
    // Seven 8-byte fields are read, the last at offset 48, hence 56 bytes; a longer input, such as
    // the 80-byte query result, is accepted and its rest ignored.
    if (!data || size < 56)
        return false;
    info.journalId = readLe64(data);
    info.firstUsn = int64_t(readLe64(data + 8));
    info.nextUsn = int64_t(readLe64(data + 16));
    info.lowestValidUsn = int64_t(readLe64(data + 24));
    info.maxUsn = int64_t(readLe64(data + 32));
    info.maximumSize = readLe64(data + 40);
    info.allocationDelta = readLe64(data + 48);
    return true;
}

bool parseJournalRecord(const uint8_t *data, std::size_t size, JournalRecord &record)
{
    using namespace usnRecordV2;
    if (!data || size < kFixedSize)
        return false;
    record.length = readLe32(data + kRecordLength);
    record.majorVersion = readLe16(data + kMajorVersion);
    record.minorVersion = readLe16(data + kMajorVersion + 2);
    record.fileReference = readLe64(data + kFileReference);
    record.parentReference = readLe64(data + kParentReference);
    record.usn = int64_t(readLe64(data + kUsn));
    record.reason = readLe32(data + kReason);
    record.attributes = readLe32(data + kFileAttributes);
    const std::size_t nameLength = readLe16(data + kFileNameLength);
    const std::size_t nameOffset = readLe16(data + kFileNameOffset);
    // The name must end within both the record's stated length and the bytes at hand, so the
    // smaller one rules.
    const std::size_t limit = record.length < size ? record.length : size;
    record.name.clear();
    // The length is in bytes and must be even. With offset 60, length 10 and limit 72 the name
    // ends at 70 and has 5 units; with limit 64 it stays empty, and the record still parses.
    if (nameOffset >= kFixedSize && nameLength % 2 == 0
        && nameOffset + nameLength <= limit) {
        record.name.resize(nameLength / 2);
        for (std::size_t i = 0; i < nameLength / 2; ++i)
            record.name[i] = char16_t(readLe16(data + nameOffset + 2 * i));
    }
    return true;
}

std::vector<uint8_t> encodeReadJournalRequest(const JournalReadRequest &request)
{
    std::vector<uint8_t> out(kReadJournalRequestSize, 0);
    putLe64(out, 0, uint64_t(request.startUsn));
    putLe32(out, 8, request.reasonMask);
    putLe32(out, 12, request.returnOnlyOnClose);
    putLe64(out, 16, request.timeout);
    putLe64(out, 24, request.bytesToWaitFor);
    putLe64(out, 32, request.journalId);
    putLe16(out, 40, request.minMajorVersion);
    // The request's last 4 bytes, 44 to 47, stay zero.
    putLe16(out, 42, request.maxMajorVersion);
    return out;
}

std::vector<uint8_t> encodeCreateJournal(uint64_t maximumSize, uint64_t allocationDelta)
{
    std::vector<uint8_t> out(kCreateJournalDataSize, 0);
    putLe64(out, 0, maximumSize);
    putLe64(out, 8, allocationDelta);
    return out;
}

} // namespace platform
