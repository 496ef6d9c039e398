/*
 * Checks the steps around the text detection and recognition networks without running either:
 * sizing and filling the detector's input, turning its probability map into boxes, mapping,
 * ordering and cropping those boxes, and decoding the recogniser's scores. The helpers build small
 * synthetic maps and score rows whose right answer can be worked out by hand, and convert between
 * plain rectangles and text boxes so that the tables stay readable. The _data slots hold the cases
 * as rows, and their partner slots feed each row to an ocr function. The tests share only
 * constants, so none depends on another having run.
 */
#include "analysis/ocrpipeline.h"

#include <QTest>

#include <cmath>
#include <vector>

namespace {

// A probability map built from filled rectangles; later rectangles overwrite.
struct Map {
    int width;
    int height;
    std::vector<float> values;

    // Both sides are widened to size_t before multiplying, so the product is not computed in int.
    // Everything starts at 0, which is no text.
    Map(int w, int h) : width(w), height(h), values(size_t(w) * size_t(h), 0.0f) {}

    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=. The
    // rectangle must lie within the map, as nothing is clipped here. Returning the map lets calls
    // be chained on a temporary, which lives until the end of the statement, long enough for its
    // values to be copied into a test row.
    Map &fill(const QRect &r, float p)
    {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                values[size_t(y) * size_t(width) + size_t(x)] = p;
        return *this;
    }
};

// Scores for a class sequence: the given class scores `value`, every other
// class scores `value` / 4 (or exactly `value` for a tie row); `space`, when
// set, is the score of the space class (the last one) instead.
struct Step {
    int cls;
    float value;
    bool tie = false;
    // Negative means not set. A blank step of 0.99 then gives the space class 0.99 / 4 = 0.2475,
    // far above the 0.0006 that marks a word gap, so a row with two blanks in succession has to
    // set this to say whether a gap is meant.
    float space = -1;
};

// The rows follow each other without padding, so entry step * classes + c is the score of class c.
// The step's own class is tested first, so a step of the space class keeps `value` whatever
// `space` holds.
std::vector<float> scoreRows(const QList<Step> &steps, int classes)
{
    std::vector<float> scores;
    for (const Step &s : steps)
        for (int c = 0; c < classes; ++c)
            scores.push_back(c == s.cls || s.tie                  ? s.value
                             : c == classes - 1 && s.space >= 0 ? s.space
                                                                : s.value / 4);
    return scores;
}

// A turned box becomes a null rectangle. No expected list holds one, so a box that comes out with
// an unwanted angle fails the comparison.
QList<QRect> rects(const QList<ocr::TextBox> &boxes)
{
    QList<QRect> out;
    for (const ocr::TextBox &box : boxes)
        out.append(box.isUpright() ? box.rect() : QRect());
    return out;
}

QList<ocr::TextBox> upright(const QList<QRect> &rects)
{
    QList<ocr::TextBox> out;
    for (const QRect &rect : rects)
        out.append(ocr::TextBox::upright(rect));
    return out;
}

// Class c stands for entry c - 1, because class 0 is the blank. With three entries, class 4 is the
// first one past the end and is read as a space.
const QStringList dictionary = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral(u"文")};
constexpr int kClasses = 5; // blank, a, b, 文, one past the dictionary

// Pixels whose centres lie in a bar `length` x `thickness` turned by
// `degrees` (clockwise on the screen) about `centre`.
Map tiltedBar(QSize mapSize, QPointF centre, double length, double thickness, double degrees)
{
    Map map(mapSize.width(), mapSize.height());
    const double radians = degrees * M_PI / 180;
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x) {
            // The half pixel moves from the pixel's corner to its centre. The offset is then
            // projected on the bar's own two axes, so the test for being inside is that of a level
            // rectangle. As y grows downwards, a positive angle falls to the right and a negative
            // one rises.
            const QPointF d = QPointF(x + 0.5, y + 0.5) - centre;
            const double along = d.x() * std::cos(radians) + d.y() * std::sin(radians);
            const double across = -d.x() * std::sin(radians) + d.y() * std::cos(radians);
            if (std::abs(along) <= length / 2 && std::abs(across) <= thickness / 2)
                map.values[size_t(y) * size_t(map.width) + size_t(x)] = 0.9f;
        }
    return map;
}

} // namespace

