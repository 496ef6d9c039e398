#include "testcatalogue.h"

#include <QTest>

// A bulk load drops the secondary indexes of `files` and the full-text
// triggers; whoever ends it, and however late, must leave the catalogue as a
// fresh one with every row searchable.
class TestBulkLoad : public QObject
{
    Q_OBJECT

private slots:
    void openRepairsAbandonedBulkLoad();
    void laterEndAfterAnotherConnectionRestored();
};

namespace {

// Indexes and triggers that `db` and a fresh catalogue do not have in common
// (the same statement text included); 0 when they match.
qint64 schemaDifference(Database &db, const QString &folder)
{
    const QString freshPath = folder + QStringLiteral("/fresh.db");
    {
        Database fresh;
        if (!fresh.open(freshPath))
            return -1;
    }
    if (!db.exec(QStringLiteral("ATTACH '%1' AS fresh").arg(freshPath)))
        return -1;
    const QString objects = QStringLiteral("SELECT type, name, sql FROM %1.sqlite_master WHERE type IN ('index', 'trigger')");
    const qint64 difference = db.queryInt64(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM (%1 EXCEPT %2)) + (SELECT COUNT(*) FROM (%2 EXCEPT %1))")
            .arg(objects.arg(QStringLiteral("main")), objects.arg(QStringLiteral("fresh"))));
    db.exec(QStringLiteral("DETACH fresh"));
    return difference;
}

// True when both the table and the full-text index match their content.
bool intact(Database &db)
{
    return db.queryInt64(QStringLiteral("SELECT integrity_check = 'ok' FROM pragma_integrity_check")) == 1
        && db.exec(QStringLiteral("INSERT INTO file_fts(file_fts, rank) VALUES('integrity-check', 1)"));
}

} // namespace

// The process died in bulk mode after writing, deleting and renaming rows
// that the full-text index never heard of: the next open restores it all.
void TestBulkLoad::openRepairsAbandonedBulkLoad()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    const qint64 kept = c.addFile(QStringLiteral("/lib/kept_old.txt"));
    c.addFile(QStringLiteral("/lib/gone_old.txt"));
    QVERIFY(c.db.beginBulkLoad());
    QCOMPARE(c.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name LIKE 'idx_files_%' "
                                            "OR name IN ('files_ai', 'files_ad', 'files_au')")),
             0);
    QCOMPARE(c.db.metaValue(QStringLiteral("bulk_load")), QStringLiteral("1"));
    c.addFile(QStringLiteral("/lib/x/fresh_note.txt"));
    QVERIFY(c.db.exec(QStringLiteral("DELETE FROM files WHERE name = 'gone_old.txt'")));
    QVERIFY(c.db.exec(QStringLiteral("UPDATE files SET name = 'renamed.txt', path = '/lib/renamed.txt' WHERE id = %1")
                          .arg(kept)));
    c.db.close();

    QVERIFY(c.db.open(c.folder() + QStringLiteral("/norvale.db")));
    QCOMPARE(c.db.metaValue(QStringLiteral("bulk_load")), QString());
    QCOMPARE(schemaDifference(c.db, c.folder()), 0);
    QVERIFY(intact(c.db));
    QCOMPARE(rowNames(c.db.queryFiles(QStringLiteral("fresh"), 10, 0)), QStringList{"fresh_note.txt"});
    QCOMPARE(rowNames(c.db.queryFiles(QStringLiteral("renamed"), 10, 0)), QStringList{"renamed.txt"});
    QCOMPARE(c.db.queryFileCount(QStringLiteral("old")), 0);
}

// A connection opened during a bulk load restores early; the loader keeps
// writing through the restored triggers, and its own end is then a no-op.
void TestBulkLoad::laterEndAfterAnotherConnectionRestored()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    QVERIFY(c.db.beginBulkLoad());
    c.addFile(QStringLiteral("/lib/before_open.txt"));

    Database other;
    QVERIFY(other.open(c.folder() + QStringLiteral("/norvale.db")));
    QCOMPARE(other.metaValue(QStringLiteral("bulk_load")), QString());
    QCOMPARE(schemaDifference(other, c.folder()), 0);

    c.addFile(QStringLiteral("/lib/after_open.txt"));
    QVERIFY(c.db.endBulkLoad());
    QCOMPARE(schemaDifference(c.db, c.folder()), 0);
    QVERIFY(intact(c.db));
    QCOMPARE(rowNames(other.queryFiles(QStringLiteral("before_open"), 10, 0)), QStringList{"before_open.txt"});
    QCOMPARE(rowNames(other.queryFiles(QStringLiteral("after_open"), 10, 0)), QStringList{"after_open.txt"});
}

QTEST_GUILESS_MAIN(TestBulkLoad)
#include "tst_bulkload.moc"
