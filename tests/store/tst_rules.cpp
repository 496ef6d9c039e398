/*
 * Checks what applyRules writes to file_tags, what it counts and what it leaves behind when it
 * fails. A pattern table runs one rule at a time over files placed around the tested bounds. The
 * larger comparison works out the expected rows with plain SQL inside a transaction that is rolled
 * back, then lets applyRules start from the same state. Further tests make single statements or
 * the commit fail through triggers, and hold the write lock from a second connection. The helpers
 * read file_tags through queryInt64, so rows are packed into one integer and unpacked again.
 */
#include "testcatalogue.h"

#include <QDateTime>
#include <QTest>

#include <chrono>
#include <future>
#include <thread>

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. The tests that need a catalogue each build their
// own, so no rows or rules carry over.
class TestRules final : public QObject
{
    Q_OBJECT

private slots:
    void patterns_data();
    void patterns();
    void rerunReplacesRuleAssignmentsOnly();
    void sameAssignmentsAsRuleByRule_data();
    void sameAssignmentsAsRuleByRule();
    void failedStatementRollsBackRun_data();
    void failedStatementRollsBackRun();
    void waitsForAnotherWriter();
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
    // Exactly 10 * 1024 * 1024 bytes, the lower bound of "10mb:". The file named img below is one
    // byte smaller and must stay out.
    c.addFile(QStringLiteral("/lib/b.png"), 10485760, now - 40 * kDay);
    // With 1024 bytes this is the largest size ":1k" accepts; img.txt with 1025 is the first one
    // it refuses.
    c.addFile(QStringLiteral("/lib/IMG_1.JPG"), 1024, now - 10 * kDay);
    c.addFile(QStringLiteral("/lib/img.txt"), 1025, now - 40 * kDay);
    // The bare name also tests the underscore in "IMG_*": it has to stand for one character, and
    // nothing follows "img" here.
    c.addFile(QStringLiteral("/lib/img"), 10485759, now - 40 * kDay);
    c.addFile(QStringLiteral("/lib/Docs/Report 2023.pdf"), 5000, now - 40 * kDay);
    c.addFile(QStringLiteral("/lib/Docs/report"), 0, now, true); // folders are never tagged
}

// The result is in name order with ASCII case ignored, so expected lists must be written that way:
// img.txt before IMG_1.JPG, since '.' sorts before '_'.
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
    // Anything but exactly one assignment gives -1, so callers check for a tag above 0 before they
    // rely on the starting state.
    return c.db.applyRules().tagsAssigned == 1 ? tag : -1;
}

// Counts rows by their source, so tags set by hand stay out of the number.
qint64 ruleAssignments(Database &db)
{
    return db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM file_tags WHERE source = 'rule'"));
}

