/*
 * Finds camera data and pixel dimensions in the first bytes of an image file without decoding it,
 * and converts them to and from JSON. The leading bytes choose the parser: JPEG segments are
 * walked until an EXIF block turns up, whose TIFF structure then takes the same path as a TIFF
 * file, while a PNG gives only its dimensions. The main TIFF directory is read before the EXIF
 * directory it points to, and both write into the same ExifInfo, so this order decides which value
 * stays.
 */
#include "analysis/imagemetadata.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTransform>

#include <cstring>
#include <iterator>
#include <optional>

namespace {

// EXIF blocks further into a file than this are not looked for.
constexpr qint64 kMaxMetadataBytes = 524288;
constexpr quint16 kMaxDirectoryEntries = 512;

// A TIFF structure inside the loaded bytes. Every read is bounds-checked; a
// 16- or 32-bit read that does not fit reads as 0.
class TiffView final
{
public:
    TiffView(const uchar *data, qint64 size, bool littleEndian)
        : m_data(data), m_size(size), m_littleEndian(littleEndian)
    {
    }

    bool contains(qint64 offset, qint64 length) const
    {
        // Compares with the space left instead of adding offset and length, so the sum cannot
        // overflow. With 12 bytes loaded, offset 10 and length 4 fail because only 2 remain.
        return offset >= 0 && length >= 0 && offset <= m_size && length <= m_size - offset;
    }

    quint16 u16(qint64 offset) const
    {
        if (!contains(offset, 2))
            return 0;
        const uchar *p = m_data + offset;
        return m_littleEndian ? quint16(p[0] | p[1] << 8) : quint16(p[0] << 8 | p[1]);
    }

    quint32 u32(qint64 offset) const
    {
        if (!contains(offset, 4))
            return 0;
        const uchar *p = m_data + offset;
        if (m_littleEndian)
            return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
        return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
    }

