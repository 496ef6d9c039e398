/*
 * Exercises FileTableModel in its two modes: rows held in memory through setRows, and rows fetched
 * in windows through setPagedSource. A fake listing records each fetch, so the paging tests can
 * compare the exact offsets and limits, while signal spies show whether a sort was done in place
 * or handed to the owner. The remaining tests cover the id payload used for dragging, size texts,
 * and thumbnails, which arrive later through dataChanged after a decoration was asked for.
 * Thumbnail tests therefore ask once, then let the event loop run until the result is in.
 */
#include "views/filetablemodel.h"
#include "views/formatsize.h"
#include "views/thumbnailloader.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QMutex>
#include <QPoint>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

namespace {

// The extension keeps the case of the name, which the "a.PNG" candidate row depends on. A dot at
// position 0 or no dot at all gives an empty extension, so "README" has none.
FileRow makeRow(qint64 id, const QString &name, qint64 size = 100, qint64 mtime = 1700000000)
{
    FileRow row;
    row.id = id;
    row.name = name;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    row.extension = dot > 0 ? name.mid(dot + 1) : QString();
    row.size = size;
    row.mtime = mtime;
    row.path = QStringLiteral("C:/files/") + name;
    return row;
}

// A catalogue listing of `total` rows (ids 1…total) that remembers every
// (offset, limit) it was asked for; `served` caps what one call returns.
struct FakeListing {
    qint64 total = 0;
    int served = std::numeric_limits<int>::max();
    QList<QPoint> calls;

    // The returned function holds a pointer to this listing, so the listing has to stay alive and
    // in place for as long as the model may fetch.
    PageFetch fetch()
    {
        return [this](int offset, int limit) {
            calls.append(QPoint(offset, limit));
            QList<FileRow> page;
            // The sum is taken in 64 bits so that a large offset cannot overflow int. With total
            // 5000, offset 4879 and limit 600, end is 5000 and 121 rows come back; with served
            // 200, offset 0 gives rows 0 to 199. An offset at or past the total gives an empty
            // page.
            const qint64 end = qMin<qint64>(total, qint64(offset) + qMin(limit, served));
            for (qint64 i = offset; i < end; ++i)
                page.append(makeRow(i + 1, QStringLiteral("f%1.txt").arg(i)));
            return page;
        };
    }
};

// Reads through data() rather than from the rows that were passed in, so it returns the order a
// view would show.
QStringList names(const FileTableModel &model)
{
    QStringList result;
    for (int r = 0; r < model.rowCount(); ++r)
        result.append(model.data(model.index(r, FileTableModel::NameColumn)).toString());
    return result;
}

} // namespace

// Qt Test runs the private slots as test functions, and one ending in _data supplies the table for
// the function of the same name without the suffix.
class TestFileTableModel : public QObject
{
    Q_OBJECT

private slots:
    void pagedWindow_data();
    void pagedWindow();
    void shortPageLeavesEmptyRows();
    void columnsAndRoles();
    void sortInMemory_data();
    void sortInMemory();
    void sortPagedAsksTheOwner();
    void dragPayloadRoundTrip();
    void payloadDecoding();
    void sizeTexts_data();
    void sizeTexts();
    void thumbnailCandidates_data();
    void thumbnailCandidates();
    void thumbnailArrivesForNameColumn();
    void failedThumbnailTriedOnce();
    void changedFileGetsFreshThumbnail();
    void thumbnailSizes_data();
    void thumbnailSizes();
};

