/*
 * Builds a small catalogue of files with set fingerprints, applies one change to it and renders
 * the store's duplicate figures as text. It then drops the triggers, renders the same figures
 * again from the file rows and expects identical text. A data row supplies the change as SQL and
 * says whether it goes through the store's connection or through rawExec on the database file. The
 * order matters: the kept figures must be read first, since the plain reading ends by reopening
 * the catalogue. A second test takes table and triggers away and checks that opening restores
 * both.
 */
#include "catalogueschema.h"
#include "testcatalogue.h"

#include <QTest>

#include <sqlite3.h>

// The duplicate groups are kept in a table by triggers beside `files`. Whatever writes the rows (the store, a bulk load, the
// sqlite3 shell), the store's duplicate figures read from it must equal what
// the same figures give grouped from the files themselves, which the store
// does while the table is not kept (its triggers dropped).
class TestDuplicateGroups final : public QObject
{
    Q_OBJECT

private slots:
    void keptGroupsFollowEveryWrite_data();
    void keptGroupsFollowEveryWrite();
    void olderCatalogueIsGroupedOnOpen();
};

namespace {

// Every duplicate figure the store gives, as text.
QString figures(Database &db)
{
    // The parts are joined in a fixed order, so two readings can be compared as one string and a
    // mismatch shows which figure differs. Group order and the order of names within a group count
    // as well.
    QStringList parts;
    parts.append(QStringLiteral("count %1").arg(db.duplicateGroupCount()));
    const LibraryStats stats = db.libraryStats();
    parts.append(QStringLiteral("stats %1 %2").arg(stats.duplicateGroupTotal).arg(stats.duplicateBytes));
    const DuplicateFigures f = db.duplicateFigures();
    parts.append(QStringLiteral("figures %1 %2 %3 %4 %5 %6")
                     .arg(f.contentChecked)
                     .arg(f.confirmedGroups)
                     .arg(f.confirmedBytes)
                     .arg(f.hardLinkGroups)
                     .arg(f.uncheckedGroups)
                     .arg(f.uncheckedBytes));
    // Walks the pages until one comes back empty. The fixture holds only a handful of groups, so
    // the call at offset 50 is already past the end.
    for (int offset = 0;; offset += 50) {
        const QList<DuplicateGroup> groups = db.duplicateGroups(offset);
        if (groups.isEmpty())
            break;
        for (const DuplicateGroup &g : groups) {
            QStringList names;
            for (const FileRow &row : g.files)
                names.append(row.name);
            parts.append(QStringLiteral("group %1 %2 %3").arg(g.fingerprint).arg(g.reclaimableBytes).arg(names.join(',')));
        }
    }
    // Ends on the fingerprints read, not on the groups given: a page may have read fingerprints
    // and still list no group, and stopping there would leave later ones out of the comparison.
    for (int offset = 0;; offset += 50) {
        const DuplicatePage page = db.checkedDuplicateGroups(offset);
        if (page.fingerprintsRead == 0)
            break;
        for (const DuplicateGroup &g : page.groups)
            parts.append(QStringLiteral("checked %1 %2 %3").arg(g.fingerprint).arg(int(g.check)).arg(g.reclaimableBytes));
    }
    // Starts in the middle of the fixture's fingerprints. With the rows unchanged f4 and f5 can
    // follow; f3 has a single file and joins them once a2 moves to it.
    parts.append(QStringLiteral("after f2: ") + db.duplicateFingerprintsAfter(QStringLiteral("f2"), 3).join(','));
    return parts.join(QLatin1Char('\n'));
}

// These must be the names the catalogue gives its triggers. plainFigures ignores the result of its
// drops, but olderCatalogueIsGroupedOnOpen verifies them, so a name that no longer matches fails
// there.
const char *const kTriggers[] = {"files_dups_ai", "files_dups_ad", "files_dups_au_old", "files_dups_au_new"};

// The figures grouped from the files: the triggers dropped for the reading
// and put back (and the table filled anew) by reopening.
QString plainFigures(Database &db, const QString &path)
{
    // The triggers have to be gone before figures() runs, and figures() has to finish before the
    // reopening puts them back. Otherwise both readings would come from the kept table and agree
    // whatever it held.
    for (const char *trigger : kTriggers)
        db.exec(QStringLiteral("DROP TRIGGER %1").arg(QLatin1String(trigger)));
    const QString plain = figures(db);
    db.close();
    db.open(path);
    return plain;
}

} // namespace

