/*
 * Moves files with the kernel's no-replace rename and flushes written files to disk, turning errno
 * into the results the caller acts on.
 */
#include "platform/filemove.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

RenameResult renameNoReplace(const std::filesystem::path &from, const std::filesystem::path &to) noexcept
{
    int rc = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    // File systems without the flag: checked first, then a plain rename.
    if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
        struct stat existing;
        // lstat does not follow links, so even a dangling symbolic link at the target counts as
        // existing.
        if (::lstat(to.c_str(), &existing) == 0)
            return RenameResult::Failed;
        rc = ::rename(from.c_str(), to.c_str());
    }
    if (rc == 0)
        return RenameResult::Done;
    // Here errno comes from whichever rename ran last.
    return errno == EXDEV ? RenameResult::OtherVolume : RenameResult::Failed;
}

bool syncFile(const std::filesystem::path &path) noexcept
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    // close() stands first so that the descriptor is released even when fsync failed.
    return ::close(fd) == 0 && synced;
}

} // namespace platform
