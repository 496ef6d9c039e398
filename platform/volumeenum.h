#pragma once

#include "platform/volumehandle.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace platform {

// FSCTL_ENUM_USN_DATA: enumerates the change-journal records of every entry
// in a volume's master file table.
inline constexpr std::uint32_t kFsctlEnumUsnData = 0x000900B3;

// The control's input, laid out as MFT_ENUM_DATA_V1 (32 bytes): the first
// reference to return, the USN range, the accepted major record versions.
struct MftEnumData {
    std::uint64_t startFileReferenceNumber = 0;
    std::int64_t lowUsn = 0;
    std::int64_t highUsn = 0;
    std::uint16_t minMajorVersion = 0;
    std::uint16_t maxMajorVersion = 0;
    std::uint32_t padding = 0;
};
static_assert(sizeof(MftEnumData) == 32, "MFT_ENUM_DATA_V1 is 32 bytes");

// Layout of a USN_RECORD_V2 (the enumeration returns them one after the
// other behind the 8-byte next start reference; the journal read behind its
// 8-byte next USN): byte offsets of the fields that are read.
namespace usnRecordV2 {
inline constexpr std::uint32_t kRecordLength = 0;      // uint32
inline constexpr std::uint32_t kMajorVersion = 4;      // uint16
inline constexpr std::uint32_t kFileReference = 8;     // uint64
inline constexpr std::uint32_t kParentReference = 16;  // uint64
inline constexpr std::uint32_t kUsn = 24;              // int64
inline constexpr std::uint32_t kReason = 40;           // uint32
inline constexpr std::uint32_t kFileAttributes = 52;   // uint32
inline constexpr std::uint32_t kFileNameLength = 56;   // uint16, bytes
inline constexpr std::uint32_t kFileNameOffset = 58;   // uint16, from the record start
inline constexpr std::uint32_t kFixedSize = 60;        // the name follows, UTF-16
} // namespace usnRecordV2

// File attribute bits used by the enumeration.
inline constexpr std::uint32_t kAttributeDirectory = 0x10;
inline constexpr std::uint32_t kAttributeReparsePoint = 0x400;

// The volume services that the master-file-table enumeration stands on,
// behind an interface so that the enumeration also runs against recorded
// buffers. One object serves one scan on one thread.
class VolumeEnumeration
{
public:
    virtual ~VolumeEnumeration();
    VolumeEnumeration(const VolumeEnumeration &) = delete;
    VolumeEnumeration &operator=(const VolumeEnumeration &) = delete;

    // Opens the volume of drive `letter`, as VolumeHandle::open. False when
    // the volume cannot be opened (no such drive, no administrator rights,
    // no drive letters on this system).
    virtual bool openVolume(char letter) = 0;
    virtual void closeVolume() = 0;
    // FSCTL_ENUM_USN_DATA on the open volume, output into `output`.
    virtual IoResult enumUsnData(const MftEnumData &input, void *output, std::uint32_t outputSize) = 0;
    // As platform::directoryFileIndex.
    virtual bool directoryFileIndex(const std::filesystem::path &directory, std::uint64_t &index) = 0;

protected:
    VolumeEnumeration() = default;
};

// The operating system's volume services: real volumes on Windows; on other
// systems every volume declines.
std::unique_ptr<VolumeEnumeration> systemVolumeEnumeration();

} // namespace platform
