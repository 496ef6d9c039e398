/*
 * Tests how image metadata is read from raw bytes or a file, turned into JSON and back, and how an
 * orientation value is applied to a picture. Most inputs are built with TiffBuilder and the JPEG
 * and PNG helpers, so a row can break exactly one offset, count or length. Parsed results are
 * mostly compared through exifToJson(), where a field that was not found is simply absent. The
 * return value is checked apart from the JSON, because a rejected input can still leave a field
 * set.
 */
#include "analysis/imagemetadata.h"

#include "analysisfixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A camera block: maker facts and an early date in the main directory, the
// capture date and pixel size in the EXIF sub-directory.
QByteArray cameraBlock(bool littleEndian)
{
    // The two dates differ on purpose: cameraJson expects the one from the sub-directory. The
    // padded maker name checks trimming, and width and height use different integer types, both of
    // which must be accepted.
    const TiffBuilder t(littleEndian);
    return t.block({t.text(0x010F, "  Canon  "), t.text(0x0110, "EOS 5D"), t.shortValue(0x0112, 6),
                    t.text(0x0132, "2020:01:01 10:00:00")},
                   {t.text(0x9003, "2021:02:03 04:05:06"), t.longValue(0xA002, 4000),
                    t.shortValue(0xA003, 3000)});
}

// Members stand in alphabetical order, and the comparison is on the exact text.
const QString cameraJson = QStringLiteral(
    R"({"dateTime":"2021:02:03 04:05:06","height":3000,"make":"Canon","model":"EOS 5D","orientation":6,"width":4000})");

} // namespace

class TestImageMetadata : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void nonUtf8Make();
    void exifBeyondReadLimit();
    void jsonRoundTrip();
    void jsonFromBadText_data();
    void jsonFromBadText();
    void orientation_data();
    void orientation();
};

