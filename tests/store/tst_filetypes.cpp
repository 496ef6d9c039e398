/*
 * Checks how file types, a tree of named extension lists, are stored through Database and how they
 * select files. Each test that needs data builds its own TestCatalogue on the stack and stops if
 * its setup reported an error, so no rows carry over between tests. The view tests insert types
 * first, then files, and compare the names of a sorted page with a separate count, so that listing
 * and counting must agree on the same selection. Rows that the type calls used here do not
 * produce, such as a catch-all or a parent cycle, are written with raw SQL.
 */
#include "testcatalogue.h"

#include <QTest>

class TestFileTypes final : public QObject
{
    Q_OBJECT

private slots:
    void normalize_data();
    void normalize();
    void createAndUpdateCheckSiblings();
    void deleteLiftsChildren();
    void typeView_data();
    void typeView();
    void pagesBindAfterTheExtensions();
    void catchAllWithNothingClaimed();
    void damagedTreeDoesNotLoop();
    void withoutConnection();
};

namespace {

// Images(jpg,png) > Raw(cr2); Code(ts,cpp); Video(ts,mp4); Empty > EmptyChild;
// Misc(txt) > Other (catch-all, its own list "zzz" plays no part).
QHash<QString, qint64> addTypes(TestCatalogue &c)
{
    // A parent has to be created before its children, because its returned id is passed on as
    // their parent. "TS, mp4" is written in mixed case with a blank on purpose: it must normalize
    // to the same "ts" that Code lists, so that d.ts belongs to both types.
    Database &db = c.db;
    QHash<QString, qint64> ids;
    ids["Images"] = db.createFileType(0, QStringLiteral("Images"), QStringLiteral("jpg,png"));
    ids["Raw"] = db.createFileType(ids["Images"], QStringLiteral("Raw"), QStringLiteral("cr2"));
    ids["Code"] = db.createFileType(0, QStringLiteral("Code"), QStringLiteral("ts,cpp"));
    ids["Video"] = db.createFileType(0, QStringLiteral("Video"), QStringLiteral("TS, mp4"));
    ids["Empty"] = db.createFileType(0, QStringLiteral("Empty"), QString());
    ids["EmptyChild"] = db.createFileType(ids["Empty"], QStringLiteral("EmptyChild"), QString());
    ids["Misc"] = db.createFileType(0, QStringLiteral("Misc"), QStringLiteral("txt"));
    // The create call takes only parent, name and extensions, so the catch-all flag is set by
    // hand. Counting "zzz" as claimed would wrongly drop h.zzz from the unclaimed files.
    db.exec(QStringLiteral("INSERT INTO file_types(parent_id, name, extensions, catch_all) VALUES(%1, 'Other', 'zzz', 1)")
                .arg(ids["Misc"]));
    // This must run directly after the insert above, since any later insert, including those for
    // the files below, would change the last row id.
    ids["Other"] = db.queryInt64(QStringLiteral("SELECT last_insert_rowid()"));
    for (const char *name : {"a.jpg", "b.png", "c.cr2", "d.ts", "e.cpp", "f.mp4", "g.xyz", "h.zzz", "i.txt", "noext"})
        c.addFile(QStringLiteral("/lib/") + QLatin1String(name));
    // A folder has no extension either, so a catch-all that forgot to exclude folders would list
    // it next to "noext".
    c.addFile(QStringLiteral("/lib/folder"), 0, 0, true);
    return ids;
}

} // namespace

void TestFileTypes::normalize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalized");
    // Traced by entry: ".JPG" becomes "jpg", "jpeg" stays, the empty entry is dropped and the last
    // "jpg" is a repeat. First occurrences keep their order, giving "jpg,jpeg".
    QTest::newRow("dots, case, blanks, empties and repeats") << ".JPG, jpeg,,jpg" << "jpg,jpeg";
    QTest::newRow("same extension twice") << ".PNG, png" << "png";
    // Only commas split the text, so this is one entry, and the blank inside it survives because
    // just the ends are trimmed.
    QTest::newRow("semicolons are not separators") << "jpg; png" << "jpg; png";
    QTest::newRow("every dot goes") << "tar.gz" << "targz";
    // Entries made only of dots and blanks become empty and are dropped, which leaves an empty
    // string rather than stray commas.
    QTest::newRow("nothing left") << " . ,.., " << "";
}

void TestFileTypes::normalize()
{
    QFETCH(QString, text);
    QFETCH(QString, normalized);
    QCOMPARE(Database::normalizeExtensions(text), normalized);
}