using Boxes = QList<QRect>;
using Steps = QList<Step>;
// Test columns carry their values through Qt's meta-type system, which has to know this list type
// before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(Steps)

class TestOcrPipeline : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs a slot once for each row of the slot named like it with _data added, and once if
    // there is no such slot.
    void detectionSize_data();
    void detectionSize();
    void detectionInputPadsWithBlack();
    void extractBoxes_data();
    void extractBoxes();
    void tiltedRegion_data();
    void tiltedRegion();
    void mapBoxToImage();
    void readingOrder_data();
    void readingOrder();
    void readingOrderAlongTheSlope();
    void cropStraightensATurnedBox();
    void recognitionWidth_data();
    void recognitionWidth();
    void decode_data();
    void decode();
};

void TestOcrPipeline::detectionSize_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("scaled");
    QTest::addColumn<QSize>("padded");

    // The longer side is brought down to 960 and each side is then padded up to a multiple of 32:
    // 3000 * 960 / 4000 = 720, and 720 becomes 23 * 32 = 736. Small pictures are only padded, so
    // 100 x 50 becomes 128 x 64.
    QTest::newRow("4000 x 3000 shrinks to 960 wide") << QSize(4000, 3000) << QSize(960, 720) << QSize(960, 736);
    QTest::newRow("1000 x 500") << QSize(1000, 500) << QSize(960, 480) << QSize(960, 480);
    QTest::newRow("portrait 500 x 1000") << QSize(500, 1000) << QSize(480, 960) << QSize(480, 960);
    QTest::newRow("100 x 50 is not enlarged") << QSize(100, 50) << QSize(100, 50) << QSize(128, 64);
    QTest::newRow("exactly 960") << QSize(960, 33) << QSize(960, 33) << QSize(960, 64);
}

void TestOcrPipeline::detectionSize()
{
    QFETCH(QSize, image);
    QFETCH(QSize, scaled);
    QFETCH(QSize, padded);

    const ocr::DetectionSize size = ocr::detectionSize(image.width(), image.height());
    QCOMPARE(QSize(size.scaledWidth, size.scaledHeight), scaled);
    QCOMPARE(QSize(size.paddedWidth, size.paddedHeight), padded);
}

void TestOcrPipeline::detectionInputPadsWithBlack()
{
    QImage image(100, 50, QImage::Format_RGB32);
    image.fill(qRgb(255, 0, 128));
    const ocr::DetectionSize size = ocr::detectionSize(100, 50);
    std::vector<float> tensor;
    ocr::fillDetectionInput(image, size, tensor);

    // The tensor holds three whole planes one after the other, not interleaved pixels, and its
    // rows are as wide as the padded size (128), not the picture (100). The lambda below repeats
    // that layout, so a wrong stride shows up as a wrong value.
    const size_t plane = 128 * 64;
    QCOMPARE(tensor.size(), 3 * plane);
    const auto at = [&](int c, int x, int y) { return tensor[c * plane + size_t(y) * 128 + size_t(x)]; };
    // Inside: (value / 255 - mean) / std per plane R, G, B.
    QVERIFY(qAbs(at(0, 99, 49) - (1.0f - 0.485f) / 0.229f) < 1e-4f);
    QVERIFY(qAbs(at(1, 0, 0) - (0.0f - 0.456f) / 0.224f) < 1e-4f);
    QVERIFY(qAbs(at(2, 50, 20) - (128.0f / 255.0f - 0.406f) / 0.225f) < 1e-4f);
    // Padding right of and below the picture: normalised black.
    QVERIFY(qAbs(at(0, 100, 0) - (-0.485f / 0.229f)) < 1e-4f);
    // Row 50 is the first one below the picture, and (127, 63) is the last element of its plane,
    // so the padding is checked up to the far corner.
    QVERIFY(qAbs(at(2, 0, 50) - (-0.406f / 0.225f)) < 1e-4f);
    QVERIFY(qAbs(at(1, 127, 63) - (-0.456f / 0.224f)) < 1e-4f);
}