void TestImageMetadata::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("json");

    const TiffBuilder le(true);
    const TiffBuilder be(false);

    QTest::newRow("jpeg, little-endian EXIF") << jpegWithExif({}, cameraBlock(true)) << true << cameraJson;
    QTest::newRow("jpeg, big-endian EXIF") << jpegWithExif({}, cameraBlock(false)) << true << cameraJson;
    // The large segment has length 60002, or EA 62. Its high byte is above 0x7F, so reading the
    // length through signed chars would send the walk to the wrong place.
    QTest::newRow("jpeg, APP0 and APP2 before the EXIF segment")
        << jpegWithExif(jpegSegment(0xE0, "JFIF") + jpegSegment(0xE2, QByteArray(60000, 'x')), cameraBlock(true))
        << true << cameraJson;
    // Extra FF bytes may precede a marker, and the restart marker D0 has no length field. Taking
    // the next two bytes as its length would swallow the start of the EXIF segment.
    QTest::newRow("jpeg, fill bytes and restart markers before EXIF")
        << jpegWithExif(QByteArray("\xFF\xFF\xFF\xD0", 4), cameraBlock(false)) << true << cameraJson;
    // The search ends at the start of scan, because compressed picture data follows it, so the
    // valid EXIF segment behind it is not found.
    QTest::newRow("jpeg, start of scan before any EXIF")
        << QByteArray("\xFF\xD8", 2) + jpegSegment(0xDA, QByteArray(8, '\0')) + jpegSegment(0xE1, QByteArray("Exif\0\0", 6) + cameraBlock(true))
        << false << QStringLiteral("{}");
    // The length includes its own two bytes, so 1 is impossible and the walk has to stop.
    QTest::newRow("jpeg, segment length below 2")
        << QByteArray("\xFF\xD8\xFF\xE0\x00\x01", 6) + QByteArray(32, '\0') << false << QStringLiteral("{}");
    // One bad EXIF segment does not end the search; the good one after it is still used.
    QTest::newRow("jpeg, EXIF segment with an unknown byte order is skipped")
        << jpegWithExif(jpegSegment(0xE1, QByteArray("Exif\0\0XX", 8) + QByteArray(20, '\0')), cameraBlock(true))
        << true << cameraJson;
    // The segment declares 12 bytes from its length field on, but only 6 of them are left after
    // the cut.
    QTest::newRow("jpeg, walk runs off the buffer")
        << QByteArray("\xFF\xD8", 2) + jpegSegment(0xE0, QByteArray(10, 'a')).left(8) << false << QStringLiteral("{}");

    QTest::newRow("tiff, 0x9003 in the main directory is ignored")
        << le.block({le.text(0x0132, "2000:01:01 00:00:00"), le.text(0x9003, "1999:09:09 09:09:09")})
        << true << QStringLiteral(R"({"dateTime":"2000:01:01 00:00:00"})");
    // For the pixel size the main directory wins although the sub-directory is read as well.
    // Orientation, tested next, works the other way round.
    QTest::newRow("tiff, main pixel size wins over the sub-directory's")
        << be.block({be.longValue(0x0100, 640), be.shortValue(0x0101, 480)},
                    {be.longValue(0xA002, 999), be.longValue(0xA003, 888)})
        << true << QStringLiteral(R"({"height":480,"width":640})");
    // The sub-directory's 8 replaces the 3. The orientation stored as a long and the width stored
    // with type 5 are ignored without harming the other entries.
    QTest::newRow("tiff, later orientation replaces the earlier, wrong types ignored")
        << le.block({le.shortValue(0x0112, 3), le.longValue(0x0112, 5), le.at(0x0100, 5, 1, 0)},
                    {le.shortValue(0x0112, 8)})
        << true << QStringLiteral(R"({"orientation":8})");
    // A real entry follows the count of 0, so a result here would mean that the count was not
    // respected.
    QTest::newRow("tiff, directory with 0 entries")
        << le.header() + le.directory(8, {le.longValue(0x0100, 10)}, 0) << false << QStringLiteral("{}");
    {
        // All 513 entries are complete and lie inside the buffer, which leaves their number as the
        // only ground for refusing the directory.
        QList<TiffEntry> many;
        for (int k = 0; k < 513; ++k)
            many.append(be.longValue(0x0100, 10));
        QTest::newRow("tiff, directory with 513 entries") << be.block(many) << false << QStringLiteral("{}");
    }
    QTest::newRow("tiff, first directory offset 0")
        << le.header(0) + le.directory(8, {le.longValue(0x0100, 10)}) << false << QStringLiteral("{}");
    // 0xFFFFFFF0 + 20 wraps to 4 in 32 bits and would then look like an end inside the buffer. The
    // second entry has a fair offset but a huge count. Both are skipped one by one, so the last
    // entry still supplies the model.
    QTest::newRow("tiff, value offset outside the buffer is skipped")
        << le.block({le.at(0x010F, 2, 20, 0xFFFFFFF0u), le.at(0x0110, 2, 0x40000000u, 8), le.text(0x0110, "X100")})
        << true << QStringLiteral(R"({"model":"X100"})");
    // A bad pointer costs only the sub-directory; what the main directory gave is kept.
    QTest::newRow("tiff, sub-directory offset outside the buffer")
        << be.header() + be.directory(8, {be.longValue(0x0100, 64), be.longValue(0x8769, 0x7FFFFFF0u)})
        << true << QStringLiteral(R"({"width":64})");
    {
        // Three entries declared, two present: those two count, then all
        // parsing stops, so the sub-directory (placed before it) is not read.
        const QByteArray sub = le.directory(8, {le.text(0x9003, "2022:02:02 02:02:02")});
        // The sub-directory takes 2 + 12 + 4 bytes plus 20 for its date with the NUL, 38 in all,
        // so the main directory starts at 46.
        const quint32 mainAt = 8 + quint32(sub.size());
        // The cut keeps the 2-byte count and two 12-byte entries, so the buffer ends where the
        // third declared entry would begin.
        const QByteArray main =
            le.directory(mainAt, {le.longValue(0x0100, 32), le.longValue(0x8769, 8)}, 3).left(2 + 24);
        QTest::newRow("tiff, entries running past the buffer end all parsing")
            << le.header(mainAt) + sub + main << true << QStringLiteral(R"({"width":32})");
    }
    QTest::newRow("png header") << pngHeader(640, 480) << true << QStringLiteral(R"({"height":480,"width":640})");
    // A zero width makes the result a failure, yet the height that was read stays in the info.
    QTest::newRow("png with zero width") << pngHeader(0, 480) << false << QStringLiteral(R"({"height":480})");
    // 20 bytes end right after the width. Nothing is reported, not even that width.
    QTest::newRow("png cut before IHDR ends") << pngHeader(640, 480).left(20) << false << QStringLiteral("{}");
    QTest::newRow("unknown format") << QByteArray("GIF89a\x10\x00\x10\x00", 10) << false << QStringLiteral("{}");
    // The bytes begin like a little-endian TIFF header but stop before the directory offset is
    // complete.
    QTest::newRow("fewer than 8 bytes") << QByteArray("II\x2A\x00\x08", 5) << false << QStringLiteral("{}");
}

