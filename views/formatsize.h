#pragma once

#include <QString>

// Byte count as the file lists, status bar, detail pane and the other pages
// show it: "512 B", "1.5 KB", … up to "PB". The duplicates page keeps a
// shorter format of its own.
QString formatSize(qint64 bytes);