void TestFileTypes::createAndUpdateCheckSiblings()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    Database &db = c.db;
    // A negative parent means top level, just as 0 does, and is read back as parentId 0 below. The
    // name is trimmed before it is stored, which is why the plain "Docs" a few lines down collides
    // with it.
    const qint64 docs = db.createFileType(-1, QStringLiteral(" Docs "), QStringLiteral(".PDF, doc"));
    const qint64 text = db.createFileType(docs, QStringLiteral("Text"), QStringLiteral("txt"));
    const qint64 other = db.createFileType(0, QStringLiteral("Other"), QString());
    QVERIFY(docs > 0 && text > 0 && other > 0);
    QCOMPARE(db.createFileType(0, QStringLiteral("Docs"), QString()), -1);
    QVERIFY(db.createFileType(docs, QStringLiteral("Other"), QString()) > 0); // another parent
    // An unknown parent is refused with -1, and so is a name that is blank after trimming.
    QCOMPARE(db.createFileType(9999, QStringLiteral("Lost"), QString()), -1);
    QCOMPARE(db.createFileType(0, QStringLiteral("  "), QString()), -1);

    const QList<FileTypeInfo> types = db.listFileTypes();
    // Four creations succeeded and three were refused, so a count of 4 also shows that a refused
    // call leaves no row behind.
    QCOMPARE(types.size(), 4);
    QCOMPARE(types[0].id, docs);
    QCOMPARE(types[0].name, QStringLiteral("Docs"));
    QCOMPARE(types[0].extensions, QStringLiteral("pdf,doc"));
    QCOMPARE(types[0].parentId, 0);
    QCOMPARE(types[0].catchAll, false);
    QCOMPARE(types[1].parentId, docs);

    QVERIFY(!db.updateFileType(text, QStringLiteral("Other"), QString())); // sibling under Docs
    QVERIFY(db.updateFileType(other, QStringLiteral("Text"), QStringLiteral("md,.MD"))); // elsewhere: fine
    // Index 2 is the former top-level "Other", third in creation order; renaming it did not move
    // it. Its list "md,.MD" collapses to "md", so updates normalize in the same way as creation.
    QCOMPARE(db.listFileTypes()[2].extensions, QStringLiteral("md"));
    // The sibling check must leave out the row being updated, otherwise saving a type without
    // changing its name would fail.
    QVERIFY(db.updateFileType(text, QStringLiteral(" Text "), QString())); // its own name
    QVERIFY(!db.updateFileType(text, QStringLiteral(" "), QString()));
    // Id 0 stands for the top level as a parent but is no row, so it cannot be updated.
    QVERIFY(!db.updateFileType(0, QStringLiteral("x"), QString()));
}

void TestFileTypes::deleteLiftsChildren()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    Database &db = c.db;
    const qint64 top = db.createFileType(0, QStringLiteral("top"), QStringLiteral("a"));
    const qint64 mid = db.createFileType(top, QStringLiteral("mid"), QStringLiteral("b"));
    const qint64 leaf = db.createFileType(mid, QStringLiteral("leaf"), QStringLiteral("c"));
    c.addFile(QStringLiteral("/lib/x.b"));

    // Removing the middle of top > mid > leaf must hang leaf under top, not delete it or leave it
    // pointing at a missing parent.
    QVERIFY(db.deleteFileType(mid));
    QList<FileTypeInfo> types = db.listFileTypes();
    QCOMPARE(types.size(), 2);
    QCOMPARE(types[1].id, leaf);
    QCOMPARE(types[1].parentId, top);

    // With top gone there is no grandparent left, so leaf moves to the top level and reports
    // parentId 0.
    QVERIFY(db.deleteFileType(top));
    types = db.listFileTypes();
    QCOMPARE(types.size(), 1);
    QCOMPARE(types[0].parentId, 0);
    // Types only classify files by extension: x.b stays in the catalogue although the type that
    // listed "b" is gone.
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM files")), 1);
    QVERIFY(!db.deleteFileType(0));
}

void TestFileTypes::typeView_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("files");

    QTest::newRow("parent takes its sub-types' extensions") << "Images" << QStringList{"a.jpg", "b.png", "c.cr2"};
    QTest::newRow("leaf") << "Raw" << QStringList{"c.cr2"};
    QTest::newRow("extension shared by two types, first") << "Code" << QStringList{"d.ts", "e.cpp"};
    QTest::newRow("extension shared by two types, second") << "Video" << QStringList{"d.ts", "f.mp4"};
    // An empty extension list must select nothing. Matching it against files with an empty
    // extension would wrongly bring in "noext".
    QTest::newRow("no extension in the subtree") << "Empty" << QStringList{};
    // The other types claim jpg, png, cr2, ts, cpp, mp4 and txt. Of the ten files, that leaves
    // g.xyz, h.zzz and noext.
    QTest::newRow("catch-all: unclaimed extensions and files without one")
        << "Other" << QStringList{"g.xyz", "h.zzz", "noext"};
    QTest::newRow("a subtree holding the catch-all: its own list and what the catch-all takes")
        << "Misc" << QStringList{"g.xyz", "h.zzz", "i.txt", "noext"};
    QTest::newRow("type that does not exist") << "missing" << QStringList{};
}

