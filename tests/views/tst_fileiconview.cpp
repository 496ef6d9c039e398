/*
 * Checks that an icon view of files lays out and paints its cells properly and that only the
 * thumbnails it needs are decoded and kept. The tests with a model put a fake decoder into it,
 * fill it with made-up rows, show a view over it and poll the model's decoration role until the
 * pictures arrive. Decoding has to run off the test's thread, so the fake's list of paths is
 * behind a mutex. In those tests the decoder is declared before the model, which calls into it and
 * so has to be destroyed first.
 */
#include "views/fileicondelegate.h"
#include "views/fileiconview.h"
#include "views/filetablemodel.h"
#include "views/thumbnailloader.h"

#include <QAbstractItemModelTester>
#include <QMutex>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Ids start at 1 and the size grows with the index: photoRow(2, "a.jpg") has id 3, size 1002 and
// path /photos/2/a.jpg. The extension is jpg whatever the name says.
FileRow photoRow(int i, const QString &name)
{
    FileRow row;
    row.id = i + 1;
    row.name = name;
    row.extension = QStringLiteral("jpg");
    row.size = 1000 + i;
    row.mtime = 1700000000;
    // The index in the folder keeps paths distinct even for equal names, so a path seen twice
    // means a row decoded twice.
    row.path = QStringLiteral("/photos/%1/%2").arg(i).arg(name);
    return row;
}

// A row's position in the list is its index, so tests can go from a model row back to its path.
// Index 7 is named IMG_00007.jpg.
QList<FileRow> photoRows(int count)
{
    QList<FileRow> rows;
    for (int i = 0; i < count; ++i)
        rows.append(photoRow(i, QStringLiteral("IMG_%1.jpg").arg(i, 5, 10, QLatin1Char('0'))));
    return rows;
}

// A decoder that hands out a red 4:3 picture for any path and remembers the
// paths it was given; with a gate, the first decode waits until released.
struct FakeDecoder {
    QMutex mutex;
    QStringList paths;
    // Starts with no permits, so an acquire blocks until a test releases one.
    QSemaphore gate;
    // Written without the lock, so set it before any decode can start.
    bool gated = false;

    // The returned function keeps a pointer to this object, which must outlive whatever calls it.
    ThumbnailDecoder decoder()
    {
        return [this](const QString &path) {
            bool wait = false;
            {
                // Covers only the record and the decision to wait. If it were held across the
                // acquire below, decoded() would block the test that has to open the gate.
                QMutexLocker lock(&mutex);
                paths.append(path);
                // The size is read after the append, so 1 means this is the first call; later
                // calls don't wait.
                wait = gated && paths.size() == 1;
            }
            if (wait)
                gate.acquire();
            // hasThumbnail() recognises the picture by this size, so the two must change together.
            QImage image(192, 144, QImage::Format_RGB32);
            image.fill(Qt::red);
            return image;
        };
    }
    // Returns a copy, so decodes that finish later don't alter a list a test is going through.
    QStringList decoded()
    {
        QMutexLocker lock(&mutex);
        return paths;
    }
};

// Tells a decoded picture from any other icon by the fake decoder's 192 x 144 size.
bool hasThumbnail(const FileTableModel &model, int row)
{
    const QIcon icon = model.data(model.index(row, FileTableModel::NameColumn), Qt::DecorationRole).value<QIcon>();
    return icon.availableSizes().contains(QSize(192, 144));
}

// The rows whose cells the view shows at least in part.
QList<int> shownRows(const QListView &view)
{
    // Filled in ascending order: last() is the lowest row on screen, and mid(1) leaves out the
    // topmost.
    QList<int> rows;
    for (int row = 0; row < view.model()->rowCount(); ++row) {
        if (view.visualRect(view.model()->index(row, FileTableModel::NameColumn)).intersects(view.viewport()->rect()))
            rows.append(row);
    }
    return rows;
}

// Shows `view` over `model` in an icon mode at a size, and waits for the
// batched layout to place the last cell: scrolling before that scrolls over a
// part of the list only.
bool showLaidOut(FileIconView &view, FileTableModel &model, int mode, const QSize &size)
{
    view.setIconMode(mode);
    view.setModel(&model);
    view.resize(size);
    view.show();
    // The model must already have rows: with none there is no last cell, and the wait would time
    // out and return false.
    return QTest::qWaitForWindowExposed(&view) && QTest::qWaitFor([&] {
        return !view.visualRect(model.index(model.rowCount() - 1, FileTableModel::NameColumn)).isEmpty();
    });
}

} // namespace