void TestFileTableModel::pagedWindow_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QList<int>>("asked");
    QTest::addColumn<QList<QPoint>>("fetches");

    QTest::newRow("empty view fetches nothing") << qint64(0) << QList<int>{0} << QList<QPoint>{};
    QTest::newRow("negative total is empty") << qint64(-4) << QList<int>{0} << QList<QPoint>{};
    // With fewer rows than a full window the limit shrinks to the total, and row 249 is then
    // served from the same page.
    QTest::newRow("small view fetched whole")
        << qint64(250) << QList<int>{0, 249} << QList<QPoint>{{0, 250}};
    // A miss loads 600 rows beginning 120 before the wanted one: 1000 - 120 = 880, covering rows
    // 880 to 1479. Row 900 lies within that range and costs no further fetch.
    QTest::newRow("row 1000 starts 120 before, row 900 is inside")
        << qint64(5000) << QList<int>{1000, 900} << QList<QPoint>{{0, 600}, {880, 600}};
    // 10 - 120 is negative, so the start is clamped to 0. The first window is fetched a second
    // time because the one at 880 has replaced it.
    QTest::newRow("back near the top starts at 0")
        << qint64(5000) << QList<int>{1000, 10} << QList<QPoint>{{0, 600}, {880, 600}, {0, 600}};
    // 4999 - 120 = 4879. The limit stays 600 here although just 121 rows remain.
    QTest::newRow("last row") << qint64(5000) << QList<int>{4999}
                              << QList<QPoint>{{0, 600}, {4879, 600}};
    QTest::newRow("row past the total fetches nothing")
        << qint64(5000) << QList<int>{5000} << QList<QPoint>{{0, 600}};
}

void TestFileTableModel::pagedWindow()
{
    QFETCH(qint64, total);
    QFETCH(QList<int>, asked);
    QFETCH(QList<QPoint>, fetches);

    FakeListing listing;
    // The listing cannot hold a negative number of rows, so a total of -4 is compared against an
    // empty listing, while the model still gets the raw value.
    listing.total = qMax<qint64>(0, total);
    FileTableModel model;
    // The tester follows the model's signals and turns a broken model contract, such as
    // inconsistent indexes or row counts, into a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setPagedSource(total, listing.fetch());
    QVERIFY(model.isPaged());
    QCOMPARE(model.rowCount(), int(listing.total));

    for (int row : asked) {
        const std::optional<FileRow> found = model.rowAt(row);
        // A row outside the listing must give an empty optional; row 0 of an empty view is such a
        // case.
        QCOMPARE(found.has_value(), row < listing.total);
        if (found) {
            QCOMPARE(found->id, qint64(row) + 1);
            QCOMPARE(model.data(model.index(row, FileTableModel::NumberColumn)).toInt(), row + 1);
        }
    }
    // Compares the whole call history, so a superfluous fetch fails the test just as a missing one
    // does. The leading {0, 600} belongs to the initial load, made before the loop asks for a row.
    QCOMPARE(listing.calls, fetches);
}

void TestFileTableModel::shortPageLeavesEmptyRows()
{
    // The count said 1000 but only 200 rows come back per page (files went
    // away since): the rest stay empty and are not fetched again per paint.
    FakeListing listing;
    listing.total = 1000;
    listing.served = 200;
    FileTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setPagedSource(1000, listing.fetch());

    QCOMPARE(model.rowCount(), 1000);
    QCOMPARE(model.data(model.index(199, FileTableModel::NameColumn)).toString(), QStringLiteral("f199.txt"));
    // Taken after the first window is in. Rows 200 to 599 belong to that window but were not
    // delivered, so reading them below must leave this count unchanged.
    const qsizetype callsBefore = listing.calls.size();
    for (int role : {int(Qt::DisplayRole), int(Qt::DecorationRole), int(Qt::ToolTipRole)}) {
        QVERIFY(!model.data(model.index(200, FileTableModel::NameColumn), role).isValid());
        QVERIFY(!model.data(model.index(599, FileTableModel::PathColumn), role).isValid());
    }
    QVERIFY(!model.rowAt(300).has_value());
    QCOMPARE(listing.calls.size(), callsBefore);

    // Outside the short window a new fetch is made as usual.
    QCOMPARE(model.rowAt(700).value_or(FileRow()).id, qint64(701));
    QCOMPARE(listing.calls.last(), QPoint(580, 600));
}

