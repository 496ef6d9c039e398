/*
 * Runs the virtual folder calls of Database against a fresh catalogue and checks both their return
 * values and what they leave in the tables. Every test but the last builds its own TestCatalogue
 * and stops at once if setupError() reports anything, so none depends on rows left by another.
 * Outcomes are read back through Database's own listing and counting calls, or by plain SQL where
 * a test must see the stored rows directly.
 */
#include "testcatalogue.h"

#include <QTest>

class TestVirtualFolders final : public QObject
{
    Q_OBJECT

private slots:
    void createChecksSiblingsAndParent();
    void move_data();
    void move();
    void deleteTakesWholeSubtreeAndNoFile();
    void deleteFailureIsRecorded();
    void addFilesIsAllOrNothing();
    void addFilesWaitsForNoOtherWriter();
    void pagesAndCounts();
    void withoutConnection();
};

namespace {

// a > b > c, and d beside a.
struct Tree {
    qint64 a = 0, b = 0, c = 0, d = 0;
};

// Parents come before children because each call needs the id returned by the one before. The ids
// are not checked here: a failed create gives -1, which the next call would take as the top level.
Tree addTree(Database &db)
{
    Tree t;
    t.a = db.createVirtualFolder(0, QStringLiteral("a"));
    t.b = db.createVirtualFolder(t.a, QStringLiteral("b"));
    t.c = db.createVirtualFolder(t.b, QStringLiteral("c"));
    t.d = db.createVirtualFolder(0, QStringLiteral("d"));
    return t;
}

// A top-level folder is stored with a NULL parent; IFNULL turns that into the 0 the Database calls
// use for the top level.
qint64 parentOf(Database &db, qint64 id)
{
    return db.queryInt64(QStringLiteral("SELECT IFNULL(parent_id, 0) FROM virtual_folders WHERE id = %1").arg(id));
}

// Counts rows over all folders together, so a file that sits in two folders counts twice.
qint64 memberships(Database &db)
{
    return db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM virtual_folder_files"));
}

} // namespace

void TestVirtualFolders::createChecksSiblingsAndParent()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    Database &db = c.db;
    // The name is stored trimmed, which is why the plain "Trips" below collides with it. Parent 0
    // and a negative parent both mean the top level.
    const qint64 top = db.createVirtualFolder(0, QStringLiteral(" Trips "));
    QVERIFY(top > 0);
    QCOMPARE(db.createVirtualFolder(-1, QStringLiteral("Trips")), -1); // a top-level sibling
    // A name has to be unique only among the children of one parent, so a "Trips" inside "Trips"
    // is accepted.
    const qint64 inner = db.createVirtualFolder(top, QStringLiteral("Trips"));
    QVERIFY(inner > 0);
    QVERIFY(db.createVirtualFolder(top, QStringLiteral("trips")) > 0); // names compare exactly
    QCOMPARE(db.createVirtualFolder(9999, QStringLiteral("x")), -1);
    QCOMPARE(db.createVirtualFolder(0, QStringLiteral("  ")), -1);

    // Three rows show that the refused creates stored nothing. The checks by index rely on the
    // list order, with the top folder ahead of its children.
    const QList<VirtualFolderInfo> folders = db.listVirtualFolders();
    QCOMPARE(folders.size(), 3);
    QCOMPARE(folders[0].id, top);
    QCOMPARE(folders[0].name, QStringLiteral("Trips"));
    QCOMPARE(folders[0].parentId, 0);
    QCOMPARE(folders[1].id, inner);
    QCOMPARE(folders[1].parentId, top);

    // The other child of the same parent is already called "trips", so this leaves two siblings
    // with one name. Trimming applies here too, and a blank name is refused.
    QVERIFY(db.renameVirtualFolder(inner, QStringLiteral(" trips "))); // renaming does not check siblings
    QCOMPARE(db.listVirtualFolders()[1].name, QStringLiteral("trips"));
    QVERIFY(!db.renameVirtualFolder(inner, QStringLiteral(" ")));
}

// Rows name folders by letter because the ids exist only after move() has built the tree.
void TestVirtualFolders::move_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("newParent");
    QTest::addColumn<bool>("moved");

    // The first three rows would close a loop: with a under c, the chain a > b > c > a would no
    // longer reach the top level.
    QTest::newRow("into itself") << "a" << "a" << false;
    QTest::newRow("into its child") << "a" << "b" << false;
    QTest::newRow("into its grandchild") << "a" << "c" << false;
    QTest::newRow("to the top level") << "c" << "top" << true;
    QTest::newRow("negative parent is the top level") << "c" << "negative" << true;
    QTest::newRow("under an unrelated folder") << "b" << "d" << true;
    // Allowed because c is not below d; the result is the single chain a > b > c > d.
    QTest::newRow("deep into another folder's subtree") << "d" << "c" << true;
    QTest::newRow("under a missing folder") << "b" << "missing" << false;
    QTest::newRow("invalid folder id") << "none" << "d" << false;
}

