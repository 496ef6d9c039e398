/*
 * Reads files through Win32 handles and reports the file index and volume serial number that tell
 * one file from another. A FileReader keeps its handle as an integer, with INVALID_HANDLE_VALUE
 * meaning closed; open() replaces that handle, and close() or the destructor releases it. The free
 * directory function opens a short-lived handle of its own and shares indexOf() with the reader.
 */
#include "platform/fileidentity.h"

#include <windows.h>

namespace platform {

namespace {

HANDLE toHandle(std::intptr_t value)
{
    return reinterpret_cast<HANDLE>(value);
}

bool indexOf(HANDLE handle, std::uint64_t &index)
{
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(handle, &info))
        return false;
    // Widened before the shift, because shifting a 32-bit DWORD by 32 is undefined. High 1 and low
    // 2 give 0x100000002.
    index = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return true;
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

} // namespace

FileReader::~FileReader()
{
    close();
}

bool FileReader::open(const std::filesystem::path &path) noexcept
{
    // Releases an earlier handle first, so a failed open leaves the reader closed rather than on
    // the old file.
    close();
    HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    m_handle = reinterpret_cast<std::intptr_t>(handle);
    return true;
}

bool FileReader::isOpen() const noexcept
{
    return toHandle(m_handle) != INVALID_HANDLE_VALUE;
}

void FileReader::close() noexcept
{
    if (isOpen()) {
        CloseHandle(toHandle(m_handle));
        // Marks the reader closed, so a second close() or the destructor does not close the handle
        // twice.
        m_handle = reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE);
    }
}

std::int64_t FileReader::read(void *buffer, std::uint32_t size) noexcept
{
    if (!isOpen())
        return -1;
    DWORD got = 0;
    if (!ReadFile(toHandle(m_handle), buffer, size, &got, nullptr))
        return -1;
    // At end of file this is 0, which stays apart from the -1 of a failure.
    return got;
}

bool FileReader::fileIndex(std::uint64_t &index) const noexcept
{
    return isOpen() && indexOf(toHandle(m_handle), index);
}

bool FileReader::volumeId(std::uint64_t &volume) const noexcept
{
    BY_HANDLE_FILE_INFORMATION info;
    if (!isOpen() || !GetFileInformationByHandle(toHandle(m_handle), &info))
        return false;
    volume = info.dwVolumeSerialNumber;
    return true;
}

bool directoryFileIndex(const std::filesystem::path &directory, std::uint64_t &index) noexcept
{
    // No access rights: only the attributes are read. Backup semantics is
    // what lets CreateFileW open a directory at all.
    HANDLE handle = CreateFileW(directory.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    const bool ok = indexOf(handle, index);
    CloseHandle(handle);
    return ok;
}

} // namespace platform
