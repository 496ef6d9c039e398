/*
 * Checks what the detail pane shows for one file: its rows of facts, the preview page in force and
 * the rows added by the analysis. A test writes a file into the fixture's folder, describes it
 * with rowFor, hands that row to showFile and reads the widgets back through factsOf, currentPage
 * and caption. Nothing is inserted into the catalogue, since the pane is given the row directly.
 * showAnalysis has to follow showFile, because it appends to the rows of the file being shown.
 */
#include "views/detailpane.h"

#include "catalogue.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFormLayout>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>

namespace {

using Facts = QList<QPair<QString, QString>>;

// Returns the form's rows from top to bottom, so comparisons cover their order too. Each row must
// hold a QLabel in both columns.
Facts factsOf(const DetailPane &pane)
{
    Facts facts;
    const auto *form = pane.findChild<QWidget *>(QStringLiteral("detailFacts"))->layout();
    const auto *rows = qobject_cast<const QFormLayout *>(form);
    for (int row = 0; row < rows->rowCount(); ++row) {
        const auto *label = qobject_cast<QLabel *>(rows->itemAt(row, QFormLayout::LabelRole)->widget());
        const auto *value = qobject_cast<QLabel *>(rows->itemAt(row, QFormLayout::FieldRole)->widget());
        facts.append({label->text(), value->text()});
    }
    return facts;
}

QString currentPage(const DetailPane &pane)
{
    const auto *stack = pane.findChild<QStackedWidget *>(QStringLiteral("detailPreview"));
    const QWidget *page = stack->currentWidget();
    // The placeholder is recognised by having no object name; a page with a name other than
    // detailImage counts as text. Naming the placeholder page would therefore make this helper
    // report it as text.
    if (page->objectName().isEmpty())
        return QStringLiteral("placeholder");
    return page->objectName() == QLatin1String("detailImage") ? QStringLiteral("image") : QStringLiteral("text");
}

QString caption(const DetailPane &pane)
{
    return pane.findChild<QLabel *>(QStringLiteral("detailPlaceholderCaption"))->text();
}

// The size is passed in and not read from disk, so a test can claim 5 MiB for a file of four
// bytes.
FileRow rowFor(const QString &path, qint64 size, bool isDir = false)
{
    const QFileInfo info(path);
    FileRow row;
    row.id = 7;
    row.name = info.fileName();
    row.extension = isDir ? QString() : info.suffix().toLower();
    row.isDir = isDir;
    row.size = size;
    // Built from local time, so the pane's local "2024-03-05 14:07" comes out the same in any time
    // zone.
    row.mtime = QDateTime(QDate(2024, 3, 5), QTime(14, 7)).toSecsSinceEpoch();
    row.path = path;
    return row;
}

// Encodes a real image in memory, so that the preview has something it can decode.
QByteArray pngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestDetailPane : public QObject
{
    Q_OBJECT

private slots:
    void facts_data();
    void facts();
    void preview_data();
    void preview();
    void textPreviewStopsAt64KiB();
    void imageFitsThePane();
    void analysisRows();
    void noCurrentFileShowsNothing();
};

void TestDetailPane::facts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isDir");
    QTest::addColumn<QString>("tags");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("caption");

    QTest::newRow("folder") << "photos" << true << "" << "文件夹" << "-" << "文件夹";
    // The 1536 bytes written by the test are 1.5 times 1024, hence "1.5 KB".
    QTest::newRow("file without extension") << "README" << false << "" << "文件" << "1.5 KB" << "文件";
    // rowFor lowers the suffix to "zip" as the stored extension, so the upper-case "ZIP" is the
    // pane's own doing.
    QTest::newRow("tagged archive") << "backup.ZIP" << false << "Work,Old" << "ZIP" << "1.5 KB" << "ZIP";
}

