/*
 * Checks how files that share a fingerprint are regrouped once their contents have been compared.
 * Tests write file rows, set fingerprints with SQL, store results through recordContentChecks and
 * read them back as groups, totals or member lists. A file's row has to exist before its result is
 * stored, and the result counts only while its modification time matches that row. For the
 * table-driven test, addMembers turns short strings into rows and describe turns groups back into
 * strings, so input and expectation can be read side by side.
 */
#include "testcatalogue.h"

#include <QTest>

namespace {

// A group as text: "<check> <reclaimable> <names>", a name written "b=a"
// when it is the same file as member a.
QString describe(const DuplicateGroup &group)
{
    // Indexed by the numeric value of the group's check, so the order here must follow that
    // enumeration.
    static const char *const checks[] = {"fingerprint", "confirmed", "hardlinks"};
    QStringList parts{QLatin1String(checks[int(group.check)]), QString::number(group.reclaimableBytes)};
    for (int i = 0; i < group.files.size(); ++i) {
        // An index into the group's own files; a missing entry reads as -1, like a member that is
        // no link to another.
        const int same = group.sameFileAs.value(i, -1);
        parts.append(same < 0 ? group.files.at(i).name
                              : group.files.at(i).name + QLatin1Char('=') + group.files.at(same).name);
    }
    return parts.join(QLatin1Char(' '));
}

// Keeps the order of the groups, so a comparison also tests how the page is sorted.
QStringList describeAll(const QList<DuplicateGroup> &groups)
{
    QStringList result;
    for (const DuplicateGroup &group : groups)
        result.append(describe(group));
    return result;
}

// Members of one fingerprint "fp", newest first in the order given. A member
// is "name size key link": key "-" for no record, "!" for a record of a file
// that could not be read, "~key" for a record of an earlier version (another
// modification time); link "-" for none.
bool addMembers(TestCatalogue &c, const QStringList &members, QString *error)
{
    for (int i = 0; i < members.size(); ++i) {
        // Fields are split at single spaces, so no name, key or link may contain one.
        const QStringList f = members.at(i).split(QLatin1Char(' '));
        const qint64 size = f.at(1).toLongLong();
        // Times fall from 100 by one per member, which makes the order of the strings the
        // newest-first order expected in the groups.
        const qint64 mtime = 100 - i;
        const qint64 id = c.addFile(QStringLiteral("/lib/") + f.at(0), size, mtime);
        if (id <= 0 || !c.db.exec(QStringLiteral("UPDATE files SET fingerprint = 'fp' WHERE id = %1").arg(id))) {
            *error = c.db.lastError();
            return false;
        }
        QString key = f.at(2);
        // The file stays in the fingerprint group, only without a result.
        if (key == QLatin1String("-"))
            continue;
        const bool stale = key.startsWith(QLatin1Char('~'));
        if (stale)
            key.remove(0, 1);
        // A stale result differs in time alone: the second member has 99 in its row and 49 in its
        // record. An empty key stands for a file that could not be read.
        const ContentCheck check{id, size, stale ? mtime - 50 : mtime,
                                 key == QLatin1String("!") ? QString() : key,
                                 f.at(3) == QLatin1String("-") ? QString() : f.at(3)};
        if (!c.db.recordContentChecks({check})) {
            *error = c.db.lastError();
            return false;
        }
    }
    return true;
}

} // namespace

// Each test, and each data row, builds its own catalogue, so no records carry over between them.
class TestContentChecks final : public QObject
{
    Q_OBJECT

private slots:
    void groupsFromComparisons_data();
    void groupsFromComparisons();
    void figuresAgreeWithThePage();
    void recordsFollowTheirFiles();
    void fingerprintsInPages();
};