void TestFileTypes::typeView()
{
    QFETCH(QString, type);
    QFETCH(QStringList, files);

    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    // A name that addTypes did not create falls back to 9999, an id without a row, which is how
    // the "missing" case gets its unknown type.
    const qint64 id = addTypes(c).value(type, 9999);
    QCOMPARE(rowNames(c.db.fileTypeFiles(id, 100, 0, QStringLiteral("f.name COLLATE NOCASE ASC"))), files);
    // The count takes no page, so it equals the list size only because the limit of 100 exceeds
    // the ten files.
    QCOMPARE(c.db.fileTypeFileCount(id), qint64(files.size()));
}

void TestFileTypes::pagesBindAfterTheExtensions()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    Database &db = c.db;
    const qint64 images = db.createFileType(0, QStringLiteral("Images"), QStringLiteral("jpg,png,gif"));
    // The numbers are size, then time. By size the order is b.png, c.gif, a.jpg, so a limit of 2
    // after skipping 1 gives c.gif and a.jpg; mixing up limit and offset would give a single row.
    c.addFile(QStringLiteral("/lib/a.jpg"), 3, 300);
    c.addFile(QStringLiteral("/lib/b.png"), 1, 100);
    c.addFile(QStringLiteral("/lib/c.gif"), 2, 200);

    // Three extension parameters, then limit at ?4 and offset at ?5.
    QCOMPARE(rowNames(db.fileTypeFiles(images, 2, 1, QStringLiteral("f.size ASC"))), (QStringList{"c.gif", "a.jpg"}));
    // Default and any text that is not a fixed sort text: newest first.
    QCOMPARE(rowNames(db.fileTypeFiles(images, 10, 0)), (QStringList{"a.jpg", "c.gif", "b.png"}));
    QCOMPARE(rowNames(db.fileTypeFiles(images, 10, 0, QStringLiteral("f.name"))), (QStringList{"a.jpg", "c.gif", "b.png"}));
}

void TestFileTypes::catchAllWithNothingClaimed()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    Database &db = c.db;
    // No type lists an extension here, so the set to exclude is empty. The catch-all must then
    // take each file, including the one without an extension, rather than build a broken condition
    // or return nothing.
    QVERIFY(db.exec(QStringLiteral("INSERT INTO file_types(name, catch_all) VALUES('All', 1)")));
    const qint64 all = db.queryInt64(QStringLiteral("SELECT last_insert_rowid()"));
    c.addFile(QStringLiteral("/lib/a.jpg"));
    c.addFile(QStringLiteral("/lib/b"));
    QCOMPARE(rowNames(db.fileTypeFiles(all, 10, 0, QStringLiteral("f.name COLLATE NOCASE ASC"))),
             (QStringList{"a.jpg", "b"}));
    QCOMPARE(db.fileTypeFileCount(all), 2);
}

void TestFileTypes::damagedTreeDoesNotLoop()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    Database &db = c.db;
    const qint64 one = db.createFileType(0, QStringLiteral("one"), QStringLiteral("a"));
    const qint64 two = db.createFileType(one, QStringLiteral("two"), QStringLiteral("b"));
    // Creation needs an existing parent, so a cycle can only be made afterwards: one now has two
    // as its parent while two still has one. A subtree walk that did not notice visited types
    // would not end.
    QVERIFY(db.exec(QStringLiteral("UPDATE file_types SET parent_id = %1 WHERE id = %2").arg(two).arg(one)));
    c.addFile(QStringLiteral("/lib/x.a"));
    c.addFile(QStringLiteral("/lib/y.b"));
    // From either end the walk reaches both types once, so the extensions are "a" and "b" and the
    // two files are counted once each.
    QCOMPARE(db.fileTypeFileCount(one), 2);
    QCOMPARE(db.fileTypeFileCount(two), 2);
}

void TestFileTypes::withoutConnection()
{
    // This Database is never opened. Each call must report its ordinary failure value, namely an
    // empty list, -1, false or 0, instead of crashing, so callers need no separate check for a
    // connection.
    Database db;
    QVERIFY(db.listFileTypes().isEmpty());
    QCOMPARE(db.createFileType(0, QStringLiteral("a"), QStringLiteral("a")), -1);
    QVERIFY(!db.updateFileType(1, QStringLiteral("a"), QStringLiteral("a")));
    QVERIFY(!db.deleteFileType(1));
    QVERIFY(db.fileTypeFiles(1, 10, 0).isEmpty());
    QCOMPARE(db.fileTypeFileCount(1), 0);
}

// The guiless main creates a core application without a display. The generated moc file has to be
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestFileTypes)
#include "tst_filetypes.moc"
