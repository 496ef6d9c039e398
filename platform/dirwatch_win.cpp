/*
 * Watches a directory tree with overlapped reads that complete on an event. openDirectoryWatch
 * opens both handles and gives them to the watch, which closes them. requestRead starts one read
 * into m_buffer, isSignalled polls the event, and fetch collects the result, which
 * parseNotifyRecords turns into changes. One read delivers one batch, so requestRead has to be
 * called again after a fetch for watching to go on. m_pending records that the system may still
 * use m_buffer and m_overlapped.
 */
#include "platform/dirwatch.h"

#include <windows.h>

namespace platform {

namespace {

// File name, directory name, size and last write.
constexpr DWORD kNotifyFilter = 0x1B;
constexpr DWORD kErrorNotifyEnumDir = 1022;

class WinDirectoryWatch final : public DirectoryWatch
{
public:
    WinDirectoryWatch(HANDLE directory, HANDLE event)
        : m_directory(directory), m_event(event), m_buffer(kDirWatchBufferSize / 4)
    {
        m_overlapped.hEvent = m_event;
    }
    ~WinDirectoryWatch() override
    {
        // close() may wait on m_event for a cancelled read, so the event has to outlive that call.
        close();
        CloseHandle(m_event);
    }
    WinDirectoryWatch(const WinDirectoryWatch &) = delete;
    WinDirectoryWatch &operator=(const WinDirectoryWatch &) = delete;

    bool requestRead() override
    {
        if (m_directory == INVALID_HANDLE_VALUE)
            return false;
        // The structure is reused from read to read, so it must not be reset while an earlier one
        // is still pending; hEvent stays as the constructor set it.
        m_overlapped.Internal = 0;
        m_overlapped.InternalHigh = 0;
        m_overlapped.Offset = 0;
        m_overlapped.OffsetHigh = 0;
        if (!ReadDirectoryChangesW(m_directory, m_buffer.data(), DWORD(kDirWatchBufferSize), TRUE,
                                   kNotifyFilter, nullptr, &m_overlapped, nullptr))
            return false;
        m_pending = true;
        return true;
    }

    // A zero timeout makes this a poll. The event is auto-reset, so a true answer consumes the
    // signal and the next call gives false until another read completes.
    bool isSignalled() override { return WaitForSingleObject(m_event, 0) == WAIT_OBJECT_0; }

    Fetch fetch(std::vector<DirChange> &changes) override
    {
        changes.clear();
        DWORD bytes = 0;
        const BOOL done = GetOverlappedResult(m_directory, &m_overlapped, &bytes, FALSE);
        // An unfinished read leaves m_pending set, so close() still cancels it and waits.
        if (!done && GetLastError() == ERROR_IO_INCOMPLETE)
            return Fetch::Failed;
        m_pending = false;
        if (!done)
            return GetLastError() == kErrorNotifyEnumDir ? Fetch::Overflow : Fetch::Failed;
        // Success with zero bytes means the changes did not fit the buffer and were dropped, so
        // the caller is told of a loss, not of an empty batch.
        if (bytes == 0)
            return Fetch::Overflow;
        changes = parseNotifyRecords(reinterpret_cast<const uint8_t *>(m_buffer.data()), bytes);
        return Fetch::Records;
    }

    void close() override
    {
        if (m_directory == INVALID_HANDLE_VALUE)
            return;
        if (m_pending) {
            // The system writes into the buffer until the cancelled read has
            // completed, so wait for that before the buffer can go away.
            CancelIoEx(m_directory, &m_overlapped);
            DWORD bytes = 0;
            GetOverlappedResult(m_directory, &m_overlapped, &bytes, TRUE);
            m_pending = false;
        }
        CloseHandle(m_directory);
        m_directory = INVALID_HANDLE_VALUE;
    }

    bool isOpen() const override { return m_directory != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_directory;
    HANDLE m_event;
    OVERLAPPED m_overlapped = {};
    // DWORD elements keep the records' required alignment.
    std::vector<DWORD> m_buffer;
    bool m_pending = false;
};

} // namespace

std::unique_ptr<DirectoryWatch> openDirectoryWatch(const std::u16string &path)
{
    HANDLE directory = CreateFileW(reinterpret_cast<const wchar_t *>(path.c_str()),
                                   FILE_LIST_DIRECTORY,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING,
                                   FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr);
    if (directory == INVALID_HANDLE_VALUE)
        return nullptr;
    HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (!event) {
        CloseHandle(directory);
        return nullptr;
    }
    return std::make_unique<WinDirectoryWatch>(directory, event);
}

} // namespace platform