void TestFileTableModel::columnsAndRoles()
{
    FileTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    FileRow folder = makeRow(1, QStringLiteral("Photos"), 0);
    folder.isDir = true;
    FileRow plain = makeRow(2, QStringLiteral("README"), 1536);
    FileRow photo = makeRow(3, QStringLiteral("a.jpg"), 2048);
    photo.tags = QStringLiteral("Holiday,Family");
    // Column 0 stands for "unsorted". The call has to come before setRows, because a new model
    // starts out sorted by name and would reorder the rows.
    model.sort(0, Qt::AscendingOrder); // keep the given order
    model.setRows({folder, plain, photo});

    QCOMPARE(model.columnCount(), 7);
    const QStringList headers{QStringLiteral("#"), QStringLiteral("名称"), QStringLiteral("类型"),
                              QStringLiteral("大小"), QStringLiteral("修改时间"), QStringLiteral("标签"),
                              QStringLiteral("路径")};
    for (int c = 0; c < 7; ++c) {
        QCOMPARE(model.headerData(c, Qt::Horizontal).toString(), headers.at(c));
        QVERIFY(!model.headerData(c, Qt::Vertical).isValid());
    }

    auto text = [&model](int row, int col) { return model.data(model.index(row, col)).toString(); };
    QCOMPARE(text(0, FileTableModel::TypeColumn), QStringLiteral("文件夹"));
    // A file without an extension falls back to the generic type text, while one with an extension
    // shows it in upper case.
    QCOMPARE(text(1, FileTableModel::TypeColumn), QStringLiteral("文件"));
    QCOMPARE(text(2, FileTableModel::TypeColumn), QStringLiteral("JPG"));
    QCOMPARE(text(0, FileTableModel::SizeColumn), QString());
    QCOMPARE(text(1, FileTableModel::SizeColumn), QStringLiteral("1.5 KB"));
    // The number is the position in the view plus one, not the id; both happen to be 3 for this
    // row.
    QCOMPARE(text(2, FileTableModel::NumberColumn), QStringLiteral("3"));
    QCOMPARE(text(2, FileTableModel::TagsColumn), QStringLiteral("Holiday,Family"));
    QCOMPARE(text(2, FileTableModel::PathColumn), QDir::toNativeSeparators(photo.path));
    QCOMPARE(text(2, FileTableModel::ModifiedColumn),
             QDateTime::fromSecsSinceEpoch(photo.mtime).toString(QStringLiteral("yyyy-MM-dd HH:mm")));

    // A folder's size cell is empty, its tool-tip still carries a size.
    QCOMPARE(model.data(model.index(0, FileTableModel::TagsColumn), Qt::ToolTipRole).toString(),
             QStringLiteral("C:/files/Photos\n0 B"));
    QCOMPARE(model.data(model.index(0, FileTableModel::SizeColumn), Qt::TextAlignmentRole)
                 .value<Qt::Alignment>(),
             Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(model.data(model.index(0, FileTableModel::NumberColumn), Qt::TextAlignmentRole)
                 .value<Qt::Alignment>(),
             Qt::Alignment(Qt::AlignCenter));
    // An invalid value leaves the alignment of the name column to the view.
    QVERIFY(!model.data(model.index(0, FileTableModel::NameColumn), Qt::TextAlignmentRole).isValid());

    QVERIFY(model.data(model.index(0, FileTableModel::NameColumn), Qt::DecorationRole).isValid());
    QVERIFY(!model.data(model.index(0, FileTableModel::PathColumn), Qt::DecorationRole).isValid());
    QVERIFY(model.flags(model.index(1, 3)) & Qt::ItemIsDragEnabled);
    QCOMPARE(model.mimeTypes(), QStringList{QStringLiteral("application/x-norvale-fileids")});
}

void TestFileTableModel::sortInMemory_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("expected");

    // Rows: b.txt (300 B, t=3), A.png (100 B, t=1), c (200 B, t=2), folder "Docs" (t=4).
    QTest::newRow("name ascending ignores case")
        << 1 << int(Qt::AscendingOrder) << QStringList{"A.png", "b.txt", "c", "Docs"};
    QTest::newRow("name descending")
        << 1 << int(Qt::DescendingOrder) << QStringList{"Docs", "c", "b.txt", "A.png"};
    // Sorts by the shown type text: PNG, TXT, 文件 for the file without an extension, then 文件夹 for
    // the folder.
    QTest::newRow("type text") << 2 << int(Qt::AscendingOrder)
                               << QStringList{"A.png", "b.txt", "c", "Docs"};
    // The folder comes last on account of its size of 0: 300, 200, 100, 0.
    QTest::newRow("size descending")
        << 3 << int(Qt::DescendingOrder) << QStringList{"b.txt", "c", "A.png", "Docs"};
    QTest::newRow("modification time")
        << 4 << int(Qt::AscendingOrder) << QStringList{"A.png", "c", "b.txt", "Docs"};
    // Descending order on column 0 must not even reverse the rows.
    QTest::newRow("number column keeps the order")
        << 0 << int(Qt::DescendingOrder) << QStringList{"b.txt", "A.png", "c", "Docs"};
}