// Every assignment as "file/tag/source", in key order (tag ids stay below 100
// here), each found after the last by the key's index.
QStringList assignments(Database &db)
{
    QStringList rows;
    const int count = int(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM file_tags")));
    // Starts below any id the catalogue hands out, so the first query finds the first row.
    qint64 file = -1;
    qint64 tag = -1;
    for (int i = 0; i < count; ++i) {
        // The row comparison goes by file first and by tag within a file, which makes each query
        // step to the next key. Three values travel in one integer: file 3, tag 7, manual gives
        // (300 + 7) * 2 + 1 = 615. Back again, 615 / 200 is 3, 615 / 2 % 100 is 7, and the odd
        // value means manual. A tag id of 100 would spill into the file number.
        const qint64 code = db.queryInt64(QStringLiteral("SELECT (file_id * 100 + tag_id) * 2 + (source = 'manual') "
                                                         "FROM file_tags WHERE (file_id, tag_id) > (%1, %2) "
                                                         "ORDER BY file_id, tag_id LIMIT 1")
                                              .arg(file)
                                              .arg(tag));
        file = code / 200;
        tag = code / 2 % 100;
        rows.append(QStringLiteral("%1/%2/%3").arg(file).arg(tag).arg(code % 2 ? QLatin1String("manual")
                                                                               : QLatin1String("rule")));
    }
    return rows;
}

// The kept counts per tag set against counting every file's set afresh.
bool tagSetCountsExact(Database &db)
{
    // Both sides become one text of "set=count" entries sorted by set. With files 1 and 2 tagged 1
    // and 3, and file 4 tagged 2, that is "1,3=2;2=1". Folders are left out, and files without
    // tags do not appear because of the join. IS rather than = matters when there are no tagged
    // files: both texts are then NULL, which = would not report as equal.
    return db.queryInt64(QStringLiteral(
               "SELECT (SELECT group_concat(tag_set || '=' || files, ';') FROM (SELECT * FROM tag_set_counts ORDER "
               "BY tag_set)) IS (SELECT group_concat(s || '=' || n, ';') FROM (SELECT s, COUNT(*) AS n FROM (SELECT "
               "group_concat(tag_id) AS s FROM (SELECT ft.file_id, ft.tag_id FROM file_tags ft JOIN files f ON f.id "
               "= ft.file_id AND f.is_dir = 0 ORDER BY 1, 2) GROUP BY file_id) GROUP BY s ORDER BY s))"))
           == 1;
}

// What clearing the rule assignments and running each usable rule's own
// INSERT OR IGNORE in list order leaves, with its counts; rolled back, so the
// catalogue is as before. `conditions` holds each rule's condition, by rule
// name, written out by hand.
struct Reference {
    // In the format of assignments(), so it can be compared with the table after a real run.
    QStringList rows;
    int rulesApplied = 0;
    int tagsAssigned = 0;
};

// Leaves the tables as found, so the caller can run applyRules straight afterwards from the same
// starting point.
Reference ruleByRule(Database &db, const QHash<QString, QString> &conditions)
{
    Reference r;
    // A failure here returns the empty Reference; its rulesApplied of 0 is what the caller tests
    // for.
    if (!db.exec(QStringLiteral("BEGIN")) || !db.exec(QStringLiteral("DELETE FROM file_tags WHERE source = 'rule'")))
        return r;
    for (const RuleInfo &rule : db.listRules()) {
        const QString condition = conditions.value(rule.name);
        // A rule counts as usable only with a condition in the hash. This is how a rule with an
        // unknown match type is skipped here: its name has no entry.
        if (!rule.enabled || rule.targetTagId <= 0 || condition.isEmpty())
            continue;
        const qint64 before = ruleAssignments(db);
        // The condition follows AND without parentheses, so one containing OR would let folders
        // through. OR IGNORE keeps an existing row for the same file and tag, which is how a
        // manual tag outlives a rule that matches the same file.
        if (db.exec(QStringLiteral("INSERT OR IGNORE INTO file_tags(file_id, tag_id, source) SELECT f.id, %1, 'rule' "
                                   "FROM files f WHERE f.is_dir = 0 AND %2")
                        .arg(rule.targetTagId)
                        .arg(condition))) {
            ++r.rulesApplied;
            // Measured as growth in rule rows, so a file that already has the tag, by hand or from
            // an earlier rule, adds nothing.
            r.tagsAssigned += int(ruleAssignments(db) - before);
        }
    }
    // Has to be read before the rollback, which takes these rows away again.
    r.rows = assignments(db);
    db.exec(QStringLiteral("ROLLBACK"));
    return r;
}

// What happens to the catalogue between a first run and the run under test; FirstRun means there
// is no earlier run.
enum Change { FirstRun, Unchanged, FilesChanged, RulesChanged, ManualOverRuleRow, ManyFiles };

} // namespace

