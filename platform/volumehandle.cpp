/*
 * Holds the ownership rules common to all systems: one object owns a handle, a move empties its
 * source, and null means none.
 */
#include "platform/volumehandle.h"

#include <utility>

namespace platform {

VolumeHandle::VolumeHandle(void *native) noexcept
    : m_native(native)
{
}

VolumeHandle::~VolumeHandle()
{
    close();
}

VolumeHandle::VolumeHandle(VolumeHandle &&other) noexcept
    : m_native(std::exchange(other.m_native, nullptr))
{
}

VolumeHandle &VolumeHandle::operator=(VolumeHandle &&other) noexcept
{
    // Without this check a self-move would close the handle it is meant to keep.
    if (this != &other) {
        close();
        m_native = std::exchange(other.m_native, nullptr);
    }
    return *this;
}

bool VolumeHandle::isValid() const noexcept
{
    return m_native != nullptr;
}

void *VolumeHandle::native() const noexcept
{
    return m_native;
}

} // namespace platform