void TestOcrPipeline::extractBoxes_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<std::vector<float>>("map");
    // Growth is worked out from the bounding rectangle, as int(w * h * 1.6 / (2 * (w + h)) + 0.5),
    // not from the number of text pixels. The U further down is bounded by 12 x 10, so 120 * 1.6 /
    // 44 + 0.5 gives 4; its 56 pixels would give only 2.
    QTest::addColumn<Boxes>("boxes");

    // A 10 x 4 region grows by int(40 * 1.6 / 28 + 0.5) = 2 on every side.
    QTest::newRow("one region, grown")
        << 40 << 20 << Map(40, 20).fill(QRect(10, 5, 10, 4), 0.9f).values << Boxes{QRect(8, 3, 14, 8)};
    // Growth would be int(72 * 1.6 / 36 + 0.5) = 3 on every side, but the region already fills the
    // map, so the box stays as it was.
    QTest::newRow("growth clamped at the map's edges")
        << 12 << 6 << Map(12, 6).fill(QRect(0, 0, 12, 6), 0.8f).values << Boxes{QRect(0, 0, 12, 6)};
    // The limit itself is accepted. The kept 2 x 2 region grows by int(4 * 1.6 / 8 + 0.5) = 1.
    QTest::newRow("mean probability 0.49 dropped, 0.5 kept")
        << 40 << 20 << Map(40, 20).fill(QRect(1, 1, 5, 5), 0.49f).fill(QRect(20, 10, 2, 2), 0.5f).values
        << Boxes{QRect(19, 9, 4, 4)};
    // All 32 pixels pass as text, so a mean over the binary map would be 1. The probabilities give
    // (8 * 0.9 + 24 * 0.31) / 32 = 0.4575, which is below 0.5.
    QTest::newRow("mean taken from probabilities, not from the binary map")
        << 40 << 20 << Map(40, 20).fill(QRect(2, 2, 8, 4), 0.31f).fill(QRect(2, 2, 8, 1), 0.9f).values
        << Boxes{};
    // Only the 4 x 4 part counts and grows by 2 to 8 x 8. If 0.299 passed as text, the region
    // would be 10 wide.
    QTest::newRow("0.299 beside text is not text")
        << 20 << 20 << Map(20, 20).fill(QRect(2, 2, 10, 4), 0.299f).fill(QRect(2, 2, 4, 4), 0.9f).values
        << Boxes{QRect(0, 0, 8, 8)};
    QTest::newRow("one pixel wide or high dropped")
        << 40 << 20 << Map(40, 20).fill(QRect(3, 2, 1, 10), 0.9f).fill(QRect(10, 15, 20, 1), 0.9f).values
        << Boxes{};
    // The squares touch only at a corner, and the fill does not step across corners. Their grown
    // boxes overlap and are still not merged.
    QTest::newRow("diagonal neighbours are separate regions")
        << 20 << 20 << Map(20, 20).fill(QRect(4, 4, 2, 2), 0.9f).fill(QRect(6, 6, 2, 2), 0.9f).values
        << Boxes{QRect(3, 3, 4, 4), QRect(5, 5, 4, 4)};
    // A U shape: the fill must climb back up the right arm.
    QTest::newRow("U-shaped region is one box")
        << 30 << 30
        << Map(30, 30).fill(QRect(5, 5, 2, 10), 0.9f).fill(QRect(5, 13, 12, 2), 0.9f).fill(QRect(15, 5, 2, 10), 0.9f).values
        << Boxes{QRect(1, 1, 20, 18)};
    // The map is scanned row by row, so the region starting in row 2 comes before the one starting
    // in row 8, although it lies further right.
    QTest::newRow("boxes in the order of their first pixel")
        << 60 << 20 << Map(60, 20).fill(QRect(2, 8, 10, 4), 0.9f).fill(QRect(40, 2, 10, 4), 0.9f).values
        << Boxes{QRect(38, 0, 14, 8), QRect(0, 6, 14, 8)};
}

void TestOcrPipeline::extractBoxes()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(std::vector<float>, map);
    QFETCH(Boxes, boxes);

    QCOMPARE(rects(ocr::extractTextBoxes(map.data(), width, height)), boxes);
}

void TestOcrPipeline::tiltedRegion_data()
{
    QTest::addColumn<double>("degrees");

    QTest::newRow("rising 5 degrees") << -5.0;
    QTest::newRow("falling 3 degrees") << 3.0;
    QTest::newRow("rising 2 degrees") << -2.0;
}

