/*
 * Checks that the tags and virtual folders attached to files can be put back after a change, and
 * that renaming a record is all or nothing. The first two tests take a snapshot of the links,
 * change or delete what it covers, restore it and compare. The snapshot must come before the
 * change, as it is the only source for the restoring. The rename test looks rows up by path and
 * expects the ids they had before.
 */
#include "store/database.h"

#include "testcatalogue.h"

#include <QTest>

namespace {

// Gives "tag id:source" for one file. It asks about every tag in the catalogue, so a tag that was
// wrongly left on or added shows up in the comparison too.
QStringList tagsOf(Database &db, qint64 fileId)
{
    QStringList out;
    const QList<TagLink> links = db.tagLinksOf({fileId}, [&] {
        QList<qint64> ids;
        for (const TagInfo &t : db.listTags())
            ids.append(t.id);
        return ids;
    }());
    for (const TagLink &l : links)
        out.append(QString::number(l.tagId) + QLatin1Char(':') + l.source);
    return out;
}

} // namespace

class TestFileLinks : public QObject
{
    Q_OBJECT

private slots:
    void tagChangeAndItsReversal();
    void linksComeBackByPath();
    void renameRecordMovesTheSubtreeOrNothing();
};

// A change adds and removes in one go; putting it back restores each file's
// assignments with their sources, rule assignments staying rule ones.
void TestFileLinks::tagChangeAndItsReversal()
{
    TestCatalogue cat;
    QVERIFY2(cat.setupError().isEmpty(), qPrintable(cat.setupError()));
    Database &db = cat.db;
    const qint64 a = cat.addFile(QStringLiteral("/r/a.txt"));
    const qint64 b = cat.addFile(QStringLiteral("/r/b.txt"));
    const qint64 red = db.createTag(QStringLiteral("red"), QString());
    const qint64 blue = db.createTag(QStringLiteral("blue"), QString());
    // Written as SQL to get the source 'rule'; setFileTag, used for b below, records 'manual'.
    QVERIFY(db.exec(QStringLiteral("INSERT INTO file_tags(file_id, tag_id, source) VALUES(%1, %2, 'rule')")
                        .arg(a).arg(red)));
    QVERIFY(db.setFileTag(b, blue, true));

    const QList<TagLink> before = db.tagLinksOf({a, b}, {red, blue});
    QCOMPARE(before.size(), 2);
    // Red onto both (a keeps its rule assignment), blue off both; a file id
    // that is gone is skipped.
    QVERIFY(db.setFileTags({a, b, 9999}, {red}, {blue}));
    QCOMPARE(tagsOf(db, a), QStringList{QStringLiteral("%1:rule").arg(red)});
    QCOMPARE(tagsOf(db, b), QStringList{QStringLiteral("%1:manual").arg(red)});

    // The lists of files and tags set the scope that is cleared before the snapshot is written.
    // b's red is in that scope but not in the snapshot, so it goes, and blue returns as manual.
    QVERIFY(db.replaceTagLinks({a, b}, {red, blue}, before));
    QCOMPARE(tagsOf(db, a), QStringList{QStringLiteral("%1:rule").arg(red)});
    QCOMPARE(tagsOf(db, b), QStringList{QStringLiteral("%1:manual").arg(blue)});
}

// What a folder's rows carried comes back onto the rows at the same paths,
// new ids or not; what no longer exists is skipped.
void TestFileLinks::linksComeBackByPath()
{
    TestCatalogue cat;
    QVERIFY2(cat.setupError().isEmpty(), qPrintable(cat.setupError()));
    Database &db = cat.db;
    cat.addFile(QStringLiteral("/r/d"), 0, 0, true);
    const qint64 inner = cat.addFile(QStringLiteral("/r/d/x.jpg"));
    // /r/dd begins with the text /r/d but is not inside that folder, so neither the snapshot nor
    // the delete may touch it.
    const qint64 sibling = cat.addFile(QStringLiteral("/r/dd/y.jpg"));
    const qint64 tag = db.createTag(QStringLiteral("t"), QString());
    const qint64 gone = db.createTag(QStringLiteral("gone"), QString());
    const qint64 folder = db.createVirtualFolder(0, QStringLiteral("v"));
    QVERIFY(db.setFileTags({inner, sibling}, {tag, gone}, {}));
    QVERIFY(db.addFilesToVirtualFolder(folder, {inner}));

    const FileLinks links = db.linksUnder(QStringLiteral("/r/d"));
    // Both tags of x.jpg; the two on the sibling would make it four.
    QCOMPARE(links.tags.size(), 2);
    QCOMPARE(links.folders.size(), 1);
    QVERIFY(db.deleteFilesUnder(QStringLiteral("/r/d")));
    QVERIFY(db.deleteTag(gone));
    const qint64 again = cat.addFile(QStringLiteral("/r/d/x.jpg"));
    // A reused id would let a restore by id pass as well, so the new one is checked first.
    QVERIFY(again != inner);

    QVERIFY(db.restoreLinks(links));
    QCOMPARE(db.tagNamesOfFile(again), QStringList{QStringLiteral("t")});
    QCOMPARE(db.virtualFolderFileCount(folder), 1);
    QCOMPARE(db.tagNamesOfFile(sibling), QStringList{QStringLiteral("t")});
}

void TestFileLinks::renameRecordMovesTheSubtreeOrNothing()
{
    TestCatalogue cat;
    QVERIFY2(cat.setupError().isEmpty(), qPrintable(cat.setupError()));
    Database &db = cat.db;
    // The folders a and a/b below have no rows of their own, so the subtree has to be found by
    // path, not by going from parent row to child row.
    const qint64 dir = cat.addFile(QStringLiteral("/r/old"), 0, 5, true);
    const qint64 deep = cat.addFile(QStringLiteral("/r/old/a/b/c.txt"));
    cat.addFile(QStringLiteral("/r/taken"), 0, 5, true);

    FileEntry entry;
    entry.locationId = cat.locationId;
    entry.path = QStringLiteral("/r/new");
    entry.parent = QStringLiteral("/r");
    entry.name = QStringLiteral("new");
    entry.isDir = true;
    QVERIFY(db.renameFileRecord(dir, QStringLiteral("/r/old"), entry));
    QCOMPARE(db.fileIdByPath(QStringLiteral("/r/new/a/b/c.txt")), deep);
    QCOMPARE(db.fileIdByPath(QStringLiteral("/r/new")), dir);

    // The row's own update fails (the path is taken): the subtree stays too.
    entry.path = QStringLiteral("/r/taken");
    entry.name = QStringLiteral("taken");
    // /r/new is the old path by now. Only the folder's own target is taken: /r/taken/a/b/c.txt is
    // free, so the subtree could have moved alone if the two updates were not undone together.
    QVERIFY(!db.renameFileRecord(dir, QStringLiteral("/r/new"), entry));
    QCOMPARE(db.fileIdByPath(QStringLiteral("/r/new/a/b/c.txt")), deep);
    QCOMPARE(db.fileIdByPath(QStringLiteral("/r/new")), dir);
}

QTEST_GUILESS_MAIN(TestFileLinks)
#include "tst_filelinks.moc"
