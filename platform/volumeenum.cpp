/*
 * Serves the enumeration interface from the real system: one VolumeHandle carries the control
 * calls, and directory lookups go to the free function.
 */
#include "platform/volumeenum.h"

#include "platform/fileidentity.h"

namespace platform {

VolumeEnumeration::~VolumeEnumeration() = default;

namespace {

class SystemVolumeEnumeration final : public VolumeEnumeration
{
public:
    bool openVolume(char letter) override
    {
        // Assigning closes a volume opened earlier, even when the new open fails.
        m_volume = VolumeHandle::open(letter);
        return m_volume.isValid();
    }

    void closeVolume() override { m_volume.close(); }

    IoResult enumUsnData(const MftEnumData &input, void *output, std::uint32_t outputSize) override
    {
        return m_volume.control(kFsctlEnumUsnData, &input, sizeof input, output, outputSize);
    }

    bool directoryFileIndex(const std::filesystem::path &directory, std::uint64_t &index) override
    {
        // The qualifier is needed: the bare name would find this member and recurse without end.
        return platform::directoryFileIndex(directory, index);
    }

private:
    VolumeHandle m_volume;
};

} // namespace

std::unique_ptr<VolumeEnumeration> systemVolumeEnumeration()
{
    return std::make_unique<SystemVolumeEnumeration>();
}

} // namespace platform