// An empty text means no change at all. A true second column sends the SQL through rawExec, past
// the store's own connection.
void TestDuplicateGroups::keptGroupsFollowEveryWrite_data()
{
    QTest::addColumn<QString>("changes");
    QTest::addColumn<bool>("throughShell");
    QTest::newRow("inserts only") << QString() << false;
    QTest::newRow("a member deleted, its group gone") << "DELETE FROM files WHERE name = 'b1'" << false;
    // Only a3 lives in /other, so f0 goes from three members to two although the statement never
    // names `files`.
    QTest::newRow("a location deleted") << "DELETE FROM locations WHERE path = '/other'" << false;
    QTest::newRow("a member deleted by the shell") << "DELETE FROM files WHERE name = 'a1'" << true;
    // f0 goes from three members to two and remains a group, while f3 goes from one file to two
    // and becomes one.
    QTest::newRow("fingerprint changed: one group left, one joined")
        << "UPDATE files SET fingerprint = 'f3' WHERE name = 'a2'" << false;
    QTest::newRow("fingerprint cleared and emptied")
        << "UPDATE files SET fingerprint = NULL WHERE name = 'c1'; UPDATE files SET fingerprint = '' WHERE name = 'c2'"
        << false;
    // f1 is left with one file, b1, though no row was deleted and no fingerprint changed.
    QTest::newRow("a member turned folder") << "UPDATE files SET is_dir = 1 WHERE name = 'b2'" << true;
    // f0 then holds the sizes 7, 10 and 10, so its bytes depend on which member's size is taken.
    // The kept table must pick the same one as the grouping.
    QTest::newRow("size of the first member changed") << "UPDATE files SET size = 7 WHERE name = 'a1'" << false;
    // The file's mtime becomes 6 while its recorded comparison still says 5, so that record no
    // longer describes the file.
    QTest::newRow("a compared member modified since")
        << "UPDATE files SET mtime = mtime + 1 WHERE name = 'd1'" << true;
    // d2 leaves the set with content key k, which keeps d1 and d3, two names with the same link
    // key. No row of `files` is written.
    QTest::newRow("a comparison recorded anew")
        << "INSERT OR REPLACE INTO content_checks(file_id, size, mtime, content_key, link_key) SELECT id, size, mtime, "
           "'other', 'l9' FROM files WHERE name = 'd2'"
        << false;
    QTest::newRow("a comparison changed by the shell")
        << "UPDATE content_checks SET link_key = 'l1' WHERE file_id = (SELECT id FROM files WHERE name = 'd2')" << true;
    QTest::newRow("comparisons deleted") << "DELETE FROM content_checks WHERE content_key = 'k'" << true;
    // REPLACE deletes the old b1 and inserts a new one. SQLite fires delete triggers for such a
    // removal only with recursive triggers switched on; without them f1 would be counted as three
    // files instead of two.
    QTest::newRow("replaced by path, as insertFiles writes")
        << "INSERT OR REPLACE INTO files(location_id, path, parent, name, size, fingerprint) VALUES(1, '/lib/b1', "
           "'/lib', 'b1', 20, 'f1')"
        << false;
    // Fingerprint and size stay as they were, so only something that depends on file ids can go
    // stale here.
    QTest::newRow("a file's id changed") << "UPDATE files SET id = id + 1000 WHERE name = 'a3'" << false;
}

