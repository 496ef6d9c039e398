/*
 * Prints benchmark figures as tagged lines on standard output and free text on standard error, and
 * takes the timings and memory readings behind such figures.
 */
#include "bench/common/benchcommon.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <sys/resource.h>

void benchReport(const QString &name, double value, const QString &unit)
{
    std::printf("BENCH %s %.3f %s\n", qPrintable(name), value, qPrintable(unit));
    std::fflush(stdout);
}

void ratioReport(const QString &name, double value)
{
    std::printf("RATIO %s %.3f\n", qPrintable(name), value);
    std::fflush(stdout);
}

double nowMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double medianMs(const std::function<void()> &run, int rounds, double budgetMs)
{
    std::vector<double> times;
    const double start = nowMs();
    // The body runs before the limits are tested, so even a zero budget leaves one time to sort.
    do {
        const double t0 = nowMs();
        run();
        times.push_back(nowMs() - t0);
    } while (int(times.size()) < rounds && nowMs() - start < budgetMs);
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    // An even count averages the middle pair: sorted times 2, 3, 5, 9 give (3 + 5) / 2 = 4.
    return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

double peakRssMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0; // kilobytes on Linux
}

void benchSay(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}
