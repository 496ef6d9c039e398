/*
 * Reads regular files and reports identity by inode and device number. FileReader keeps one
 * descriptor in m_handle, opened and checked by open() and used by read, fileIndex and volumeId,
 * which fail while it is closed. directoryFileIndex needs no reader and asks by path.
 */
#include "platform/fileidentity.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

FileReader::~FileReader()
{
    close();
}

bool FileReader::open(const std::filesystem::path &path) noexcept
{
    close();
    // Non-blocking so that a named pipe met on the way cannot hang the
    // caller; it is refused below like every other non-regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st;
    // Checking the descriptor rather than the path makes sure the file tested is the one read
    // later.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    m_handle = fd;
    return true;
}

bool FileReader::isOpen() const noexcept
{
    return m_handle >= 0;
}

void FileReader::close() noexcept
{
    if (m_handle >= 0) {
        ::close(static_cast<int>(m_handle));
        m_handle = -1;
    }
}

std::int64_t FileReader::read(void *buffer, std::uint32_t size) noexcept
{
    if (m_handle < 0)
        return -1;
    for (;;) {
        const ssize_t got = ::read(static_cast<int>(m_handle), buffer, size);
        if (got >= 0)
            return got;
        // A signal arriving before any data was read is no failure, so the read is repeated.
        if (errno != EINTR)
            return -1;
    }
}

bool FileReader::fileIndex(std::uint64_t &index) const noexcept
{
    struct stat st;
    if (m_handle < 0 || fstat(static_cast<int>(m_handle), &st) != 0)
        return false;
    index = st.st_ino;
    return true;
}

bool FileReader::volumeId(std::uint64_t &volume) const noexcept
{
    struct stat st;
    if (m_handle < 0 || fstat(static_cast<int>(m_handle), &st) != 0)
        return false;
    volume = static_cast<std::uint64_t>(st.st_dev);
    return true;
}

bool directoryFileIndex(const std::filesystem::path &directory, std::uint64_t &index) noexcept
{
    struct stat st;
    // stat follows symbolic links, so a link to a directory gives the index of its target.
    if (::stat(directory.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    index = st.st_ino;
    return true;
}

} // namespace platform