// Qt Test runs each private slot as a test, once for each row that the slot of the same name
// ending in _data adds. There are no fields, so tests share no state.
class TestFileIconView : public QObject
{
    Q_OBJECT

private slots:
    void gridFollowsIconSize_data();
    void gridFollowsIconSize();
    void nameInTwoLines_data();
    void nameInTwoLines();
    void paintedCellsKeepNameUnderPicture_data();
    void paintedCellsKeepNameUnderPicture();
    void onlyShownRowsAreDecoded();
    void rowsScrolledAwayAreDropped();
    void cacheIsBounded();
};

void TestFileIconView::gridFollowsIconSize_data()
{
    // The type and name here must match the QFETCH that reads the column.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("edge");
    QTest::newRow("medium") << 1 << 48;
    QTest::newRow("large") << 2 << 96;
    QTest::newRow("extra large") << 3 << 192;
    QTest::newRow("above the modes is extra large") << 7 << 192;
    QTest::newRow("below the modes is medium") << 0 << 48;
}

void TestFileIconView::gridFollowsIconSize()
{
    QFETCH(int, mode);
    QFETCH(int, edge);
    FileIconView view;
    view.setIconMode(mode);
    QCOMPARE(view.iconSize(), QSize(edge, edge));

    // The cell holds the picture and two lines of name, one under the other,
    // and little else: the broken layout left most of each cell empty.
    const QSize grid = view.gridSize();
    // Laid out in a cell of the size the view itself reports, so the checks below hold for the
    // grid really in use.
    const IconCellLayout cell = FileIconDelegate::layoutCell(QRect(QPoint(), grid), edge, view.font(),
                                                             QStringLiteral("name"));
    QVERIFY(QRect(QPoint(), grid).contains(cell.icon));
    QVERIFY(QRect(QPoint(), grid).contains(cell.text));
    QCOMPARE(cell.icon.size(), QSize(edge, edge));
    // bottom() is the last pixel row inside the rectangle, so the strict comparison rules out a
    // shared row: an icon ending at 51 needs text from 52 on.
    QVERIFY(cell.text.top() > cell.icon.bottom());
    QVERIFY(cell.lineHeight >= view.fontMetrics().lineSpacing());
    QVERIFY(cell.text.height() >= 2 * cell.lineHeight);
    // Picture and name take at least 80% of the height. With an edge of 96 and lines of 17 that is
    // 130 pixels, so a grid of 162 passes and one of 163 fails.
    QVERIFY2(edge + 2 * cell.lineHeight >= 0.8 * grid.height(), qPrintable(QStringLiteral("grid %1 x %2").arg(grid.width()).arg(grid.height())));
    QVERIFY(grid.width() >= edge);
}

void TestFileIconView::nameInTwoLines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("elided");
    QTest::newRow("short name, one line") << "a.jpg" << 1 << false;
    QTest::newRow("two words wrap") << "summer holiday.jpg" << 2 << false;
    QTest::newRow("long sentence is elided")
        << "a very long file name that goes on and on and does not fit in two lines at all.jpg" << 2 << true;
    QTest::newRow("no break opportunity") << "IMG_20240101_1234567890123456789012345678901234567890.jpg" << 2 << true;
    QTest::newRow("Chinese name")
        << QStringLiteral("北京天安门广场国庆节夜景照片第一张第二张第三张第四张第五张.jpg") << 2 << true;
}

void TestFileIconView::nameInTwoLines()
{
    QFETCH(QString, name);
    QFETCH(int, lines);
    QFETCH(bool, elided);

    // The same font goes into the metrics, the cell size and the layout; otherwise the widths
    // compared below would not belong together.
    const QFont font;
    const QFontMetrics metrics(font);
    const int edge = FileIconView::iconEdge(2);
    const QRect grid(QPoint(), FileIconDelegate::cellSize(edge, font));
    const IconCellLayout cell = FileIconDelegate::layoutCell(grid, edge, font, name);
    // A failed QCOMPARE leaves the test, so last() below isn't reached with an empty list.
    QCOMPARE(cell.lines.size(), lines);
    for (const QString &line : cell.lines)
        QVERIFY2(metrics.horizontalAdvance(line) <= cell.text.width(), qPrintable(line));
    const QString ellipsis(QChar(0x2026));
    QCOMPARE(cell.lines.last().endsWith(ellipsis), elided);
    // Wrapping may drop the space at a break, so both sides are compared without spaces: "summer"
    // and "holiday.jpg" join to "summerholiday.jpg", which equals the name with its space removed.
    const QString shown = cell.lines.join(QString()).remove(ellipsis).remove(QLatin1Char(' '));
    const QString whole = QString(name).remove(QLatin1Char(' '));
    // An elided name must be a true prefix of the whole, which also shows that no character was
    // lost at the line break.
    if (elided)
        QVERIFY2(whole.startsWith(shown) && shown.size() < whole.size(), qPrintable(shown));
    else
        QCOMPARE(shown, whole);
}

