#pragma once

#include <cstdint>
#include <filesystem>

namespace platform {

// What the file system keeps about one entry, read without opening it.
struct EntryStatus {
    bool isDirectory = false;
    std::uint64_t size = 0;
    // Milliseconds since 1970-01-01 UTC, rounded down to the millisecond;
    // 0 where the file system keeps no such time.
    std::int64_t modifiedMs = 0;
    std::int64_t bornMs = 0;
};

// Reads the status of `path` itself: a symbolic link or other reparse point
// is not followed. False when the entry cannot be reached (`status` is then
// left as it was).
bool entryStatus(const std::filesystem::path &path, EntryStatus &status) noexcept;

} // namespace platform
