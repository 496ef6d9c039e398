#include "testcatalogue.h"

#include <QDateTime>
#include <QTest>

class TestRules final : public QObject
{
    Q_OBJECT

private slots:
    void patterns_data();
    void patterns();
    void rerunReplacesRuleAssignmentsOnly();
    void failingRuleIsPassedOver();
    void failedClearingRollsBack();
    void failedCommitReportsNothing();
    void withoutConnection();
};

namespace {

const qint64 kDay = 86400;

// A small catalogue in which every pattern row finds its files: names, sizes
// and ages chosen around the bounds the rows test.
void addPatternFiles(TestCatalogue &c)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    c.addFile(QStringLiteral("/lib/a.jpg"), 100, now - kDay);
    c.addFile(QStringLiteral("/lib/b.png"), 10485760, now - 40 * kDay);
    c.addFile(QStringLiteral("/lib/IMG_1.JPG"), 1024, now - 10 * kDay);
    c.addFile(QStringLiteral("/lib/img.txt"), 1025, now - 40 * kDay);
    c.addFile(QStringLiteral("/lib/img"), 10485759, now - 40 * kDay);
    c.addFile(QStringLiteral("/lib/Docs/Report 2023.pdf"), 5000, now - 40 * kDay);
    c.addFile(QStringLiteral("/lib/Docs/report"), 0, now, true); // folders are never tagged
}

QStringList taggedNames(Database &db, qint64 tagId)
{
    return rowNames(db.tagFiles(tagId, 100, 0, QStringLiteral("f.name COLLATE NOCASE ASC")));
}

// a.jpg tagged "t" by one extension rule in a first run; returns the tag.
qint64 addTaggedJpg(TestCatalogue &c)
{
    c.addFile(QStringLiteral("/lib/a.jpg"));
    const qint64 tag = c.db.createTag(QStringLiteral("t"), QString());
    c.db.addRule(QStringLiteral("r"), true, 0, QStringLiteral("extension"), QStringLiteral("jpg"), tag);
    return c.db.applyRules().tagsAssigned == 1 ? tag : -1;
}

qint64 ruleAssignments(Database &db)
{
    return db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM file_tags WHERE source = 'rule'"));
}

} // namespace

void TestRules::patterns_data()
{
    QTest::addColumn<QString>("matchType");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QStringList>("tagged");

    const QStringList none;
    QTest::newRow("extension list, trimmed and lower-cased; a dotted entry matches nothing")
        << "extension" << " JPG, .png ,," << true << QStringList{"a.jpg", "IMG_1.JPG"};
    QTest::newRow("extension list without values is skipped") << "extension" << " , ," << false << none;
    QTest::newRow("name wildcard: underscore is a LIKE wildcard, whole-name match")
        << "name" << "IMG_*" << true << QStringList{"img.txt", "IMG_1.JPG"};
    QTest::newRow("name without wildcard is a substring, folders excluded")
        << "name" << "report" << true << QStringList{"Report 2023.pdf"};
    QTest::newRow("blank name is skipped") << "name" << "  " << false << none;
    QTest::newRow("size minimum only") << "size" << "10mb:" << true << QStringList{"b.png"};
    QTest::newRow("size maximum only") << "size" << ":1k" << true << QStringList{"a.jpg", "IMG_1.JPG"};
    QTest::newRow("size both bounds inclusive") << "size" << " 1k : 1025 " << true
                                                << QStringList{"img.txt", "IMG_1.JPG"};
    QTest::newRow("size without colon is skipped") << "size" << "10mb" << false << none;
    QTest::newRow("size with three parts is skipped") << "size" << "1:2:3" << false << none;
    QTest::newRow("size with no readable bound is skipped") << "size" << "ten:" << false << none;
    QTest::newRow("mtime in days with d") << "mtime" << "30d" << true << QStringList{"a.jpg", "IMG_1.JPG"};
    QTest::newRow("mtime in plain days") << "mtime" << " 30 " << true << QStringList{"a.jpg", "IMG_1.JPG"};
    QTest::newRow("mtime beyond any date matches every file")
        << "mtime" << "99999999999999999d" << true
        << QStringList{"a.jpg", "b.png", "img", "img.txt", "IMG_1.JPG", "Report 2023.pdf"};
    QTest::newRow("mtime zero is skipped") << "mtime" << "0" << false << none;
    QTest::newRow("mtime unreadable is skipped") << "mtime" << "x" << false << none;
    QTest::newRow("path substring ignoring case") << "path" << "DOCS/" << true << QStringList{"Report 2023.pdf"};
    QTest::newRow("path asterisk is a plain character") << "path" << "*.jpg" << true << none;
    QTest::newRow("match type compared exactly") << "Extension" << "jpg" << false << none;
    QTest::newRow("unknown match type") << "regex" << ".*" << false << none;
}

void TestRules::patterns()
{
    QFETCH(QString, matchType);
    QFETCH(QString, pattern);
    QFETCH(bool, applied);
    QFETCH(QStringList, tagged);

    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    addPatternFiles(c);
    const qint64 tag = c.db.createTag(QStringLiteral("t"), QString());
    QVERIFY(c.db.addRule(QStringLiteral("r"), true, 0, matchType, pattern, tag) > 0);

    const RuleStats stats = c.db.applyRules();
    QCOMPARE(stats.rulesApplied, applied ? 1 : 0);
    QCOMPARE(stats.tagsAssigned, int(tagged.size()));
    QCOMPARE(taggedNames(c.db, tag), tagged);
}