void TestRules::patterns_data()
{
    QTest::addColumn<QString>("matchType");
    QTest::addColumn<QString>("pattern");
    // Whether the run counts the rule as applied. That is separate from finding files: the path
    // pattern "*.jpg" is applied and tags none.
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QStringList>("tagged");

    const QStringList none;
    QTest::newRow("extension list, trimmed and lower-cased; a dotted entry matches nothing")
        << "extension" << " JPG, .png ,," << true << QStringList{"a.jpg", "IMG_1.JPG"};
    QTest::newRow("extension list without values is skipped") << "extension" << " , ," << false << none;
    // The underscore takes the dot in img.txt and the underscore in IMG_1.JPG, and the asterisk
    // takes the rest.
    QTest::newRow("name wildcard: underscore is a LIKE wildcard, whole-name match")
        << "name" << "IMG_*" << true << QStringList{"img.txt", "IMG_1.JPG"};
    QTest::newRow("name without wildcard is a substring, folders excluded")
        << "name" << "report" << true << QStringList{"Report 2023.pdf"};
    QTest::newRow("blank name is skipped") << "name" << "  " << false << none;
    QTest::newRow("size minimum only") << "size" << "10mb:" << true << QStringList{"b.png"};
    QTest::newRow("size maximum only") << "size" << ":1k" << true << QStringList{"a.jpg", "IMG_1.JPG"};
    // The files of 1024 and 1025 bytes lie exactly on the two bounds and both belong to the
    // result.
    QTest::newRow("size both bounds inclusive") << "size" << " 1k : 1025 " << true
                                                << QStringList{"img.txt", "IMG_1.JPG"};
    QTest::newRow("size without colon is skipped") << "size" << "10mb" << false << none;
    QTest::newRow("size with three parts is skipped") << "size" << "1:2:3" << false << none;
    QTest::newRow("size with no readable bound is skipped") << "size" << "ten:" << false << none;
    // Files of 1 and 10 days are inside the limit, those of 40 days outside.
    QTest::newRow("mtime in days with d") << "mtime" << "30d" << true << QStringList{"a.jpg", "IMG_1.JPG"};
    QTest::newRow("mtime in plain days") << "mtime" << " 30 " << true << QStringList{"a.jpg", "IMG_1.JPG"};
    // This many days times 86400 seconds is about 8.6e21, beyond a 64-bit integer. The limit must
    // not wrap round to a later date and shut files out.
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
    // A rule with an unusable pattern can still be stored; it is the run that passes over it.
    QVERIFY(c.db.addRule(QStringLiteral("r"), true, 0, matchType, pattern, tag) > 0);

    const RuleStats stats = c.db.applyRules();
    QCOMPARE(stats.rulesApplied, applied ? 1 : 0);
    // A skipped row expects an empty list, so this also checks that it counts no assignments.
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
    // The next two are skipped for different reasons, one disabled and one with target tag 0.
    // Neither may count in rulesApplied, nor give c.png the "png" tag.
    db.addRule(QStringLiteral("off"), false, 0, QStringLiteral("extension"), QStringLiteral("png"), png);
    db.addRule(QStringLiteral("untargeted"), true, 0, QStringLiteral("extension"), QStringLiteral("png"), 0);

    RuleStats stats = db.applyRules();
    QCOMPARE(stats.rulesApplied, 2);
    QCOMPARE(stats.tagsAssigned, 2); // b by "jpg", c by "all"
    QCOMPARE(taggedNames(db, images), (QStringList{"a.jpg", "b.jpg", "c.png"}));
    QCOMPARE(taggedNames(db, png), QStringList());

    // A second run gives the same picture, not doubled assignments.
    stats = db.applyRules();
    // The count is again 2 although nothing changed, so it stands for what the rules account for
    // and not for rows newly written.
    QCOMPARE(stats.tagsAssigned, 2);
    QCOMPARE(ruleAssignments(db), 2);

    // Once the rules are gone a run clears every rule assignment; the manual one stays.
    QVERIFY(db.exec(QStringLiteral("DELETE FROM rules")));
    stats = db.applyRules();
    QCOMPARE(stats.rulesApplied, 0);
    QCOMPARE(stats.tagsAssigned, 0);
    QCOMPARE(ruleAssignments(db), 0);
    QCOMPARE(db.tagNamesOfFile(a), QStringList{"images"});
    // The file has one row left, so the query yields a single value: 1 if its source is still
    // manual.
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT source = 'manual' FROM file_tags WHERE file_id = %1").arg(a)), 1);
}

void TestRules::sameAssignmentsAsRuleByRule_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("first run") << int(FirstRun);
    QTest::newRow("rerun over unchanged files") << int(Unchanged);
    QTest::newRow("rerun after files changed, came and went") << int(FilesChanged);
    QTest::newRow("rerun after rules were disabled, retargeted and added") << int(RulesChanged);
    QTest::newRow("rerun after a rule assignment was made manual") << int(ManualOverRuleRow);
    // Enough new rows for a bulk write, beside rule rows that go: of files
    // no rule matches any more, of a file turned folder, of a file gone.
    QTest::newRow("rerun over many new files") << int(ManyFiles);
}

