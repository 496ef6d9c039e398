#pragma once

// Asynchronous change notification for one folder tree, in plain C++. The
// Windows side (dirwatch_win.cpp) is an overlapped directory-change read into
// a 64 KiB buffer; the Linux side (dirwatch_linux.cpp) follows the tree with
// inotify and reports in the same record form.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The actions of a notification record; other values are ignored by callers.
namespace DirAction {
inline constexpr uint32_t Added = 1;
inline constexpr uint32_t Removed = 2;
inline constexpr uint32_t Modified = 3;
inline constexpr uint32_t RenamedOldName = 4;
inline constexpr uint32_t RenamedNewName = 5;
}

// One change: the action and the name relative to the watched folder, with
// native separators. A rename is reported as an old-name record directly
// followed by its new-name record.
struct DirChange {
    uint32_t action = 0;
    std::u16string name;
};

inline constexpr std::size_t kDirWatchBufferSize = 65536;

// Parses a buffer of the system's notification records (next-entry offset,
// action, name length in bytes, UTF-16 name) from its start, stopping at a
// next-entry offset of 0 or at the end of the bytes.
std::vector<DirChange> parseNotifyRecords(const uint8_t *data, std::size_t size);

class DirectoryWatch
{
public:
    enum class Fetch {
        Records,  // the completed read delivered changes
        Overflow, // changes were lost: zero bytes or the system's "enumerate the folder" answer
        Failed,   // the read completed with another error
    };

    // Destroying a watch cancels its outstanding read and closes it.
    virtual ~DirectoryWatch() = default;

    // Starts the next read. False when it cannot be started (the folder is
    // gone, or the watch was closed); a closed watch fails quietly.
    virtual bool requestRead() = 0;
    // True, without waiting, once the outstanding read has completed.
    virtual bool isSignalled() = 0;
    // The result of the completed read; call only after isSignalled().
    virtual Fetch fetch(std::vector<DirChange> &changes) = 0;
    // Cancels the outstanding read and closes the handle; later reads fail.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
};

// Opens a folder (native separators) for watching its whole tree for changes
// of file and folder names, sizes and last-write times. Null when it cannot be
// opened.
std::unique_ptr<DirectoryWatch> openDirectoryWatch(const std::u16string &path);

} // namespace platform
