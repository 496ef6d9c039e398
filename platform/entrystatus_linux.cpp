#include "platform/entrystatus.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace platform {

namespace {

std::int64_t toMs(std::int64_t seconds, std::int64_t nanoseconds)
{
    return seconds * 1000 + nanoseconds / 1000000;
}

} // namespace

bool entryStatus(const std::filesystem::path &path, EntryStatus &status) noexcept
{
#ifdef STATX_BTIME
    struct statx buffer;
    if (statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_BASIC_STATS | STATX_BTIME,
              &buffer)
        == 0) {
        status.isDirectory = S_ISDIR(buffer.stx_mode);
        status.size = buffer.stx_size;
        status.modifiedMs = toMs(buffer.stx_mtime.tv_sec, buffer.stx_mtime.tv_nsec);
        status.bornMs = (buffer.stx_mask & STATX_BTIME) ? toMs(buffer.stx_btime.tv_sec, buffer.stx_btime.tv_nsec) : 0;
        return true;
    }
    // Kernels or sandboxes without statx still answer lstat, without a
    // birth time.
    if (errno != ENOSYS && errno != EPERM)
        return false;
#endif
    struct stat st;
    if (lstat(path.c_str(), &st) != 0)
        return false;
    status.isDirectory = S_ISDIR(st.st_mode);
    status.size = static_cast<std::uint64_t>(st.st_size);
    status.modifiedMs = toMs(st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
    status.bornMs = 0;
    return true;
}

} // namespace platform