// Runs only rewrite the assignments that change; the rows and counts must
// still be those of clearing them all and running the rules one by one.
void TestRules::sameAssignmentsAsRuleByRule()
{
    QFETCH(int, change);

    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    Database &db = c.db;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Ages keep well clear of the 7 day limit (1, 2 and 3 days against 40 and 100), because the
    // run reads the clock later than this test does.
    const qint64 a = c.addFile(QStringLiteral("/lib/a.jpg"), 100, now - kDay);
    c.addFile(QStringLiteral("/lib/IMG_2.JPEG"), 20 << 20, now - 3 * kDay);
    const qint64 report = c.addFile(QStringLiteral("/lib/Docs/Report 2023.pdf"), 5000, now - 40 * kDay);
    const qint64 notes = c.addFile(QStringLiteral("/lib/Docs/notes.txt"), 2 << 20, now - 2 * kDay);
    const qint64 song = c.addFile(QStringLiteral("/lib/music/song.mp3"), 5 << 20, now - 100 * kDay);
    c.addFile(QStringLiteral("/lib/Docs/img.png"), 512, now - 40 * kDay);
    c.addFile(QStringLiteral("/lib/Docs/old"), 0, now, true);

    QHash<QString, qint64> tag;
    for (const char *name : {"images", "docs", "big", "recent", "small", "music", "misc"})
        tag.insert(QLatin1String(name), db.createTag(QLatin1String(name), QString()));
    // A file that carries a rule's tag by hand keeps it, and it is not counted.
    QVERIFY(db.setFileTag(a, tag["images"], true));
    QVERIFY(db.setFileTag(song, tag["misc"], true));

    const QString since = QString::number(now - 7 * kDay);
    // Each entry restates in SQL the pattern of the rule of that name below, so "1mb:" becomes
    // 1048576 and the two must change together. "songs" has an entry although the rule starts
    // disabled, because one row enables it. "wrong case" has none and so counts as unusable.
    const QHash<QString, QString> conditions = {
        {"pictures", "f.extension IN ('jpg', 'png')"},
        {"camera", "lower(f.name) LIKE 'img_%'"},
        {"in docs", "lower(f.path) LIKE '%docs/%'"},
        {"pdf", "f.extension IN ('pdf')"},
        {"big", "f.size >= 1048576"},
        {"recent", "f.mtime >= " + since},
        {"small", "f.size <= 1024"},
        {"mid", "f.size >= 1000 AND f.size <= 3000000"},
        {"songs", "f.extension IN ('mp3')"},
        {"texts", "f.extension IN ('txt')"},
    };
    // Overlapping rules on one tag, a disabled rule, a rule without a target
    // and one with a match type in the wrong case.
    db.addRule(QStringLiteral("pictures"), true, 1, QStringLiteral("extension"), QStringLiteral(" JPG, png"), tag["images"]);
    // The file is IMG_2.JPEG, whose extension "pictures" does not list, so it gets the images tag
    // through this rule alone.
    db.addRule(QStringLiteral("camera"), true, 2, QStringLiteral("name"), QStringLiteral("IMG_*"), tag["images"]);
    db.addRule(QStringLiteral("in docs"), true, 1, QStringLiteral("path"), QStringLiteral("DOCS/"), tag["docs"]);
    db.addRule(QStringLiteral("pdf"), true, 0, QStringLiteral("extension"), QStringLiteral("pdf"), tag["docs"]);
    db.addRule(QStringLiteral("big"), true, 3, QStringLiteral("size"), QStringLiteral("1mb:"), tag["big"]);
    db.addRule(QStringLiteral("recent"), true, 3, QStringLiteral("mtime"), QStringLiteral("7d"), tag["recent"]);
    db.addRule(QStringLiteral("small"), true, 4, QStringLiteral("size"), QStringLiteral(":1k"), tag["small"]);
    db.addRule(QStringLiteral("mid"), true, 4, QStringLiteral("size"), QStringLiteral("1000:3000000"), tag["misc"]);
    db.addRule(QStringLiteral("songs"), false, 0, QStringLiteral("extension"), QStringLiteral("mp3"), tag["music"]);
    db.addRule(QStringLiteral("texts"), true, 0, QStringLiteral("extension"), QStringLiteral("txt"), 0);
    db.addRule(QStringLiteral("wrong case"), true, 0, QStringLiteral("Extension"), QStringLiteral("jpg"), tag["misc"]);

    // The first run leaves rule rows behind, so the run under test has some to keep and some to
    // remove. Eight of the eleven rules apply: "songs" is disabled, "texts" has no target and
    // "wrong case" has an unknown type.
    if (change != FirstRun)
        QCOMPARE(db.applyRules().rulesApplied, 8);
    switch (change) {
    case FilesChanged:
        // The file stops matching "pdf" and "mid" and starts matching "pictures" and "small". It
        // keeps the docs tag, because its path still fits "in docs".
        QVERIFY(db.exec(QStringLiteral("UPDATE files SET extension = 'png', size = 10 WHERE id = %1").arg(report)));
        QVERIFY(db.exec(QStringLiteral("DELETE FROM files WHERE id = %1").arg(notes)));
        // Matches "camera", "pdf", "big" and "recent" at once. With 3145728 bytes it is just above
        // the 3000000 that "mid" allows.
        c.addFile(QStringLiteral("/lib/new/IMG_3.pdf"), 3 << 20, now);
        break;
    case RulesChanged:
        // The docs tag now rests on "pdf" alone, so notes.txt and img.png lose it while the report
        // keeps it.
        QVERIFY(db.exec(QStringLiteral("UPDATE rules SET enabled = 0 WHERE name = 'in docs'")));
        // The song already carries misc by hand, so the newly enabled rule must leave that row
        // manual and count nothing for it.
        QVERIFY(db.exec(QStringLiteral("UPDATE rules SET enabled = 1, target_tag_id = %1 WHERE name = 'songs'")
                            .arg(tag["misc"])));
        // Two rules now feed the recent tag, and the big tag has no rule left. The song, 100 days
        // old, gets recent through its size.
        QVERIFY(db.exec(QStringLiteral("UPDATE rules SET target_tag_id = %1 WHERE name = 'big'").arg(tag["recent"])));
        break;
    case ManualOverRuleRow:
        // The file still matches "in docs", but the row now belongs to the user: it must stay
        // manual and drop out of the count.
        QVERIFY(db.exec(QStringLiteral("UPDATE file_tags SET source = 'manual' WHERE file_id = %1 AND tag_id = %2")
                            .arg(notes)
                            .arg(tag["docs"])));
        // Shows that the update really hit a row. It must directly follow the update, since
        // changes() reports the latest write on the connection.
        QCOMPARE(db.queryInt64(QStringLiteral("SELECT changes()")), 1);
        break;
    case ManyFiles:
        // Creates 1.jpg to 5000.jpg in one statement, each matching "pictures", the one rule left
        // enabled below.
        QVERIFY(db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                                       "INSERT INTO files(location_id, path, parent, name, extension, size) SELECT %1, "
                                       "'/lib/many/' || i || '.jpg', '/lib/many', i || '.jpg', 'jpg', i FROM n")
                            .arg(c.locationId)));
        QVERIFY(db.exec(QStringLiteral("UPDATE rules SET enabled = 0 WHERE name <> 'pictures'")));
        // The song's rule row has to go because folders take no rule tags, while its manual misc
        // row stays.
        QVERIFY(db.exec(QStringLiteral("UPDATE files SET is_dir = 1 WHERE id = %1").arg(song)));
        QVERIFY(db.exec(QStringLiteral("PRAGMA foreign_keys=OFF; INSERT INTO file_tags(file_id, tag_id, source) "
                                       "VALUES(99999, %1, 'rule'); PRAGMA foreign_keys=ON")
                            .arg(tag["docs"])));
        break;
    default:
        break;
    }

    // Must come before the run: it works from the same rows and rolls back, so applyRules starts
    // from the state this result was made from.
    const Reference expected = ruleByRule(db, conditions);
    // Catches a reference that failed at its start, which would otherwise be compared as if it
    // were an empty expectation.
    QVERIFY(expected.rulesApplied > 0);
    const RuleStats stats = db.applyRules();
    QCOMPARE(assignments(db), expected.rows);
    QCOMPARE(stats.rulesApplied, expected.rulesApplied);
    QCOMPARE(stats.tagsAssigned, expected.tagsAssigned);
    QVERIFY(tagSetCountsExact(db));
    // Enforcement must be on after the run, including in the row that switched it off and on again
    // to plant its row.
    QCOMPARE(db.queryInt64(QStringLiteral("PRAGMA foreign_keys")), 1);
}

