/*
 * Checks the OCR engine on pages drawn at run time, so the expected text is known exactly, and
 * checks how it answers unusable model folders and thread settings. Tests that need the real
 * networks skip themselves when these are not installed, while the remaining ones build their own
 * folders or need no model. An engine has to be loaded before it can recognise anything: load()
 * returns false with a message on failure, and an engine that is not ready yields an empty text.
 */
#include "analysis/ocrengine.h"

#include "analysisfixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QTransform>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <thread>

// A macro and not a function, because QSKIP returns from the function it is written in, and from a
// helper it would leave the test running. In a test with data rows, the row is what gets skipped.
#define REQUIRE_MODELS()                                                                                   \
    if (!ocrModelsInstalled())                                                                             \
    QSKIP(qPrintable(missingModelsMessage()))

// QtTest calls a slot once for each row that its _data partner adds, so engine setup inside a slot
// is repeated unless the engine is static.
class TestOcrEngine : public QObject
{
    Q_OBJECT

private slots:
    void recognisesRenderedLinesInReadingOrder_data();
    void recognisesRenderedLinesInReadingOrder();
    void keepsWordSpaces_data();
    void keepsWordSpaces();
    void readsTiltedLines_data();
    void readsTiltedLines();
    void smallOrNullImagesGiveNothing();
    void missingModels();
    void dictionary_data();
    void dictionary();
    void unusableModel();
    void threadSetting_data();
    void threadSetting();
};

