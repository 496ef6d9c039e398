#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// What the file system keeps about one entry, read without opening it.
struct EntryStatus {
    bool isDirectory = false;
    // Neither a regular file nor a directory (a pipe, socket or device), on
    // systems that have such entries: nothing to catalogue or open.
    bool isOther = false;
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

// The names in `directory` that the system cannot give as text: on Linux,
// names whose bytes are not valid UTF-8, which directory listings decoding
// names as UTF-8 pass over in silence. Empty where every name is text
// (Windows) or when the directory cannot be read.
std::vector<std::string> undecodableNames(const std::filesystem::path &directory);

// A directory whose entries' status is read by name, as entryStatus reads
// it, without the directory's own path being looked up again for each
// (where the system allows). Closed when it goes out of scope; used by one
// thread at a time.
class DirectoryHandle final
{
public:
    DirectoryHandle() noexcept = default;
    ~DirectoryHandle();
    DirectoryHandle(const DirectoryHandle &) = delete;
    DirectoryHandle &operator=(const DirectoryHandle &) = delete;

    bool open(const std::filesystem::path &directory) noexcept;
    bool isOpen() const noexcept;
    void close() noexcept;

    // The status of the entry `name` (one path component) of the directory.
    bool entryStatus(const std::filesystem::path &name, EntryStatus &status) const noexcept;

private:
    std::intptr_t m_handle = -1;
    std::filesystem::path m_path;
};

} // namespace platform