void TestVirtualFolders::move()
{
    QFETCH(QString, folder);
    QFETCH(QString, newParent);
    QFETCH(bool, moved);

    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    const Tree t = addTree(c.db);
    // As a target 0 is the top level, but as the folder to move it is no valid id, hence both
    // "top" and "none" map to it.
    const QHash<QString, qint64> ids{{"a", t.a}, {"b", t.b}, {"c", t.c}, {"d", t.d},
                                     {"top", 0}, {"negative", -5}, {"missing", 9999}, {"none", 0}};
    const qint64 id = ids.value(folder);
    const qint64 target = ids.value(newParent);
    // For "none" no row matches, so the query gives the same answer before and after and the
    // comparison below still holds.
    const qint64 parentBefore = parentOf(c.db, id);

    QCOMPARE(c.db.moveVirtualFolder(id, target), moved);
    // A negative target is stored as the top level, so -5 is expected to read back as 0. A refused
    // move must leave the old parent in place.
    QCOMPARE(parentOf(c.db, id), moved ? qMax<qint64>(target, 0) : parentBefore);
}

void TestVirtualFolders::deleteTakesWholeSubtreeAndNoFile()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    Database &db = c.db;
    const Tree t = addTree(db);
    const qint64 f1 = c.addFile(QStringLiteral("/lib/1.txt"));
    const qint64 f2 = c.addFile(QStringLiteral("/lib/2.txt"));
    QVERIFY(db.addFilesToVirtualFolder(t.a, {f1}));
    QVERIFY(db.addFilesToVirtualFolder(t.c, {f1, f2}));
    QVERIFY(db.addFilesToVirtualFolder(t.d, {f2}));

    // Five memberships exist here: f1 in a, f1 and f2 in c, f2 in d makes four rows in all once
    // counted by folder and file, and three of them go with a and c. Only f2 in d stays.
    QVERIFY(db.deleteVirtualFolder(t.a));

    const QList<VirtualFolderInfo> left = db.listVirtualFolders();
    QCOMPARE(left.size(), 1);
    QCOMPARE(left[0].id, t.d);
    QCOMPARE(memberships(db), 1);
    QCOMPARE(db.virtualFolderFileCount(t.d), 1);
    // Only memberships go; both file records survive, including f1, which is now in no folder.
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM files")), 2);
    QVERIFY(db.deleteVirtualFolder(9999)); // nothing to delete is no failure
}

void TestVirtualFolders::deleteFailureIsRecorded()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    Database &db = c.db;
    const Tree t = addTree(db);
    // The trigger makes SQLite itself refuse the delete, and its message is what lastError() must
    // hand on.
    QVERIFY(db.exec(QStringLiteral("CREATE TRIGGER pinned BEFORE DELETE ON virtual_folders "
                                   "BEGIN SELECT RAISE(ABORT, 'folder is pinned'); END")));
    QVERIFY(!db.deleteVirtualFolder(t.a));
    QCOMPARE(db.lastError(), QStringLiteral("folder is pinned"));
    // All four folders are still there, so the failed delete took no part of the subtree with it.
    QCOMPARE(db.listVirtualFolders().size(), 4);
}

void TestVirtualFolders::addFilesIsAllOrNothing()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    Database &db = c.db;
    const Tree t = addTree(db);
    const qint64 f1 = c.addFile(QStringLiteral("/lib/1.txt"));
    const qint64 f2 = c.addFile(QStringLiteral("/lib/2.txt"));

    // The stale id sits between two good ones, so neither the file before it nor the one after it
    // may stay behind.
    QVERIFY(!db.addFilesToVirtualFolder(t.a, {f1, 9999, f2})); // one stale id cancels the drop
    QCOMPARE(memberships(db), 0);
    QVERIFY(!db.addFilesToVirtualFolder(t.a, {}));
    // A folder that is gone fails the drop instead of reporting success.
    QVERIFY(!db.addFilesToVirtualFolder(9999, {f1}));
    QCOMPARE(memberships(db), 0);

    QVERIFY(db.addFilesToVirtualFolder(t.a, {f1}));
    // Gives f1 a time no real insert would produce, so the last check can tell a kept row from a
    // rewritten one.
    QVERIFY(db.exec(QStringLiteral("UPDATE virtual_folder_files SET added_at = 1")));
    // A file that is already a member is no error: f2 is added, and f1 keeps its row and its
    // added_at of 1.
    QVERIFY(db.addFilesToVirtualFolder(t.a, {f1, f2}));
    QCOMPARE(memberships(db), 2);
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT added_at FROM virtual_folder_files WHERE file_id = %1").arg(f1)), 1);
}

