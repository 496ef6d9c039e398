#include "indexing/scanner.h"
#include "catalogueschema.h"
#include "scanfixture.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QThread>

// A first scan that turns into a bulk load: whatever way it ends, the
// catalogue has the indexes and triggers of a fresh one, every row the scan
// and other connections wrote meanwhile is searchable, and nothing else is.
class TestScanBulkLoad : public QObject
{
    Q_OBJECT

private slots:
    void firstScan_data();
    void firstScan();
    void scanBesideAnotherBulkLoad_data();
    void scanBesideAnotherBulkLoad();
    void failedRebuildIsAnError();
};

namespace {

constexpr int kFiles = 4000;

} // namespace

void TestScanBulkLoad::firstScan_data()
{
    QTest::addColumn<bool>("stop");
    QTest::addColumn<int>("rowsBefore"); // of another location
    QTest::addColumn<bool>("bulk");
    QTest::newRow("complete") << false << 0 << true;
    QTest::newRow("stopped during the bulk load") << true << 0 << true;
    QTest::newRow("catalogue over four times larger: indexes kept") << false << 20000 << false;
}

void TestScanBulkLoad::firstScan()
{
    QFETCH(bool, stop);
    QFETCH(int, rowsBefore);
    QFETCH(bool, bulk);
    ScanFixture fx;
    QVERIFY(fx.isValid());
    for (int i = 0; i < kFiles; ++i)
        fx.writeFile(QStringLiteral("d%1/photo_%2.txt").arg(i % 3).arg(i), QByteArray::number(i));
    Database &other = fx.db();
    if (rowsBefore > 0) {
        const qint64 elsewhere = other.addLocation(QStringLiteral("/elsewhere"));
        QList<FileEntry> entries(rowsBefore);
        for (int i = 0; i < rowsBefore; ++i) {
            entries[i].locationId = elsewhere;
            entries[i].name = QStringLiteral("f%1").arg(i);
            entries[i].parent = QStringLiteral("/elsewhere");
            entries[i].path = entries[i].parent + QLatin1Char('/') + entries[i].name;
        }
        QVERIFY(other.insertFiles(entries));
    }
    const qint64 indexed = bulkLoadDroppable(other);
    // A file of the first batch, written before the bulk load began.
    QString early;
    for (const QString &path : fx.walkOrder()) {
        if (path.contains(QLatin1String("photo_"))) {
            early = path;
            break;
        }
    }

    // A batch goes to the writer once the next one is full: by 3,100 entries
    // two are on their way. The second one's count decides about the bulk
    // load, so that the first one is written with the indexes kept.
    Scanner scanner;
    scanner.setBulkLoadFloor(2000);
    bool sawBulk = false;
    bool deleted = false;
    const QString written = QStringLiteral("SELECT COUNT(*) FROM files WHERE location_id = %1").arg(fx.locationId());
    const ScanOutcome out = fx.scan(scanner, fx.root(), [&](Scanner &s, const ProgressReport &report) {
        if (report.filesDone < 3100 || deleted)
            return;
        const QDeadlineTimer deadline(10000);
        while (other.queryInt64(written) < 2000 && !deadline.hasExpired())
            QThread::msleep(5);
        sawBulk = bulkLoadDroppable(other) == 0 && other.metaValue(QStringLiteral("bulk_load")) == QLatin1String("1");
        // The live monitor keeps writing meanwhile.
        FileEntry added;
        added.locationId = fx.locationId();
        added.path = fx.path(QStringLiteral("extra_note.txt"));
        added.parent = fx.root();
        added.name = QStringLiteral("extra_note.txt");
        added.extension = QStringLiteral("txt");
        QVERIFY2(other.upsertFile(added), qPrintable(other.lastError()));
        QVERIFY(other.deleteFilesUnder(early));
        deleted = true;
        if (stop)
            s.stopRequested = true;
    });
    QVERIFY(deleted);
    QCOMPARE(sawBulk, bulk);
    QCOMPARE(out.errors, 0);
    if (stop)
        QVERIFY(out.files < kFiles);
    else
        QCOMPARE(out.files, kFiles);

    QCOMPARE(bulkLoadDroppable(other), indexed);
    QCOMPARE(other.metaValue(QStringLiteral("bulk_load")), QString());
    QCOMPARE(schemaDifference(other, fx.dbPath() + QStringLiteral(".fresh")), 0);
    QVERIFY2(catalogueIntact(other), qPrintable(other.lastError()));

    // Every scanned file but the deleted one, found through the full-text index.
    QCOMPARE(other.queryFileCount(QStringLiteral("photo")), out.files - 1);
    QCOMPARE(other.queryInt64(QStringLiteral("SELECT COUNT(*) FROM files WHERE name LIKE 'photo%'")),
             out.files - 1);
    const QList<FileRow> found = other.queryFiles(QStringLiteral("extra"), 10, 0);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().path, fx.path(QStringLiteral("extra_note.txt")));
}