// A tilted line's region is read along its slope: its box has the line's
// angle and thickness (grown like an upright box), not the height of the
// slope it spans.
void TestOcrPipeline::tiltedRegion()
{
    QFETCH(double, degrees);
    const Map map = tiltedBar(QSize(240, 80), QPointF(120, 40), 200, 8, degrees);

    const QList<ocr::TextBox> boxes = ocr::extractTextBoxes(map.values.data(), map.width, map.height);
    // A failed QCOMPARE leaves the test, so first() below is not reached with an empty list.
    QCOMPARE(boxes.size(), 1);
    const ocr::TextBox &box = boxes.first();
    QVERIFY2(std::abs(box.angle - degrees) < 0.6, qPrintable(QString::number(box.angle)));
    QVERIFY(std::abs(box.center.x() - 120) < 1.5 && std::abs(box.center.y() - 40) < 1.5);
    // Rasterised, the bar covers about 201 x 9 pixels, which grow by
    // int(201 * 9 * 1.6 / 420 + 0.5) = 7 on every side; its bounding box
    // would be up to 2 * 9 + 200 * sin 5 degrees = 35 pixels high before that.
    QVERIFY2(std::abs(box.size.width() - 215) < 3 && std::abs(box.size.height() - 23) < 2,
             qPrintable(QStringLiteral("%1 x %2").arg(box.size.width()).arg(box.size.height())));
}

void TestOcrPipeline::mapBoxToImage()
{
    // Map coordinates divided by the factor and truncated, then clipped.
    const auto mapped = [](const QRect &box, double factor, const QSize &image) {
        return ocr::mapBoxToImage(ocr::TextBox::upright(box), factor, image).rect();
    };
    // Width and height are divided on their own: 7 / 0.75 truncates to 9, whereas subtracting the
    // mapped edges would give 16 - 6 = 10.
    QCOMPARE(mapped(QRect(10, 5, 21, 7), 0.75, QSize(2000, 1000)), QRect(13, 6, 28, 9));
    // Scaled, this is 120 x 72 at (1800, 1400), of which 100 x 20 lies inside the picture.
    QCOMPARE(mapped(QRect(900, 700, 60, 36), 0.5, QSize(1900, 1420)), QRect(1800, 1400, 100, 20));
    QCOMPARE(mapped(QRect(0, 0, 40, 40), 1.0, QSize(30, 30)), QRect(0, 0, 30, 30));

    // A turned box is scaled whole, not clipped.
    const ocr::TextBox turned{QPointF(10, 4), QSizeF(30, 8), 3};
    const ocr::TextBox big = ocr::mapBoxToImage(turned, 0.5, QSize(30, 30));
    QCOMPARE(big.center, QPointF(20, 8));
    QCOMPARE(big.size, QSizeF(60, 16));
    QCOMPARE(big.angle, 3.0);
}

void TestOcrPipeline::readingOrder_data()
{
    QTest::addColumn<Boxes>("boxes");
    QTest::addColumn<Boxes>("ordered");

    // QRect's centre is the truncated mean of its first and last row, here (100 + 119) / 2 = 109.
    const QRect leftWord(10, 100, 50, 20);
    const QRect rightWordHigher(80, 92, 50, 20); // centres 109 and 101: 8 is not above 20 / 2
    QTest::newRow("same line, right box slightly higher")
        << Boxes{rightWordHigher, leftWord} << Boxes{leftWord, rightWordHigher};

    const QRect rightWordNextLine(80, 89, 50, 20); // centres differ by 11 > 10
    QTest::newRow("centre offset above half the taller height starts a new line")
        << Boxes{leftWord, rightWordNextLine} << Boxes{rightWordNextLine, leftWord};

    const QRect tall(200, 80, 40, 60); // centres 109 and 101: 8 is not above 60 / 2
    QTest::newRow("the taller box decides the tolerance")
        << Boxes{tall, rightWordHigher} << Boxes{rightWordHigher, tall};

    Boxes grid;
    for (int line = 0; line < 3; ++line)
        for (int word = 0; word < 4; ++word)
            grid.append(QRect(20 + 110 * word, 30 + 50 * line + (word % 2) * 3, 100, 30));
    // Each of the twelve words appears once. Words of one line differ by 3 in height, within the
    // tolerance of 15, while lines are 50 apart.
    Boxes shuffled{grid[7], grid[2], grid[11], grid[0], grid[5], grid[9],
                   grid[3], grid[10], grid[1], grid[6], grid[8], grid[4]};
    QTest::newRow("three lines of four words, uneven baselines") << shuffled << grid;
}

