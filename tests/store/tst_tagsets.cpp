/*
 * Checks that tag_set_counts, kept by triggers, agrees with a fresh count over file_tags. The data
 * rows share one small tag tree with a few tagged files and a folder, built through the store;
 * each then runs its SQL on a second, plain connection, so the store has no part in the change.
 * verifyCounts compares both ways of counting and then, tag by tag, the store's subtree count with
 * a recursive statement. The other test removes the table and its triggers and expects opening the
 * catalogue to bring both back.
 */
#include "testcatalogue.h"

#include <QMap>
#include <QTest>

#include <sqlite3.h>

#include <algorithm>

// The kept counts per tag set (tag_set_counts) must equal counting the
// assignments of every file afresh, whatever wrote them: the store, or a
// plain connection as the sqlite3 shell is, with or without foreign keys.
// The tag counts built on them must equal the plain statement per tag.
class TestTagSets final : public QObject
{
    Q_OBJECT

private slots:
    void keptCountsFollowEveryWrite_data();
    void keptCountsFollowEveryWrite();
    void olderCatalogueIsCountedOnOpen();
};

namespace {

using SetCounts = QMap<QString, qint64>;

// Each key's ids sorted again and equal keys summed, so that two tables
// compare as the counts they mean; sets of 0 files are left out.
SetCounts normalized(Database &db, const QString &sql)
{
    // Reads through a connection of its own, so it sees what is committed. The query must give a
    // comma-separated id list first and a number second.
    SetCounts counts;
    sqlite3 *handle = nullptr;
    sqlite3_open_v2(db.filePath().toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        QList<qint64> ids;
        for (const QByteArray &id : QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))).split(','))
            ids.append(id.toLongLong());
        // Sorted as numbers, since group_concat promises no order: "10,9" and "9,10" both become
        // "9,10".
        std::sort(ids.begin(), ids.end());
        QStringList key;
        for (const qint64 id : ids)
            key.append(QString::number(id));
        counts[key.join(QLatin1Char(','))] += sqlite3_column_int64(st, 1);
    }
    // The statement goes first, because sqlite3_close refuses a connection that still has one
    // open.
    sqlite3_finalize(st);
    sqlite3_close(handle);
    counts.removeIf([](const auto &entry) { return entry.value() == 0; });
    return counts;
}

// The inner select makes one id string per file, the outer counts equal strings. The join drops
// folders and assignments without a file row; tags is not joined, so an id without a tag stays in
// its set.
const char *const kCounted = "SELECT s, COUNT(*) FROM (SELECT group_concat(ft.tag_id) AS s FROM file_tags ft "
                             "JOIN files f ON f.id = ft.file_id AND f.is_dir = 0 GROUP BY ft.file_id) GROUP BY s";

bool rawExec(const QString &path, bool foreignKeys, const QString &sql, QString &error)
{
    sqlite3 *raw = nullptr;
    char *message = nullptr;
    const QByteArray pragmas = foreignKeys ? "PRAGMA foreign_keys=ON; PRAGMA recursive_triggers=ON"
                                           : "PRAGMA foreign_keys=OFF; PRAGMA recursive_triggers=ON";
    const bool ok = sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
                    && sqlite3_exec(raw, pragmas.constData(), nullptr, nullptr, nullptr) == SQLITE_OK
                    && sqlite3_exec(raw, sql.toUtf8().constData(), nullptr, nullptr, &message) == SQLITE_OK;
    error = QString::fromUtf8(message ? message : "");
    sqlite3_free(message);
    sqlite3_close(raw);
    return ok;
}

// Gives a subquery, not an id: it is looked up when the statement runs and is NULL for an unknown
// name. The name goes in unescaped, so it must hold no quote.
QString tag(const char *name)
{
    return QStringLiteral("(SELECT id FROM tags WHERE name = '%1')").arg(QLatin1String(name));
}

QString file(const char *name)
{
    return QStringLiteral("(SELECT id FROM files WHERE name = '%1')").arg(QLatin1String(name));
}

