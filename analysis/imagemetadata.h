#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The camera facts the catalogue keeps for one image. Texts are empty and
// numbers -1 while absent.
struct ExifInfo {
    QString make;
    QString model;
    QString dateTime;
    qint32 orientation = -1;
    qint32 width = -1;
    qint32 height = -1;
};

// Reads at most the first 512 KiB of the file and fills the fields found in its
// JPEG EXIF block, TIFF directories or PNG header, leaving the others as they
// were. True when anything was found. Never reads outside what was loaded.
bool readImageMetadata(const QString &path, ExifInfo &info);

// The byte-level part of readImageMetadata, on bytes already in memory.
bool parseImageMetadata(const QByteArray &bytes, ExifInfo &info);

// The stored exif_json text: a compact, key-sorted JSON object holding only
// the members that have a value; {} when nothing is known.
QString exifToJson(const ExifInfo &info);

// Parses stored exif_json back; anything missing, mistyped or unparsable
// comes back absent.
ExifInfo exifFromJson(const QString &json);

// Turns a decoded image upright for EXIF orientation 2 to 8; any other value
// returns the image unchanged.
QImage applyExifOrientation(const QImage &image, int orientation);
