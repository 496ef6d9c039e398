/*
 * Checks how a Database stores tags, their assignments to files, rules and saved collections. The
 * tests write through the public calls and read back through the list calls, turning to plain SQL
 * to set up states such as parent links or rule assignments, and to tell apart stored values that
 * the list calls return alike, such as NULL and ''. All but the last work on a fresh
 * TestCatalogue, so ids and counts start from an empty library. The last one uses a Database that
 * was never opened and expects each call to fail quietly.
 */
#include "testcatalogue.h"

#include <QHash>
#include <QMap>
#include <QTest>

class TestTags final : public QObject
{
    Q_OBJECT

private slots:
    // The first three slots cover tag counts, the next four changes to tags and assignments, then
    // come rules, collections and the unopened Database.
    void subtreeCountsEachFileOnce();
    void subtreeCountsOfSparseAndDamagedTrees_data();
    void subtreeCountsOfSparseAndDamagedTrees();
    void createTagNamesAreExactAndTrimmed();
    void deleteTagDetachesChildrenAndClearsRuleTargets();
    void setFileTagKeepsRuleSource();
    void addTagToFilesIsAllOrNothing();
    void rulesStorage();
    void collectionsStorage();
    void withoutConnection();
};

// Builds the chain media > Photos > raw and checks that a tag's count covers its whole subtree,
// with a file counted once however many of those tags it has.
void TestTags::subtreeCountsEachFileOnce()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    Database &db = c.db;
    const qint64 media = db.createTag(QStringLiteral("media"), QStringLiteral("#3B82C4"));
    // The capital P matters: in byte order Photos would come before media.
    const qint64 photos = db.createTag(QStringLiteral("Photos"), QString());
    const qint64 raw = db.createTag(QStringLiteral("raw"), QString());
    QVERIFY(media > 0 && photos > 0 && raw > 0);
    // createTag takes no parent, so the tree is linked by SQL.
    QVERIFY(db.exec(QStringLiteral("UPDATE tags SET parent_id = %1 WHERE id = %2").arg(media).arg(photos)));
    QVERIFY(db.exec(QStringLiteral("UPDATE tags SET parent_id = %1 WHERE id = %2").arg(photos).arg(raw)));

    const qint64 a = c.addFile(QStringLiteral("/lib/a.jpg"));
    const qint64 b = c.addFile(QStringLiteral("/lib/b.cr2"));
    const qint64 dir = c.addFile(QStringLiteral("/lib/sub"), 0, 0, true);
    QVERIFY(db.setFileTag(a, media, true));
    QVERIFY(db.setFileTag(a, raw, true)); // same file twice in one subtree
    QVERIFY(db.setFileTag(b, raw, true));
    QVERIFY(db.setFileTag(dir, raw, true)); // folders count nowhere

    const QList<TagInfo> tags = db.listTags();
    QCOMPARE(tags.size(), 3);
    // Ordered by name ignoring case.
    QCOMPARE(tags[0].name, QStringLiteral("media"));
    QCOMPARE(tags[1].name, QStringLiteral("Photos"));
    QCOMPARE(tags[2].name, QStringLiteral("raw"));
    QCOMPARE(tags[0].color, QStringLiteral("#3B82C4"));
    // A tag made without a colour reads back as an empty string.
    QCOMPARE(tags[1].color, QString());
    // Parent id 0 stands for a tag at the top level.
    QCOMPARE(tags[0].parentId, 0);
    QCOMPARE(tags[2].parentId, photos);
    // media holds a and b: a by its own tag and again through raw, b through raw. Summing
    // assignments would give 3, or 4 with the folder.
    QCOMPARE(tags[0].fileCount, 2);
    // Photos has no assignment of its own; both files come from raw below it.
    QCOMPARE(tags[1].fileCount, 2);
    QCOMPARE(tags[2].fileCount, 2);

    // Lists only the tags set on the file itself. Photos is missing although raw lies under it.
    QCOMPARE(db.tagNamesOfFile(a), (QStringList{QStringLiteral("media"), QStringLiteral("raw")}));
    QVERIFY(db.tagNamesOfFile(c.addFile(QStringLiteral("/lib/none.txt"))).isEmpty());
}

using TagLinks = QList<std::pair<QString, QString>>;     // child, parent
using Assignments = QList<std::pair<QString, QString>>;  // file path, tag
using TagCounts = QMap<QString, qint64>;