// Both ways of counting agree, and the store's tag counts are the plain
// statement's (a file once per subtree, folders nowhere).
void verifyCounts(Database &db)
{
    const SetCounts kept = normalized(db, QStringLiteral("SELECT tag_set, files FROM tag_set_counts"));
    QCOMPARE(kept, normalized(db, QLatin1String(kCounted)));
    // normalized() hides sums of 0, so emptied rows left in the table have to be looked for here.
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM tag_set_counts WHERE files <= 0")), 0);
    for (const TagInfo &t : db.listTags()) {
        // DISTINCT counts a file once per subtree: file 1 with tags a and c adds 1 to a, not 2.
        const qint64 plain = db.queryInt64(
            QStringLiteral("WITH RECURSIVE sub(id) AS (SELECT %1 UNION SELECT t.id FROM tags t JOIN sub ON "
                           "t.parent_id = sub.id) SELECT COUNT(DISTINCT ft.file_id) FROM file_tags ft JOIN files f "
                           "ON f.id = ft.file_id AND f.is_dir = 0 WHERE ft.tag_id IN sub")
                .arg(t.id));
        QVERIFY2(t.fileCount == plain, qPrintable(QStringLiteral("%1: %2 against %3").arg(t.name).arg(t.fileCount).arg(plain)));
        QCOMPARE(db.tagFileCount(t.id), plain);
    }
}

} // namespace

void TestTagSets::keptCountsFollowEveryWrite_data()
{
    QTest::addColumn<bool>("foreignKeys");
    QTest::addColumn<QString>("changes");

    QTest::newRow("as set up") << true << QString();
    // 1-c is assigned already, so {a,c} survives the first two statements; then 2 becomes {c,d}
    // and 4 becomes {d,e}.
    QTest::newRow("inserted, ignored and replaced")
        << true
        << QStringLiteral("INSERT OR IGNORE INTO file_tags(file_id, tag_id) VALUES(%1, %2);"
                          "INSERT OR REPLACE INTO file_tags(file_id, tag_id, source) VALUES(%1, %2, 'rule');"
                          "INSERT INTO file_tags(file_id, tag_id) VALUES(%3, %4), (%5, %4);")
               .arg(file("1"), tag("c"), file("2"), tag("d"), file("4"));
    QTest::newRow("deleted assignments") << true << QStringLiteral("DELETE FROM file_tags WHERE tag_id = %1").arg(tag("c"));
    // Step by step: 2 goes from {c} to {e}; 4 takes over d from 3 and has {d,e}; then its e moves
    // to 1 as b, leaving 4 with {d} and 1 with {a,b,c}.
    QTest::newRow("assignments moved to another tag and file")
        << true
        << QStringLiteral("UPDATE file_tags SET tag_id = %1 WHERE file_id = %2;"
                          "UPDATE file_tags SET file_id = %3 WHERE file_id = %4;"
                          "UPDATE file_tags SET file_id = %5, tag_id = %6 WHERE file_id = %3 AND tag_id = %1;")
               .arg(tag("e"), file("2"), file("4"), file("3"), file("1"), tag("b"));
    // Set {a,c} must leave the counts with file 1, and {b} must enter them with dir, though no
    // assignment is written.
    QTest::newRow("a file and a folder change kinds")
        << true << QStringLiteral("UPDATE files SET is_dir = 1 WHERE name = '1'; UPDATE files SET is_dir = 0 WHERE name = 'dir'");
    QTest::newRow("deleted file and tag")
        << true << QStringLiteral("DELETE FROM files WHERE name = '1'; DELETE FROM tags WHERE name = 'd'");
    QTest::newRow("replaced by path, as insertFiles writes")
        << true << QStringLiteral("INSERT OR REPLACE INTO files(location_id, path, name) SELECT location_id, path, name "
                                  "FROM files WHERE name = '2'");
    // The sets stay as they are, but the subtrees change: a falls from 3 files to 2 (1 and 3), e
    // rises from 1 to 3 (4, 1 and 2).
    QTest::newRow("reparented tag") << true << QStringLiteral("UPDATE tags SET parent_id = %1 WHERE name = 'b'").arg(tag("e"));
    // Leaves assignments whose file or tag does not exist, by insert, by delete and by a changed
    // file id.
    QTest::newRow("orphans without foreign keys")
        << false
        << QStringLiteral("INSERT INTO file_tags(file_id, tag_id) VALUES(9002, %1), (%2, 9001);"
                          "DELETE FROM files WHERE name = '3';"
                          "UPDATE files SET id = 9003 WHERE name = '4';")
               .arg(tag("a"), file("2"));
    // File 9002 is tagged before its row exists, so inserting the file has to bring its waiting
    // set into the counts.
    QTest::newRow("orphans found again")
        << false
        << QStringLiteral("INSERT INTO file_tags(file_id, tag_id) VALUES(9002, %1), (9002, %2);"
                          "INSERT INTO files(id, location_id, path, name) VALUES(9002, 1, '/lib/late', 'late');"
                          "INSERT INTO tags(id, name, parent_id, created_at) VALUES(9001, 'late', %2, 0);"
                          "INSERT INTO file_tags(file_id, tag_id) VALUES(%3, 9001);")
               .arg(tag("a"), tag("e"), file("2"));
}

