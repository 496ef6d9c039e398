/*
 * Counts how far a read text is from its reference with one edit distance that serves both
 * characters and words. The texts are first normalised, by removing whitespace or by splitting
 * into words, and the count is returned with the normalised reference's length.
 */
#include "textmetrics.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

// Levenshtein distance in a single row: after step i, row[j] is the cost of turning the first i
// items of a into the first j of b.
template<typename Sequence>
int editDistance(const Sequence &a, const Sequence &b)
{
    std::vector<int> row(size_t(b.size()) + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[size_t(j)] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int up = row[size_t(j)];
            // The cheapest of dropping an item of a, adding one of b, or matching or replacing;
            // diagonal is the previous row's left neighbour, already overwritten in row.
            row[size_t(j)] = std::min({up + 1, row[size_t(j) - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = up;
        }
    }
    return row[size_t(b.size())];
}

QString withoutSpace(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (!c.isSpace())
            out.append(c);
    }
    return out;
}

bool isCjk(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF);
}

QStringList words(const QString &text)
{
    QString joined;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isSpace()) {
            qsizetype next = i;
            while (next < text.size() && text.at(next).isSpace())
                ++next;
            if (!joined.isEmpty() && next < text.size() && isCjk(joined.back()) && isCjk(text.at(next))) {
                // The loop's own increment then lands on the next character, so the whole run of
                // whitespace is dropped.
                i = next - 1;
                continue;
            }
        }
        joined.append(text.at(i));
    }
    return joined.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

ErrorCount characterErrors(const QString &reference, const QString &read)
{
    const QString a = withoutSpace(reference);
    return {editDistance(a, withoutSpace(read)), int(a.size())};
}

ErrorCount wordErrors(const QString &reference, const QString &read)
{
    const QStringList a = words(reference);
    return {editDistance(a, words(read)), int(a.size())};
}