void TestImageMetadata::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, found);
    QFETCH(QString, json);

    ExifInfo info;
    QCOMPARE(parseImageMetadata(bytes, info), found);
    // Compared after a failed parse too, to show what was left in the info.
    QCOMPARE(exifToJson(info), json);
}

void TestImageMetadata::nonUtf8Make()
{
    const TiffBuilder le(true);
    // E9 followed by a space is not valid UTF-8, so the text is expected in the system's local
    // encoding. The expected value is computed the same way because it varies with the machine's
    // locale.
    const QByteArray latin1Make("Caf\xE9 Optik ");
    ExifInfo info;
    QVERIFY(parseImageMetadata(jpegWithExif({}, le.block({le.text(0x010F, latin1Make)})), info));
    QCOMPARE(info.make, QString::fromLocal8Bit(latin1Make).trimmed());

    ExifInfo utf8;
    // Valid UTF-8 is taken as such whatever the locale.
    QVERIFY(parseImageMetadata(le.block({le.text(0x010F, "Caf\xC3\xA9")}), utf8));
    QCOMPARE(utf8.make, QStringLiteral(u"Café"));
}

// Only the first 512 KiB of a file are read: an EXIF segment behind large
// APP2 segments is found while it starts inside that range.
void TestImageMetadata::exifBeyondReadLimit()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The file object is closed when the lambda returns, so the data is on disk before
    // readImageMetadata() opens it.
    const auto write = [&](const QString &name, int app2Segments) {
        QByteArray padding;
        for (int k = 0; k < app2Segments; ++k)
            padding += jpegSegment(0xE2, QByteArray(65000, 'p'));
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(jpegWithExif(padding, cameraBlock(true)));
        return file.fileName();
    };

    ExifInfo inside;
    // Each padding segment takes 65004 bytes. Seven put the EXIF segment at 455030, below the
    // limit of 524288; nine put it at 585038, past it.
    QVERIFY(readImageMetadata(write(QStringLiteral("inside.jpg"), 7), inside));
    QCOMPARE(exifToJson(inside), cameraJson);

    ExifInfo beyond;
    QVERIFY(!readImageMetadata(write(QStringLiteral("beyond.jpg"), 9), beyond));
    QCOMPARE(exifToJson(beyond), QStringLiteral("{}"));

    ExifInfo missing;
    QVERIFY(!readImageMetadata(dir.filePath(QStringLiteral("missing.jpg")), missing));
}

void TestImageMetadata::jsonRoundTrip()
{
    ExifInfo info;
    info.make = QStringLiteral(u"佳能");
    info.model = QStringLiteral("EOS \"R\"");
    info.dateTime = QStringLiteral("2021:02:03 04:05:06");
    info.orientation = 6;
    info.width = 6000;
    info.height = 4000;
    const QString json = exifToJson(info);
    QCOMPARE(json, QStringLiteral(u"{\"dateTime\":\"2021:02:03 04:05:06\",\"height\":4000,\"make\":\"佳能\","
                                  u"\"model\":\"EOS \\\"R\\\"\",\"orientation\":6,\"width\":6000}"));

    const ExifInfo back = exifFromJson(json);
    QCOMPARE(back.make, info.make);
    QCOMPARE(back.model, info.model);
    QCOMPARE(back.dateTime, info.dateTime);
    QCOMPARE(back.orientation, 6);
    QCOMPARE(back.width, 6000);
    QCOMPARE(back.height, 4000);

    // Zero counts as unset for these fields and is left out, as is the height, which keeps its
    // default.
    ExifInfo unset;
    unset.orientation = 0;
    unset.width = 0;
    QCOMPARE(exifToJson(unset), QStringLiteral("{}"));
}

