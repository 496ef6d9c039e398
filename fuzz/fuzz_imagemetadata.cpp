// The image metadata reader on arbitrary file heads: it must never read
// outside the bytes, and what it finds must survive the stored JSON form.

#include "analysis/imagemetadata.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_imagemetadata: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A heap copy of exactly the input, so that a read past it is caught.
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    ExifInfo info;
    const bool found = parseImageMetadata(bytes, info);
    const bool anything = !info.make.isEmpty() || !info.model.isEmpty() || !info.dateTime.isEmpty()
        || info.orientation >= 0 || info.width >= 0 || info.height >= 0;
    if (found && !anything)
        fail("reported a find with every field absent");

    // Only positive numbers are stored; texts come back as they went in.
    const ExifInfo back = exifFromJson(exifToJson(info));
    if (back.make != info.make || back.model != info.model || back.dateTime != info.dateTime)
        fail("a text did not survive the JSON form");
    const auto stored = [](qint32 n) { return n > 0 ? n : -1; };
    if (back.orientation != stored(info.orientation) || back.width != stored(info.width)
        || back.height != stored(info.height))
        fail("a number did not survive the JSON form");
    return 0;
}
