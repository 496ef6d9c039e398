/*
 * Looks the extension up in a hash set built on the first call; matching is exact, so "JPG" or
 * ".jpg" gives false.
 */
#include "views/imageextensions.h"

#include <QSet>

bool isImageExtension(const QString &extension)
{
    static const QSet<QString> extensions = {
        QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("bmp"),
        QStringLiteral("gif"), QStringLiteral("webp"), QStringLiteral("tif"), QStringLiteral("tiff"),
        QStringLiteral("ico"), QStringLiteral("svg"), QStringLiteral("heic"), QStringLiteral("avif"),
    };
    return extensions.contains(extension);
}