// Every tag "a" to "e" exists; the files "/lib/1" ... are created on first use
// ("/lib/dir" as a folder). The counts come from one pass over the
// assignments grouped by file, so these rows pin what that pass could get
// wrong: shared ancestors, empty tags, loops and rows that name nothing.
void TestTags::subtreeCountsOfSparseAndDamagedTrees_data()
{
    QTest::addColumn<TagLinks>("links");
    QTest::addColumn<Assignments>("assignments");
    // When true, the test switches foreign keys off before it inserts the assignments.
    QTest::addColumn<bool>("withoutForeignKeys"); // rows naming a missing file or tag
    QTest::addColumn<TagCounts>("expected");

    // b and d are children of a, c is a child of b, and e stands alone.
    const TagLinks chain = {{"b", "a"}, {"c", "b"}, {"d", "a"}};
    // File 1 on c counts for c, b and a. The tags with 0 are expected in the map, so a tag dropped
    // from the list would fail the comparison.
    QTest::newRow("tags without files count 0")
        << chain << Assignments{{"/lib/1", "c"}} << false << TagCounts{{"a", 1}, {"b", 1}, {"c", 1}, {"d", 0}, {"e", 0}};
    // File 1 reaches a through both c and d. Adding up the children would give a 1 + 2 = 3 instead
    // of the 2 distinct files.
    QTest::newRow("two sibling subtrees meet once at their parent")
        << chain << Assignments{{"/lib/1", "c"}, {"/lib/1", "d"}, {"/lib/2", "d"}} << false
        << TagCounts{{"a", 2}, {"b", 1}, {"c", 1}, {"d", 2}, {"e", 0}};
    // File 1 is on a and on c two levels below, so a holds files 1 and 2 and not three. File 3
    // touches e alone.
    QTest::newRow("a file on a tag and on its ancestor")
        << chain << Assignments{{"/lib/1", "a"}, {"/lib/1", "c"}, {"/lib/2", "b"}, {"/lib/3", "e"}} << false
        << TagCounts{{"a", 2}, {"b", 2}, {"c", 1}, {"d", 0}, {"e", 1}};
    // The folder on c must leave both c and its parent b at 0; the 1 at a comes from the file on
    // d.
    QTest::newRow("folders count nowhere")
        << chain << Assignments{{"/lib/dir", "c"}, {"/lib/1", "d"}} << false
        << TagCounts{{"a", 1}, {"b", 0}, {"c", 0}, {"d", 1}, {"e", 0}};
    // A damaged parent chain: every tag of the loop holds the whole loop.
    QTest::newRow("a loop in the parent chain")
        << TagLinks{{"a", "c"}, {"b", "a"}, {"c", "b"}, {"d", "c"}}
        << Assignments{{"/lib/1", "a"}, {"/lib/2", "d"}, {"/lib/2", "b"}, {"/lib/3", "e"}} << false
        << TagCounts{{"a", 2}, {"b", 2}, {"c", 2}, {"d", 1}, {"e", 1}};
    // The missing file on b would raise b and a by one, and file 2 carries a tag id that no row
    // has. Neither may change a count or stop the pass.
    QTest::newRow("assignments of a missing file or tag")
        << chain << Assignments{{"/lib/1", "c"}, {"missing file", "b"}, {"/lib/2", "missing tag"}} << true
        << TagCounts{{"a", 1}, {"b", 1}, {"c", 1}, {"d", 0}, {"e", 0}};
}

void TestTags::subtreeCountsOfSparseAndDamagedTrees()
{
    QFETCH(TagLinks, links);
    QFETCH(Assignments, assignments);
    QFETCH(bool, withoutForeignKeys);
    QFETCH(TagCounts, expected);

    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    Database &db = c.db;
    // Only five tags are created in this empty catalogue, so 9001 belongs to none of them.
    QHash<QString, qint64> tagIds{{QStringLiteral("missing tag"), 9001}};
    for (const char *name : {"a", "b", "c", "d", "e"})
        tagIds.insert(QLatin1String(name), db.createTag(QLatin1String(name), QString()));
    // Links are set once all tags exist and by plain SQL, which lets a row close a loop: a under
    // c, b under a, c under b. There files 1 and 2 both count for all three tags, and d, hanging
    // below c, holds file 2 only.
    for (const auto &[child, parent] : links)
        QVERIFY(db.exec(QStringLiteral("UPDATE tags SET parent_id = %1 WHERE id = %2")
                            .arg(tagIds.value(parent))
                            .arg(tagIds.value(child))));
    if (withoutForeignKeys)
        QVERIFY(db.exec(QStringLiteral("PRAGMA foreign_keys=OFF")));
    // Entered beforehand so that the loop below takes the path as known and creates no file for
    // it.
    QHash<QString, qint64> fileIds{{QStringLiteral("missing file"), 9002}};
    for (const auto &[path, tag] : assignments) {
        // A path may appear in several assignments but must be added once, or they would not all
        // refer to the same file.
        if (!fileIds.contains(path))
            fileIds.insert(path, c.addFile(path, 0, 0, path == QLatin1String("/lib/dir")));
        QVERIFY(db.exec(QStringLiteral("INSERT INTO file_tags(file_id, tag_id) VALUES(%1, %2)")
                            .arg(fileIds.value(path))
                            .arg(tagIds.value(tag))));
    }

    // A map compares names and counts without regard to list order, and a missing or extra tag
    // makes it differ.
    TagCounts counts;
    for (const TagInfo &tag : db.listTags())
        counts.insert(tag.name, tag.fileCount);
    QCOMPARE(counts, expected);
}

