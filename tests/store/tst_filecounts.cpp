#include "testcatalogue.h"

#include <QTest>

#include <sqlite3.h>

// The counts of files and bytes per location, kind and extension are kept by
// triggers beside `files`; whatever writes the rows (the store, a bulk load,
// the sqlite3 shell) they must add up to what counting the rows gives, and
// the store's counts built on them must agree with plain COUNT(*) and SUM().
class TestFileCounts final : public QObject
{
    Q_OBJECT

private slots:
    void countsFollowEveryWrite_data();
    void countsFollowEveryWrite();
    void olderCatalogueIsCountedOnOpen();
};

namespace {

// The kept rows that are not empty, and the rows counted from `files`.
const char *const kKept = "SELECT group_concat(r, ';') FROM (SELECT location_id || '/' || is_dir || '/' || extension "
                          "|| '=' || files || ',' || bytes AS r FROM file_counts WHERE files <> 0 OR bytes <> 0 "
                          "ORDER BY location_id, is_dir, extension)";
const char *const kCounted = "SELECT group_concat(r, ';') FROM (SELECT location_id || '/' || is_dir || '/' || "
                             "extension || '=' || COUNT(*) || ',' || SUM(size) AS r FROM files GROUP BY location_id, "
                             "is_dir, extension ORDER BY location_id, is_dir, extension)";

} // namespace

void TestFileCounts::countsFollowEveryWrite_data()
{
    QTest::addColumn<QString>("changes");
    QTest::newRow("inserts only") << QString();
    QTest::newRow("deleted file") << "DELETE FROM files WHERE name = 'a.jpg'";
    QTest::newRow("deleted location") << "DELETE FROM locations WHERE path = '/other'";
    QTest::newRow("resized and renamed")
        << "UPDATE files SET size = size + 5 WHERE extension = 'jpg';"
           "UPDATE files SET name = 'a.png', path = '/lib/a.png', extension = 'png' WHERE name = 'a.jpg'";
    QTest::newRow("moved to another location")
        << "UPDATE files SET location_id = (SELECT id FROM locations WHERE path = '/other') WHERE extension = 'txt'";
    QTest::newRow("file turned folder") << "UPDATE files SET is_dir = 1, extension = '', size = 0 WHERE name = 'b.jpg'";
    QTest::newRow("upsert by path")
        << "INSERT INTO files(location_id, path, name, extension, size) VALUES(1, '/lib/a.jpg', 'a.jpg', 'jpg', 99) "
           "ON CONFLICT(path) DO UPDATE SET size = excluded.size";
    QTest::newRow("replaced by path, as insertFiles writes")
        << "INSERT OR REPLACE INTO files(location_id, path, name, extension, size) VALUES(1, '/lib/a.jpg', 'a.jpg', "
           "'jpg', 99)";
}

void TestFileCounts::countsFollowEveryWrite()
{
    QFETCH(QString, changes);
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    QVERIFY(c.db.exec(QStringLiteral("INSERT INTO locations(path, added_at) VALUES('/other', 0)")));
    const qint64 other = c.db.queryInt64(QStringLiteral("SELECT id FROM locations WHERE path = '/other'"));
    QVERIFY(c.addFile(QStringLiteral("/lib/a.jpg"), 10) > 0);
    QVERIFY(c.addFile(QStringLiteral("/lib/b.jpg"), 20) > 0);
    QVERIFY(c.addFile(QStringLiteral("/lib/c.txt"), 30) > 0);
    QVERIFY(c.addFile(QStringLiteral("/lib/noext"), 40) > 0);
    QVERIFY(c.addFile(QStringLiteral("/lib/folder"), 0, 0, true) > 0);
    QVERIFY(c.addFile(QStringLiteral("/other/d.txt"), 50, 0, false, other) > 0);
    // Through the store's own bulk load, which counts the table afresh at its end.
    QVERIFY(c.db.beginBulkLoad());
    QVERIFY(c.db.insertFiles({{other, QStringLiteral("/other/e.jpg"), QStringLiteral("/other"), QStringLiteral("e.jpg"),
                               QStringLiteral("jpg"), false, 60, 0, 0, {}, {}}}));
    QVERIFY(c.db.endBulkLoad());
    // The store's own connection, which has delete triggers fire for the
    // rows a REPLACE removes (insertFiles writes so).
    QVERIFY2(changes.isEmpty() || c.db.exec(changes), qPrintable(c.db.lastError()));
    QCOMPARE(c.db.queryInt64(QStringLiteral("SELECT (%1) IS (%2)").arg(QLatin1String(kKept), QLatin1String(kCounted))),
             1);
    QCOMPARE(c.db.allFileCount(), c.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM files WHERE is_dir = 0")));
    QCOMPARE(c.db.totalFileBytes(),
             c.db.queryInt64(QStringLiteral("SELECT COALESCE(SUM(size), 0) FROM files WHERE is_dir = 0")));
    for (const LocationInfo &l : c.db.listLocations()) {
        QCOMPARE(l.fileCount, c.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM files WHERE is_dir = 0 AND "
                                                             "location_id = %1").arg(l.id)));
        QCOMPARE(l.totalSize, c.db.queryInt64(QStringLiteral("SELECT COALESCE(SUM(size), 0) FROM files WHERE "
                                                             "location_id = %1").arg(l.id)));
        QCOMPARE(c.db.locationFileCount(l.id), l.fileCount);
    }
    const QMap<QString, qint64> extensions = c.db.extensionCounts();
    QCOMPARE(extensions.value(QStringLiteral("jpg")),
             c.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM files WHERE is_dir = 0 AND extension = 'jpg'")));
    QVERIFY(!extensions.contains(QString()));
    for (auto it = extensions.begin(); it != extensions.end(); ++it)
        QVERIFY2(it.value() > 0, qPrintable(it.key()));
}

// A catalogue from before the counts gets them, counted from its rows.
void TestFileCounts::olderCatalogueIsCountedOnOpen()
{
    TestCatalogue c;
    QVERIFY(c.addFile(QStringLiteral("/lib/a.jpg"), 10) > 0);
    QVERIFY(c.addFile(QStringLiteral("/lib/folder"), 0, 0, true) > 0);
    QVERIFY(c.db.exec(QStringLiteral("DROP TRIGGER files_counts_ai; DROP TRIGGER files_counts_ad; "
                                     "DROP TRIGGER files_counts_au; DROP TABLE file_counts")));
    QVERIFY(c.addFile(QStringLiteral("/lib/b.txt"), 20) > 0);
    const QString path = c.db.filePath();
    c.db.close();
    Database db;
    QVERIFY(db.open(path));
    QCOMPARE(db.allFileCount(), 2);
    QCOMPARE(db.totalFileBytes(), 30);
    // Its triggers are back: a row written afterwards is counted.
    QString error;
    QVERIFY2(rawExec(path, QStringLiteral("INSERT INTO files(location_id, path, name, extension, size) "
                                          "VALUES(1, '/lib/c.txt', 'c.txt', 'txt', 5)"), error), qPrintable(error));
    QCOMPARE(db.allFileCount(), 3);
}

QTEST_GUILESS_MAIN(TestFileCounts)
#include "tst_filecounts.moc"
