/*
 * Checks how typed search text is turned into one SQL statement with numbered bindings, and which
 * files that statement then finds. The compile, size and pattern tests call Database's static
 * functions on plain strings and need no catalogue. The catalogue tests build a fresh
 * TestCatalogue for each data row, so no row sees what another stored. Expected statements are put
 * together from the constants below, with the same parameter numbers that the bindings carry.
 */
#include "testcatalogue.h"

#include <QDate>
#include <QDateTime>
#include <QTest>

namespace {

// The fixed head of a compiled query. It ends inside a WHERE clause that already shuts out
// folders, so each condition can simply be appended with its own leading AND. The uneven runs of
// spaces do no harm, because compiles() simplifies both sides before comparing.
const QString kColumns = QStringLiteral(
    "SELECT f.id, f.name, f.extension, f.is_dir, f.size, f.mtime, f.path, (SELECT GROUP_CONCAT(t.name, ',') FROM "
    "file_tags ft   JOIN tags t ON t.id = ft.tag_id WHERE ft.file_id = f.id) FROM files f WHERE f.is_dir = 0");

// The recursion starts at the tag with the bound name and adds its descendants through parent_id,
// so a file tagged only with a child still matches the parent. EXISTS keeps a file that carries
// several tags of the subtree from being listed more than once.
const QString kTag = QStringLiteral(
    " AND EXISTS(SELECT 1 FROM file_tags ft2   WHERE ft2.file_id = f.id AND ft2.tag_id IN (    WITH RECURSIVE "
    "sub(id) AS (      SELECT id FROM tags WHERE name = ?%1       UNION ALL       SELECT t3.id FROM tags t3 JOIN "
    "sub s ON t3.parent_id = s.id    ) SELECT id FROM sub))");

const QString kFts = QStringLiteral(" AND f.id IN (SELECT rowid FROM file_fts WHERE file_fts MATCH ?%1)");

// Qt reads a date and time without a zone as local time, so the expected limits follow the time
// zone of the machine that runs the test.
qint64 localMidnight(int year, int month = 1, int day = 1)
{
    return QDateTime(QDate(year, month, day), QTime(0, 0)).toSecsSinceEpoch();
}

// "?N text VALUE", "?N int VALUE"; "?N int now-S" for a value taken from the
// clock S seconds ago.
QString describe(const QueryBinding &b)
{
    // The last two values go in through one arg() call, which does not scan inserted text for
    // further markers. Bound patterns are full of percent signs, so chained calls could replace
    // part of a value.
    return QStringLiteral("?%1 %2 %3").arg(b.index).arg(b.isInt ? "int" : "text",
                                                         b.isInt ? QString::number(b.intValue) : b.text);
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared. A
// slot whose name ends in _data fills the rows for the slot it is named after.
class TestQuery final : public QObject
{
    Q_OBJECT

private slots:
    void compiles_data();
    void compiles();
    void emptyQueryDoesNotCompile();
    void parsesSizes_data();
    void parsesSizes();
    void patterns();
    void runsAgainstCatalogue_data();
    void runsAgainstCatalogue();
    void userTextNeverBecomesSql_data();
    void userTextNeverBecomesSql();
};

void TestQuery::compiles_data()
{
    QTest::addColumn<QString>("query");
    // Only what follows kColumns; the bindings are listed in the order the compiler returns them.
    QTest::addColumn<QString>("conditions");
    QTest::addColumn<QStringList>("bindings");

    QTest::newRow("tag") << "tag:Work" << kTag.arg(1) << QStringList("?1 text Work");
    // The extension is lower-cased before it is bound, the tag name is not. Numbers run on across
    // the terms, so the second one takes ?2.
    QTest::newRow("tag and ext") << "tag:Work ext:PDF" << kTag.arg(1) + " AND f.extension = ?2"
                                 << QStringList({"?1 text Work", "?2 text pdf"});
    // A value with a wildcard becomes a pattern for the whole name, with * as % and ? as _. A
    // value without one is wrapped in % and matches anywhere in the name.
    QTest::newRow("name wildcard") << "name:*.JPG" << " AND lower(f.name) LIKE ?1" << QStringList("?1 text %.jpg");
    QTest::newRow("name substring") << "name:Report" << " AND lower(f.name) LIKE ?1"
                                    << QStringList("?1 text %report%");
    QTest::newRow("name question mark") << "name:a?c" << " AND lower(f.name) LIKE ?1" << QStringList("?1 text a_c");
    // The star stays an ordinary character in a path. Two leading % signs match just what one
    // would.
    QTest::newRow("path keeps wildcards plain") << "path:Photos/*" << " AND lower(f.path) LIKE ?1"
                                                << QStringList("?1 text %%photos/*%");
    // Units are powers of 1024: 10 * 1048576 = 10485760, and 1.5 * 1024 = 1536 below.
    QTest::newRow("bigger") << "bigger:10mb" << " AND f.size > ?1" << QStringList("?1 int 10485760");
    QTest::newRow("bigger upper case unit") << "bigger:10MB" << " AND f.size > ?1" << QStringList("?1 int 10485760");
    QTest::newRow("smaller fraction") << "smaller:1.5k" << " AND f.size < ?1" << QStringList("?1 int 1536");
    // A size that cannot be read turns the whole term into free text, while an unreadable age
    // gives a condition that is false for all files.
    QTest::newRow("bigger unreadable is text") << "bigger:ten" << kFts.arg(1)
                                               << QStringList("?1 text \"bigger:ten\"*");
    // Ages are in days, with or without the unit: 7 * 86400 = 604800 seconds.
    QTest::newRow("newer days") << "newer:7d" << " AND f.mtime >= ?1" << QStringList("?1 int now-604800");
    QTest::newRow("newer bare number") << "newer:7" << " AND f.mtime >= ?1" << QStringList("?1 int now-604800");
    QTest::newRow("older upper D") << "older:2D" << " AND f.mtime < ?1" << QStringList("?1 int now-172800");
    // The constant 0 makes the whole WHERE false and binds nothing. Zero, negative, unreadable and
    // missing ages all end here.
    QTest::newRow("newer zero") << "newer:0" << " AND 0" << QStringList();
    QTest::newRow("newer unreadable") << "newer:abc" << " AND 0" << QStringList();
    QTest::newRow("newer bare") << "newer:" << " AND 0" << QStringList();
    QTest::newRow("older negative") << "older:-3" << " AND 0" << QStringList();
    // The range is half open: the first second of 2023 is in, the first second of 2024 is out.
    QTest::newRow("year") << "year:2023" << " AND f.mtime >= ?1 AND f.mtime < ?2"
                          << QStringList({QStringLiteral("?1 int %1").arg(localMidnight(2023)),
                                          QStringLiteral("?2 int %1").arg(localMidnight(2024))});
    QTest::newRow("year before 1970") << "year:1969" << " AND 0" << QStringList();
    QTest::newRow("year unreadable") << "year:20x3" << " AND 0" << QStringList();
    QTest::newRow("year bare is text") << "year:" << kFts.arg(1) << QStringList("?1 text \"year:\"*");
    QTest::newRow("year then ext") << "year:2020 ext:png" << " AND f.mtime >= ?1 AND f.mtime < ?2 AND f.extension = ?3"
                                   << QStringList({QStringLiteral("?1 int %1").arg(localMidnight(2020)),
                                                   QStringLiteral("?2 int %1").arg(localMidnight(2021)),
                                                   "?3 text png"});
    // A failed term must not use up a number, or the extension would refer to ?2 with only one
    // value bound.
    QTest::newRow("failed year takes no number") << "year:1 ext:png" << " AND 0 AND f.extension = ?1"
                                                 << QStringList("?1 text png");
    // Labels are stored as a quoted list such as ["tabby cat","dog"], so the pattern asks for a
    // quote somewhere on either side of the text. A quote typed by the user becomes %, as the next
    // row shows.
    QTest::newRow("ai") << "ai:cat" << " AND f.ai_tags LIKE ?1" << QStringList("?1 text %\"%cat%\"%");
    QTest::newRow("ai quote") << "ai:a\"b" << " AND f.ai_tags LIKE ?1" << QStringList("?1 text %\"%a%b%\"%");
    QTest::newRow("free text") << "report" << kFts.arg(1) << QStringList("?1 text \"report\"*");
    // Inside a quoted full-text string a quote is written twice. The star after the closing quote
    // makes the word a prefix.
    QTest::newRow("free text quote") << "say\"hi" << kFts.arg(1) << QStringList("?1 text \"say\"\"hi\"*");
    // One parameter serves three columns, so a single binding is expected. Full-width letters take
    // this LIKE route too, not the full-text one.
    QTest::newRow("chinese free text") << "报告" << " AND (f.name LIKE ?1 OR f.path LIKE ?1 OR f.ocr_text LIKE ?1)"
                                       << QStringList("?1 text %%报告%");
    QTest::newRow("full-width form") << "ｒｅｐ" << " AND (f.name LIKE ?1 OR f.path LIKE ?1 OR f.ocr_text LIKE ?1)"
                                     << QStringList("?1 text %%ｒｅｐ%");
    QTest::newRow("unknown key is text") << "foo:bar" << kFts.arg(1) << QStringList("?1 text \"foo:bar\"*");
    QTest::newRow("keys are case-sensitive") << "TAG:x" << kFts.arg(1) << QStringList("?1 text \"TAG:x\"*");
    QTest::newRow("bare tag is text") << "tag:" << kFts.arg(1) << QStringList("?1 text \"tag:\"*");
    QTest::newRow("white space collapses") << "  ext:png \t  report \n" << " AND f.extension = ?1" + kFts.arg(2)
                                           << QStringList({"?1 text png", "?2 text \"report\"*"});
}

void TestQuery::compiles()
{
    QFETCH(QString, query);
    QFETCH(QString, conditions);
    QFETCH(QStringList, bindings);

    QString sql;
    QList<QueryBinding> compiled;
    // Read before compiling, so the compiler's own clock reading may be slightly later; the loop
    // below allows two seconds.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QVERIFY(Database::compileQuery(query, sql, compiled));
    // The statement's text is compared with its white space normalised: the
    // store writes SQL over several lines.
    QCOMPARE(sql.simplified(), (kColumns + conditions).simplified());
    // Checked before the loop, since a failed QCOMPARE leaves the function and bindings.at(i)
    // needs a valid index.
    QCOMPARE(compiled.size(), bindings.size());
    for (int i = 0; i < compiled.size(); ++i) {
        QString expected = bindings.at(i);
        const qsizetype clock = expected.indexOf(QLatin1String("now-"));
        // For "?1 int now-604800" the marker is found at 7 and the seconds are read from 11. Once
        // the value is close enough to the reference it replaces the marker, so the comparison
        // below still checks the number and type.
        if (clock >= 0) {
            const qint64 reference = now - expected.mid(clock + 4).toLongLong();
            QVERIFY(qAbs(compiled.at(i).intValue - reference) <= 2);
            expected = expected.left(clock) + QString::number(compiled.at(i).intValue);
        }
        QCOMPARE(describe(compiled.at(i)), expected);
    }
}

// Without any term the statement would be kColumns alone and list every file, so blank and null
// input must report failure instead.
void TestQuery::emptyQueryDoesNotCompile()
{
    QString sql = QStringLiteral("untouched");
    QList<QueryBinding> bindings;
    QVERIFY(!Database::compileQuery(QStringLiteral(" \t\n "), sql, bindings));
    QVERIFY(!Database::compileQuery(QString(), sql, bindings));
}

void TestQuery::parsesSizes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("bytes");
    QTest::newRow("bytes") << "512" << true << qint64(512);
    QTest::newRow("kb") << "2kb" << true << qint64(2048);
    QTest::newRow("k") << "2k" << true << qint64(2048);
    QTest::newRow("mb fraction") << "1.5mb" << true << qint64(1572864);
    // Larger than 32 bits can hold: 3 * 1073741824.
    QTest::newRow("g") << "3G" << true << qint64(3221225472);
    QTest::newRow("tb") << " 1tb " << true << qint64(1099511627776);
    // 0.3 * 1024 is 307.2, and the fraction is dropped.
    QTest::newRow("truncated") << "0.3k" << true << qint64(307);
    QTest::newRow("zero") << "0" << true << qint64(0);
    QTest::newRow("b is no unit") << "10b" << false << qint64(0);
    QTest::newRow("negative") << "-1k" << false << qint64(0);
    QTest::newRow("empty") << "" << false << qint64(0);
    QTest::newRow("unit only") << "mb" << false << qint64(0);
    QTest::newRow("words") << "ten" << false << qint64(0);
    // About 1.1e20 bytes, while a qint64 ends near 9.2e18.
    QTest::newRow("beyond 64 bits") << "99999999tb" << false << qint64(0);
    QTest::newRow("infinite") << "inf" << false << qint64(0);
}

void TestQuery::parsesSizes()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(qint64, bytes);
    qint64 parsed = 0;
    QCOMPARE(Database::parseSize(text, parsed), ok);
    // Rows that must fail carry a filler 0 in bytes, which is not compared.
    if (ok)
        QCOMPARE(parsed, bytes);
}