void TestOcrPipeline::readingOrder()
{
    QFETCH(Boxes, boxes);
    QFETCH(Boxes, ordered);

    QList<ocr::TextBox> sorted = upright(boxes);
    ocr::sortReadingOrder(sorted);
    QCOMPARE(rects(sorted), ordered);
}

void TestOcrPipeline::recognitionWidth_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<int>("width");

    // The box is scaled to a height of 48 and the width follows: 101 * 48 / 64 = 75.75 is rounded
    // to 76. The result is kept within 16 to 2400, so 600 x 5, which would give 5760, is capped.
    QTest::newRow("40 x 40") << QSize(40, 40) << 48;
    QTest::newRow("600 x 5 capped") << QSize(600, 5) << 2400;
    QTest::newRow("narrow box raised to 16") << QSize(10, 48) << 16;
    QTest::newRow("rounded") << QSize(101, 64) << 76;
}

void TestOcrPipeline::recognitionWidth()
{
    QFETCH(QSize, box);
    QFETCH(int, width);

    QCOMPARE(ocr::recognitionWidth(box.width(), box.height()), width);
}

void TestOcrPipeline::decode_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<int>("classes");
    QTest::addColumn<QString>("text");

    QTest::newRow("blank, a, a, blank, a reads a twice")
        << Steps{{0, 0.9f}, {1, 0.9f}, {1, 0.9f}, {0, 0.9f}, {1, 0.9f}} << kClasses << QStringLiteral("aa");
    QTest::newRow("class past the dictionary is a space")
        << Steps{{1, 0.9f}, {4, 0.9f}, {3, 0.9f}} << kClasses << QStringLiteral(u"a 文");
    QTest::newRow("spaces at the ends trimmed")
        << Steps{{4, 0.9f}, {2, 0.8f}, {0, 0.9f}, {4, 0.9f}} << kClasses << QStringLiteral("b");
    QTest::newRow("repeats without a blank merge")
        << Steps{{2, 0.7f}, {2, 0.7f}, {2, 0.7f}, {1, 0.7f}} << kClasses << QStringLiteral("ba");
    // The mean is (0.6 + 0.38) / 2 = 0.49. Counting the blank would lift it to about 0.66 and let
    // the line through.
    QTest::newRow("mean of the emitted characters below 0.5 rejected")
        << Steps{{1, 0.6f}, {0, 0.99f}, {2, 0.38f}} << kClasses << QString();
    // The reverse case: the letters alone reach exactly 0.5, which is accepted, while the weak
    // blanks would pull the mean down to 0.3.
    QTest::newRow("blanks do not count towards the mean")
        << Steps{{0, 0.1f}, {1, 0.5f}, {0, 0.1f}, {2, 0.5f}} << kClasses << QStringLiteral("ab");
    QTest::newRow("only a space is nothing") << Steps{{4, 0.9f}} << kClasses << QString();
    // In the first step all classes score 0.9, so choosing the last or the named class would put a
    // character before the b.
    QTest::newRow("ties go to the first class (the blank)")
        << Steps{{1, 0.9f, true}, {2, 0.9f}} << kClasses << QStringLiteral("b");
    QTest::newRow("a single class is always the blank") << Steps{{0, 0.9f}, {0, 0.9f}} << 1 << QString();

    // Word gaps the blank won: two blank steps or more in which the space
    // class still reaches 0.0006.
    const Step gapWithSpace{0, 0.99f, false, 0.0007f};
    const Step gapWithoutSpace{0, 0.99f, false, 0.0005f};
    // One blank of the run reaching the threshold is enough; the other stays at 0.0005.
    QTest::newRow("two blanks with the space rising make a word gap")
        << Steps{{1, 0.9f}, gapWithoutSpace, gapWithSpace, {3, 0.9f}} << kClasses << QStringLiteral(u"a 文");
    QTest::newRow("one such blank is no word gap")
        << Steps{{1, 0.9f}, gapWithSpace, {2, 0.9f}} << kClasses << QStringLiteral("ab");
    QTest::newRow("long gap without the space is no word gap")
        << Steps{{1, 0.9f}, gapWithoutSpace, gapWithoutSpace, gapWithoutSpace, {2, 0.9f}} << kClasses
        << QStringLiteral("ab");
    QTest::newRow("a repeated character across a word gap")
        << Steps{{1, 0.9f}, gapWithSpace, gapWithSpace, {1, 0.9f}} << kClasses << QStringLiteral("a a");
    // The network's space and the gap after it both ask for a space, and only one may come out.
    QTest::newRow("the network's own space is not doubled")
        << Steps{{1, 0.9f}, gapWithSpace, {4, 0.9f}, gapWithSpace, gapWithSpace, {2, 0.9f}} << kClasses
        << QStringLiteral("a b");
    QTest::newRow("a gap before the first character adds nothing")
        << Steps{gapWithSpace, gapWithSpace, {1, 0.9f}} << kClasses << QStringLiteral("a");
    // With four classes the last one is 文, and scoreRows gives that class the 0.0007. It must not
    // be taken for a space just because it is last.
    QTest::newRow("without a space class no gap is read")
        << Steps{{1, 0.9f}, gapWithSpace, gapWithSpace, {2, 0.9f}} << 4 << QStringLiteral("ab");
}