void TestFileTableModel::sortInMemory()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, expected);

    FileTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    FileRow folder = makeRow(4, QStringLiteral("Docs"), 0, 4);
    folder.isDir = true;
    model.sort(0); // load in the given order
    model.setRows({makeRow(1, QStringLiteral("b.txt"), 300, 3), makeRow(2, QStringLiteral("A.png"), 100, 1),
                   makeRow(3, QStringLiteral("c"), 200, 2), folder});
    // Attached after the sort(0) above, so that just the sort under test can be counted.
    QSignalSpy asked(&model, &FileTableModel::sortRequested);

    // A selection-like persistent index follows its row.
    const QPersistentModelIndex tracked(model.index(0, FileTableModel::PathColumn));
    model.sort(column, Qt::SortOrder(order));

    QCOMPARE(names(model), expected);
    QCOMPARE(asked.count(), 0);
    QCOMPARE(model.sortColumn(), column);
    QCOMPARE(model.sortOrder(), Qt::SortOrder(order));
    QCOMPARE(tracked.row(), int(expected.indexOf(QStringLiteral("b.txt"))));
    QCOMPARE(tracked.column(), int(FileTableModel::PathColumn));
}

// A paged model holds just a window of the rows and cannot order the whole listing itself. It
// records the new column and order and emits sortRequested, leaving the rows alone until its owner
// supplies a new source.
void TestFileTableModel::sortPagedAsksTheOwner()
{
    FakeListing listing;
    listing.total = 5000;
    FileTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setPagedSource(5000, listing.fetch());
    QCOMPARE(model.sortColumn(), 1);
    QCOMPARE(model.sortOrder(), Qt::AscendingOrder);
    QSignalSpy asked(&model, &FileTableModel::sortRequested);
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    const qsizetype callsBefore = listing.calls.size();

    model.sort(FileTableModel::SizeColumn, Qt::DescendingOrder);

    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.first().at(0).toInt(), int(FileTableModel::SizeColumn));
    QCOMPARE(asked.first().at(1).value<Qt::SortOrder>(), Qt::DescendingOrder);
    // No layout change and no fetch: the rows on show are still in the old order, which the check
    // of id 1 in row 0 below confirms.
    QCOMPARE(layout.count(), 0);
    QCOMPARE(listing.calls.size(), callsBefore);
    QCOMPARE(model.sortColumn(), int(FileTableModel::SizeColumn));
    QCOMPARE(model.sortOrder(), Qt::DescendingOrder);
    QCOMPARE(model.rowAt(0).value_or(FileRow()).id, qint64(1));
}

