/*
 * Reads entry status by path through GetFileAttributesExW. DirectoryHandle holds no system handle
 * here: open() checks that the path is a directory and keeps a copy, m_handle only marks it open
 * with 0 or closed with -1, and its entryStatus joins the name to that path and calls the free
 * function.
 */
#include "platform/entrystatus.h"

#include <windows.h>

namespace platform {

namespace {

// FILETIME counts 100-nanosecond steps from 1601-01-01 UTC.
constexpr std::int64_t kEpochDifferenceMs = 11644473600000LL;

// Dividing before the subtraction rounds down for times before 1970 too. 116444736000015000 steps
// give 11644473600001 - 11644473600000 = 1 ms.
std::int64_t toMs(const FILETIME &time)
{
    const std::uint64_t steps = (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    // Without this test an unset time would come out as a date in 1601.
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

DirectoryHandle::~DirectoryHandle()
{
    close();
}

// Windows reads an entry's attributes by path alone; the handle keeps the
// directory's path.
bool DirectoryHandle::open(const std::filesystem::path &directory) noexcept
{
    close();
    const DWORD attributes = GetFileAttributesW(directory.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    // Copying a path can throw, which would end the program in a noexcept function. m_handle is
    // set only afterwards, so a failed copy leaves the handle closed.
    try {
        m_path = directory;
    } catch (...) {
        return false;
    }
    m_handle = 0;
    return true;
}

bool DirectoryHandle::isOpen() const noexcept
{
    return m_handle >= 0;
}

void DirectoryHandle::close() noexcept
{
    m_handle = -1;
    m_path.clear();
}

bool DirectoryHandle::entryStatus(const std::filesystem::path &name, EntryStatus &status) const noexcept
{
    if (m_handle < 0)
        return false;
    try {
        return platform::entryStatus(m_path / name, status);
    } catch (...) {
        return false;
    }
}

std::vector<std::string> undecodableNames(const std::filesystem::path &)
{
    // NTFS names are UTF-16 and come as text.
    return {};
}

} // namespace platform