void TestRules::failedStatementRollsBackRun_data()
{
    QTest::addColumn<QStringList>("newFiles");
    QTest::addColumn<QString>("sql");
    // A piece of text lastError must contain, so the reported reason is that of the failing
    // statement and not of a later rollback.
    QTest::addColumn<QString>("message");
    // ABORT undoes only the statement that fired the trigger and leaves the transaction open, so
    // ending it is up to the run.
    const QString refuseInsert = QStringLiteral(
        "CREATE TRIGGER refuse BEFORE INSERT ON file_tags BEGIN SELECT RAISE(ABORT, 'refused'); END");
    QTest::newRow("insert refused, one new file") << QStringList{"/lib/b.jpg"} << refuseInsert << "refused";
    QTest::newRow("insert refused, several new files")
        << QStringList{"/lib/b.jpg", "/lib/c.jpg", "/lib/d.jpg"} << refuseInsert << "refused";
    // The rule now wants b instead of a, so a's assignment has to go.
    QTest::newRow("clearing refused")
        << QStringList{"/lib/b.png"}
        << "UPDATE rules SET pattern = 'png';"
           "CREATE TRIGGER keep BEFORE DELETE ON file_tags BEGIN SELECT RAISE(ABORT, 'kept'); END"
        << "kept";
    // A deferred foreign key makes COMMIT itself fail after every statement
    // of the run went through.
    QTest::newRow("commit refused")
        << QStringList{"/lib/b.jpg"}
        << "CREATE TABLE audit(tag_id INTEGER REFERENCES tags(id) DEFERRABLE INITIALLY DEFERRED);"
           "CREATE TRIGGER dangling AFTER INSERT ON file_tags BEGIN INSERT INTO audit VALUES(9999); END"
        << "FOREIGN KEY";
}

