/*
 * Asks a catalogue database what a rule pattern would match and holds the answer against what a
 * real run of that rule tags. Each table row gives a match type and pattern with the problem code
 * and the idle parts expected for them. The test body builds a fresh catalogue per row, takes the
 * preview first and calls applyRules only afterwards, then compares count and names. Two smaller
 * tests cover the cut to the first files by name and a database that was not opened.
 */
#include "testcatalogue.h"

#include <QDateTime>
#include <QTest>

// The rule preview counts with the very matching that rule application runs,
// so what it announces is what a run then writes.
class TestRulePreview final : public QObject
{
    Q_OBJECT

private slots:
    void previewEqualsApplication_data();
    void previewEqualsApplication();
    void firstFilesByName();
    void withoutConnection();
};

namespace {

// Modification times are in seconds since the epoch, so ages are built from seconds per day.
const qint64 kDay = 86400;

// Sorting by name with ASCII case ignored gives the order in which the preview's file list is
// expected, so the two lists can be compared directly.
QStringList taggedNames(Database &db, qint64 tagId)
{
    return rowNames(db.tagFiles(tagId, 1000, 0, QStringLiteral("f.name COLLATE NOCASE ASC")));
}

} // namespace

void TestRulePreview::previewEqualsApplication_data()
{
    QTest::addColumn<QString>("matchType");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("problem");
    // Parts of the pattern reported as having no effect, in the order they are written. They do
    // not by themselves make the pattern a problem.
    QTest::addColumn<QStringList>("idle");

    using P = RulePatternProblem;
    const QStringList none;
    QTest::newRow("extension list") << "extension" << " JPG, png ,," << int(P::None) << none;
    QTest::newRow("extension with a dot finds nothing") << "extension" << ".png, jpg" << int(P::None)
                                                        << QStringList{".png"};
    // The pattern has text but yields no value, hence NoExtension; the blank one below counts as
    // Empty.
    QTest::newRow("extension separators only") << "extension" << " , ," << int(P::NoExtension) << none;
    QTest::newRow("extension blank") << "extension" << "  " << int(P::Empty) << none;
    QTest::newRow("name wildcard, underscore a LIKE wildcard") << "name" << "IMG_*" << int(P::None) << none;
    QTest::newRow("name substring") << "name" << "report" << int(P::None) << none;
    QTest::newRow("name question mark") << "name" << "?.jpg" << int(P::None) << none;
    QTest::newRow("name percent sign") << "name" << "100%" << int(P::None) << none;
    QTest::newRow("name blank") << "name" << " " << int(P::Empty) << none;
    QTest::newRow("size minimum") << "size" << "10mb:" << int(P::None) << none;
    QTest::newRow("size maximum") << "size" << ":1k" << int(P::None) << none;
    QTest::newRow("size range") << "size" << " 1k : 10MB " << int(P::None) << none;
    // The unreadable side is reported as idle, yet the pattern stays usable because 1k still sets
    // an upper bound.
    QTest::newRow("size with an unreadable side") << "size" << "huge:1k" << int(P::None)
                                                  << QStringList{"huge"};
    QTest::newRow("size without colon") << "size" << "10mb" << int(P::SizeNotRange) << none;
    QTest::newRow("size of three parts") << "size" << "1:2:3" << int(P::SizeNotRange) << none;
    QTest::newRow("size without a readable bound") << "size" << "ten:twenty" << int(P::SizeNoBound)
                                                   << QStringList{"ten", "twenty"};
    // Both sides are empty, so there is no text to report as idle, unlike the two words in the row
    // above.
    QTest::newRow("size colon only") << "size" << ":" << int(P::SizeNoBound) << none;
    QTest::newRow("mtime days with d") << "mtime" << "30d" << int(P::None) << none;
    QTest::newRow("mtime plain days") << "mtime" << " 7 " << int(P::None) << none;
    QTest::newRow("mtime zero") << "mtime" << "0" << int(P::BadDays) << none;
    QTest::newRow("mtime not a number") << "mtime" << "week" << int(P::BadDays) << none;
    QTest::newRow("mtime blank") << "mtime" << "" << int(P::Empty) << none;
    QTest::newRow("path substring, any case") << "path" << "DOCS/" << int(P::None) << none;
    QTest::newRow("path asterisk is a plain character") << "path" << "a*" << int(P::None) << none;
    QTest::newRow("path blank") << "path" << "   " << int(P::Empty) << none;
    QTest::newRow("match type in other letter case") << "Extension" << "jpg" << int(P::UnknownType) << none;
}