void TestOcrPipeline::decode()
{
    QFETCH(Steps, steps);
    QFETCH(int, classes);
    QFETCH(QString, text);

    const std::vector<float> scores = scoreRows(steps, classes);
    QCOMPARE(ocr::decodeLine(scores.data(), steps.size(), classes, dictionary), text);
}

// Two lines rising 5 degrees, each split into two words: the right word of
// the upper line sits higher than the left one by more than a line's height,
// and the lines' bounding boxes overlap; the reading follows the slope.
void TestOcrPipeline::readingOrderAlongTheSlope()
{
    const double degrees = -5;
    const double radians = degrees * M_PI / 180;
    const QPointF along(std::cos(radians), std::sin(radians));
    // This is the slope direction turned a quarter clockwise on the screen, so it points down to
    // the next line.
    const QPointF across(-along.y(), along.x());
    QList<ocr::TextBox> ordered;
    for (int line = 0; line < 2; ++line)
        for (int word = 0; word < 2; ++word)
            ordered.append({QPointF(300, 200) + along * (-180 + 360 * word) + across * (40 * line), QSizeF(300, 24),
                            degrees});
    // Confirms that the case is hard enough: the words' centres are 360 * sin 5 degrees, about 31
    // pixels, apart in height. The lower line's right word is only about 8.5 below the upper
    // line's left one, so comparing plain heights would put those two on one line.
    QVERIFY(ordered[0].center.y() - ordered[1].center.y() > 24);
    QList<ocr::TextBox> boxes{ordered[3], ordered[1], ordered[2], ordered[0]};
    ocr::sortReadingOrder(boxes);
    for (int i = 0; i < boxes.size(); ++i)
        QCOMPARE(boxes[i].center, ordered[i].center);
}

// Cropping a turned box samples along its slope: a bar drawn at the box's
// angle comes out level, its rows uniform.
void TestOcrPipeline::cropStraightensATurnedBox()
{
    const double degrees = 4;
    const Map bar = tiltedBar(QSize(200, 60), QPointF(100, 30), 160, 10, degrees);
    QImage image(200, 60, QImage::Format_RGB32);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x)
            image.setPixel(x, y, bar.values[size_t(y) * 200 + size_t(x)] > 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));

    // The bar is 160 long and the crop 140, so the bar runs past both ends. Its 10 rows lie around
    // row 15 of the 30, which leaves rows 3 and 27 on the white ground.
    const QImage crop = ocr::cropTextBox(image, {QPointF(100, 30), QSizeF(140, 30), degrees}, 4);
    QCOMPARE(crop.size(), QSize(140, 30));
    const auto grey = [&](int x, int y) { return qGray(crop.pixel(x, y)); };
    for (int x = 5; x < 135; x += 10) {
        QVERIFY2(grey(x, 15) < 40, qPrintable(QStringLiteral("bar at x %1: %2").arg(x).arg(grey(x, 15))));
        QVERIFY(grey(x, 3) > 215 && grey(x, 27) > 215);
    }
    // A box 3 pixels high is below the limit of 4 passed last and yields a null image instead of a
    // tiny crop.
    QVERIFY(ocr::cropTextBox(image, {QPointF(100, 30), QSizeF(140, 3), degrees}, 4).isNull());
}

// The moc output is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TestOcrPipeline)
#include "tst_ocrpipeline.moc"
