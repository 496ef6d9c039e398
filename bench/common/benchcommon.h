#pragma once

#include <QString>

#include <functional>

// The report lines that bench/run.sh collects: "BENCH <name> <value> <unit>"
// and "RATIO <name> <value>", on standard output, one per figure.
void benchReport(const QString &name, double value, const QString &unit);
void ratioReport(const QString &name, double value);

// Milliseconds since an arbitrary start, monotonic, with sub-millisecond
// resolution.
double nowMs();

// Median wall time in milliseconds of `run`, repeated until `rounds` runs or
// about `budgetMs` of total time have passed (at least one run).
double medianMs(const std::function<void()> &run, int rounds = 7, double budgetMs = 3000);

// Peak resident memory of this process so far, in MiB.
double peakRssMiB();

// A line for the human reader on standard error (keeps standard output to the
// report lines).
void benchSay(const QString &text);