// Reclaimable bytes are the size times the number of distinct files less one, since one copy has
// to stay.
void TestContentChecks::groupsFromComparisons_data()
{
    QTest::addColumn<QStringList>("members");
    QTest::addColumn<QStringList>("groups");

    QTest::newRow("not compared: the fingerprint group")
        << QStringList{"a 10 - -", "b 10 - -", "c 10 - -"} << QStringList{"fingerprint 20 a b c"};
    QTest::newRow("equal contents")
        << QStringList{"a 10 k l1", "b 10 k l2", "c 10 k l3"} << QStringList{"confirmed 20 a b c"};
    QTest::newRow("different after the head: dropped")
        << QStringList{"a 10 k1 l1", "b 10 k2 l2"} << QStringList{};
    // Set k2 leads because its member a is the newest of all; e matches nobody and is left out.
    QTest::newRow("two sets: split, newest set first")
        << QStringList{"a 10 k2 l1", "b 10 k1 l2", "c 10 k2 l3", "d 10 k1 l4", "e 10 k3 l5"}
        << QStringList{"confirmed 10 a c", "confirmed 10 b d"};
    QTest::newRow("hard links only: nothing to reclaim")
        << QStringList{"a 10 k l", "b 10 k l"} << QStringList{"hardlinks 0 a b=a"};
    // a and c share l1 and so are one file on disk: two distinct files leave 10 bytes to reclaim,
    // not 20, though c is still listed.
    QTest::newRow("a copy and a hard link")
        << QStringList{"a 10 k l1", "b 10 k l2", "c 10 k l1"} << QStringList{"confirmed 10 a b c=a"};
    // Without a link value nothing shows that two members are the same file, so both count.
    QTest::newRow("unknown identity counts as a file of its own")
        << QStringList{"a 10 k -", "b 10 k -"} << QStringList{"confirmed 10 a b"};
    QTest::newRow("empty files are no duplicates")
        << QStringList{"a 0 e l1", "b 0 e l2", "c 0 e l3"} << QStringList{};
    QTest::newRow("an unreadable member leaves the rest")
        << QStringList{"a 10 ! l1", "b 10 k l2", "c 10 k l3"} << QStringList{"confirmed 10 b c"};
    QTest::newRow("unreadable but one: no group")
        << QStringList{"a 10 ! l1", "b 10 k l2"} << QStringList{};
    // One outdated result puts the whole fingerprint back to not compared; taken as current, k1
    // and k2 would differ and the group would vanish.
    QTest::newRow("a member changed since: the fingerprint group")
        << QStringList{"a 10 k1 l1", "b 10 ~k2 l2"} << QStringList{"fingerprint 10 a b"};
    // One missing result likewise outweighs the two that already agree.
    QTest::newRow("a member new since: the fingerprint group")
        << QStringList{"a 10 k l1", "b 10 k l2", "c 10 - -"} << QStringList{"fingerprint 20 a b c"};
}

void TestContentChecks::groupsFromComparisons()
{
    QFETCH(QStringList, members);
    QFETCH(QStringList, groups);
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    QString error;
    QVERIFY2(addMembers(c, members, &error), qPrintable(error));

    const DuplicatePage page = c.db.checkedDuplicateGroups(0);
    // Counts fingerprints, not groups: it is 1 both where the set splits into two groups and where
    // none is left.
    QCOMPARE(page.fingerprintsRead, 1);
    QCOMPARE(describeAll(page.groups), groups);
    // The argument skips fingerprints too, so 1 is past the end even when the first page held two
    // groups.
    QVERIFY(c.db.checkedDuplicateGroups(1).groups.isEmpty());

    // The member list the comparison starts from: current records only.
    const QList<DuplicateMember> listed = c.db.duplicateMembers(QStringLiteral("fp"));
    // Members without a current result are listed as well, merely not marked as checked.
    QCOMPARE(listed.size(), members.size());
    for (int i = 0; i < members.size(); ++i) {
        const QString key = members.at(i).section(QLatin1Char(' '), 2, 2);
        // A file that could not be read ("!") counts as checked: its failed attempt is a current
        // record.
        QCOMPARE(listed.at(i).checked, key != QLatin1String("-") && !key.startsWith(QLatin1Char('~')));
    }
}

