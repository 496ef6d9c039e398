/*
 * Answers for raw volumes on a system without drive letters: open() yields an empty handle, and
 * control() fails as on an invalid one.
 */
#include "platform/volumehandle.h"

#include <cerrno>

namespace platform {

// No drive letters here: every volume declines, and the callers walk
// directories instead.
VolumeHandle VolumeHandle::open(char letter, Access access, std::uint32_t *error) noexcept
{
    (void)access;
    // A letter such as 'C' gives the invalid-function code, while '1' gives the invalid-parameter
    // code.
    const bool isLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    if (error)
        *error = isLetter ? kErrorInvalidFunction : kErrorInvalidParameter;
    return VolumeHandle();
}

void VolumeHandle::close() noexcept
{
    // Nothing to release, since open() here never obtains a handle.
    m_native = nullptr;
}

IoResult VolumeHandle::control(std::uint32_t, const void *, std::uint32_t, void *,
                               std::uint32_t) const noexcept
{
    IoResult result;
    result.error = kErrorInvalidHandle;
    return result;
}

std::uint32_t lastErrorCode() noexcept
{
    return static_cast<std::uint32_t>(errno);
}

} // namespace platform
