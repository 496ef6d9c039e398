#pragma once

#include <QString>

// The "analysis_threads" row of the catalogue's meta table: the threads of a
// content analysis (each session's intra-op threads; OCR recognition reads
// that many lines at once instead). Nothing in the
// program writes it; the analysis reads it at the start of every run.
inline constexpr char kAnalysisThreadsKey[] = "analysis_threads";

// The thread count when nothing else is set: half the hardware threads when
// there are more than 3, at most 4, else 1. Analysis runs in the background
// of a desktop program, and these small networks gain little beyond 4.
int defaultAnalysisThreads();

// The thread count a stored setting asks for: a whole number from 1 up,
// capped at the hardware threads; anything else (empty, not a number, 0 or
// less) gives the default.
int analysisThreadsFromSetting(const QString &value);