void TestQuery::patterns()
{
    // Outer spaces are trimmed before wrapping. Letter case is kept here, so the lower-casing seen
    // in compiles_data() is not this function's work.
    QCOMPARE(Database::likePattern(QStringLiteral(" report ")), QStringLiteral("%report%"));
    QCOMPARE(Database::likePattern(QStringLiteral("*.jpg")), QStringLiteral("%.jpg"));
    // The typed underscore passes through and each ? adds another, which makes five.
    QCOMPARE(Database::likePattern(QStringLiteral("IMG_????")), QStringLiteral("IMG_____"));
    // Each word becomes a quoted prefix of its own; full-text search joins neighbouring terms with
    // an implied AND.
    QCOMPARE(Database::ftsTerm(QStringLiteral("  two   words ")), QStringLiteral("\"two\"* \"words\"*"));
    QCOMPARE(Database::ftsTerm(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\"*"));
    QCOMPARE(Database::ftsTerm(QString()), QString());
}

void TestQuery::runsAgainstCatalogue_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("expected"); // by name

    // Expected names stand in case-insensitive name order, the order the test asks queryFiles()
    // for.
    QTest::newRow("tag subtree and ext") << "tag:Work ext:PDF" << QStringList({"plan.pdf", "spec.pdf"});
    QTest::newRow("child tag") << "tag:Child" << QStringList("spec.pdf");
    QTest::newRow("unknown tag") << "tag:Nope" << QStringList();
    // cat.jpg.bak stays out because the pattern must cover the name to its end.
    QTest::newRow("whole-name wildcard") << "name:*.jpg" << QStringList("cat.jpg");
    QTest::newRow("name substring") << "name:REPORT" << QStringList("report-final.txt");
    QTest::newRow("path substring any case") << "path:mixed/" << QStringList("Tag.TXT");
    QTest::newRow("bigger") << "bigger:10mb" << QStringList("cat.jpg");
    // Only plan.pdf, at 2097152 bytes, lies between 1048576 and 10485760.
    QTest::newRow("size range") << "bigger:1m smaller:10M" << QStringList("plan.pdf");
    QTest::newRow("newer") << "newer:7d" << QStringList("cat.jpg");
    QTest::newRow("older") << "older:7 ext:jpg" << QStringList();
    QTest::newRow("newer zero") << "newer:0" << QStringList();
    // eve.txt is dated one second before 2024 and newyear.txt exactly at its start, so only the
    // first belongs to 2023.
    QTest::newRow("year edges") << "year:2023" << QStringList({"eve.txt", "plan.pdf"});
    QTest::newRow("year then ext") << "year:2020 ext:bak" << QStringList("cat.jpg.bak");
    QTest::newRow("ai label") << "ai:dog" << QStringList("cat.jpg");
    QTest::newRow("ai label is substring") << "ai:do" << QStringList("cat.jpg");
    QTest::newRow("recognised text") << "Receipt" << QStringList("cat.jpg");
    QTest::newRow("prefix of a name word") << "repo" << QStringList("report-final.txt");
    QTest::newRow("chinese") << "报告" << QStringList("季度报告.docx");
    QTest::newRow("chinese in recognised text") << "发票" << QStringList("cat.jpg");
    // plan.pdf lacks the child tag and spec.pdf lacks the name, so neither passes all three terms.
    QTest::newRow("every term must hold") << "ext:pdf tag:Child name:plan" << QStringList();
    QTest::newRow("folders never match") << "name:work" << QStringList();
    // NUL can be typed or pasted; the full-text syntax rejects it.
    QTest::newRow("NUL separates free text") << QStringLiteral("repo") + QChar(0) + QStringLiteral("final")
                                             << QStringList("report-final.txt");
    QTest::newRow("NUL separates keys") << QStringLiteral("ext:pdf") + QChar(0) + QStringLiteral("tag:Child")
                                        << QStringList("spec.pdf");
    QTest::newRow("NUL alone") << QString(QChar(0)) << QStringList();
}

