#pragma once

// Access to a volume's change journal (USN journal), in plain C++ so that the
// monitor's logic runs against recorded journal buffers on any system. The
// Windows implementation lives in journal_win.cpp; elsewhere opening a volume
// always fails (journal_linux.cpp) and every location is watched as folders.

#include "platform/volumeenum.h"
#include "platform/volumehandle.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// System error codes that the monitor tells apart after a failed journal call,
// besides kErrorInvalidHandle and kErrorInvalidParameter.
inline constexpr uint32_t kErrorJournalDeleteInProgress = 1178;
inline constexpr uint32_t kErrorJournalNotActive = 1179;
inline constexpr uint32_t kErrorJournalEntryDeleted = 1181;

// Reason bits and the directory attribute of a journal record.
namespace JournalReason {
inline constexpr uint32_t DataOverwrite = 0x1;
inline constexpr uint32_t DataExtend = 0x2;
inline constexpr uint32_t DataTruncation = 0x4;
inline constexpr uint32_t FileCreate = 0x100;
inline constexpr uint32_t FileDelete = 0x200;
inline constexpr uint32_t RenameOldName = 0x1000;
inline constexpr uint32_t RenameNewName = 0x2000;
inline constexpr uint32_t BasicInfoChange = 0x8000;
inline constexpr uint32_t Close = 0x80000000u;
}

// Sizes of the journal's binary structures.
inline constexpr std::size_t kJournalDataSize = 80;        // query result, version 2
inline constexpr std::size_t kCreateJournalDataSize = 16;
inline constexpr std::size_t kReadJournalRequestSize = 48; // read request, version 1
inline constexpr std::size_t kJournalReadBufferSize = 65536;

// What a journal query reports.
struct JournalInfo {
    uint64_t journalId = 0;
    int64_t firstUsn = 0;
    int64_t nextUsn = 0;
    int64_t lowestValidUsn = 0;
    int64_t maxUsn = 0;
    uint64_t maximumSize = 0;
    uint64_t allocationDelta = 0;
};

// Parameters of one journal read.
struct JournalReadRequest {
    int64_t startUsn = 0;
    uint32_t reasonMask = 0xFFFFFFFFu;
    uint32_t returnOnlyOnClose = 0;
    uint64_t timeout = 0;
    uint64_t bytesToWaitFor = 0;
    uint64_t journalId = 0;
    uint16_t minMajorVersion = 2;
    uint16_t maxMajorVersion = 2;
};

// The fields of one version-2 journal record that the monitor uses.
struct JournalRecord {
    uint32_t length = 0;
    uint16_t majorVersion = 0;
    uint16_t minorVersion = 0;
    uint64_t fileReference = 0;
    uint64_t parentReference = 0;
    int64_t usn = 0;
    uint32_t reason = 0;
    uint32_t attributes = 0;
    std::u16string name;
};

// Little-endian layouts of the journal structures (records as usnRecordV2). The parsers return false
// when the bytes are too short; a record whose name lies outside the record is
// parsed with an empty name.
bool parseJournalInfo(const uint8_t *data, std::size_t size, JournalInfo &info);
bool parseJournalRecord(const uint8_t *data, std::size_t size, JournalRecord &record);
std::vector<uint8_t> encodeReadJournalRequest(const JournalReadRequest &request);
std::vector<uint8_t> encodeCreateJournal(uint64_t maximumSize, uint64_t allocationDelta);
uint32_t readLe32(const uint8_t *data);
uint64_t readLe64(const uint8_t *data);

// One open volume handle; destroying it closes the handle. Every failing call
// leaves its system error code in lastError().
class JournalVolume
{
public:
    enum class ReadControl { Unprivileged, Ordinary };

    virtual ~JournalVolume() = default;

    virtual bool serialNumber(uint32_t &serial) = 0;
    virtual bool queryJournal(JournalInfo &info) = 0;
    virtual bool createJournal(uint64_t maximumSize, uint64_t allocationDelta) = 0;
    // Fills buffer (resized to kJournalReadBufferSize) and sets the number of
    // bytes returned: the next position in the first 8 bytes, then records.
    virtual bool readJournal(ReadControl control, const JournalReadRequest &request,
                             std::vector<uint8_t> &buffer, uint32_t &bytesReturned) = 0;
    // Opens a file or folder of the volume by its 64-bit reference and returns
    // its final path name as the system gives it (native separators, with the
    // "\\?\" prefix on Windows).
    virtual bool finalPathByReference(uint64_t reference, std::u16string &path) = 0;
    virtual uint32_t lastError() const = 0;
};

// Opens "\\.\X:" for reading and writing (writable) or reading only, sharing
// read and write. Null when the volume cannot be opened.
std::unique_ptr<JournalVolume> openJournalVolume(char letter, bool writable);

} // namespace platform