void TestRulePreview::previewEqualsApplication()
{
    QFETCH(QString, matchType);
    QFETCH(QString, pattern);
    QFETCH(int, problem);
    QFETCH(QStringList, idle);

    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    // One clock reading serves all the ages. Those nearest the 7 and 30 day limits are 3, 10 and
    // 40 days, so the time the test takes cannot move a file across a limit.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    c.addFile(QStringLiteral("/lib/a.jpg"), 100, now - kDay);
    c.addFile(QStringLiteral("/lib/b.png"), 10485760, now - 40 * kDay);
    c.addFile(QStringLiteral("/lib/IMG_1.JPG"), 1024, now - 10 * kDay);
    c.addFile(QStringLiteral("/lib/img.txt"), 1025, now - 3 * kDay);
    c.addFile(QStringLiteral("/lib/a*b/100% done.txt"), 20 * 1048576, now - 400 * kDay);
    c.addFile(QStringLiteral("/lib/Docs/Report 2023.pdf"), 5000, now - 40 * kDay);
    // Name, path and size would fit the "report", "DOCS/" and ":1k" rows, so a preview that
    // counted folders would differ from the run.
    c.addFile(QStringLiteral("/lib/Docs/report"), 0, now, true); // folders are never tagged
    // Another rule's tag on the same files must not change this rule's count.
    const qint64 other = c.db.createTag(QStringLiteral("other"), QString());
    c.db.addRule(QStringLiteral("other"), true, 0, QStringLiteral("extension"), QStringLiteral("jpg,pdf"), other);
    const qint64 tag = c.db.createTag(QStringLiteral("t"), QString());
    QVERIFY(tag > 0);
    QVERIFY(c.db.addRule(QStringLiteral("r"), true, 1, matchType, pattern, tag) > 0);

    // Taken while the tag has no files yet. The six files fit under the limit of 20, so
    // preview.files is the whole match list.
    const RuleMatchPreview preview = c.db.previewRule(matchType, pattern, 20);
    QCOMPARE(int(preview.problem), problem);
    QCOMPARE(preview.idleParts, idle);
    QVERIFY(!preview.failed);

    c.db.applyRules();
    const QStringList tagged = taggedNames(c.db, tag);
    QCOMPARE(preview.count, qint64(tagged.size()));
    QCOMPARE(rowNames(preview.files), tagged);
    // With a problem the count is 0, and as it equals the tagged files, the run tagged nothing
    // either. Rows with idle parts need not find a file.
    if (problem != int(RulePatternProblem::None))
        QCOMPARE(preview.count, 0);
    else if (idle.isEmpty())
        QVERIFY2(preview.count > 0, "each usable row of the table finds a file");
}

void TestRulePreview::firstFilesByName()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    // Added from f30 down to f01, so insertion order cannot pass for name order. Padding to two
    // digits makes f02 sort before f10.
    for (int i = 30; i > 0; --i)
        c.addFile(QStringLiteral("/lib/f%1.txt").arg(i, 2, 10, QLatin1Char('0')));

    const RuleMatchPreview preview = c.db.previewRule(QStringLiteral("extension"), QStringLiteral("txt"), 20);
    // The limit of 20 cuts the file list but not the count.
    QCOMPARE(preview.count, 30);
    QCOMPARE(preview.files.size(), 20);
    QCOMPARE(preview.files.first().name, QStringLiteral("f01.txt"));
    QCOMPARE(preview.files.last().name, QStringLiteral("f20.txt"));
    QCOMPARE(preview.files.first().path, QStringLiteral("/lib/f01.txt"));
}

void TestRulePreview::withoutConnection()
{
    Database db;
    // The pattern is usable, so problem stays None although there is no database to search.
    const RuleMatchPreview preview = db.previewRule(QStringLiteral("name"), QStringLiteral("a"), 20);
    QCOMPARE(preview.count, 0);
    QVERIFY(preview.files.isEmpty());
    QCOMPARE(preview.problem, RulePatternProblem::None);
}

// Runs on QCoreApplication, so no display is needed. The moc include below belongs here because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestRulePreview)
#include "tst_rulepreview.moc"