void TestScanBulkLoad::scanBesideAnotherBulkLoad_data()
{
    QTest::addColumn<bool>("endDuringScan");
    QTest::newRow("the other load outlasts the scan") << false;
    QTest::newRow("the other load ends during the scan, holding the write lock past the busy timeout") << true;
}

// Another connection (another location's first scan) is bulk loading the
// catalogue. The scan's writer must not restore that load when it opens, nor
// begin one of its own; when the other load's rebuild keeps the write lock
// longer than the busy timeout, the batch waiting for it is written
// afterwards, not lost.
void TestScanBulkLoad::scanBesideAnotherBulkLoad()
{
    QFETCH(bool, endDuringScan);
    ScanFixture fx;
    QVERIFY(fx.isValid());
    for (int i = 0; i < kFiles; ++i)
        fx.writeFile(QStringLiteral("d%1/photo_%2.txt").arg(i % 3).arg(i), QByteArray::number(i));
    Database loader;
    QVERIFY(loader.open(fx.dbPath()));
    QVERIFY(loader.beginBulkLoad());

    Scanner scanner;
    scanner.setBulkLoadFloor(1000);
    bool ended = false;
    const ScanOutcome out = fx.scan(scanner, fx.root(), [&](Scanner &, const ProgressReport &report) {
        if (!endDuringScan || ended || report.filesDone < 3100)
            return;
        // The first batch is on its way: the writer waits for the write lock
        // held here, as by a long rebuild, and gives up after the busy timeout.
        QVERIFY(loader.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QThread::msleep(6000);
        QVERIFY(loader.exec(QStringLiteral("COMMIT")));
        QVERIFY2(loader.endBulkLoad(), qPrintable(loader.lastError()));
        ended = true;
    });
    QCOMPARE(ended, endDuringScan);
    QCOMPARE(out.errors, 0);
    QCOMPARE(out.files, kFiles);
    Database &other = fx.db();
    if (!endDuringScan) {
        QCOMPARE(bulkLoadDroppable(other), 0);
        QCOMPARE(other.metaValue(QStringLiteral("bulk_load")), QStringLiteral("1"));
        QVERIFY2(loader.endBulkLoad(), qPrintable(loader.lastError()));
    }

    QCOMPARE(other.metaValue(QStringLiteral("bulk_load")), QString());
    QCOMPARE(schemaDifference(other, fx.dbPath() + QStringLiteral(".fresh")), 0);
    QVERIFY2(other.exec(QStringLiteral("INSERT INTO file_fts(file_fts, rank) VALUES('integrity-check', 1)")),
             qPrintable(other.lastError()));
    QCOMPARE(other.queryFileCount(QStringLiteral("photo")), kFiles);
}

// The indexes cannot be built again at the end of the load (here a table
// took one index's name meanwhile): the scan must not report a clean end
// while the catalogue is left without them, and the mark stays for the next
// open to finish the work once the obstacle is gone.
void TestScanBulkLoad::failedRebuildIsAnError()
{
    ScanFixture fx;
    QVERIFY(fx.isValid());
    for (int i = 0; i < kFiles; ++i)
        fx.writeFile(QStringLiteral("d%1/photo_%2.txt").arg(i % 3).arg(i), QByteArray::number(i));
    Database &other = fx.db();
    const qint64 indexed = bulkLoadDroppable(other);

    Scanner scanner;
    scanner.setBulkLoadFloor(1000);
    bool blocked = false;
    const QString written = QStringLiteral("SELECT COUNT(*) FROM files WHERE location_id = %1").arg(fx.locationId());
    const ScanOutcome out = fx.scan(scanner, fx.root(), [&](Scanner &, const ProgressReport &report) {
        if (report.filesDone < 3100 || blocked)
            return;
        const QDeadlineTimer deadline(10000);
        while (other.queryInt64(written) < 2000 && !deadline.hasExpired())
            QThread::msleep(5);
        QCOMPARE(other.metaValue(QStringLiteral("bulk_load")), QStringLiteral("1"));
        QVERIFY(other.exec(QStringLiteral("CREATE TABLE idx_files_dir_ext_mtime(x)")));
        blocked = true;
    });
    QVERIFY(blocked);
    QCOMPARE(out.files, kFiles);
    QVERIFY(out.errors > 0);
    QCOMPARE(other.metaValue(QStringLiteral("bulk_load")), QStringLiteral("1"));

    QVERIFY(other.exec(QStringLiteral("DROP TABLE idx_files_dir_ext_mtime")));
    Database reopened;
    QVERIFY(reopened.open(fx.dbPath()));
    QCOMPARE(bulkLoadDroppable(other), indexed);
    QCOMPARE(other.metaValue(QStringLiteral("bulk_load")), QString());
    QCOMPARE(other.queryFileCount(QStringLiteral("photo")), kFiles);
}

QTEST_GUILESS_MAIN(TestScanBulkLoad)
#include "tst_scanbulkload.moc"