void TestVirtualFolders::addFilesWaitsForNoOtherWriter()
{
    // A drop while another connection holds the write lock longer than the
    // busy timeout fails and adds nothing; once the writer is done it works.
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    const Tree t = addTree(c.db);
    const qint64 f1 = c.addFile(QStringLiteral("/lib/1.txt"));
    Database writer;
    QVERIFY(writer.open(c.folder() + QStringLiteral("/norvale.db")));
    // IMMEDIATE takes the write lock right away, without the writer having to change anything.
    QVERIFY(writer.exec(QStringLiteral("BEGIN IMMEDIATE")));
    // The timeout belongs to this connection alone; 50 ms keeps the expected failure quick.
    QVERIFY(c.db.exec(QStringLiteral("PRAGMA busy_timeout=50")));

    QVERIFY(!c.db.addFilesToVirtualFolder(t.a, {f1}));
    QVERIFY(writer.exec(QStringLiteral("COMMIT")));
    QCOMPARE(memberships(c.db), 0);
    QVERIFY(c.db.addFilesToVirtualFolder(t.a, {f1}));
}

void TestVirtualFolders::pagesAndCounts()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    Database &db = c.db;
    const Tree t = addTree(db);
    const qint64 x = c.addFile(QStringLiteral("/lib/x.txt"), 30, 100);
    const qint64 y = c.addFile(QStringLiteral("/lib/Y.txt"), 10, 300);
    const qint64 z = c.addFile(QStringLiteral("/lib/z.txt"), 20, 200);
    QVERIFY(db.addFilesToVirtualFolder(t.a, {x, y, z}));
    // Makes x the oldest addition. y and z went in with one call, so their modification times
    // decide: 300 puts y ahead of z with 200.
    QVERIFY(db.exec(QStringLiteral("UPDATE virtual_folder_files SET added_at = 5 WHERE file_id = %1").arg(x)));
    QVERIFY(db.addFilesToVirtualFolder(t.b, {x}));
    QVERIFY(db.addFilesToVirtualFolder(t.c, {x, y}));

    // Default: most recently added first, then newest modification.
    QCOMPARE(rowIds(db.virtualFolderFiles(t.a, 10, 0)), (QList<qint64>{y, z, x}));
    // A case-sensitive sort would put "Y.txt" first, since capitals come before small letters.
    QCOMPARE(rowIds(db.virtualFolderFiles(t.a, 10, 0, QStringLiteral("f.name COLLATE NOCASE ASC"))),
             (QList<qint64>{x, y, z}));
    // By size the order is x 30, z 20, y 10; skipping one and taking two leaves z and y.
    QCOMPARE(rowIds(db.virtualFolderFiles(t.a, 2, 1, QStringLiteral("f.size DESC"))), (QList<qint64>{z, y}));
    // A sort text that is not one of the fixed ones never reaches the statement.
    QCOMPARE(rowIds(db.virtualFolderFiles(t.a, 10, 0, QStringLiteral("f.id DESC"))),
             (QList<qint64>{y, z, x}));
    QCOMPARE(rowIds(db.virtualFolderFiles(t.b, 10, 0)), QList<qint64>{x}); // direct members only
    const FileRow row = db.virtualFolderFiles(t.b, 10, 0).value(0);
    QCOMPARE(row.name, QStringLiteral("x.txt"));
    QCOMPARE(row.size, 30);

    QCOMPARE(db.virtualFolderFileCount(t.a), 3);
    QCOMPARE(db.virtualFolderFileCount(t.d), 0);
    const QMap<qint64, qint64> direct = db.virtualFolderFileCounts();
    // d has no direct members and is absent from this map, while the tree counts below list it
    // with 0.
    QCOMPARE(direct, (QMap<qint64, qint64>{{t.a, 3}, {t.b, 1}, {t.c, 2}}));
    // Memberships of the whole subtree; x counts once per folder it sits in.
    const QMap<qint64, qint64> tree = db.virtualFolderTreeCounts();
    // Adds up from the bottom: c has 2, b has 1 + 2 = 3, a has 3 + 3 = 6.
    QCOMPARE(tree, (QMap<qint64, qint64>{{t.a, 6}, {t.b, 3}, {t.c, 2}, {t.d, 0}}));
}

// The Database is never opened, so each call must return its empty or failed value, and none may
// record an error.
void TestVirtualFolders::withoutConnection()
{
    Database db;
    QVERIFY(db.listVirtualFolders().isEmpty());
    QCOMPARE(db.createVirtualFolder(0, QStringLiteral("a")), -1);
    QVERIFY(!db.renameVirtualFolder(1, QStringLiteral("a")));
    QVERIFY(!db.moveVirtualFolder(1, 0));
    QVERIFY(!db.deleteVirtualFolder(1));
    QVERIFY(!db.addFilesToVirtualFolder(1, {1}));
    QVERIFY(db.virtualFolderFiles(1, 10, 0).isEmpty());
    QCOMPARE(db.virtualFolderFileCount(1), 0);
    QVERIFY(db.virtualFolderFileCounts().isEmpty());
    QVERIFY(db.virtualFolderTreeCounts().isEmpty());
    QVERIFY(db.lastError().isEmpty());
}

// The guiless main needs no display. The moc file is included because the Q_OBJECT class is
// declared in this source file.
QTEST_GUILESS_MAIN(TestVirtualFolders)
#include "tst_virtualfolders.moc"
