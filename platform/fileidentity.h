#pragma once

#include <cstdint>
#include <filesystem>

namespace platform {

// An existing file opened for reading while other openers may go on reading,
// writing and deleting it. Closed when it goes out of scope. Used by one
// thread at a time; separate readers may run on separate threads.
class FileReader final
{
public:
    FileReader() noexcept = default;
    ~FileReader();
    FileReader(const FileReader &) = delete;
    FileReader &operator=(const FileReader &) = delete;

    // Opens a regular file. Directories, and on systems with them pipes,
    // sockets and devices, are refused: reading them could block or never
    // end.
    bool open(const std::filesystem::path &path) noexcept;
    bool isOpen() const noexcept;
    void close() noexcept;

    // Reads up to `size` bytes at the current position: the count read, 0 at
    // the end of the file, -1 when the read failed.
    std::int64_t read(void *buffer, std::uint32_t size) noexcept;

    // The open file's 64-bit identity: on Windows the by-handle file index
    // (high part shifted left by 32, or-ed with the low part), elsewhere the
    // inode number.
    bool fileIndex(std::uint64_t &index) const noexcept;
    // The volume the open file lives on: on Windows the volume serial
    // number, elsewhere the device number. With fileIndex it names one file:
    // two paths with equal pairs are hard links to the same data.
    bool volumeId(std::uint64_t &volume) const noexcept;

private:
    std::intptr_t m_handle = -1;
};

// The 64-bit identity of a directory, in the same form as
// FileReader::fileIndex. The directory is opened for its attributes only,
// sharing read, write and delete, and closed again.
bool directoryFileIndex(const std::filesystem::path &directory, std::uint64_t &index) noexcept;

} // namespace platform