// Names are trimmed before they are stored and then compared exactly, so Work and work are two
// tags.
void TestTags::createTagNamesAreExactAndTrimmed()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    Database &db = c.db;
    QVERIFY(db.createTag(QStringLiteral("  Work "), QString()) > 0);
    QVERIFY(db.createTag(QStringLiteral("work"), QString()) > 0);

    // Collides with the first tag, whose spaces were removed on the way in; untrimmed it would
    // have been a new name.
    QCOMPARE(db.createTag(QStringLiteral("Work"), QString()), -1);
    QVERIFY2(db.lastError().contains(QLatin1String("UNIQUE")), qPrintable(db.lastError()));

    QVERIFY(db.exec(QStringLiteral("SELECT 1"))); // lastError is never cleared by a success
    const QString before = db.lastError();
    // A name that is blank after trimming is refused without a database error. The -1 is the only
    // sign, and lastError still shows the earlier failure.
    QCOMPARE(db.createTag(QStringLiteral("   "), QStringLiteral("#FFFFFF")), -1);
    QCOMPARE(db.lastError(), before);
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM tags")), 2);

    const qint64 id = db.queryInt64(QStringLiteral("SELECT id FROM tags WHERE name = 'work'"));
    // Renaming obeys the same rules as creating: a taken name fails and spaces are trimmed.
    QVERIFY(!db.renameTag(id, QStringLiteral("Work"))); // taken
    QVERIFY(db.renameTag(id, QStringLiteral(" Play ")));
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM tags WHERE name = 'Play'")), 1);
}

// Deleting a tag must not take its children, the files' other tags or the rules that point at it
// along.
void TestTags::deleteTagDetachesChildrenAndClearsRuleTargets()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    Database &db = c.db;
    const qint64 parent = db.createTag(QStringLiteral("parent"), QString());
    const qint64 child = db.createTag(QStringLiteral("child"), QString());
    QVERIFY(db.exec(QStringLiteral("UPDATE tags SET parent_id = %1 WHERE id = %2").arg(parent).arg(child)));
    const qint64 file = c.addFile(QStringLiteral("/lib/a.txt"));
    // The file has both tags, so the test can see one assignment go and the other stay.
    QVERIFY(db.setFileTag(file, parent, true));
    QVERIFY(db.setFileTag(file, child, true));
    const qint64 rule = db.addRule(QStringLiteral("r"), true, 0, QStringLiteral("extension"),
                                   QStringLiteral("txt"), parent);
    QVERIFY(rule > 0);

    QVERIFY(db.deleteTag(parent));

    const QList<TagInfo> tags = db.listTags();
    QCOMPARE(tags.size(), 1);
    // The child survives and moves to the top level instead of keeping the id of a deleted parent.
    QCOMPARE(tags[0].id, child);
    QCOMPARE(tags[0].parentId, 0);
    QCOMPARE(db.tagNamesOfFile(file), QStringList{QStringLiteral("child")});
    const QList<RuleInfo> rules = db.listRules();
    // The rule stays in the list with target 0 and no target name, so it can be given another tag.
    QCOMPARE(rules.size(), 1);
    QCOMPARE(rules[0].targetTagId, 0);
    QCOMPARE(rules[0].targetTagName, QString());
}

