#pragma once

#include <QString>

// Error counts of a text read against its reference, for the OCR benchmark.

// Character edits (Levenshtein) with all whitespace left out of both texts,
// and the reference's length counted the same way.
struct ErrorCount {
    int errors = 0;
    int reference = 0;
};
ErrorCount characterErrors(const QString &reference, const QString &read);

// Word edits over the texts split at whitespace (line breaks included).
// Whitespace between two CJK characters is dropped first, so that a reader
// that spaces out Chinese characters is judged on the words it reads, not on
// its spacing; a missing space between a Chinese and a Latin word still
// costs two words, as it costs a search.
ErrorCount wordErrors(const QString &reference, const QString &read);
