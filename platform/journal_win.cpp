#include "platform/journal.h"

#include <windows.h>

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
    LONGLONG padding;
};
static_assert(sizeof(FileIdDescriptor) == 24, "the descriptor is 24 bytes");

constexpr DWORD kFinalPathCapacity = 32768;

class WinJournalVolume final : public JournalVolume
{
public:
    explicit WinJournalVolume(HANDLE handle) : m_handle(handle) {}
    ~WinJournalVolume() override { CloseHandle(m_handle); }
    WinJournalVolume(const WinJournalVolume &) = delete;
    WinJournalVolume &operator=(const WinJournalVolume &) = delete;

    bool serialNumber(uint32_t &serial) override
    {
        DWORD value = 0;
        if (!GetVolumeInformationByHandleW(m_handle, nullptr, 0, &value, nullptr, nullptr,
                                           nullptr, 0))
            return fail();
        serial = value;
        return true;
    }

    bool queryJournal(JournalInfo &info) override
    {
        uint8_t out[kJournalDataSize] = {};
        DWORD bytes = 0;
        if (!DeviceIoControl(m_handle, kQueryJournal, nullptr, 0, out, sizeof out, &bytes,
                             nullptr))
            return fail();
        if (!parseJournalInfo(out, bytes, info)) {
            m_lastError = ERROR_INVALID_DATA;
            return false;
        }
        return true;
    }

    bool createJournal(uint64_t maximumSize, uint64_t allocationDelta) override
    {
        std::vector<uint8_t> in = encodeCreateJournal(maximumSize, allocationDelta);
        DWORD bytes = 0;
        if (!DeviceIoControl(m_handle, kCreateJournal, in.data(), DWORD(in.size()), nullptr, 0,
                             &bytes, nullptr))
            return fail();
        return true;
    }

    bool readJournal(ReadControl control, const JournalReadRequest &request,
                     std::vector<uint8_t> &buffer, uint32_t &bytesReturned) override
    {
        std::vector<uint8_t> in = encodeReadJournalRequest(request);
        buffer.resize(kJournalReadBufferSize);
        DWORD bytes = 0;
        const DWORD code = control == ReadControl::Unprivileged ? kReadJournalUnprivileged
                                                                : kReadJournal;
        bytesReturned = 0;
        if (!DeviceIoControl(m_handle, code, in.data(), DWORD(in.size()), buffer.data(),
                             DWORD(buffer.size()), &bytes, nullptr))
            return fail();
        bytesReturned = bytes;
        return true;
    }

    bool finalPathByReference(uint64_t reference, std::u16string &path) override
    {
        path.clear();
        FileIdDescriptor descriptor = {};
        descriptor.size = sizeof descriptor;
        descriptor.type = 0;
        descriptor.fileId = LONGLONG(reference);
        HANDLE file = OpenFileById(m_handle, reinterpret_cast<LPFILE_ID_DESCRIPTOR>(&descriptor),
                                   GENERIC_READ,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr,
                                   FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT);
        if (file == INVALID_HANDLE_VALUE)
            return fail();
        std::u16string name(kFinalPathCapacity, u'\0');
        const DWORD length = GetFinalPathNameByHandleW(
            file, reinterpret_cast<wchar_t *>(name.data()), kFinalPathCapacity, 0);
        const DWORD error = GetLastError();
        CloseHandle(file);
        if (length == 0 || length >= kFinalPathCapacity) {
            m_lastError = length == 0 ? error : ERROR_INSUFFICIENT_BUFFER;
            return false;
        }
        name.resize(length);
        path = std::move(name);
        return true;
    }

    uint32_t lastError() const override { return m_lastError; }

private:
    bool fail()
    {
        m_lastError = GetLastError();
        return false;
    }

    HANDLE m_handle;
    uint32_t m_lastError = 0;
};

} // namespace

std::unique_ptr<JournalVolume> openJournalVolume(char letter, bool writable)
{
    wchar_t device[] = L"\\\\.\\X:";
    device[4] = wchar_t(letter);
    const DWORD access = writable ? (GENERIC_READ | GENERIC_WRITE) : GENERIC_READ;
    HANDLE handle = CreateFileW(device, access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return nullptr;
    return std::make_unique<WinJournalVolume>(handle);
}

} // namespace platform