// An assignment remembers whether a rule or the user made it. Setting a tag by hand must not turn
// a rule's assignment into a manual one.
void TestTags::setFileTagKeepsRuleSource()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    Database &db = c.db;
    const qint64 tag = db.createTag(QStringLiteral("t"), QString());
    const qint64 file = c.addFile(QStringLiteral("/lib/a.txt"));
    // Written by SQL because setFileTag has no argument for the source.
    QVERIFY(db.exec(QStringLiteral("INSERT INTO file_tags(file_id, tag_id, source) VALUES(%1, %2, 'rule')")
                        .arg(file).arg(tag)));
    // Yields 1 while the stored source is 'rule' and 0 for another source.
    const QString sourceSql =
        QStringLiteral("SELECT source = 'rule' FROM file_tags WHERE file_id = %1 AND tag_id = %2").arg(file).arg(tag);

    // The pair exists already, so the call succeeds and leaves the row as it is.
    QVERIFY(db.setFileTag(file, tag, true));
    QCOMPARE(db.queryInt64(sourceSql), 1);
    QVERIFY(db.setFileTag(file, tag, false)); // removal ignores the source
    QCOMPARE(db.tagNamesOfFile(file), QStringList());
    QVERIFY(db.setFileTag(file, tag, false)); // nothing to remove is still a success
    // After the removal this makes a new row, which no longer carries the rule source.
    QVERIFY(db.setFileTag(file, tag, true));
    QCOMPARE(db.queryInt64(sourceSql), 0);
}

void TestTags::addTagToFilesIsAllOrNothing()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    Database &db = c.db;
    const qint64 tag = db.createTag(QStringLiteral("t"), QString());
    const qint64 a = c.addFile(QStringLiteral("/lib/a.txt"));
    const qint64 b = c.addFile(QStringLiteral("/lib/b.txt"));
    QVERIFY(db.exec(QStringLiteral("INSERT INTO file_tags(file_id, tag_id, source) VALUES(%1, %2, 'rule')")
                        .arg(a).arg(tag)));
    // Counts manual rows only, so the rule assignment of a stays out of the figure and a partly
    // applied drop would show.
    const QString manualCount =
        QStringLiteral("SELECT COUNT(*) FROM file_tags WHERE tag_id = %1 AND source = 'manual'").arg(tag);

    // A file that is gone, or a tag that is gone, cancels the whole drop.
    QVERIFY(!db.addTagToFiles(tag, {b, b + 1000}));
    // Here the file exists and only the tag does not.
    QVERIFY(!db.addTagToFiles(tag + 1000, {b}));
    // b was valid in both calls. Had the first one kept what it did before reaching the missing
    // file, this would be 1.
    QCOMPARE(db.queryInt64(manualCount), 0);

    QVERIFY(db.addTagToFiles(tag, {a, b}));
    QCOMPARE(db.queryInt64(manualCount), 1); // a keeps its rule assignment
    // The rule assignment of a and the new manual one of b.
    QCOMPARE(db.tagFileCount(tag), 2);
    QVERIFY(db.addTagToFiles(tag, {b})); // already there: still a success
    // An empty list is reported as a failure, unlike a repeat that changes nothing.
    QVERIFY(!db.addTagToFiles(tag, {}));
}

// Rules are listed by ascending priority. The name is trimmed, but the pattern is not, since
// spaces in it may be meant.
void TestTags::rulesStorage()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    Database &db = c.db;
    const qint64 tag = db.createTag(QStringLiteral("docs"), QString());
    const qint64 late = db.addRule(QStringLiteral(" late "), true, 5, QStringLiteral("name"),
                                   QStringLiteral("  *.pdf "), tag);
    // Target 0 means no tag and is stored as NULL; a literal 0 would break the foreign key, which
    // is enforced here.
    const qint64 early = db.addRule(QStringLiteral("early"), false, 1, QStringLiteral("size"),
                                    QStringLiteral("1k:"), 0);
    // Shares priority 5 with late and was added after it, and is expected behind it.
    const qint64 tie = db.addRule(QStringLiteral("tie"), true, 5, QStringLiteral("path"), QStringLiteral("x"), tag);
    QVERIFY(late > 0 && early > 0 && tie > 0);
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM rules WHERE target_tag_id IS NULL")), 1);

    QList<RuleInfo> rules = db.listRules();
    QCOMPARE(rules.size(), 3);
    // Priority 1 comes first although the rule was added second; a disabled rule is still listed.
    QCOMPARE(rules[0].id, early);
    QCOMPARE(rules[1].id, late);
    QCOMPARE(rules[2].id, tie);
    QCOMPARE(rules[0].enabled, false);
    QCOMPARE(rules[0].targetTagId, 0);
    QCOMPARE(rules[1].name, QStringLiteral("late"));
    QCOMPARE(rules[1].pattern, QStringLiteral("  *.pdf ")); // patterns are kept as typed
    QCOMPARE(rules[1].matchType, QStringLiteral("name"));
    QCOMPARE(rules[1].priority, 5);
    QCOMPARE(rules[1].targetTagName, QStringLiteral("docs"));

    // updateRule takes the whole record, so the test changes a copy of the listed rule, which
    // keeps its id, match type and pattern.
    RuleInfo changed = rules[1];
    // 0 is below early's 1, so the updated rule must move to the front of the next list.
    changed.priority = 0;
    changed.enabled = false;
    changed.targetTagId = 0;
    changed.name = QStringLiteral(" first ");
    QVERIFY(db.updateRule(changed));
    rules = db.listRules();
    QCOMPARE(rules[0].id, late);
    QCOMPARE(rules[0].name, QStringLiteral("first"));
    QCOMPARE(rules[0].enabled, false);
    QCOMPARE(rules[0].targetTagId, 0);

    QVERIFY(db.deleteRule(early));
    QCOMPARE(db.listRules().size(), 2);

    // A target that does not exist violates the foreign key.
    QCOMPARE(db.addRule(QStringLiteral("bad"), true, 0, QStringLiteral("name"), QStringLiteral("x"), 9999), -1);
    // Shows that foreign keys are switched on for this connection and that the cause reaches
    // lastError.
    QVERIFY2(db.lastError().contains(QLatin1String("FOREIGN KEY")), qPrintable(db.lastError()));
}