    // Does no check of its own: call contains for the whole range first, as parseDirectory does.
    const char *at(qint64 offset) const { return reinterpret_cast<const char *>(m_data + offset); }

private:
    // Not owned; the bytes must outlive the view.
    const uchar *m_data;
    qint64 m_size;
    bool m_littleEndian;
};

int typeSize(quint16 type)
{
    // Indexed by the TIFF type number, in bytes per value. Type 0 and types above 12 give 0, which
    // makes parseDirectory skip the entry.
    static constexpr int sizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
    return type < std::size(sizes) ? sizes[type] : 0;
}

// Bytes up to the first zero as UTF-8; cameras that write their own code page
// fall back to the local 8-bit encoding.
QString decodeText(const char *data, qint64 length)
{
    if (const void *zero = std::memchr(data, 0, size_t(length)))
        length = static_cast<const char *>(zero) - data;
    QString text = QString::fromUtf8(data, length);
    // fromUtf8 puts the replacement character where bytes are not valid UTF-8, which is the sign
    // to decode again.
    if (text.contains(QChar::ReplacementCharacter))
        text = QString::fromLocal8Bit(data, length);
    return text.trimmed();
}

enum class Directory { Main, Exif };

// Returns false when an entry runs past the loaded bytes, which ends all
// parsing. exifOffset receives the EXIF sub-directory's offset (main only).
bool parseDirectory(const TiffView &tiff, quint32 offset, Directory which, ExifInfo &info,
                    quint32 &exifOffset)
{
    const quint16 count = tiff.u16(offset);
    // An offset outside the loaded bytes also ends here, since u16 then reads 0. Such a directory
    // is passed over without ending the parsing.
    if (count == 0 || count > kMaxDirectoryEntries)
        return true;
    for (quint16 k = 0; k < count; ++k) {
        // Entries of 12 bytes follow the 2-byte count: in a directory at offset 8, entry 1 starts
        // at 8 + 2 + 12 = 22. The 64-bit arithmetic keeps large offsets from wrapping.
        const qint64 entry = qint64(offset) + 2 + 12 * qint64(k);
        if (!tiff.contains(entry, 12))
            return false;
        const quint16 tag = tiff.u16(entry);
        const quint16 type = tiff.u16(entry + 2);
        const qint64 size = qint64(tiff.u32(entry + 4)) * typeSize(type);
        if (size == 0)
            continue;
        // Up to 4 bytes of value sit in the entry itself, from its byte 8; for longer values that
        // field holds their offset. A 20-byte date text is therefore read from elsewhere.
        const qint64 value = size <= 4 ? entry + 8 : qint64(tiff.u32(entry + 8));
        // A value outside the loaded bytes costs only its own entry, unlike an entry that is
        // itself cut off.
        if (!tiff.contains(value, size))
            continue;

        // Only 16-bit (type 3) and 32-bit (type 4) integers count as numbers; other types leave
        // the field as it was.
        const auto number = [&]() -> std::optional<qint32> {
            if (type == 3)
                return qint32(tiff.u16(value));
            if (type == 4)
                return qint32(tiff.u32(value));
            return std::nullopt;
        };
        const auto text = [&]() -> std::optional<QString> {
            if (type != 2)
                return std::nullopt;
            return decodeText(tiff.at(value), size);
        };

        switch (tag) {
        case 0x0100:
        case 0xA002:
            // The first dimension found stays. The main directory is parsed first, so its width
            // wins over one in the EXIF directory.
            if (info.width == -1)
                if (const auto n = number())
                    info.width = *n;
            break;
        case 0x0101:
        case 0xA003:
            if (info.height == -1)
                if (const auto n = number())
                    info.height = *n;
            break;
        case 0x010F:
            if (const auto t = text())
                info.make = *t;
            break;
        case 0x0110:
            if (const auto t = text())
                info.model = *t;
            break;
        case 0x0132:
            if (const auto t = text())
                info.dateTime = *t;
            break;
        // Parsed after the main directory, so the capture date replaces the date that tag 0x0132
        // gave there.
        case 0x9003:
            // The capture date only counts where EXIF defines it.
            if (which == Directory::Exif)
                if (const auto t = text())
                    info.dateTime = *t;
            break;
        case 0x0112:
            if (type == 3)
                info.orientation = tiff.u16(value);
            break;
        case 0x8769:
            // The pointer is followed from the main directory only, so directories that point at
            // each other cannot cause a loop.
            if (which == Directory::Main)
                exifOffset = tiff.u32(entry + 8);
            break;
        default:
            break;
        }
    }
    return true;
}

bool foundAnything(const ExifInfo &info)
{
    return !info.make.isEmpty() || !info.model.isEmpty() || !info.dateTime.isEmpty()
        || info.orientation >= 0 || info.width >= 0 || info.height >= 0;
}

// Offsets in a TIFF structure count from its header, so `header` must point at the byte order
// mark. If the main directory is cut off, the EXIF directory is not read, but fields already
// filled still count as found.
bool parseTiff(const uchar *header, qint64 size, bool littleEndian, ExifInfo &info)
{
    const TiffView tiff(header, size, littleEndian);
    const quint32 first = tiff.u32(4);
    quint32 exifOffset = 0;
    if (first != 0 && parseDirectory(tiff, first, Directory::Main, info, exifOffset)
        && exifOffset != 0) {
        quint32 ignored = 0;
        parseDirectory(tiff, exifOffset, Directory::Exif, info, ignored);
    }
    return foundAnything(info);
}

quint32 bigEndian32(const uchar *p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

bool parsePng(const uchar *d, qint64 n, ExifInfo &info)
{
    static constexpr uchar signature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // The 8-byte signature is followed by a 4-byte chunk length, "IHDR" at 12, the width at 16 and
    // the height at 20, which makes 24 bytes the least that can be read.
    if (n < 24 || std::memcmp(d, signature, 8) != 0 || std::memcmp(d + 12, "IHDR", 4) != 0)
        return false;
    info.width = qint32(bigEndian32(d + 16));
    info.height = qint32(bigEndian32(d + 20));
    return info.width > 0 && info.height > 0;
}

bool parseJpeg(const uchar *d, qint64 n, ExifInfo &info)
{
    qint64 i = 2;
    // Four bytes are needed for each step: the marker and the segment length after it.
    while (i + 4 <= n) {
        if (d[i] != 0xFF) {
            ++i;
            continue;
        }
        const uchar marker = d[i + 1];
        // These markers stand alone without a length field, so only their 2 bytes are skipped.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            i += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA)
            return false; // image data or its end: no EXIF block comes first
        // Extra 0xFF bytes may pad the space before a marker; moving on by one lets the last of
        // them start it.
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        // The length includes its own 2 bytes but not the marker, hence the step of length + 2
        // below. A value under 2 cannot be valid and ends the search.
        const qint64 length = qint64(d[i + 2]) << 8 | d[i + 3];
        if (length < 2)
            return false;
        // The TIFF header starts at i + 10, after marker (2), length (2) and the 6-byte EXIF
        // identifier; i + 18 makes sure its 8 bytes are loaded. Other 0xE1 segments are stepped
        // over.
        if (marker == 0xE1 && i + 10 <= n && std::memcmp(d + i + 4, "Exif\0", 5) == 0
            && length > 16 && i + 18 <= n) {
            const uchar *header = d + i + 10;
            if (header[0] == header[1] && (header[0] == 'I' || header[0] == 'M'))
                return parseTiff(header, n - (i + 10), header[0] == 'I', info);
        }
        i += length + 2;
    }
    return false;
}

} // namespace

bool parseImageMetadata(const QByteArray &bytes, ExifInfo &info)
{
    const auto *d = reinterpret_cast<const uchar *>(bytes.constData());
    const qint64 n = bytes.size();
    // Covers the signature tests below and the 8-byte TIFF header.
    if (n < 8)
        return false;
    if (d[0] == 0xFF && d[1] == 0xD8)
        return parseJpeg(d, n, info);
    if (d[0] == 0x89 && d[1] == 'P')
        return parsePng(d, n, info);
    if (d[0] == 'I' && d[1] == 'I' && d[2] == 0x2A && d[3] == 0x00)
        return parseTiff(d, n, true, info);
    if (d[0] == 'M' && d[1] == 'M' && d[2] == 0x00 && d[3] == 0x2A)
        return parseTiff(d, n, false, info);
    return false;
}

bool readImageMetadata(const QString &path, ExifInfo &info)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A failed read gives an empty array, which parseImageMetadata turns down as too short.
    const QByteArray head = file.read(kMaxMetadataBytes);
    file.close();
    return parseImageMetadata(head, info);
}