namespace {

// One line of dark text at the given pixel size, with a margin of a line
// height around it.
QImage renderLine(const QString &family, int pixelSize, const QString &text)
{
    // A size in pixels does not depend on the screen's resolution, so the letters are equally
    // large on every machine.
    QFont font(family);
    font.setPixelSize(pixelSize);
    const int width = QFontMetrics(font).horizontalAdvance(text);
    QImage image(width + 2 * pixelSize, 3 * pixelSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(qRgb(20, 20, 30));
    // The y value is the baseline, not the top of the letters. At 20 px the image is 60 high with
    // the baseline at 40, leaving room above and below.
    painter.drawText(pixelSize, 2 * pixelSize, text);
    return image;
}

// The image turned by `degrees` (counter-clockwise on the screen for positive
// angles) onto a white canvas that holds all of it.
QImage turned(const QImage &image, double degrees)
{
    QTransform turn;
    // With y pointing down, a positive angle turns clockwise on the screen, hence the minus sign
    // here and in the painter.
    turn.rotate(-degrees);
    QImage out(turn.mapRect(QRectF(image.rect())).toAlignedRect().size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The origin moves to the middle of the canvas before the rotation, and the image is then
    // drawn centred on that origin. In another order the page would swing partly out of the
    // canvas.
    painter.translate(out.width() / 2.0, out.height() / 2.0);
    painter.rotate(-degrees);
    painter.drawImage(QPointF(-image.width() / 2.0, -image.height() / 2.0), image);
    return out;
}

} // namespace

// Lines are read several at once from 2 threads up; the text keeps their
// reading order.
void TestOcrEngine::recognisesRenderedLinesInReadingOrder_data()
{
    QTest::addColumn<int>("threads");
    QTest::newRow("1 thread") << 1;
    QTest::newRow("4 threads") << 4;
}

void TestOcrEngine::recognisesRenderedLinesInReadingOrder()
{
    QFETCH(int, threads);
    REQUIRE_MODELS();
    OcrEngine engine;
    QString error;
    QVERIFY2(engine.load(installedModelsDir(), &error, threads), qPrintable(error));

    const QString latin = QStringLiteral("DejaVu Sans");
    QList<QPair<QString, QString>> lines = {
        {latin, QStringLiteral("Invoice number 48213")},
        {latin, QStringLiteral("Pay before March 2025")},
        {latin, QStringLiteral("Total due 1375")},
    };
    // Fonts differ between machines, so the Chinese line is optional. The page height and the
    // expected text are both derived from the list and follow it.
    const QString cjk = cjkFontFamily();
    if (!cjk.isEmpty())
        lines.append({cjk, QStringLiteral(u"本地文件目录")});
    else
        qInfo("No CJK font installed: the Chinese line is left out");

    const QImage page = renderTextLines(lines, QSize(900, 120 + 90 * int(lines.size())));
    QElapsedTimer clock;
    clock.start();
    // Timed separately because it is the first call after loading. Its text is overwritten, and
    // only the second result is compared.
    QString text = engine.recognise(page);
    qInfo("[perf] first recognise %dx%d: %lld ms", page.width(), page.height(), qint64(clock.elapsed()));
    clock.restart();
    text = engine.recognise(page);
    qInfo("[perf] recognise %dx%d: %lld ms", page.width(), page.height(), qint64(clock.elapsed()));

    QStringList expected;
    for (const auto &line : lines)
        expected.append(line.second);
    QCOMPARE(text, expected.join(QLatin1Char('\n')));
}

// Lines whose word gaps the network fills with blanks rather than its space
// class (next to digits, punctuation and CJK).
void TestOcrEngine::keepsWordSpaces_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QString>("text");

    const QString sans = QStringLiteral("DejaVu Sans");
    const QString serif = QStringLiteral("DejaVu Serif");
    QTest::newRow("digits, sans 20 px") << sans << 20 << QStringLiteral("Invoice 2024 total 1234 EUR");
    QTest::newRow("punctuation, serif 20 px") << serif << 20 << QStringLiteral("Date: 2024-03-15, Ref. A-77");
    QTest::newRow("punctuation, sans 28 px") << sans << 28 << QStringLiteral("Total amount due: 1,284.50 EUR");
    // Without such a font the row is left out altogether, since missing glyphs could not be read
    // back as the expected text.
    const QString cjk = cjkFontFamily();
    if (!cjk.isEmpty())
        QTest::newRow("Chinese and Latin words, 20 px") << cjk << 20 << QStringLiteral(u"发票 Invoice 2024 合计 86.40 元");
}

void TestOcrEngine::keepsWordSpaces()
{
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(QString, text);
    REQUIRE_MODELS();
    // Static, so the models are loaded for the first row only and reused by the following ones.
    static OcrEngine engine;
    if (!engine.isReady())
        QVERIFY(engine.load(installedModelsDir()));

    QCOMPARE(engine.recognise(renderLine(family, pixelSize, text)), text);
}

void TestOcrEngine::readsTiltedLines_data()
{
    QTest::addColumn<double>("degrees");

    QTest::newRow("rising 3 degrees") << 3.0;
    QTest::newRow("falling 4 degrees") << -4.0;
    QTest::newRow("rising 5 degrees") << 5.0;
}

// A tilted page of two lines reads as the straight one does, lines in order.
void TestOcrEngine::readsTiltedLines()
{
    QFETCH(double, degrees);
    REQUIRE_MODELS();
    static OcrEngine engine;
    if (!engine.isReady())
        QVERIFY(engine.load(installedModelsDir()));

    const QString sans = QStringLiteral("DejaVu Sans");
    const QImage page = renderTextLines({{sans, QStringLiteral("Please review the attached figures")},
                                         {sans, QStringLiteral("before the meeting on Monday")}},
                                        QSize(900, 260));
    const QString straight = engine.recognise(page);
    // The straight page is checked against the known text first. Otherwise two equally wrong
    // readings would pass the comparison below.
    QCOMPARE(straight, QStringLiteral("Please review the attached figures\nbefore the meeting on Monday"));
    QCOMPARE(engine.recognise(turned(page, degrees)), straight);
}

void TestOcrEngine::smallOrNullImagesGiveNothing()
{
    // Comes before the model check, so this part also runs on machines without models.
    OcrEngine notLoaded;
    QVERIFY(!notLoaded.isReady());
    QVERIFY(notLoaded.recognise(QImage(200, 100, QImage::Format_RGB32)).isEmpty());

    REQUIRE_MODELS();
    OcrEngine engine;
    QVERIFY(engine.load(installedModelsDir()));
    // Only 7 pixels wide. The blank page further down is of ample size, so there the empty result
    // comes from finding no text.
    QImage narrow(7, 100, QImage::Format_RGB32);
    narrow.fill(Qt::white);
    QVERIFY(engine.recognise(narrow).isEmpty());
    QVERIFY(engine.recognise(QImage()).isEmpty());
    QImage blank(640, 480, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    QVERIFY(engine.recognise(blank).isEmpty());
}

void TestOcrEngine::missingModels()
{
    QTemporaryDir models;
    QVERIFY(models.isValid());
    OcrEngine engine;
    QString error;
    QVERIFY(!engine.load(models.path(), &error));
    QCOMPARE(error, QStringLiteral("模型文件缺失（PP-OCRv4_det/rec.onnx）"));

    // An empty detection model counts as missing.
    QFile empty(models.filePath(QStringLiteral("PP-OCRv4_det.onnx")));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    // One byte is enough for the recognition model to count as present, so the empty detection
    // model is what triggers the message. The error is cleared first, so that the text left by the
    // earlier attempt cannot satisfy the check.
    QFile rec(models.filePath(QStringLiteral("PP-OCRv4_rec.onnx")));
    QVERIFY(rec.open(QIODevice::WriteOnly));
    rec.write("x");
    rec.close();
    error.clear();
    QVERIFY(!engine.load(models.path(), &error));
    QCOMPARE(error, QStringLiteral("模型文件缺失（PP-OCRv4_det/rec.onnx）"));
    QVERIFY(!engine.isReady());
}

void TestOcrEngine::dictionary_data()
{
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<bool>("loads");

    // The entries repeat the digits 0 to 9, so duplicates do not matter here and only the number
    // of lines decides.
    const auto entries = [](int count) {
        QByteArray text;
        for (int k = 0; k < count; ++k)
            text += QByteArray::number(k % 10) + '\n';
        return text;
    };
    // Empty bytes tell the test to write no key file at all.
    QTest::newRow("no dictionary file") << QByteArray() << false;
    QTest::newRow("999 lines") << entries(999) << false;
    QTest::newRow("999 lines without the final line feed") << entries(999).chopped(1) << false;
    QTest::newRow("1,000 lines") << entries(1000) << true;
    // 1,000 entries but only 999 line feeds, and it still loads: the limit applies to lines, not
    // to line feeds.
    QTest::newRow("1,000 lines without the final line feed") << entries(1000).chopped(1) << true;
}

// The recognition model carries no dictionary of its own, so the key file
// decides.
void TestOcrEngine::dictionary()
{
    QFETCH(QByteArray, keys);
    QFETCH(bool, loads);
    REQUIRE_MODELS();

    QTemporaryDir models;
    QVERIFY(models.isValid());
    // Links just the first two names, the networks, and leaves out the key file, which the test
    // writes itself from the row's bytes.
    for (const QString &name : ocrModelFiles().mid(0, 2))
        QVERIFY(QFile::link(installedModelsDir() + QLatin1Char('/') + name, models.filePath(name)));
    if (!keys.isEmpty()) {
        QFile file(models.filePath(QStringLiteral("ppocr_keys_v1.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(keys);
    }

    OcrEngine engine;
    QString error;
    QCOMPARE(engine.load(models.path(), &error), loads);
    QCOMPARE(engine.isReady(), loads);
    QCOMPARE(error, loads ? QString() : QStringLiteral("rec 模型无内嵌字典且缺少 ppocr_keys_v1.txt"));
}

void TestOcrEngine::unusableModel()
{
    QTemporaryDir models;
    QVERIFY(models.isValid());
    // Every expected file exists and has content, so loading gets past the check for missing files
    // and fails on the content. The wording of the error is left open.
    for (const QString &name : ocrModelFiles()) {
        QFile file(models.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a network\n");
    }
    OcrEngine engine;
    QString error;
    QVERIFY(!engine.load(models.path(), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!engine.isReady());
    QVERIFY(engine.recognise(QImage(100, 100, QImage::Format_RGB32)).isEmpty());
}

void TestOcrEngine::threadSetting_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("threads");

    // hardware_concurrency() may return 0 when the number is unknown, so at least 1 is assumed.
    const int hardware = std::max(1, int(std::thread::hardware_concurrency()));
    const int fallback = defaultAnalysisThreads();
    // Missing, malformed, zero and negative values lead to the default. A valid number is used as
    // it is, blanks around it ignored, up to what the machine has: 100000 becomes the hardware
    // count.
    QTest::newRow("missing") << QString() << fallback;
    QTest::newRow("not a number") << QStringLiteral("four") << fallback;
    QTest::newRow("not whole") << QStringLiteral("2.5") << fallback;
    QTest::newRow("zero") << QStringLiteral("0") << fallback;
    QTest::newRow("negative") << QStringLiteral("-2") << fallback;
    QTest::newRow("one") << QStringLiteral("1") << 1;
    QTest::newRow("blanks around") << QStringLiteral(" 1 ") << 1;
    QTest::newRow("more than the machine has") << QStringLiteral("100000") << hardware;
}

void TestOcrEngine::threadSetting()
{
    QFETCH(QString, value);
    QFETCH(int, threads);

    // The default itself has to stay between 1 and 4, whatever the machine offers.
    QVERIFY(defaultAnalysisThreads() >= 1 && defaultAnalysisThreads() <= 4);
    QCOMPARE(analysisThreadsFromSetting(value), threads);
}

QTEST_MAIN(TestOcrEngine)
#include "tst_ocrengine.moc"
