// The file-table enumeration on arbitrary answers of the volume. The input is
// a sequence of answers, each a flag byte (bit 0: the call fails; bit 1: with
// end of file rather than another error), a 16-bit little-endian length and
// that many bytes; the end of the input is end of file.

#include "indexing/mftscan.h"
#include "platform/volumeenum.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_mftenum: %s\n", what);
    std::abort();
}

class ReplayedVolume final : public platform::VolumeEnumeration
{
public:
    ReplayedVolume(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    bool openVolume(char) override
    {
        ++opens;
        return true;
    }

    // The enumeration's buffer outlives the volume's last use.
    void closeVolume() override
    {
        unpoison();
        ++closes;
    }

    platform::IoResult enumUsnData(const platform::MftEnumData &, void *output, std::uint32_t outputSize) override
    {
        // The bytes of the buffer behind the answer are poisoned, so that
        // reading them is a finding; the next call gives them back.
        unpoison();
        platform::IoResult result;
        if (m_at + 3 > m_size) {
            result.error = platform::kErrorHandleEof;
            return result;
        }
        const uint8_t flags = m_data[m_at];
        std::size_t length = std::size_t(m_data[m_at + 1]) | std::size_t(m_data[m_at + 2]) << 8;
        m_at += 3;
        length = std::min({length, m_size - m_at, std::size_t(outputSize)});
        if (flags & 1) {
            result.error = (flags & 2) ? platform::kErrorHandleEof : 1;
            return result;
        }
        std::memcpy(output, m_data + m_at, length);
        m_at += length;
        result.ok = true;
        result.bytes = std::uint32_t(length);
        m_poisoned = static_cast<uint8_t *>(output) + length;
        m_poisonedSize = outputSize - length;
        ASAN_POISON_MEMORY_REGION(m_poisoned, m_poisonedSize);
        return result;
    }

    bool directoryFileIndex(const std::filesystem::path &, std::uint64_t &) override { return false; }

    void unpoison()
    {
        if (m_poisoned)
            ASAN_UNPOISON_MEMORY_REGION(m_poisoned, m_poisonedSize);
        m_poisoned = nullptr;
    }

    int opens = 0;
    int closes = 0;

private:
    const uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
    uint8_t *m_poisoned = nullptr;
    std::size_t m_poisonedSize = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ReplayedVolume volume(data, size);
    MftTable table;
    quint64 root = 0;
    const bool complete = enumerateVolume(volume, 'C', table, root);
    if (volume.opens != 1 || volume.closes != 1)
        fail("the volume was not opened and closed once");
    if (!complete && !table.isEmpty())
        fail("an incomplete enumeration left entries");
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (it->name.isEmpty())
            fail("an entry without a name");
    }
    return 0;
}