void TestContentChecks::figuresAgreeWithThePage()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    // No result is stored yet, which must be told apart from a comparison that found nothing.
    QCOMPARE(c.db.duplicateFigures().contentChecked, false);

    // Per fingerprint: confirmed 3 copies of 1000 bytes (2000 reclaimable);
    // two that differ; hard links; not compared (2 x 500); empty files.
    const struct {
        const char *fingerprint;
        qint64 size;
        QStringList keys; // "key link", or "-"
    } groups[] = {
        {"f1", 1000, {"k1 l1", "k1 l2", "k1 l3"}},
        {"f2", 2000, {"k2 l4", "k3 l5"}},
        {"f3", 3000, {"k4 l6", "k4 l6"}},
        {"f4", 500, {"-", "-", "-"}},
        {"f5", 0, {"k5 l7", "k5 l8"}},
    };
    // Runs on across the groups, so names tell them apart: f1 has 1 to 3, f2 4 and 5, f3 6 and 7,
    // f4 8 to 10, f5 11 and 12.
    int n = 0;
    for (const auto &group : groups) {
        for (const QString &keys : group.keys) {
            // The time 10 is repeated in the record below, which keeps every stored result
            // current.
            const qint64 id = c.addFile(QStringLiteral("/lib/%1").arg(++n), group.size, 10);
            QVERIFY(c.db.exec(QStringLiteral("UPDATE files SET fingerprint = '%1' WHERE id = %2")
                                  .arg(QLatin1String(group.fingerprint))
                                  .arg(id)));
            if (keys != QLatin1String("-")) {
                QVERIFY(c.db.recordContentChecks(
                    {{id, group.size, 10, keys.section(QLatin1Char(' '), 0, 0), keys.section(QLatin1Char(' '), 1, 1)}}));
            }
        }
    }

    // f1 gives 1000 x 2 = 2000 confirmed bytes and f4 gives 500 x 2 = 1000 unchecked ones; f2 and
    // f5 add to no figure.
    const DuplicateFigures figures = c.db.duplicateFigures();
    QVERIFY(figures.contentChecked);
    QCOMPARE(figures.confirmedGroups, 1);
    QCOMPARE(figures.confirmedBytes, 2000);
    QCOMPARE(figures.hardLinkGroups, 1);
    QCOMPARE(figures.uncheckedGroups, 1);
    QCOMPARE(figures.uncheckedBytes, 1000);
    // With equal times the members come in text order, hence 10 before 8 and 9.
    QCOMPARE(describeAll(c.db.checkedDuplicateGroups(0).groups),
             (QStringList{"confirmed 2000 1 2 3", "hardlinks 0 6 7=6", "fingerprint 1000 10 8 9"}));
    // The fingerprint groups themselves are as before.
    QCOMPARE(c.db.duplicateGroupCount(), 5);
}

void TestContentChecks::recordsFollowTheirFiles()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    const qint64 a = c.addFile(QStringLiteral("/lib/a"), 10, 1);
    const qint64 b = c.addFile(QStringLiteral("/lib/b"), 10, 1);
    QVERIFY(a > 0 && b > 0);

    // A file removed while it was being compared gets no record; the others
    // of the batch are kept.
    QVERIFY2(c.db.recordContentChecks({{a, 10, 1, "k", "l1"}, {b + 100, 10, 1, "k", "l2"}, {b, 10, 1, "k", "l3"}}),
             qPrintable(c.db.lastError()));
    // No file has the id b + 100, so only the results for a and b are stored.
    QCOMPARE(c.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM content_checks")), 2);
    // A second comparison replaces the first.
    QVERIFY(c.db.recordContentChecks({{a, 10, 1, "k2", "l1"}}));
    QCOMPARE(c.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM content_checks WHERE content_key = 'k2'")), 1);
    // Records leave with their files.
    QVERIFY(c.db.deleteFilesUnder(QStringLiteral("/lib/a")));
    // Only b's result is left: deleting by path took a's record along with its row.
    QCOMPARE(c.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM content_checks")), 1);
    QVERIFY(c.db.hasContentChecks());
}

void TestContentChecks::fingerprintsInPages()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    // Duplicate fingerprints f0 … f4, and one that is no duplicate.
    for (int g = 0; g < 5; ++g) {
        for (int copy = 0; copy < 2; ++copy) {
            const qint64 id = c.addFile(QStringLiteral("/lib/%1-%2").arg(g).arg(copy), 10, 1);
            QVERIFY(c.db.exec(QStringLiteral("UPDATE files SET fingerprint = 'f%1' WHERE id = %2").arg(g).arg(id)));
        }
    }
    // f2a sorts between f2 and f3, so it would show up in the second page if fingerprints with a
    // single file were not left out.
    const qint64 single = c.addFile(QStringLiteral("/lib/single"), 10, 1);
    QVERIFY(c.db.exec(QStringLiteral("UPDATE files SET fingerprint = 'f2a' WHERE id = %1").arg(single)));

    QCOMPARE(c.db.duplicateFingerprintsAfter(QString(), 3), (QStringList{"f0", "f1", "f2"}));
    // The page starts strictly after the given fingerprint, so passing on the last one received
    // neither repeats nor skips any; two results where three were asked for mean the end.
    QCOMPARE(c.db.duplicateFingerprintsAfter(QStringLiteral("f2"), 3), (QStringList{"f3", "f4"}));
    QVERIFY(c.db.duplicateFingerprintsAfter(QStringLiteral("f4"), 3).isEmpty());
    // Unlike the paged list, the member list also answers for a fingerprint that only one file
    // has.
    QCOMPARE(c.db.duplicateMembers(QStringLiteral("f2a")).size(), 1);
}

QTEST_GUILESS_MAIN(TestContentChecks)
#include "tst_contentchecks.moc"
