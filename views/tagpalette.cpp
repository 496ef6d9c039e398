/*
 * Picks a new tag's colour from a fixed table.
 */
#include "views/tagpalette.h"

#include <array>

QString newTagColor(qsizetype existingTagCount)
{
    static constexpr std::array<const char *, 8> kColors = {
        "#3B82C4", "#3FA66A", "#D6923B", "#A85FC8", "#C46A5B", "#4CA6A6", "#8A7BC8", "#B8B42D"};
    // Negative counts act as 0. Counts wrap at eight: 8 gives the first colour again, 9 the
    // second.
    const qsizetype n = existingTagCount < 0 ? 0 : existingTagCount;
    return QLatin1String(kColors[size_t(n % qsizetype(kColors.size()))]);
}
