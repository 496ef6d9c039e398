/*
 * Builds test images byte by byte and finds the fonts and models that OCR tests depend on. The
 * TIFF side works upwards: byte-order-aware integers become entries, entries become directories,
 * and block() joins a header with one or two directories, with offsets counted from the first
 * header byte. The JPEG helpers wrap such a block in a marker segment, while the PNG and GIF
 * helpers borrow the integer writers in the byte order their format needs. The TIFF builders do
 * not check their input, which lets tests write contradictory counts and offsets.
 */
#include "analysisfixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QPainter>

TiffBuilder::TiffBuilder(bool littleEndian) : m_le(littleEndian) {}

QByteArray TiffBuilder::u16(quint16 v) const
{
    QByteArray b(2, '\0');
    // 0x0112 becomes 12 01 in little-endian and 01 12 in big-endian order.
    b[m_le ? 0 : 1] = char(v & 0xFF);
    b[m_le ? 1 : 0] = char(v >> 8);
    return b;
}

QByteArray TiffBuilder::u32(quint32 v) const
{
    QByteArray b(4, '\0');
    for (int k = 0; k < 4; ++k)
        b[m_le ? k : 3 - k] = char((v >> (8 * k)) & 0xFF);
    return b;
}

TiffEntry TiffBuilder::shortValue(quint16 tag, quint16 v) const
{
    // A short sits at the start of the 4-byte value field in both byte orders, so the padding
    // follows it: 6 is 06 00 00 00 or 00 06 00 00.
    return {tag, 3, 1, u16(v) + QByteArray(2, '\0')};
}

TiffEntry TiffBuilder::longValue(quint16 tag, quint32 v) const
{
    return {tag, 4, 1, u32(v)};
}

TiffEntry TiffBuilder::text(quint16 tag, const QByteArray &t)
{
    // The terminating NUL belongs to the value and is counted, so "X100" has count 5 and no longer
    // fits inside the entry.
    const QByteArray z = t + '\0';
    return {tag, 2, quint32(z.size()), z};
}

TiffEntry TiffBuilder::at(quint16 tag, quint16 type, quint32 count, quint32 offset) const
{
    return {tag, type, count, u32(offset)};
}

QByteArray TiffBuilder::header(quint32 firstDirectory) const
{
    return (m_le ? QByteArray("II") : QByteArray("MM")) + u16(0x2A) + u32(firstDirectory);
}

QByteArray TiffBuilder::directory(quint32 offset, const QList<TiffEntry> &entries, int declaredCount) const
{
    QByteArray dir = u16(quint16(declaredCount < 0 ? entries.size() : declaredCount));
    QByteArray data;
    // Long values start after the 2-byte count, the 12-byte entries and the 4-byte next-directory
    // field: one entry at offset 8 gives 8 + 2 + 12 + 4 = 26. This uses the real number of
    // entries, so a false declaredCount does not move the data.
    const quint32 dataStart = offset + 2 + 12 * quint32(entries.size()) + 4;
    for (const TiffEntry &e : entries) {
        dir += u16(e.tag) + u16(e.type) + u32(e.count);
        if (e.value.size() > 4) {
            dir += u32(dataStart + quint32(data.size()));
            data += e.value;
        } else {
            dir += e.value.leftJustified(4, '\0');
        }
    }
    return dir + u32(0) + data;
}

QByteArray TiffBuilder::block(QList<TiffEntry> main, const QList<TiffEntry> &exif) const
{
    if (exif.isEmpty())
        return header() + directory(8, main);
    // The pointer entry goes in with 0 first, because its final value depends on the directory's
    // size. An inline long takes the same room whatever it holds, so the size measured here stays
    // right once the pointer is filled in.
    main.append(longValue(0x8769, 0));
    const quint32 exifAt = 8 + quint32(directory(8, main).size());
    main.last().value = u32(exifAt);
    return header() + directory(8, main) + directory(exifAt, exif);
}

QByteArray jpegSegment(quint8 marker, const QByteArray &data)
{
    // The length field counts its own two bytes but not the marker: 10 data bytes give 00 0C. Data
    // must stay within 65533 bytes to fit the 16-bit field.
    const int length = int(data.size()) + 2;
    return QByteArray("\xFF") + char(marker) + char(length >> 8) + char(length & 0xFF) + data;
}