void TestDetailPane::facts()
{
    QFETCH(QString, name);
    QFETCH(bool, isDir);
    QFETCH(QString, tags);
    CatalogueFixture cat;
    const QString path = isDir ? cat.filesRoot() + QLatin1Char('/') + name
                               : cat.writeFile(name, QByteArray(1536, 'z'));
    // For a folder this check also creates it; until here its path was only put together, whereas
    // writeFile has already made the file.
    QVERIFY(isDir ? QDir().mkpath(path) : !path.isEmpty());
    FileRow row = rowFor(path, isDir ? 0 : 1536, isDir);
    row.tags = tags;

    DetailPane pane;
    pane.showFile(row);

    QFETCH(QString, type);
    QFETCH(QString, size);
    Facts expected = {{"名称", name},
                      {"类型", type},
                      {"大小", size},
                      {"修改时间", "2024-03-05 14:07"},
                      {"路径", QDir::toNativeSeparators(path)}};
    // The tag row exists only for tagged files; an untagged one gets no empty row.
    if (!tags.isEmpty())
        expected.append({"标签", tags});
    QCOMPARE(factsOf(pane), expected);

    QFETCH(QString, caption);
    QCOMPARE(currentPage(pane), QStringLiteral("placeholder"));
    // The :: reaches the helper function, which the fetched variable of the same name hides.
    QCOMPARE(::caption(pane), caption);
}

void TestDetailPane::preview_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("storedSize");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("log");

    // A caption is compared only for rows that expect the placeholder, and an empty log column
    // means no message is awaited.
    QTest::newRow("small text") << "notes.md" << QByteArray("# hello") << qint64(7) << "text" << "" << "";
    // The stored size decides; the file on disk may have changed since.
    QTest::newRow("log over 4 MiB") << "big.log" << QByteArray("line") << qint64(5 * 1024 * 1024)
                                    << "placeholder" << "LOG" << "";
    QTest::newRow("image") << "pic.png" << pngBytes(32, 24) << qint64(100) << "image" << "" << "";
    // The content is a valid 8 x 8 image, so only the stored size of 65 MiB can lead to the
    // placeholder.
    QTest::newRow("image over 64 MiB") << "huge.png" << pngBytes(8, 8) << qint64(65 * 1024 * 1024)
                                       << "placeholder" << "PNG" << "";
    // The extension selects the image preview and decoding then fails, which gives the general
    // caption for images in place of "PNG".
    QTest::newRow("text posing as png") << "fake.png" << QByteArray("not an image") << qint64(12)
                                        << "placeholder" << "图片" << "[detail] image preview failed";
    QTest::newRow("other type") << "tool.bin" << QByteArray("\x01\x02") << qint64(2) << "placeholder" << "BIN"
                                << "";
    // The empty name makes preview() use a path that was never written.
    QTest::newRow("missing file") << "" << QByteArray() << qint64(10) << "placeholder"
                                  << "文件不存在（索引可能过期）" << "[detail] file missing (stale index)";
}

void TestDetailPane::preview()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(qint64, storedSize);
    QFETCH(QString, page);
    QFETCH(QString, caption);
    QFETCH(QString, log);
    CatalogueFixture cat;
    const QString path = name.isEmpty() ? cat.filesRoot() + QStringLiteral("/gone.txt")
                                        : cat.writeFile(name, content);
    QVERIFY(!path.isEmpty());
    // Set up before showFile, which emits the message; the test fails if it never comes. Without
    // escaping, "[detail]" would be read as a set of characters, and only the start is anchored,
    // so more text may follow.
    if (!log.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(log)));

    DetailPane pane;
    pane.showFile(rowFor(path, storedSize));
    QCOMPARE(currentPage(pane), page);
    if (page == QLatin1String("placeholder"))
        QCOMPARE(::caption(pane), caption);
    if (page == QLatin1String("text"))
        QCOMPARE(pane.findChild<QPlainTextEdit *>()->toPlainText(), QString::fromUtf8(content));
}

void TestDetailPane::textPreviewStopsAt64KiB()
{
    CatalogueFixture cat;
    // "é" is two bytes; its first byte is the last one read.
    QByteArray content(65535, 'a');
    content += "\xc3\xa9";
    // Brings the file to 167937 bytes: well past the 64 KiB that are read, yet far below the 4 MiB
    // at which a text gets no preview.
    content += QByteArray(100 * 1024, 'b');
    const QString path = cat.writeFile(QStringLiteral("data.json"), content);

    DetailPane pane;
    pane.showFile(rowFor(path, content.size()));
    const QString shown = pane.findChild<QPlainTextEdit *>()->toPlainText();
    // 65535 letters and one replacement character for the halved "é" make 65536. Reading one byte
    // more would have decoded the "é" itself.
    QCOMPARE(shown.size(), 65536);
    QCOMPARE(shown.back(), QChar(QChar::ReplacementCharacter));
    QVERIFY(!shown.contains(QLatin1Char('b')));
}

