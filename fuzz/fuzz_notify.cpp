// The folder-change notification records on arbitrary bytes.

#include "platform/dirwatch.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A heap copy of exactly the input, so that a read past it is caught.
    const std::vector<uint8_t> bytes(data, data + size);
    const std::vector<platform::DirChange> changes = platform::parseNotifyRecords(bytes.data(), size);
    // A record needs its 12-byte header inside the bytes; the first starts at
    // 0 and holds its whole name.
    if (!changes.empty()
        && (size < 12 || changes.size() > size - 11 || 12 + changes.front().name.size() * 2 > size)) {
        std::fprintf(stderr, "fuzz_notify: records outside the bytes\n");
        std::abort();
    }
    return 0;
}