// Any failing statement rolls the whole run back and reports it: nothing
// counted, the previous assignments as they were, the reason in lastError,
// and the connection not left inside the transaction.
void TestRules::failedStatementRollsBackRun()
{
    QFETCH(QStringList, newFiles);
    QFETCH(QString, sql);
    QFETCH(QString, message);
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    Database &db = c.db;
    const qint64 tag = addTaggedJpg(c);
    QVERIFY(tag > 0);
    // Added after the first run so that the next one has something to write; over unchanged files
    // the triggers might not fire.
    for (const QString &path : std::as_const(newFiles))
        c.addFile(path);
    // The triggers come in only now, because the first run in addTaggedJpg has to succeed.
    QVERIFY2(db.exec(sql), qPrintable(db.lastError()));
    const QStringList before = assignments(db);

    const RuleStats stats = db.applyRules();
    QVERIFY(stats.failed);
    QCOMPARE(stats.rulesApplied, 0);
    QCOMPARE(stats.tagsAssigned, 0);
    QVERIFY2(db.lastError().contains(message), qPrintable(db.lastError()));
    QCOMPARE(assignments(db), before);
    // SQLite refuses BEGIN inside an open transaction, so its success shows that the failed run
    // closed its own.
    QVERIFY(db.exec(QStringLiteral("BEGIN")));
    QVERIFY(db.exec(QStringLiteral("ROLLBACK")));
}

// Another connection holding the write lock is waited for: the run neither
// fails at once nor writes beside it, and it sees what the other committed.
void TestRules::waitsForAnotherWriter()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    const qint64 tag = addTaggedJpg(c);
    QVERIFY(tag > 0);
    std::promise<bool> locked;
    // The thread opens a connection of its own, as the lock must be held by someone other than
    // c.db. It reads c only before it signals, while the main thread is still waiting.
    std::thread writer([&c, &locked] {
        Database other;
        const bool ok = other.open(c.folder() + QStringLiteral("/norvale.db"))
            && other.exec(QStringLiteral("BEGIN IMMEDIATE"))
            && other.exec(QStringLiteral("INSERT INTO files(location_id, path, parent, name, extension) "
                                         "VALUES(%1, '/lib/late.jpg', '/lib', 'late.jpg', 'jpg')").arg(c.locationId));
        // Signals once the lock is held and the row is written but not committed. It is set on
        // failure too, otherwise the main thread would wait for a result after the writer had
        // ended.
        locked.set_value(ok);
        if (!ok)
            return;
        // Keeps the lock long enough for the run to meet it and wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        other.exec(QStringLiteral("COMMIT"));
    });
    // Without this wait the run could finish before the writer has taken the lock, and nothing
    // would be tested.
    const bool held = locked.get_future().get();
    const RuleStats stats = c.db.applyRules();
    // Comes before the checks: a failing QVERIFY returns from the function, and destroying a
    // thread that was not joined ends the program.
    writer.join();
    QVERIFY(held);
    QVERIFY2(!stats.failed, qPrintable(c.db.lastError()));
    // Two assignments are possible only if the run read the files after the other connection's
    // commit; before it there was just a.jpg.
    QCOMPARE(stats.tagsAssigned, 2);
    QCOMPARE(taggedNames(c.db, tag), (QStringList{"a.jpg", "late.jpg"}));
}

void TestRules::withoutConnection()
{
    Database db;
    // With no open database the run reports failure, so zero counts here can be told from a run
    // that had no rules to apply.
    const RuleStats stats = db.applyRules();
    QVERIFY(stats.failed);
    QCOMPARE(stats.rulesApplied, 0);
    QCOMPARE(stats.tagsAssigned, 0);
}

QTEST_GUILESS_MAIN(TestRules)
#include "tst_rules.moc"