void TestQuery::runsAgainstCatalogue()
{
    QFETCH(QString, query);
    QFETCH(QStringList, expected);

    // Built again for each row. The ids returned by addFile() are kept only where tags, labels or
    // recognised text are attached later.
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    c.addFile(QStringLiteral("/lib/work"), 0, 0, true);
    const qint64 plan = c.addFile(QStringLiteral("/lib/work/plan.pdf"), 2 * 1048576, localMidnight(2023, 6, 1));
    const qint64 spec = c.addFile(QStringLiteral("/lib/work/sub/spec.pdf"), 500, localMidnight(2022));
    const qint64 cat = c.addFile(QStringLiteral("/lib/cat.jpg"), 20 * 1048576, now - 86400);
    c.addFile(QStringLiteral("/lib/cat.jpg.bak"), 1, localMidnight(2020, 3, 3));
    c.addFile(QStringLiteral("/lib/季度报告.docx"), 10, localMidnight(2021));
    c.addFile(QStringLiteral("/lib/notes/report-final.txt"), 10, localMidnight(2021));
    c.addFile(QStringLiteral("/lib/MiXeD/Tag.TXT"), 10, localMidnight(2021));
    c.addFile(QStringLiteral("/lib/eve.txt"), 10, localMidnight(2024) - 1);
    c.addFile(QStringLiteral("/lib/newyear.txt"), 10, localMidnight(2024));
    // The tag ids are given explicitly so that Child can name Work as its parent and the
    // assignments can refer to both.
    QVERIFY(c.db.exec(QStringLiteral(
        "INSERT INTO tags(id, name, parent_id, created_at) VALUES(1, 'Work', NULL, 0), (2, 'Child', 1, 0);"
        "INSERT INTO file_tags(file_id, tag_id) VALUES(%1, 1), (%2, 2)")
                          .arg(plan)
                          .arg(spec)));
    QVERIFY(c.db.setAiTags(cat, QStringLiteral("[\"tabby cat\",\"dog\"]")));
    QVERIFY(c.db.setOcrText(cat, QStringLiteral("receipt total 发票")));

    QCOMPARE(rowNames(c.db.queryFiles(query, 100, 0, QStringLiteral("f.name COLLATE NOCASE ASC"))), expected);
    // The count is asked for separately from the page, and the two must agree.
    QCOMPARE(c.db.queryFileCount(query), expected.size());
}