void TestFileIconView::paintedCellsKeepNameUnderPicture_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("medium") << 1;
    QTest::newRow("large") << 2;
    QTest::newRow("extra large") << 3;
}

// Finds the picture and the name by colour in a grab of the viewport and compares their bounds
// with the computed layout.
void TestFileIconView::paintedCellsKeepNameUnderPicture()
{
    QFETCH(int, mode);
    FakeDecoder decoder;
    FileTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setThumbnailDecoder(decoder.decoder());
    QList<FileRow> rows;
    // Chinese names may take their glyphs from a taller fallback font.
    for (int i = 0; i < 4; ++i)
        rows.append(photoRow(i, i % 2 ? QStringLiteral("全家在海边度假的第%1天拍的照片.jpg").arg(i)
                                      : QStringLiteral("holiday at the seaside with the whole family, day %1.jpg").arg(i)));
    model.setRows(rows);

    FileIconView view;
    // Fixed white and black let the pixel scan tell text from background whatever palette the
    // desktop has.
    QPalette palette = view.palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    view.setPalette(palette);
    QVERIFY(showLaidOut(view, model, mode, QSize(900, 500)));
    // The grab must wait for every picture, or the scan would find cells without red.
    for (int row = 0; row < rows.size(); ++row)
        QTRY_VERIFY(hasThumbnail(model, row));

    const QImage shot = view.viewport()->grab().toImage();
    const int edge = FileIconView::iconEdge(mode);
    for (int row = 0; row < rows.size(); ++row) {
        const QRect rect = view.visualRect(model.index(row, FileTableModel::NameColumn));
        QCOMPARE(rect.size(), view.gridSize());
        if (row > 0)
            QVERIFY(!rect.intersects(view.visualRect(model.index(row - 1, FileTableModel::NameColumn))));
        // Using the cell's own viewport rectangle puts the layout in the same coordinates as the
        // scanned pixels.
        const IconCellLayout cell = FileIconDelegate::layoutCell(rect, edge, view.font(), rows.at(row).name);
        // Both start null and grow pixel by pixel into bounding boxes.
        QRect red, ink;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // Pixels between the thresholds, such as the light grey edges of smoothed letters,
                // count as neither picture nor ink.
                if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                    red |= QRect(x, y, 1, 1);
                else if (c.red() < 110 && c.green() < 110 && c.blue() < 110)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        // The picture fills the width of its square, inside it; the name is
        // under it in two lines, never over it.
        QVERIFY(cell.icon.contains(red));
        // Fitted into an edge of 96, a 4:3 picture is 96 x 72; one pixel is allowed for rounding.
        QVERIFY(qAbs(red.width() - edge) <= 1);
        // Also fails when no text was painted, since a rectangle never contains a null one.
        QVERIFY2(cell.text.contains(ink), qPrintable(QStringLiteral("ink %1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
        QVERIFY(ink.top() > red.bottom());
        // Ink taller than one line shows that the second line was really painted.
        QVERIFY(ink.height() > cell.lineHeight);
        QVERIFY((red | ink).height() >= 0.75 * rect.height());
    }
}

void TestFileIconView::onlyShownRowsAreDecoded()
{
    FakeDecoder decoder;
    FileTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setThumbnailDecoder(decoder.decoder());
    // Far more rows than the window can show, so decoding beyond the visible ones would be
    // noticed.
    const QList<FileRow> rows = photoRows(3000);
    model.setRows(rows);

    FileIconView view;
    QVERIFY(showLaidOut(view, model, 2, QSize(640, 480)));

    QList<int> shown = shownRows(view);
    QVERIFY(!shown.isEmpty());
    // These must finish before the scroll, because rows scrolled away while still waiting are
    // dropped.
    for (int row : std::as_const(shown))
        QTRY_VERIFY(hasThumbnail(model, row));

    view.scrollTo(model.index(1500, FileTableModel::NameColumn), QAbstractItemView::PositionAtCenter);
    const QList<int> shownLater = shownRows(view);
    QVERIFY(shownLater.contains(1500));
    for (int row : shownLater)
        QTRY_VERIFY(hasThumbnail(model, row));

    // Nothing off screen was decoded, and nothing twice.
    QSet<QString> allowed;
    for (int row : shown + shownLater)
        allowed.insert(rows.at(row).path);
    const QStringList decoded = decoder.decoded();
    // A repeated path makes the set smaller than the list: a, b, a gives 2 against 3.
    QCOMPARE(QSet<QString>(decoded.cbegin(), decoded.cend()).size(), decoded.size());
    for (const QString &path : decoded)
        QVERIFY2(allowed.contains(path), qPrintable(path));
}

void TestFileIconView::rowsScrolledAwayAreDropped()
{
    // The order of these locals matters. They are destroyed in reverse: the view, then the guard
    // that opens the gate, then the model, and the decoder last.
    FakeDecoder decoder;
    decoder.gated = true;
    FileTableModel model;
    // Whatever fails below, the hanging decode ends before the model waits
    // for it.
    const auto release = qScopeGuard([&decoder] { decoder.gate.release(1000); });
    model.setThumbnailDecoder(decoder.decoder());
    const QList<FileRow> rows = photoRows(2000);
    model.setRows(rows);

    FileIconView view;
    QVERIFY(showLaidOut(view, model, 3, QSize(700, 500)));
    // The first decode hangs, the rest of the top rows wait behind it.
    QTRY_COMPARE(decoder.decoded().size(), 1);
    const QList<int> top = shownRows(view);
    // Leaves at least two waiting rows for the final check, which skips the first.
    QVERIFY(top.size() > 2);

    view.scrollToBottom();
    const QList<int> bottom = shownRows(view);
    QVERIFY(bottom.contains(int(rows.size()) - 1));
    // The gate may open only once the model knows the new range; before that the top rows could
    // still be waiting their turn and be decoded.
    QTRY_COMPARE(model.visibleRows().second, bottom.last());
    // One permit is enough, as only the first decode waits.
    decoder.gate.release();
    for (int row : bottom)
        QTRY_VERIFY(hasThumbnail(model, row));

    // The top rows that had not started were never decoded.
    const QStringList decoded = decoder.decoded();
    // Skips the top row, whose decode was already running when the view scrolled.
    for (int row : top.mid(1))
        QVERIFY2(!decoded.contains(rows.at(row).path), qPrintable(rows.at(row).path));

    // A hidden view withdraws its rows; the model goes back to decoding what
    // it is asked for (the details table shows the same model).
    view.hide();
    // Compared without waiting, so the range must be withdrawn by the time hide() returns. The
    // pair of -1 means no visible range.
    QCOMPARE(model.visibleRows(), qMakePair(-1, -1));
    // Called for its side effect of requesting the thumbnail; the returned value isn't needed.
    model.data(model.index(0, FileTableModel::NameColumn), Qt::DecorationRole);
    QTRY_VERIFY(hasThumbnail(model, 0));
}

void TestFileIconView::cacheIsBounded()
{
    // Room for three thumbnails of 192 x 144: the fourth and fifth push out
    // the least recently shown.
    ThumbnailLoader loader;
    // RGB32 takes 4 bytes a pixel, so one picture is 110592 bytes and the limit is 331776.
    loader.setCacheBytes(3 * 192 * 144 * 4);
    loader.setDecoder([](const QString &) {
        QImage image(192, 144, QImage::Format_RGB32);
        image.fill(Qt::blue);
        return image;
    });
    // Must exist before the first request, or early signals would be missed.
    QSignalSpy ready(&loader, &ThumbnailLoader::ready);
    // Each request pairs a key with a path; find() looks up by the key.
    loader.addRequests({{QStringLiteral("a"), QStringLiteral("/a")},
                        {QStringLiteral("b"), QStringLiteral("/b")},
                        {QStringLiteral("c"), QStringLiteral("/c")}});
    QTRY_COMPARE(ready.count(), 3);
    QVERIFY(loader.find(QStringLiteral("a"))); // a is now the most recently shown
    // After the lookup of a, the ones to go first are b and c, so these two take their places.
    loader.addRequests({{QStringLiteral("d"), QStringLiteral("/d")},
                        {QStringLiteral("e"), QStringLiteral("/e")}});
    // The spy keeps counting from before: three earlier signals and two new ones.
    QTRY_COMPARE(ready.count(), 5);
    QVERIFY(loader.find(QStringLiteral("a")));
    QVERIFY(!loader.find(QStringLiteral("b")));
    QVERIFY(!loader.find(QStringLiteral("c")));
    QVERIFY(loader.find(QStringLiteral("d")));
    QVERIFY(loader.find(QStringLiteral("e")));
}

// Provides main() with the application object that widgets and fonts need. The moc output is
// included after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestFileIconView)
#include "tst_fileiconview.moc"
