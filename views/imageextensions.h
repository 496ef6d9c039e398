#pragma once

#include <QString>

// The image types the file lists thumbnail and the detail pane previews, by
// stored (lower-case, dot-less) extension. Content analysis and the
// dashboard count images by narrower sets of their own.
bool isImageExtension(const QString &extension);