QString exifToJson(const ExifInfo &info)
{
    QJsonObject object;
    if (!info.make.isEmpty())
        object.insert(QStringLiteral("make"), info.make);
    if (!info.model.isEmpty())
        object.insert(QStringLiteral("model"), info.model);
    if (!info.dateTime.isEmpty())
        object.insert(QStringLiteral("dateTime"), info.dateTime);
    // Leaves out 0 as well as the -1 of an absent number.
    if (info.orientation > 0)
        object.insert(QStringLiteral("orientation"), info.orientation);
    if (info.width > 0)
        object.insert(QStringLiteral("width"), info.width);
    if (info.height > 0)
        object.insert(QStringLiteral("height"), info.height);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

ExifInfo exifFromJson(const QString &json)
{
    ExifInfo info;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    if (!document.isObject())
        return info;
    const QJsonObject object = document.object();
    const auto text = [&](const char *key) {
        const QJsonValue v = object.value(QLatin1String(key));
        return v.isString() ? v.toString() : QString();
    };
    const auto number = [&](const char *key) {
        const QJsonValue v = object.value(QLatin1String(key));
        // toInt falls back to -1 for a number that is not whole, such as 1.5.
        return v.isDouble() ? v.toInt(-1) : -1;
    };
    info.make = text("make");
    info.model = text("model");
    info.dateTime = text("dateTime");
    info.orientation = number("orientation");
    info.width = number("width");
    info.height = number("height");
    return info;
}

// Callers must not pass an image the reader has already turned; decodeForAnalysis checks the
// reader's transformation first.
QImage applyExifOrientation(const QImage &image, int orientation)
{
    // Positive degrees turn clockwise, as the y axis of an image points down.
    const auto rotated = [](const QImage &source, qreal degrees) {
        return source.transformed(QTransform().rotate(degrees), Qt::FastTransformation);
    };
    switch (orientation) {
    case 2:
        return image.mirrored(true, false);
    case 3:
        return rotated(image, 180);
    case 4:
        return image.mirrored(false, true);
    case 5:
        // Flipping top to bottom and then turning by 90 degrees moves pixel (x, y) to (y, x).
        // Orientations 5 to 8 all swap width and height.
        return rotated(image.mirrored(false, true), 90);
    case 6:
        return rotated(image, 90);
    case 7:
        return rotated(image, 90).mirrored(false, true);
    case 8:
        return rotated(image, 270);
    default:
        return image;
    }
}