// Collections follow the naming rules of tags: trimmed, unique and not blank. An absent query is
// stored in different ways by create and update.
void TestTags::collectionsStorage()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    Database &db = c.db;
    // The null query becomes NULL in the table, yet the list returns it as an empty string, so
    // only the SQL check below can see it.
    const qint64 empty = db.createCollection(QStringLiteral(" Empty "), QString());
    const qint64 big = db.createCollection(QStringLiteral("big"), QStringLiteral("bigger:1gb"));
    QVERIFY(empty > 0 && big > 0);
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT query IS NULL FROM collections WHERE id = %1").arg(empty)), 1);
    QCOMPARE(db.createCollection(QStringLiteral("big"), QString()), -1);
    QVERIFY2(db.lastError().contains(QLatin1String("UNIQUE")), qPrintable(db.lastError()));
    QCOMPARE(db.createCollection(QStringLiteral(" "), QString()), -1);

    QList<CollectionInfo> list = db.listCollections();
    QCOMPARE(list.size(), 2);
    // The order ignores case: by bytes the capital E would put Empty before big.
    QCOMPARE(list[0].id, big);
    QCOMPARE(list[1].name, QStringLiteral("Empty"));
    QCOMPARE(list[1].query, QString());
    QVERIFY(list[1].isDynamic);

    QVERIFY(db.updateCollection(big, QStringLiteral(" huge "), QString()));
    // An update stores a null query as '', where creating stores NULL. Code that looks for
    // collections without a query has to accept both.
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT query = '' FROM collections WHERE id = %1").arg(big)), 1);
    // Now at index 1, because huge sorts behind Empty while big sorted before it.
    QCOMPARE(db.listCollections()[1].name, QStringLiteral("huge"));
    // The name belongs to the other collection, so the update is refused.
    QVERIFY(!db.updateCollection(big, QStringLiteral("Empty"), QString()));

    QVERIFY(db.deleteCollection(empty));
    QCOMPARE(db.listCollections().size(), 1);
}

// A Database that was never opened must answer at once: lists come back empty, calls that create
// return -1 and the rest return false.
void TestTags::withoutConnection()
{
    Database db;
    QVERIFY(db.listTags().isEmpty());
    QCOMPARE(db.createTag(QStringLiteral("a"), QString()), -1);
    QVERIFY(!db.renameTag(1, QStringLiteral("a")));
    QVERIFY(!db.deleteTag(1));
    QVERIFY(db.tagNamesOfFile(1).isEmpty());
    QVERIFY(!db.setFileTag(1, 1, true));
    QVERIFY(db.listRules().isEmpty());
    QCOMPARE(db.addRule(QStringLiteral("a"), true, 0, QStringLiteral("name"), QStringLiteral("a"), 1), -1);
    QVERIFY(!db.updateRule(RuleInfo()));
    QVERIFY(!db.deleteRule(1));
    QVERIFY(db.listCollections().isEmpty());
    QCOMPARE(db.createCollection(QStringLiteral("a"), QString()), -1);
    QVERIFY(!db.updateCollection(1, QStringLiteral("a"), QString()));
    QVERIFY(!db.deleteCollection(1));
    // No statement reached SQLite, so there is no error text; callers have only the return values
    // to go by.
    QVERIFY(db.lastError().isEmpty());
}

// Supplies main(); the .moc included after it is needed because the Q_OBJECT class is defined in a
// source file and not in a header.
QTEST_GUILESS_MAIN(TestTags)
#include "tst_tags.moc"
