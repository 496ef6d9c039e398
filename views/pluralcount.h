#pragma once

#include <QtGlobal>

#include <algorithm>
#include <limits>

// The count handed to tr() for a text with plural forms ("%n", "%Ln") is an
// int; counts of files are 64-bit. Beyond the int range every language takes
// its plural form anyway.
inline int pluralCount(qint64 count)
{
    return int(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
}
