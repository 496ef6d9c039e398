#include "platform/entrystatus.h"

#include <windows.h>

namespace platform {

namespace {

// FILETIME counts 100-nanosecond steps from 1601-01-01 UTC.
constexpr std::int64_t kEpochDifferenceMs = 11644473600000LL;

std::int64_t toMs(const FILETIME &time)
{
    const std::uint64_t steps = (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    if (steps == 0)
        return 0;
    return static_cast<std::int64_t>(steps / 10000) - kEpochDifferenceMs;
}

} // namespace

bool entryStatus(const std::filesystem::path &path, EntryStatus &status) noexcept
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return false;
    status.isDirectory = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    status.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    status.modifiedMs = toMs(data.ftLastWriteTime);
    status.bornMs = toMs(data.ftCreationTime);
    return true;
}

} // namespace platform
