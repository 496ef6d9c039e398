/*
 * Renames within a volume and flushes files through Win32, reducing system errors to the results
 * the caller acts on.
 */
#include "platform/filemove.h"

#include <windows.h>

namespace platform {

RenameResult renameNoReplace(const std::filesystem::path &from, const std::filesystem::path &to) noexcept
{
    // Without MOVEFILE_REPLACE_EXISTING an existing target fails the move, and
    // without MOVEFILE_COPY_ALLOWED another volume does.
    if (MoveFileExW(from.c_str(), to.c_str(), 0))
        return RenameResult::Done;
    return GetLastError() == ERROR_NOT_SAME_DEVICE ? RenameResult::OtherVolume : RenameResult::Failed;
}

bool syncFile(const std::filesystem::path &path) noexcept
{
    // FlushFileBuffers needs a handle with write access, though nothing is written here.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool synced = FlushFileBuffers(file) != 0;
    // CloseHandle stands first so that it runs even after a failed flush.
    return CloseHandle(file) != 0 && synced;
}

} // namespace platform
