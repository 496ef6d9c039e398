#include "analysis/sharedwork.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

void shareWork(int workers, qsizetype count, const std::function<void(qsizetype)> &work)
{
    std::atomic<qsizetype> next{0};
    const auto loop = [&] {
        for (qsizetype i = next++; i < count; i = next++)
            work(i);
    };
    // Threads are started per call: a call reads a whole image's lines, tens
    // of milliseconds, against tens of microseconds to start a thread.
    std::vector<std::thread> helpers;
    const qsizetype extra = std::min<qsizetype>(std::max(1, workers), count) - 1;
    for (qsizetype k = 0; k < extra; ++k)
        helpers.emplace_back(loop);
    loop();
    for (std::thread &helper : helpers)
        helper.join();
}