void TestRules::rerunReplacesRuleAssignmentsOnly()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    Database &db = c.db;
    const qint64 a = c.addFile(QStringLiteral("/lib/a.jpg"));
    c.addFile(QStringLiteral("/lib/b.jpg"));
    c.addFile(QStringLiteral("/lib/c.png"));
    const qint64 images = db.createTag(QStringLiteral("images"), QString());
    const qint64 png = db.createTag(QStringLiteral("png"), QString());
    QVERIFY(db.setFileTag(a, images, true)); // manual: survives and is not counted

    db.addRule(QStringLiteral("jpg"), true, 1, QStringLiteral("extension"), QStringLiteral("jpg"), images);
    // Later in the order and assigning the same tag: the earlier rule claims the count.
    db.addRule(QStringLiteral("all"), true, 2, QStringLiteral("extension"), QStringLiteral("jpg,png"), images);
    db.addRule(QStringLiteral("off"), false, 0, QStringLiteral("extension"), QStringLiteral("png"), png);
    db.addRule(QStringLiteral("untargeted"), true, 0, QStringLiteral("extension"), QStringLiteral("png"), 0);

    RuleStats stats = db.applyRules();
    QCOMPARE(stats.rulesApplied, 2);
    QCOMPARE(stats.tagsAssigned, 2); // b by "jpg", c by "all"
    QCOMPARE(taggedNames(db, images), (QStringList{"a.jpg", "b.jpg", "c.png"}));
    QCOMPARE(taggedNames(db, png), QStringList());

    // A second run gives the same picture, not doubled assignments.
    stats = db.applyRules();
    QCOMPARE(stats.tagsAssigned, 2);
    QCOMPARE(ruleAssignments(db), 2);

    // Once the rules are gone a run clears every rule assignment; the manual one stays.
    QVERIFY(db.exec(QStringLiteral("DELETE FROM rules")));
    stats = db.applyRules();
    QCOMPARE(stats.rulesApplied, 0);
    QCOMPARE(stats.tagsAssigned, 0);
    QCOMPARE(ruleAssignments(db), 0);
    QCOMPARE(db.tagNamesOfFile(a), QStringList{"images"});
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT source = 'manual' FROM file_tags WHERE file_id = %1").arg(a)), 1);
}

void TestRules::failingRuleIsPassedOver()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    Database &db = c.db;
    c.addFile(QStringLiteral("/lib/a.jpg"));
    const qint64 good = db.createTag(QStringLiteral("good"), QString());
    const qint64 bad = db.createTag(QStringLiteral("bad"), QString());
    db.addRule(QStringLiteral("bad"), true, 0, QStringLiteral("extension"), QStringLiteral("jpg"), bad);
    db.addRule(QStringLiteral("good"), true, 1, QStringLiteral("extension"), QStringLiteral("jpg"), good);
    QVERIFY(db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON file_tags WHEN new.tag_id = %1 "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(bad)));

    const RuleStats stats = db.applyRules();
    QCOMPARE(stats.rulesApplied, 1);
    QCOMPARE(stats.tagsAssigned, 1);
    QCOMPARE(taggedNames(db, good), QStringList{"a.jpg"});
    QCOMPARE(taggedNames(db, bad), QStringList());
}

void TestRules::failedClearingRollsBack()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    Database &db = c.db;
    const qint64 tag = addTaggedJpg(c);
    QVERIFY(tag > 0);
    QVERIFY(db.exec(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON file_tags "
                                   "BEGIN SELECT RAISE(ABORT, 'kept'); END")));
    c.addFile(QStringLiteral("/lib/b.jpg"));

    const RuleStats stats = db.applyRules();
    QCOMPARE(stats.rulesApplied, 0);
    QCOMPARE(stats.tagsAssigned, 0);
    QVERIFY(db.lastError().contains(QLatin1String("kept")));
    QCOMPARE(taggedNames(db, tag), QStringList{"a.jpg"}); // the old picture, untouched
    // The connection is not left inside the transaction.
    QVERIFY(db.exec(QStringLiteral("BEGIN")));
    QVERIFY(db.exec(QStringLiteral("ROLLBACK")));
}

void TestRules::failedCommitReportsNothing()
{
    // A deferred foreign key makes COMMIT itself fail after every insert of
    // the run went through.
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    Database &db = c.db;
    const qint64 tag = addTaggedJpg(c);
    QVERIFY(tag > 0);
    QVERIFY(db.exec(QStringLiteral(
        "CREATE TABLE audit(tag_id INTEGER REFERENCES tags(id) DEFERRABLE INITIALLY DEFERRED);"
        "CREATE TRIGGER dangling AFTER INSERT ON file_tags BEGIN INSERT INTO audit VALUES(9999); END")));

    const RuleStats stats = db.applyRules();
    QCOMPARE(stats.rulesApplied, 0);
    QCOMPARE(stats.tagsAssigned, 0);
    QVERIFY2(db.lastError().contains(QLatin1String("FOREIGN KEY")), qPrintable(db.lastError()));
    QCOMPARE(ruleAssignments(db), 1); // the previous run's assignment is back
    QVERIFY(db.exec(QStringLiteral("BEGIN")));
    QVERIFY(db.exec(QStringLiteral("ROLLBACK")));
}

void TestRules::withoutConnection()
{
    Database db;
    const RuleStats stats = db.applyRules();
    QCOMPARE(stats.rulesApplied, 0);
    QCOMPARE(stats.tagsAssigned, 0);
}

QTEST_GUILESS_MAIN(TestRules)
#include "tst_rules.moc"