void TestDuplicateGroups::keptGroupsFollowEveryWrite()
{
    QFETCH(QString, changes);
    QFETCH(bool, throughShell);
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    QVERIFY(c.db.exec(QStringLiteral("INSERT INTO locations(path, added_at) VALUES('/other', 0)")));
    const qint64 other = c.db.queryInt64(QStringLiteral("SELECT id FROM locations WHERE path = '/other'"));
    // f0: three members, one in another location; f1, f2: two members; f3:
    // one; f4: compared (two copies and a hard link, and a set that differs);
    // a folder carrying f3.
    const struct {
        const char *name;
        const char *fingerprint;
        qint64 size;
        qint64 location;
    } rows[] = {
        {"a1", "f0", 10, 0}, {"a2", "f0", 10, 0}, {"a3", "f0", 10, other}, {"b1", "f1", 20, 0},
        {"b2", "f1", 20, 0}, {"c1", "f2", 30, 0}, {"c2", "f2", 30, 0},     {"e1", "f3", 40, 0},
        {"d1", "f4", 50, 0}, {"d2", "f4", 50, 0}, {"d3", "f4", 50, 0},     {"d4", "f4", 50, 0},
    };
    for (const auto &r : rows) {
        // Size and mtime 5 are repeated in the recordContentChecks call below, so the comparisons
        // describe the files as they stand.
        const qint64 id = c.addFile(QStringLiteral("/lib/%1").arg(QLatin1String(r.name)), r.size, 5, false,
                                    r.location ? r.location : 0);
        QVERIFY(id > 0);
        // The fingerprint arrives by UPDATE after the insert, so even the "inserts only" case runs
        // the update triggers.
        QVERIFY(c.db.exec(QStringLiteral("UPDATE files SET fingerprint = '%1' WHERE id = %2")
                              .arg(QLatin1String(r.fingerprint))
                              .arg(id)));
    }
    const qint64 folder = c.addFile(QStringLiteral("/lib/folder"), 0, 0, true);
    QVERIFY(c.db.exec(QStringLiteral("UPDATE files SET fingerprint = 'f3' WHERE id = %1").arg(folder)));
    const auto idOf = [&c](const char *name) {
        return c.db.queryInt64(QStringLiteral("SELECT id FROM files WHERE name = '%1'").arg(QLatin1String(name)));
    };
    // d1 and d3 share link key l1, so content k has three names but two distinct links. d4 has the
    // same fingerprint and size with another content key.
    QVERIFY(c.db.recordContentChecks({{idOf("d1"), 50, 5, "k", "l1"},
                                      {idOf("d2"), 50, 5, "k", "l2"},
                                      {idOf("d3"), 50, 5, "k", "l1"},
                                      {idOf("d4"), 50, 5, "k2", "l4"}}));
    // Through the store's own bulk load, which drops the triggers and groups
    // anew at its end.
    QVERIFY(c.db.beginBulkLoad());
    // e2 and e3 arrive with their fingerprint already set, so group f5 exists only through the
    // bulk load.
    QVERIFY(c.db.insertFiles({{c.locationId, QStringLiteral("/lib/e2"), QStringLiteral("/lib"), QStringLiteral("e2"),
                               QString(), false, 40, 0, 0, QStringLiteral("f5"), {}},
                              {c.locationId, QStringLiteral("/lib/e3"), QStringLiteral("/lib"), QStringLiteral("e3"),
                               QString(), false, 40, 0, 0, QStringLiteral("f5"), {}}}));
    QVERIFY(c.db.endBulkLoad());

    const QString path = c.db.filePath();
    if (throughShell) {
        QString error;
        QVERIFY2(rawExec(path, changes, error), qPrintable(error));
    } else {
        QVERIFY2(changes.isEmpty() || c.db.exec(changes), qPrintable(c.db.lastError()));
    }
    // Must be read before plainFigures, which drops the triggers and reopens the catalogue.
    const QString kept = figures(c.db);
    QCOMPARE(kept, plainFigures(c.db, path));
    // Reopening filled the table anew: the same figures again.
    QCOMPARE(figures(c.db), kept);
}

// A catalogue from before the table gets it, grouped from its rows, and its
// triggers keep it from then on.
void TestDuplicateGroups::olderCatalogueIsGroupedOnOpen()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    for (const char *name : {"a", "b", "c"}) {
        const qint64 id = c.addFile(QStringLiteral("/lib/%1").arg(QLatin1String(name)), 10, 1);
        QVERIFY(c.db.exec(QStringLiteral("UPDATE files SET fingerprint = 'fp' WHERE id = %1").arg(id)));
    }
    for (const char *trigger : kTriggers)
        QVERIFY(c.db.exec(QStringLiteral("DROP TRIGGER %1").arg(QLatin1String(trigger))));
    // The triggers went first because a trigger left on `files` would still write to the missing
    // table. With neither in place the count below is grouped from the rows.
    QVERIFY(c.db.exec(QStringLiteral("DROP TABLE duplicate_groups")));
    QCOMPARE(c.db.duplicateGroupCount(), 1);
    const QString path = c.db.filePath();
    c.db.close();
    Database db;
    QVERIFY(db.open(path));
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT files FROM duplicate_groups WHERE fingerprint = 'fp'")), 3);
    // Three files of 10 bytes: one is kept, so two copies, 20 bytes, are duplicates.
    QCOMPARE(db.libraryStats().duplicateBytes, 20);
    QString error;
    QVERIFY2(rawExec(path, QStringLiteral("UPDATE files SET fingerprint = 'other' WHERE name IN ('a', 'b')"), error),
             qPrintable(error));
    // The count is 1 before and after, but for another group: c alone still has fp. The two
    // queries below tell the groups apart, and fp must have no row left, not a row counting one
    // file.
    QCOMPARE(db.duplicateGroupCount(), 1);
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT files FROM duplicate_groups WHERE fingerprint = 'other'")), 2);
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM duplicate_groups WHERE fingerprint = 'fp'")), 0);
}

QTEST_GUILESS_MAIN(TestDuplicateGroups)
#include "tst_duplicategroups.moc"
