#pragma once

#include <QtGlobal>

#include <functional>

// Calls work(i) for every i in [0, count) on up to `workers` threads, the
// calling thread among them, each taking the next index as it finishes one;
// returns when all are done. `work` must not throw and must be safe to call
// concurrently for different indexes.
void shareWork(int workers, qsizetype count, const std::function<void(qsizetype)> &work);
