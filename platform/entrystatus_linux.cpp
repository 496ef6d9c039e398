/*
 * Reads entry status with statx, with fstatat as the fallback, and finds names that are not valid
 * UTF-8. Both the free entryStatus and DirectoryHandle::entryStatus go through statusAt: the first
 * resolves against the working directory, the second against the descriptor that open() stored in
 * m_handle. A failed lookup leaves the caller's status untouched. undecodableNames stands apart
 * and tests the names from readdir with isUtf8.
 */
#include "platform/entrystatus.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The nanoseconds count forward from the second even before 1970, so the sum rounds down: -1 s and
// 500000000 ns give -1000 + 500 = -500.
std::int64_t toMs(std::int64_t seconds, std::int64_t nanoseconds)
{
    return seconds * 1000 + nanoseconds / 1000000;
}

// `path` relative to the directory `dirFd` (or to the working directory).
bool statusAt(int dirFd, const char *path, EntryStatus &status)
{
#ifdef STATX_BTIME
    struct statx buffer;
    if (statx(dirFd, path, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_BASIC_STATS | STATX_BTIME, &buffer) == 0) {
        status.isDirectory = S_ISDIR(buffer.stx_mode);
        status.isOther = !S_ISDIR(buffer.stx_mode) && !S_ISREG(buffer.stx_mode) && !S_ISLNK(buffer.stx_mode);
        status.size = buffer.stx_size;
        status.modifiedMs = toMs(buffer.stx_mtime.tv_sec, buffer.stx_mtime.tv_nsec);
        // The mask tells which fields were filled in; without the birth-time bit the field means
        // nothing, so 0 is stored.
        status.bornMs = (buffer.stx_mask & STATX_BTIME) ? toMs(buffer.stx_btime.tv_sec, buffer.stx_btime.tv_nsec) : 0;
        return true;
    }
    // Kernels or sandboxes without statx still answer fstatat, without a
    // birth time.
    if (errno != ENOSYS && errno != EPERM)
        return false;
#endif
    struct stat st;
    if (fstatat(dirFd, path, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    status.isDirectory = S_ISDIR(st.st_mode);
    status.isOther = !S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode);
    status.size = static_cast<std::uint64_t>(st.st_size);
    status.modifiedMs = toMs(st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
    status.bornMs = 0;
    return true;
}

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing beyond U+10FFFF.
bool isUtf8(const char *text)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text);
    while (*p) {
        const unsigned char c = *p;
        int more = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++p;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            more = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        ++p;
        // E2 82 AC builds up as 0x2, 0x82, 0x20AC. The terminating zero fails the continuation
        // test, so a name cut short inside a character is refused without reading past its end.
        for (int i = 0; i < more; ++i, ++p) {
            if ((*p & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (*p & 0x3F);
        }
        // Smallest code point that needs each count of continuation bytes: C0 80 decodes to 0,
        // below 0x80, and is refused as overlong.
        static constexpr std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kSmallest[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
    }
    return true;
}

} // namespace

std::vector<std::string> undecodableNames(const std::filesystem::path &directory)
{
    std::vector<std::string> names;
    DIR *dir = opendir(directory.c_str());
    if (!dir)
        return names;
    while (const dirent *entry = readdir(dir)) {
        if (!isUtf8(entry->d_name))
            names.emplace_back(entry->d_name);
    }
    closedir(dir);
    return names;
}

bool entryStatus(const std::filesystem::path &path, EntryStatus &status) noexcept
{
    return statusAt(AT_FDCWD, path.c_str(), status);
}

DirectoryHandle::~DirectoryHandle()
{
    close();
}

bool DirectoryHandle::open(const std::filesystem::path &directory) noexcept
{
    close();
    // A path handle: the entries are looked up through it, nothing is read.
    const int fd = ::open(directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    m_handle = fd;
    return true;
}

bool DirectoryHandle::isOpen() const noexcept
{
    // 0 is a valid descriptor, so only negative values mean closed.
    return m_handle >= 0;
}

void DirectoryHandle::close() noexcept
{
    if (m_handle >= 0) {
        ::close(static_cast<int>(m_handle));
        m_handle = -1;
    }
}

bool DirectoryHandle::entryStatus(const std::filesystem::path &name, EntryStatus &status) const noexcept
{
    // A relative name is looked up under the descriptor, so it still reaches the same directory
    // after that has been renamed; an absolute one would ignore the descriptor.
    return m_handle >= 0 && statusAt(static_cast<int>(m_handle), name.c_str(), status);
}

} // namespace platform
