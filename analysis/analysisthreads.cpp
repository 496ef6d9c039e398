/*
 * Settles how many threads an analysis may use, from a stored text or the hardware.
 */
#include "analysis/analysisthreads.h"

#include <algorithm>
#include <thread>

namespace {

int hardwareThreads()
{
    // hardware_concurrency may return 0 when the count is unknown, which becomes 1.
    return std::max(1, int(std::thread::hardware_concurrency()));
}

} // namespace

int defaultAnalysisThreads()
{
    const int hardware = hardwareThreads();
    return hardware > 3 ? std::min(4, hardware / 2) : 1;
}

int analysisThreadsFromSetting(const QString &value)
{
    bool ok = false;
    const int threads = value.trimmed().toInt(&ok);
    if (!ok || threads < 1)
        return defaultAnalysisThreads();
    return std::min(threads, hardwareThreads());
}