void TestQuery::userTextNeverBecomesSql_data()
{
    // Each hostile query beside the same keys with harmless values.
    QTest::addColumn<QString>("query");
    // The twin needs the same keys and the same number of terms, since each term adds its own
    // condition. "tag:')) OR 1=1 --" splits at spaces into one tag and three free words, hence
    // "tag:x x x x".
    QTest::addColumn<QString>("harmless");
    QTest::newRow("quote in ext") << "ext:x';DROP_TABLE_files;--" << "ext:x";
    QTest::newRow("quote in tag") << "tag:')) OR 1=1 --" << "tag:x x x x";
    // ?1 looks like an SQL parameter and %1 like a QString::arg() marker; both must reach the
    // bindings as plain text.
    QTest::newRow("parameter markers") << "name:?1 path:%1" << "name:x path:x";
    QTest::newRow("fts syntax") << "NEAR( \"\" * - OR" << "x x x x x";
    QTest::newRow("like wildcards") << "path:% name:%" << "path:x name:x";
}

void TestQuery::userTextNeverBecomesSql()
{
    QFETCH(QString, query);
    QFETCH(QString, harmless);
    // Typed text is only ever bound: the statement is the one of the harmless twin.
    QString sql;
    QString expected;
    QList<QueryBinding> bindings;
    QVERIFY(Database::compileQuery(query, sql, bindings));
    QVERIFY(Database::compileQuery(harmless, expected, bindings));
    QCOMPARE(sql, expected);

    TestCatalogue c;
    c.addFile(QStringLiteral("/lib/a.txt"), 1, 1);
    // Some of these patterns may match the one file, such as "path:% name:%", so the count is
    // bounded and not fixed. The next check shows that the row is still there after the query ran.
    QVERIFY(c.db.queryFileCount(query) <= 1);
    QCOMPARE(c.db.allFileCount(), 1);
}

// Runs on a QCoreApplication, so no display is needed. The .moc include must follow because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestQuery)
#include "tst_query.moc"
