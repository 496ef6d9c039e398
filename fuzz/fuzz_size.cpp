// Size and day-count parsing of the query language on arbitrary text.

#include "store/database.h"
#include "store/querysupport.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

[[noreturn]] void fail(const char *what, const QString &text)
{
    std::fprintf(stderr, "fuzz_size: %s for \"%s\"\n", what, text.toUtf8().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    qint64 bytes = -1;
    if (Database::parseSize(text, bytes)) {
        if (bytes < 0)
            fail("a negative size", text);
        // A size read back from its own digits is the same size while a
        // double holds it exactly.
        qint64 again = -1;
        if (bytes < (qint64(1) << 53) && (!Database::parseSize(QString::number(bytes), again) || again != bytes))
            fail("a size that does not read back", text);
    } else if (bytes != -1) {
        fail("a refused size that changed its result", text);
    }
    // Days times a day's seconds, doubled for the range around now, fit.
    const qint64 days = dayCount(text);
    if (days > std::numeric_limits<qint64>::max() / 86400 / 2)
        fail("a day count past the 64-bit range", text);
    return 0;
}
