/*
 * Opens drive volumes as raw devices and runs control calls on them. open() turns a failed
 * CreateFileW into an empty object, so null is the single mark of an invalid handle that close()
 * and control() test. Error codes are handed back in the out parameter or the IoResult rather than
 * kept in the object.
 */
#include "platform/volumehandle.h"

#include <windows.h>

namespace platform {

VolumeHandle VolumeHandle::open(char letter, Access access, std::uint32_t *error) noexcept
{
    const bool isLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    if (!isLetter) {
        if (error)
            *error = kErrorInvalidParameter;
        return VolumeHandle();
    }
    // For letter 'C' this spells \\.\C: with its terminating null.
    const wchar_t device[] = {L'\\', L'\\', L'.', L'\\', static_cast<wchar_t>(letter), L':', L'\0'};
    const DWORD rights = access == Access::ReadWrite ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ;
    HANDLE handle = CreateFileW(device, rights, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        if (error)
            *error = GetLastError();
        return VolumeHandle();
    }
    if (error)
        *error = 0;
    return VolumeHandle(handle);
}

void VolumeHandle::close() noexcept
{
    if (m_native) {
        CloseHandle(static_cast<HANDLE>(m_native));
        // Cleared so that a repeated close() or the destructor does nothing.
        m_native = nullptr;
    }
}

IoResult VolumeHandle::control(std::uint32_t code, const void *input, std::uint32_t inputSize,
                               void *output, std::uint32_t outputSize) const noexcept
{
    IoResult result;
    if (!m_native) {
        result.error = kErrorInvalidHandle;
        return result;
    }
    DWORD bytes = 0;
    // The control codes used here only read their input buffer; the API
    // takes it as non-const all the same.
    const BOOL ok = DeviceIoControl(static_cast<HANDLE>(m_native), code, const_cast<void *>(input),
                                    inputSize, output, outputSize, &bytes, nullptr);
    result.ok = ok != FALSE;
    // Set on failure too, as the call may report bytes even then.
    result.bytes = bytes;
    // Read right after the call, before another API call can replace the code.
    result.error = result.ok ? 0 : GetLastError();
    return result;
}

std::uint32_t lastErrorCode() noexcept
{
    return GetLastError();
}

} // namespace platform