void TestImageMetadata::jsonFromBadText_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("make");

    QTest::newRow("empty object") << QStringLiteral("{}") << -1 << QString();
    QTest::newRow("empty text") << QString() << -1 << QString();
    QTest::newRow("not JSON") << QStringLiteral("{width:") << -1 << QString();
    QTest::newRow("an array") << QStringLiteral("[1,2]") << -1 << QString();
    // A number in quotes is not converted, and a wrong member type leaves the default, -1 or empty
    // text.
    QTest::newRow("wrong member types") << QStringLiteral(R"({"width":"640","make":5})") << -1 << QString();
    // Only the bad member is dropped: 6.5 is not rounded, while the maker beside it is kept.
    QTest::newRow("fractional width") << QStringLiteral(R"({"width":6.5,"make":"A"})") << -1 << QStringLiteral("A");
}

void TestImageMetadata::jsonFromBadText()
{
    QFETCH(QString, json);
    QFETCH(int, width);
    QFETCH(QString, make);

    const ExifInfo info = exifFromJson(json);
    QCOMPARE(info.width, width);
    QCOMPARE(info.make, make);
    QCOMPARE(info.height, -1);
    QCOMPARE(info.orientation, -1);
    QVERIFY(info.model.isEmpty());
    QVERIFY(info.dateTime.isEmpty());
}

void TestImageMetadata::orientation_data()
{
    QTest::addColumn<int>("orientation");
    // Where the upright pixel (x, y) of a W x H stored image comes from.
    QTest::addColumn<bool>("swapsSides");
    // Selects the mapping in orientation(). It is separate from the EXIF value so that 0 and 9,
    // which are outside 1 to 8, can share the identity mapping of 1.
    QTest::addColumn<int>("rule");

    QTest::newRow("0: unchanged") << 0 << false << 1;
    QTest::newRow("1: unchanged") << 1 << false << 1;
    QTest::newRow("2: mirrored left-right") << 2 << false << 2;
    QTest::newRow("3: upside down") << 3 << false << 3;
    QTest::newRow("4: mirrored top-bottom") << 4 << false << 4;
    QTest::newRow("5: transposed") << 5 << true << 5;
    QTest::newRow("6: turned clockwise") << 6 << true << 6;
    QTest::newRow("7: transversed") << 7 << true << 7;
    QTest::newRow("8: turned anticlockwise") << 8 << true << 8;
    QTest::newRow("9: unchanged") << 9 << false << 1;
}

void TestImageMetadata::orientation()
{
    QFETCH(int, orientation);
    QFETCH(bool, swapsSides);
    QFETCH(int, rule);

    // Unequal sides make a missing swap visible, and the colours below differ for all six pixels,
    // so a misplaced one cannot pass.
    const int w = 3;
    const int h = 2;
    QImage stored(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            stored.setPixel(x, y, qRgb(40 * x, 40 * y, 7));

    const QImage upright = applyExifOrientation(stored, orientation);
    // Has to come before the pixel loops: a wrong size ends the test here, which keeps the source
    // coordinates computed below inside the stored image.
    QCOMPARE(upright.size(), swapsSides ? QSize(h, w) : QSize(w, h));
    for (int y = 0; y < upright.height(); ++y) {
        for (int x = 0; x < upright.width(); ++x) {
            QPoint from;
            switch (rule) {
            case 1: from = {x, y}; break;
            case 2: from = {w - 1 - x, y}; break;
            case 3: from = {w - 1 - x, h - 1 - y}; break;
            case 4: from = {x, h - 1 - y}; break;
            case 5: from = {y, x}; break;
            // The upright corner (0, 0) comes from (0, 1), the stored bottom-left pixel, as a
            // clockwise turn demands. For 8 it comes from (2, 0), the stored top-right one.
            case 6: from = {y, h - 1 - x}; break;
            case 7: from = {w - 1 - y, h - 1 - x}; break;
            case 8: from = {w - 1 - y, x}; break;
            }
            QCOMPARE(upright.pixel(x, y), stored.pixel(from));
        }
    }
}

QTEST_MAIN(TestImageMetadata)
#include "tst_imagemetadata.moc"