void TestFileTableModel::dragPayloadRoundTrip()
{
    FileTableModel model;
    QList<FileRow> rows;
    for (int i = 0; i < 5; ++i)
        rows.append(makeRow(10 + i, QStringLiteral("f%1").arg(i)));
    model.setRows(rows);

    // Three rows selected across all seven columns: each id once, in order.
    QModelIndexList selection;
    for (int row : {3, 0, 4})
        for (int c = 0; c < model.columnCount(); ++c)
            selection.append(model.index(row, c));
    // mimeData hands ownership to the caller, hence the unique_ptr.
    std::unique_ptr<QMimeData> mime(model.mimeData(selection));
    QVERIFY(mime);
    QCOMPARE(mime->formats(), QStringList{QStringLiteral("application/x-norvale-fileids")});
    const QByteArray payload = mime->data(QStringLiteral("application/x-norvale-fileids"));
    // Three ids of eight bytes each. The first is row 3, id 13, written with the most significant
    // byte first, which gives the trailing 0d below.
    QCOMPARE(payload.size(), 24);
    QCOMPARE(payload.left(8), QByteArray::fromHex("000000000000000d"));
    QCOMPARE(fileIdsFromMime(mime.get()), (QList<qint64>{13, 10, 14}));

    // An empty selection gives a null pointer rather than an empty payload.
    QVERIFY(!model.mimeData({}));

    // Paged: rows from two windows, and one the short listing cannot load.
    FakeListing listing;
    listing.total = 5000;
    model.setPagedSource(5000, listing.fetch());
    // Row 4000 appears twice through different columns and must still give one id. Rows 4000 and 7
    // are too far apart to share a window of 600, so a page has to be loaded while the payload is
    // being built. Ids are row + 1: 4001 and 8.
    const QModelIndexList paged{model.index(4000, 1), model.index(7, 2), model.index(4000, 6)};
    mime.reset(model.mimeData(paged));
    QVERIFY(mime);
    QCOMPARE(fileIdsFromMime(mime.get()), (QList<qint64>{4001, 8}));
}

void TestFileTableModel::payloadDecoding()
{
    const QString format = QStringLiteral("application/x-norvale-fileids");
    QMimeData mime;
    // A drop of foreign data has no such format, and it gives an empty list just as a null pointer
    // does.
    QVERIFY(fileIdsFromMime(&mime).isEmpty());
    QVERIFY(fileIdsFromMime(nullptr).isEmpty());

    // Zero and negative ids are dropped, repeats kept, a torn tail ignored.
    QByteArray payload = QByteArray::fromHex("0000000000000007"
                                             "0000000000000000"
                                             "fffffffffffffffe"
                                             "0000000000000007"
                                             "0000000100000000"
                                             "000000");
    mime.setData(format, payload);
    QCOMPARE(fileIdsFromMime(&mime), (QList<qint64>{7, 7, qint64(1) << 32}));
}

void TestFileTableModel::sizeTexts_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "0 B";
    QTest::newRow("512 bytes") << qint64(512) << "512 B";
    QTest::newRow("1023 bytes") << qint64(1023) << "1023 B";
    QTest::newRow("1024 bytes") << qint64(1024) << "1.0 KB";
    QTest::newRow("1536 bytes") << qint64(1536) << "1.5 KB";
    QTest::newRow("one MiB") << qint64(1048576) << "1.0 MB";
    // The unit is chosen before rounding: 1048575 is below 1024 * 1024, so it stays in KB, and
    // 1023.999 is then rounded to 1024.0.
    QTest::newRow("just under one MiB") << qint64(1048575) << "1024.0 KB";
    QTest::newRow("3 GiB") << qint64(3) * 1024 * 1024 * 1024 << "3.0 GB";
    QTest::newRow("one TiB") << (qint64(1) << 40) << "1.0 TB";
    // PB is the largest unit, so from here on the number grows instead of the unit.
    QTest::newRow("1024 PiB stays in PB") << (qint64(1) << 60) << "1024.0 PB";
    // 2^63 - 1 divided by 2^50 is a hair under 8192 and rounds up to it.
    QTest::newRow("largest count") << std::numeric_limits<qint64>::max() << "8192.0 PB";
}

void TestFileTableModel::sizeTexts()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(formatSize(bytes), text);
}