void TestTagSets::keptCountsFollowEveryWrite()
{
    QFETCH(bool, foreignKeys);
    QFETCH(QString, changes);

    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    Database &db = c.db;
    for (const char *name : {"a", "b", "c", "d", "e"})
        QVERIFY(db.createTag(QLatin1String(name), QString()) > 0);
    // The tree is now a over b and d, b over c, and e alone.
    QVERIFY(db.exec(QStringLiteral("UPDATE tags SET parent_id = %1 WHERE name IN ('b', 'd');"
                                   "UPDATE tags SET parent_id = %2 WHERE name = 'c'")
                        .arg(tag("a"), tag("b"))));
    for (const char *name : {"1", "2", "3", "4"})
        QVERIFY(c.addFile(QStringLiteral("/lib/") + QLatin1String(name)) > 0);
    QVERIFY(c.addFile(QStringLiteral("/lib/dir"), 0, 0, true) > 0);
    const QList<std::pair<const char *, const char *>> assignments = {
        {"1", "a"}, {"1", "c"}, {"2", "c"}, {"3", "d"}, {"dir", "b"}, {"4", "e"}};
    for (const auto &[f, t] : assignments)
        QVERIFY(db.setFileTag(db.queryInt64(QStringLiteral("SELECT %1").arg(file(f))),
                              db.queryInt64(QStringLiteral("SELECT %1").arg(tag(t))), true));

    QString error;
    QVERIFY2(changes.isEmpty() || rawExec(db.filePath(), foreignKeys, changes, error), qPrintable(error));
    verifyCounts(db);
}

// A catalogue from before the kept counts gets them on open, counted from its
// assignments, and its triggers keep them from then on.
void TestTagSets::olderCatalogueIsCountedOnOpen()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    const qint64 t = c.db.createTag(QStringLiteral("t"), QString());
    const qint64 a = c.addFile(QStringLiteral("/lib/a"));
    QVERIFY(c.db.setFileTag(a, t, true));
    // The triggers have to go too: one left behind would write to the missing table and make the
    // next assignment fail.
    for (const char *trigger : {"file_tags_sets_ai", "file_tags_sets_ad", "file_tags_sets_au", "files_tag_sets_bd",
                                "files_tag_sets_ai", "files_tag_sets_au"})
        QVERIFY(c.db.exec(QStringLiteral("DROP TRIGGER %1").arg(QLatin1String(trigger))));
    QVERIFY(c.db.exec(QStringLiteral("DROP TABLE tag_set_counts")));
    // Assigned while nothing keeps counts, so only a recount on open can find this second file.
    QVERIFY(c.db.setFileTag(c.addFile(QStringLiteral("/lib/b")), t, true));
    const QString path = c.db.filePath();
    c.db.close();

    Database db;
    QVERIFY2(db.open(path), qPrintable(db.lastError()));
    QCOMPARE(db.tagFileCount(t), 2);
    QString error;
    // Deleted past the store, so only a trigger made on open can bring the count down to 1.
    QVERIFY2(rawExec(path, true, QStringLiteral("DELETE FROM file_tags WHERE file_id = %1").arg(a), error),
             qPrintable(error));
    QCOMPARE(db.tagFileCount(t), 1);
    verifyCounts(db);
}

QTEST_GUILESS_MAIN(TestTagSets)
#include "tst_tagsets.moc"
