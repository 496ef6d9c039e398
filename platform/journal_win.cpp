/*
 * Drives a volume's change journal through device control calls on one VolumeHandle. Requests are
 * encoded to bytes and query results decoded by the functions declared in journal.h, while records
 * read from the journal go back to the caller as raw bytes. Each failing call goes through fail(),
 * which stores the code that lastError() later returns. openJournalVolume() creates the object
 * only around a valid handle, which the object then owns.
 */
#include "platform/journal.h"

#include <windows.h>

#include <utility>

namespace platform {

namespace {

// Control codes of the journal calls.
constexpr DWORD kQueryJournal = 0x000900F4;
constexpr DWORD kCreateJournal = 0x000900E7;
constexpr DWORD kReadJournalUnprivileged = 0x000903AB;
constexpr DWORD kReadJournal = 0x000900BB;

// Descriptor handed to the open-by-reference call: size, type 0 (64-bit
// reference), then the reference in a 16-byte union.
struct FileIdDescriptor {
    DWORD size;
    DWORD type;
    LONGLONG fileId;
    // Fills the union up to its 16 bytes; with a 64-bit reference only fileId counts.
    LONGLONG padding;
};
static_assert(sizeof(FileIdDescriptor) == 24, "the descriptor is 24 bytes");

constexpr DWORD kFinalPathCapacity = 32768;

class WinJournalVolume final : public JournalVolume
{
public:
    explicit WinJournalVolume(VolumeHandle volume) : m_volume(std::move(volume)) {}

    bool serialNumber(uint32_t &serial) override
    {
        DWORD value = 0;
        if (!GetVolumeInformationByHandleW(handle(), nullptr, 0, &value, nullptr, nullptr,
                                           nullptr, 0))
            return fail(GetLastError());
        serial = value;
        return true;
    }

    bool queryJournal(JournalInfo &info) override
    {
        uint8_t out[kJournalDataSize] = {};
        const IoResult result = m_volume.control(kQueryJournal, nullptr, 0, out, sizeof out);
        if (!result.ok)
            return fail(result.error);
        // The call can succeed yet return too few bytes; no system error exists then, so one is
        // supplied.
        if (!parseJournalInfo(out, result.bytes, info))
            return fail(ERROR_INVALID_DATA);
        return true;
    }

    bool createJournal(uint64_t maximumSize, uint64_t allocationDelta) override
    {
        const std::vector<uint8_t> in = encodeCreateJournal(maximumSize, allocationDelta);
        const IoResult result =
            m_volume.control(kCreateJournal, in.data(), uint32_t(in.size()), nullptr, 0);
        return result.ok || fail(result.error);
    }

    bool readJournal(ReadControl control, const JournalReadRequest &request,
                     std::vector<uint8_t> &buffer, uint32_t &bytesReturned) override
    {
        const std::vector<uint8_t> in = encodeReadJournalRequest(request);
        // Restores the full size on each call, since a caller may pass a buffer it has shrunk.
        buffer.resize(kJournalReadBufferSize);
        const DWORD code = control == ReadControl::Unprivileged ? kReadJournalUnprivileged
                                                                : kReadJournal;
        const IoResult result = m_volume.control(code, in.data(), uint32_t(in.size()),
                                                 buffer.data(), uint32_t(buffer.size()));
        // A failed read reports 0 bytes, so stale buffer contents are not taken for records.
        bytesReturned = result.ok ? result.bytes : 0;
        return result.ok || fail(result.error);
    }

    bool finalPathByReference(uint64_t reference, std::u16string &path) override
    {
        // Cleared up front, so the path is empty after a failure.
        path.clear();
        FileIdDescriptor descriptor = {};
        descriptor.size = sizeof descriptor;
        descriptor.type = 0;
        descriptor.fileId = LONGLONG(reference);
        // The volume handle only tells the system which volume the reference belongs to. Backup
        // semantics allows folders to be opened, and the reparse flag opens a link itself instead
        // of its target.
        HANDLE file = OpenFileById(handle(), reinterpret_cast<LPFILE_ID_DESCRIPTOR>(&descriptor),
                                   GENERIC_READ,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr,
                                   FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT);
        if (file == INVALID_HANDLE_VALUE)
            return fail(GetLastError());
        std::u16string name(kFinalPathCapacity, u'\0');
        const DWORD length = GetFinalPathNameByHandleW(
            file, reinterpret_cast<wchar_t *>(name.data()), kFinalPathCapacity, 0);
        // Saved before CloseHandle, which may overwrite the thread's last error.
        const DWORD error = GetLastError();
        CloseHandle(file);
        if (length == 0)
            return fail(error);
        // When the buffer is too small the call returns the size it needs, so a length at or above
        // the capacity means the path did not fit.
        if (length >= kFinalPathCapacity)
            return fail(ERROR_INSUFFICIENT_BUFFER);
        name.resize(length);
        path = std::move(name);
        return true;
    }

    uint32_t lastError() const override { return m_lastError; }

private:
    HANDLE handle() const { return static_cast<HANDLE>(m_volume.native()); }

    // Returns false so that callers can store the code and leave in one statement.
    bool fail(uint32_t error)
    {
        m_lastError = error;
        return false;
    }

    VolumeHandle m_volume;
    // Successful calls leave this unchanged, so it is meaningful only right after a failure.
    uint32_t m_lastError = 0;
};

} // namespace

std::unique_ptr<JournalVolume> openJournalVolume(char letter, bool writable)
{
    VolumeHandle volume = VolumeHandle::open(
        letter, writable ? VolumeHandle::Access::ReadWrite : VolumeHandle::Access::Read);
    if (!volume.isValid())
        return nullptr;
    return std::make_unique<WinJournalVolume>(std::move(volume));
}

} // namespace platform