void TestFileTableModel::thumbnailCandidates_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("isDir");
    QTest::addColumn<bool>("candidate");

    QTest::newRow("small png") << "a.png" << qint64(100) << false << true;
    QTest::newRow("svg") << "a.svg" << qint64(100) << false << true;
    // The upper limit is inclusive: 64 * 1024 * 1024 = 67108864 bytes still qualify, while the
    // 70000000 bytes of the jpg below do not.
    QTest::newRow("exactly 64 MiB") << "a.jpg" << qint64(64) * 1024 * 1024 << false << true;
    QTest::newRow("zero-byte png") << "a.png" << qint64(0) << false << false;
    QTest::newRow("70 MB jpg") << "a.jpg" << qint64(70) * 1000 * 1000 << false << false;
    // The comparison is case sensitive and relies on rows that carry lower-case extensions.
    QTest::newRow("extension stored upper case") << "a.PNG" << qint64(100) << false << false;
    QTest::newRow("not an image") << "a.txt" << qint64(100) << false << false;
    QTest::newRow("folder named like an image") << "x.png" << qint64(100) << true << false;
}

void TestFileTableModel::thumbnailCandidates()
{
    QFETCH(QString, name);
    QFETCH(qint64, size);
    QFETCH(bool, isDir);
    QFETCH(bool, candidate);

    FileRow row = makeRow(1, name, size);
    row.isDir = isDir;
    QCOMPARE(FileTableModel::isThumbnailCandidate(row), candidate);

    // Only a candidate reaches the decoder; the others show a type icon.
    std::atomic<int> loads{0};
    FileTableModel model;
    model.setThumbnailDecoder([&loads](const QString &) {
        ++loads;
        return QImage();
    });
    model.setRows({row});
    const QVariant decoration = model.data(model.index(0, FileTableModel::NameColumn), Qt::DecorationRole);
    QVERIFY(decoration.canConvert<QIcon>());
    if (candidate)
        QTRY_COMPARE(loads.load(), 1);
    else {
        // That something does not happen cannot be polled for, so a stray load is given 50 ms of
        // event loop time to show up.
        QTest::qWait(50);
        QCOMPARE(loads.load(), 0);
    }
}

void TestFileTableModel::thumbnailArrivesForNameColumn()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("red.png"));
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(path));

    FileRow row = makeRow(5, QStringLiteral("red.png"), QFileInfo(path).size());
    row.path = path;
    FileRow other = makeRow(6, QStringLiteral("notes.txt"));
    FileTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Keeps notes.txt in row 0 and the image in row 1, so a dataChanged for the wrong row would be
    // noticed.
    model.sort(0);
    model.setRows({other, row});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    const QModelIndex name = model.index(1, FileTableModel::NameColumn);
    // The result is ignored: asking for the decoration is what starts the load, and the thumbnail
    // is announced later by dataChanged.
    model.data(name, Qt::DecorationRole);
    // Only the cell that shows the thumbnail repaints.
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex(), name);
    QCOMPARE(changed.first().at(1).toModelIndex(), name);
    QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int>{Qt::DecorationRole});

    const QIcon thumb = model.data(name, Qt::DecorationRole).value<QIcon>();
    // The 64 × 64 image is enlarged to the 192 pixel box. value(0) yields an invalid size instead
    // of failing hard if the icon has no sizes.
    QCOMPARE(thumb.availableSizes().value(0), QSize(192, 192));
}

