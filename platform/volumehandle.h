#pragma once

#include <cstdint>

namespace platform {

// Outcome of one device control call. On failure `error` is the system's
// error code; `bytes` is what the call reported as returned.
struct IoResult {
    bool ok = false;
    std::uint32_t bytes = 0;
    std::uint32_t error = 0;
};

// System error codes that callers tell apart (the Windows values; the other
// systems report the same codes for the same conditions).
inline constexpr std::uint32_t kErrorInvalidFunction = 1;
inline constexpr std::uint32_t kErrorInvalidHandle = 6;
inline constexpr std::uint32_t kErrorHandleEof = 38;
inline constexpr std::uint32_t kErrorInvalidParameter = 87;

// An open raw volume ("\\.\X:"), closed when it goes out of scope. Only
// Windows has volumes by drive letter: elsewhere open() always fails, with
// kErrorInvalidFunction, and callers fall back to what works on files.
class VolumeHandle final
{
public:
    VolumeHandle() noexcept = default;
    ~VolumeHandle();
    VolumeHandle(VolumeHandle &&other) noexcept;
    VolumeHandle &operator=(VolumeHandle &&other) noexcept;
    VolumeHandle(const VolumeHandle &) = delete;
    VolumeHandle &operator=(const VolumeHandle &) = delete;

    enum class Access { Read, ReadWrite };

    // Opens "\\.\<letter>:" for reading (or reading and writing), sharing
    // read and write, existing only, without flags. `letter` is a drive
    // letter A to Z (either case); anything else fails with
    // kErrorInvalidParameter. On failure the result is invalid and `error`,
    // when given, holds the system's code.
    static VolumeHandle open(char letter, Access access = Access::Read,
                             std::uint32_t *error = nullptr) noexcept;

    bool isValid() const noexcept;
    // The system's handle (a Windows HANDLE), for calls not wrapped here.
    // Stays owned by this object.
    void *native() const noexcept;
    void close() noexcept;

    // One synchronous DeviceIoControl on this volume. An invalid handle
    // fails with kErrorInvalidHandle.
    IoResult control(std::uint32_t code, const void *input, std::uint32_t inputSize, void *output,
                     std::uint32_t outputSize) const noexcept;

private:
    explicit VolumeHandle(void *native) noexcept;

    void *m_native = nullptr;
};

// The calling thread's last system error code (GetLastError on Windows,
// errno elsewhere).
std::uint32_t lastErrorCode() noexcept;

} // namespace platform
