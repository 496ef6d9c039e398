#pragma once

#include <QIcon>
#include <QString>

// A 12 × 12 dot in the tag's colour, for tag lists and trees. An empty or
// unreadable colour text gives a neutral grey.
QIcon tagColorIcon(const QString &color);