void TestDetailPane::imageFitsThePane()
{
    CatalogueFixture cat;
    const QString small = cat.writeFile(QStringLiteral("small.png"), pngBytes(40, 30));
    const QString large = cat.writeFile(QStringLiteral("large.png"), pngBytes(3000, 1000));

    DetailPane pane;
    pane.resize(300, 700);
    pane.show();
    // The pane needs its real layout first, as the large image is fitted to the width of the
    // preview area.
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    const auto *stack = pane.findChild<QStackedWidget *>(QStringLiteral("detailPreview"));
    const auto *image = pane.findChild<QLabel *>(QStringLiteral("detailImage"));

    pane.showFile(rowFor(small, 100));
    // A picture smaller than the area keeps its own size and is not blown up.
    QCOMPARE(image->pixmap().size(), QSize(40, 30));

    pane.showFile(rowFor(large, 100));
    const QSize shown = image->pixmap().size();
    QCOMPARE(shown.width(), stack->width());
    QVERIFY(shown.height() < stack->height());
    // The source is 3:1, but the height is a whole number of pixels: a width of 299 may give 99 or
    // 100, which is off by 2 or 1 after multiplying.
    QVERIFY(qAbs(shown.width() - 3 * shown.height()) <= 3);
}

void TestDetailPane::analysisRows()
{
    CatalogueFixture cat;
    const QString path = cat.writeFile(QStringLiteral("cam.bin"), "x");
    DetailPane pane;
    pane.showFile(rowFor(path, 1));
    // Counted before the analysis, so that the added rows can be cut off by position.
    const qsizetype baseRows = factsOf(pane).size();

    FileDetail detail;
    detail.exifJson = QStringLiteral(R"({"width":4032,"make":"Acme","model":"X1","orientation":6,)"
                                     R"("height":12345678,"dateTime":"2024:01:02 03:04:05"})");
    detail.aiTags = QStringLiteral(R"(["tabby cat","sofa"])");
    pane.showAnalysis(detail);
    const Facts added = factsOf(pane).mid(baseRows);
    // The keys come in alphabetical order, not in that of the JSON text. Numbers are printed with
    // six significant digits, so 12345678 turns into 1.23457e+07 while 4032 stays whole.
    const Facts expected = {{"dateTime", "2024:01:02 03:04:05"}, {"height", "1.23457e+07"}, {"make", "Acme"},
                            {"model", "X1"},    {"orientation", "6"},  {"width", "4032"},
                            {"AI 标签", "tabby cat, sofa"}};
    QCOMPARE(added, expected);

    // Invalid EXIF text and an empty label array add nothing.
    pane.showFile(rowFor(path, 1));
    detail.exifJson = QStringLiteral("{not json");
    detail.aiTags = QStringLiteral("[]");
    pane.showAnalysis(detail);
    // The repeated showFile has dropped the seven rows added before, so any row beyond the base
    // count would come from this analysis.
    QCOMPARE(factsOf(pane).size(), baseRows);
}

void TestDetailPane::noCurrentFileShowsNothing()
{
    CatalogueFixture cat;
    const QString path = cat.writeFile(QStringLiteral("a.txt"), "hello");
    DetailPane pane;
    // First fills the text preview, the facts and a label row, so there is something that the
    // empty record has to clear.
    pane.showFile(rowFor(path, 5));
    FileDetail detail;
    detail.aiTags = QStringLiteral(R"(["cat"])");
    pane.showAnalysis(detail);

    // No "[detail] file missing" line either: an empty record is not a stale one.
    pane.showFile(FileRow());
    pane.showAnalysis(FileDetail());
    QVERIFY(factsOf(pane).isEmpty());
    QCOMPARE(currentPage(pane), QStringLiteral("placeholder"));
    // Only the hint what the pane is for, nothing of the file before.
    QCOMPARE(caption(pane), QStringLiteral("选择一个文件以查看详情"));
    QVERIFY(pane.findChild<QLabel *>(QStringLiteral("detailPlaceholderIcon"))->pixmap().isNull());
    // The text page is not in force now, yet it must be emptied too.
    QVERIFY(pane.findChild<QPlainTextEdit *>()->toPlainText().isEmpty());
}

QTEST_MAIN(TestDetailPane)
#include "tst_detailpane.moc"
