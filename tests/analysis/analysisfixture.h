#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Byte builders for image files with metadata, rendered text and the
// installed OCR models, shared by the analysis tests.

// One TIFF directory entry; value holds the raw bytes in the block's byte order.
struct TiffEntry {
    quint16 tag;
    quint16 type;
    quint32 count;
    QByteArray value;
};

// Builds TIFF blocks (as files or as the body of a JPEG EXIF segment) in
// either byte order, with values longer than 4 bytes placed after their
// directory.
class TiffBuilder
{
public:
    explicit TiffBuilder(bool littleEndian);

    QByteArray u16(quint16 v) const;
    QByteArray u32(quint32 v) const;

    TiffEntry shortValue(quint16 tag, quint16 v) const;
    TiffEntry longValue(quint16 tag, quint32 v) const;
    static TiffEntry text(quint16 tag, const QByteArray &t);
    // A value whose offset field points wherever the test says.
    TiffEntry at(quint16 tag, quint16 type, quint32 count, quint32 offset) const;

    QByteArray header(quint32 firstDirectory = 8) const;
    // Directory at `offset` (relative to the header), followed by its long
    // values; declaredCount overrides the entry count written.
    QByteArray directory(quint32 offset, const QList<TiffEntry> &entries, int declaredCount = -1) const;
    // Header, main directory and, when given, the EXIF sub-directory after it.
    QByteArray block(QList<TiffEntry> main, const QList<TiffEntry> &exif = {}) const;

private:
    bool m_le;
};

// A JPEG marker segment with its length.
QByteArray jpegSegment(quint8 marker, const QByteArray &data);

// A JPEG skeleton: start of image, the given segments, an EXIF segment
// holding `tiff`, a start of scan and the end of image.
QByteArray jpegWithExif(const QByteArray &beforeExif, const QByteArray &tiff);

// A real, decodable JPEG with an EXIF segment holding `tiff` right after its
// start-of-image marker.
QByteArray insertExif(const QByteArray &jpeg, const QByteArray &tiff);

// A PNG signature and header chunk.
QByteArray pngHeader(quint32 width, quint32 height);

// A decodable GIF of width x height in a checkerboard of two colours.
QByteArray checkerGif(int width, int height);

// Dark text on a light page, one line per (font family, text) pair, 40 pixels
// high, 90 pixels apart.
QImage renderTextLines(const QList<QPair<QString, QString>> &lines, const QSize &size);

// A Simplified Chinese font family, empty when none is installed.
QString cjkFontFamily();

// The OCR models that the build copies beside the test executables.
QString installedModelsDir();
QStringList ocrModelFiles();
bool ocrModelsInstalled();
QString missingModelsMessage();