QByteArray jpegWithExif(const QByteArray &beforeExif, const QByteArray &tiff)
{
    // The explicit sizes keep the NUL bytes of the literal, which a plain conversion from a C
    // string would cut off.
    return QByteArray("\xFF\xD8", 2) + beforeExif + jpegSegment(0xE1, QByteArray("Exif\0\0", 6) + tiff)
        + jpegSegment(0xDA, QByteArray(10, '\x11')) + QByteArray("\xFF\xD9", 2);
}

QByteArray insertExif(const QByteArray &jpeg, const QByteArray &tiff)
{
    return jpeg.left(2) + jpegSegment(0xE1, QByteArray("Exif\0\0", 6) + tiff) + jpeg.mid(2);
}

QByteArray pngHeader(quint32 width, quint32 height)
{
    const TiffBuilder be(false);
    // The 13 data bytes are width, height and these five, and no checksum follows them, so the
    // result suits a reader of header fields, not a decoder.
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + be.u32(13) + "IHDR" + be.u32(width) + be.u32(height)
        + QByteArray("\x08\x06\0\0\0", 5);
}

// LZW with 2-bit pixels that never grows past 3-bit codes: a clear code
// before every pair of pixels keeps the code table from filling.
QByteArray checkerGif(int width, int height)
{
    const TiffBuilder le(true);
    QByteArray gif("GIF89a");
    gif += le.u16(quint16(width)) + le.u16(quint16(height));
    gif += QByteArray("\x91\x00\x00", 3);                               // 4-colour table
    gif += QByteArray("\xFF\xFF\xFF\x10\x10\x10\xC0\x20\x20\x20\x20\xC0", 12);
    gif += QByteArray("\x2C", 1) + le.u16(0) + le.u16(0) + le.u16(quint16(width)) + le.u16(quint16(height));
    gif += QByteArray("\x00\x02", 2);                                   // no local table; code size 2

    QList<int> codes;
    const int pixels = width * height;
    for (int i = 0; i < pixels; ++i) {
        if (i % 2 == 0)
            codes.append(4);
        codes.append(((i % width) + (i / width)) % 2);
    }
    codes.append(5);
    QByteArray packed;
    quint32 bits = 0;
    int count = 0;
    for (const int code : codes) {
        // Codes are packed from the lowest bit up. The codes 4, 0, 1 make 4 + 0 * 8 + 1 * 64 =
        // 0x44 with one bit left over for the next byte.
        bits |= quint32(code) << count;
        count += 3;
        while (count >= 8) {
            packed += char(bits & 0xFF);
            bits >>= 8;
            count -= 8;
        }
    }
    if (count > 0)
        packed += char(bits & 0xFF);
    // GIF image data comes in sub-blocks of at most 255 bytes, each led by its size. The zero
    // appended after the loop ends the chain, and 0x3B ends the file.
    for (qsizetype at = 0; at < packed.size(); at += 255) {
        const QByteArray block = packed.mid(at, 255);
        gif += char(block.size()) + block;
    }
    return gif + QByteArray("\x00\x3B", 2);
}

QImage renderTextLines(const QList<QPair<QString, QString>> &lines, const QSize &size)
{
    QImage page(size, QImage::Format_RGB32);
    page.fill(qRgb(250, 250, 245));
    QPainter painter(&page);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(qRgb(20, 20, 30));
    int baseline = 80;
    for (const auto &[family, text] : lines) {
        QFont font(family);
        font.setPixelSize(40);
        painter.setFont(font);
        painter.drawText(60, baseline, text);
        baseline += 90;
    }
    // Painting must finish before the image is handed back, so that no painter is still active on
    // it.
    painter.end();
    return page;
}

QString cjkFontFamily()
{
    const QStringList families = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    // The match is on the name, so a Chinese family without "CJK" in it is passed over.
    for (const QString &family : families)
        if (family.contains(QStringLiteral("CJK")))
            return family;
    return {};
}

QString installedModelsDir()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/models");
}

QStringList ocrModelFiles()
{
    return {QStringLiteral("PP-OCRv4_det.onnx"), QStringLiteral("PP-OCRv4_rec.onnx"),
            QStringLiteral("ppocr_keys_v1.txt")};
}

bool ocrModelsInstalled()
{
    // Checks that the files exist, not that they load.
    for (const QString &name : ocrModelFiles())
        if (!QFile::exists(installedModelsDir() + QLatin1Char('/') + name))
            return false;
    return true;
}

QString missingModelsMessage()
{
    return QStringLiteral("PP-OCRv4 models not found in %1: run scripts/install-deps.sh and build again")
        .arg(installedModelsDir());
}