void TestFileTableModel::failedThumbnailTriedOnce()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("broken.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("this is not an image");
    file.close();

    std::atomic<int> loads{0};
    FileTableModel model;
    // Counts the calls but still uses the real decoder, so the failure comes from the content of
    // the file.
    model.setThumbnailDecoder([&loads](const QString &p) {
        ++loads;
        return ThumbnailLoader::decode(p);
    });
    // The size of 20 matches the bytes written above. It has to be above zero, otherwise the row
    // would be no candidate and the decoder would not be reached.
    FileRow row = makeRow(9, QStringLiteral("broken.png"), 20);
    row.path = path;
    model.setRows({row});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    const QModelIndex name = model.index(0, FileTableModel::NameColumn);
    model.data(name, Qt::DecorationRole);
    QTRY_COMPARE(loads.load(), 1);
    // Keep repainting for a while: once the failure is in, no load follows.
    for (int i = 0; i < 20; ++i) {
        QTest::qWait(10);
        QVERIFY(model.data(name, Qt::DecorationRole).canConvert<QIcon>());
    }
    QCOMPARE(loads.load(), 1);
    // A failure does not change what the cell shows, so it must not announce a repaint either.
    QCOMPARE(changed.count(), 0);
    // It shows the icon of its type, as a PNG too small to thumbnail does.
    FileRow empty = makeRow(10, QStringLiteral("empty.png"), 0);
    model.setRows({row, empty});
    // Equal cache keys mean that both cells hold the same icon. The zero-byte PNG is no candidate
    // and therefore stands for the plain type icon.
    QCOMPARE(model.data(model.index(0, FileTableModel::NameColumn), Qt::DecorationRole).value<QIcon>().cacheKey(),
             model.data(model.index(1, FileTableModel::NameColumn), Qt::DecorationRole).value<QIcon>().cacheKey());

    // A new modification time is a new thumbnail key: it is tried again.
    row.mtime += 60;
    model.setRows({row});
    model.data(model.index(0, FileTableModel::NameColumn), Qt::DecorationRole);
    QTRY_COMPARE(loads.load(), 2);
}

void TestFileTableModel::changedFileGetsFreshThumbnail()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("photo.bmp"));
    // An uncompressed BMP of fixed dimensions has the same length whatever its colour, which lets
    // the file change without its size changing.
    auto write = [&path](Qt::GlobalColor color) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(color);
        return image.save(path);
    };
    auto shownColor = [](const FileTableModel &model) {
        const QIcon icon = model.data(model.index(0, FileTableModel::NameColumn), Qt::DecorationRole).value<QIcon>();
        // Until the thumbnail is in, the cell shows a type icon. The invalid colour returned then
        // equals neither red nor blue, so QTRY_COMPARE keeps polling. 40 × 30 scaled by 4.8 gives
        // 192 × 144, whose centre is (96, 72).
        if (!icon.availableSizes().contains(QSize(192, 144)))
            return QColor();
        return icon.pixmap(QSize(192, 144)).toImage().pixelColor(96, 72);
    };

    QVERIFY(write(Qt::red));
    FileRow row = makeRow(3, QStringLiteral("photo.bmp"), QFileInfo(path).size(), 1700000000);
    row.path = path;
    FileTableModel model;
    model.setRows({row});
    model.data(model.index(0, FileTableModel::NameColumn), Qt::DecorationRole);
    QTRY_COMPARE(shownColor(model), QColor(Qt::red));

    // Rewritten with the same size: the new modification time alone makes
    // the model decode it again instead of showing the cached red.
    QVERIFY(write(Qt::blue));
    // Guards the premise of the test: if the size differed, the reload could be due to that
    // instead of the time.
    QCOMPARE(QFileInfo(path).size(), row.size);
    row.mtime += 1;
    model.setRows({row});
    model.data(model.index(0, FileTableModel::NameColumn), Qt::DecorationRole);
    QTRY_COMPARE(shownColor(model), QColor(Qt::blue));
}

// The image is scaled to fit a box of 192 × 192 with its proportions kept. For 4000 × 3000 the
// factor is 192 / 4000 = 0.048, giving a height of 144; for 300 × 600 it is 192 / 600 = 0.32,
// giving a width of 96.
void TestFileTableModel::thumbnailSizes_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("thumbnail");
    QTest::newRow("small image is enlarged") << QSize(64, 64) << QSize(192, 192);
    QTest::newRow("photo fits the width") << QSize(4000, 3000) << QSize(192, 144);
    QTest::newRow("portrait fits the height") << QSize(300, 600) << QSize(96, 192);
}

void TestFileTableModel::thumbnailSizes()
{
    QFETCH(QSize, source);
    QFETCH(QSize, thumbnail);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("img.png"));
    QImage image(source, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QVERIFY(image.save(path));
    // Calls the decoder directly, so no model or event loop is involved.
    QCOMPARE(ThumbnailLoader::decode(path).size(), thumbnail);
}

QTEST_MAIN(TestFileTableModel)
#include "tst_filetablemodel.moc"
