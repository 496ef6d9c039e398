/*
 * Checks the file listings that Database offers: the whole catalogue, locations, tags, search
 * queries, dynamic collections and recent files, together with their counts. A fresh catalogue
 * with the same seven files and one folder is built before each test and each data row, and
 * dropped afterwards, so a test may alter or even drop tables. Expected lists follow from the
 * sizes, times and paths set in init, so changing a value there shifts results throughout the
 * tests. Most listings take a limit, an offset and a sort text, and the tests check that unknown
 * sort texts fall back to a default order.
 */
#include "testcatalogue.h"

#include <QTest>

class TestListing final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void allFilesOrders_data();
    void allFilesOrders();
    void rowsCarryEveryField();
    void pagesAndCounts();
    void locationView();
    void tagViewTakesSubtreeOnce();
    void queryAndCollectionViews();
    void recentFilesBounded();
    void navigationCounts();

private:
    // Owned by the fixture: init allocates it and cleanup deletes it, so it is valid only while a
    // test runs.
    TestCatalogue *m_c = nullptr;
    // Id of the second location, /docs, whose two files must stay out of the first location's
    // results.
    qint64 m_docs = 0;
};

void TestListing::init()
{
    // Five files whose name, size, time and path orders all differ, one
    // folder, one other location.
    m_c = new TestCatalogue;
    QVERIFY2(m_c->setupError().isEmpty(), qPrintable(m_c->setupError()));
    // The two numbers are size and time. Because name, size, time and path each give a different
    // sequence, sorting by the wrong column cannot pass by accident.
    m_c->addFile(QStringLiteral("/lib/b/delta.txt"), 300, 20);
    m_c->addFile(QStringLiteral("/lib/a/Bravo.md"), 100, 50);
    m_c->addFile(QStringLiteral("/lib/c/alpha.txt"), 500, 10);
    m_c->addFile(QStringLiteral("/lib/d/charlie.PNG"), 200, 40);
    m_c->addFile(QStringLiteral("/lib/A/echo"), 400, 30);
    // The folder has the latest time, 99, so a listing that let folders through would show it
    // first when sorted newest first.
    m_c->addFile(QStringLiteral("/lib/a"), 0, 99, true);
    m_docs = m_c->db.addLocation(QStringLiteral("/docs"));
    m_c->addFile(QStringLiteral("/docs/zulu.txt"), 50, 60, false, m_docs);
    m_c->addFile(QStringLiteral("/docs/yankee.txt"), 60, 70, false, m_docs);
}

void TestListing::cleanup()
{
    delete m_c;
    m_c = nullptr;
}

void TestListing::allFilesOrders_data()
{
    QTest::addColumn<QString>("orderBy");
    QTest::addColumn<QStringList>("expected");
    // The order ignores case: a plain byte comparison would put "Bravo.md" before "alpha.txt", as
    // capitals sort before small letters.
    const QStringList byName = {"alpha.txt", "Bravo.md", "charlie.PNG", "delta.txt", "echo", "yankee.txt",
                                "zulu.txt"};
    QStringList byNameDesc = byName;
    std::reverse(byNameDesc.begin(), byNameDesc.end());
    QTest::newRow("default is name") << QString() << byName;
    QTest::newRow("name asc") << "f.name COLLATE NOCASE ASC" << byName;
    QTest::newRow("name desc") << "f.name COLLATE NOCASE DESC" << byNameDesc;
    QTest::newRow("size asc") << "f.size ASC"
                              << QStringList({"zulu.txt", "yankee.txt", "Bravo.md", "charlie.PNG", "delta.txt",
                                              "echo", "alpha.txt"});
    QTest::newRow("size desc") << "f.size DESC"
                               << QStringList({"alpha.txt", "echo", "delta.txt", "charlie.PNG", "Bravo.md",
                                               "yankee.txt", "zulu.txt"});
    QTest::newRow("mtime asc") << "f.mtime ASC"
                               << QStringList({"alpha.txt", "delta.txt", "echo", "charlie.PNG", "Bravo.md",
                                               "zulu.txt", "yankee.txt"});
    QTest::newRow("mtime desc") << "f.mtime DESC"
                                << QStringList({"yankee.txt", "zulu.txt", "Bravo.md", "charlie.PNG", "echo",
                                                "delta.txt", "alpha.txt"});
    // Case-blind path order puts /lib/A/echo beside /lib/a/Bravo.md.
    QTest::newRow("path asc") << "f.path COLLATE NOCASE ASC"
                              << QStringList({"yankee.txt", "zulu.txt", "Bravo.md", "echo", "delta.txt",
                                              "alpha.txt", "charlie.PNG"});
    // Ignoring case, the paths ascend through /docs, /lib/a, /lib/b, /lib/c and /lib/d, and this
    // is the exact reverse. The file names alone would give another sequence.
    QTest::newRow("path desc") << "f.path COLLATE NOCASE DESC"
                               << QStringList({"charlie.PNG", "alpha.txt", "delta.txt", "echo", "Bravo.md",
                                               "zulu.txt", "yankee.txt"});
    // Sort text is pasted into SQL: anything outside the fixed set gives the
    // default order and never reaches the statement.
    QTest::newRow("injected statement") << "f.size; DROP TABLE files" << byName;
    QTest::newRow("injected subquery") << "(SELECT 1) DESC" << byName;
    // A known column is not enough. The text has to match a permitted entry exactly, including
    // direction and letter case, so this row and the "desc" row below both get name order.
    QTest::newRow("direction missing") << "f.size" << byName;
    QTest::newRow("other column") << "f.ocr_text ASC" << byName;
    QTest::newRow("lower case keyword") << "f.size desc" << byName;
}

void TestListing::allFilesOrders()
{
    QFETCH(QString, orderBy);
    QFETCH(QStringList, expected);
    QCOMPARE(rowNames(m_c->db.allFiles(100, 0, orderBy)), expected);
    // Five files under /lib and two under /docs make 7; the folder is left out. The count does not
    // depend on the sort text.
    QCOMPARE(m_c->db.allFileCount(), 7);
}

void TestListing::rowsCarryEveryField()
{
    const qint64 id = m_c->db.fileIdByPath(QStringLiteral("/lib/d/charlie.PNG"));
    // Both statements go through one exec call, and the single arg fills both places marked %1, so
    // the same file gets both tags.
    QVERIFY(m_c->db.exec(QStringLiteral("INSERT INTO tags(id, name, created_at) VALUES(1, 'red', 0), (2, 'blue', 0);"
                                        "INSERT INTO file_tags(file_id, tag_id) VALUES(%1, 1), (%1, 2)")
                             .arg(id)));
    // Limit 1 and offset 2 in the default name order skip alpha.txt and Bravo.md, which leaves the
    // tagged charlie.PNG.
    const QList<FileRow> rows = m_c->db.allFiles(1, 2);
    QCOMPARE(rows.size(), 1);
    const FileRow &row = rows.first();
    QCOMPARE(row.id, id);
    QCOMPARE(row.name, QStringLiteral("charlie.PNG"));
    // The extension is held in lower case while name and path keep the spelling "PNG".
    QCOMPARE(row.extension, QStringLiteral("png"));
    QVERIFY(!row.isDir);
    QCOMPARE(row.size, 200);
    QCOMPARE(row.mtime, 40);
    QCOMPARE(row.path, QStringLiteral("/lib/d/charlie.PNG"));
    // The tags arrive as one comma-separated string whose order is not relied on, so they are
    // split and sorted before the comparison.
    QStringList tags = row.tags.split(QLatin1Char(','));
    tags.sort();
    QCOMPARE(tags, QStringList({"blue", "red"}));
    // The next row by name is delta.txt, which has no tags. It must still be listed, with an empty
    // tag text, so a join that requires a tag would fail here.
    QCOMPARE(m_c->db.allFiles(1, 3).first().tags, QString());
}

void TestListing::pagesAndCounts()
{
    const QString bySize = QStringLiteral("f.size ASC");
    // Seven rows in pages of three give 3, 3 and 1. An offset of 9 lies past the end and yields an
    // empty list rather than an error.
    QCOMPARE(rowNames(m_c->db.allFiles(3, 0, bySize)), QStringList({"zulu.txt", "yankee.txt", "Bravo.md"}));
    QCOMPARE(rowNames(m_c->db.allFiles(3, 3, bySize)), QStringList({"charlie.PNG", "delta.txt", "echo"}));
    QCOMPARE(rowNames(m_c->db.allFiles(3, 6, bySize)), QStringList({"alpha.txt"}));
    QVERIFY(m_c->db.allFiles(3, 9, bySize).isEmpty());

    // The sum is 300 + 100 + 500 + 200 + 400 + 50 + 60 = 1610, over both locations.
    QCOMPARE(m_c->db.totalFileBytes(), 1610);
    QCOMPARE(m_c->db.locationFileCount(m_c->locationId), 5);
    QCOMPARE(m_c->db.locationFileCount(m_docs), 2);
    QCOMPARE(m_c->db.locationFileCount(12345), 0);
    const QMap<QString, qint64> extensions = m_c->db.extensionCounts();
    // The four txt files come from both locations, "PNG" is counted as "png", and echo has no
    // extension and therefore no entry.
    QCOMPARE(extensions, (QMap<QString, qint64>{{"txt", 4}, {"md", 1}, {"png", 1}}));

    // The counts hop from one distinct extension to the next: folders that
    // carry an extension, before, between or after the files' ones, are
    // neither counted nor a reason to stop early.
    TestCatalogue c;
    // The part after the dot is written into each folder's extension column by hand, using the id
    // that addFile returns. Folder extensions thus lie before "bbb", between it and "txt", on
    // "txt" itself, and after it.
    for (const char *folder : {"/x/a.aaa", "/x/b.mmm", "/x/c.txt", "/x/d.zzz"})
        QVERIFY(c.db.exec(QStringLiteral("UPDATE files SET extension = '%1' WHERE id = %2")
                              .arg(QString::fromLatin1(folder).section(QLatin1Char('.'), 1))
                              .arg(c.addFile(QString::fromLatin1(folder), 0, 0, true))));
    for (const char *file : {"/x/e.bbb", "/x/f.txt", "/x/g.txt", "/x/h"})
        c.addFile(QString::fromLatin1(file));
    // "txt" must be 2, not 3, since the folder c.txt shares that extension with f.txt and g.txt.
    // The file h has none and adds no entry.
    QCOMPARE(c.db.extensionCounts(), (QMap<QString, qint64>{{"bbb", 1}, {"txt", 2}}));
}

void TestListing::locationView()
{
    // Without a sort text this view goes newest first, by times 50, 40, 30, 20 and 10, unlike
    // allFiles, whose default is by name.
    QCOMPARE(rowNames(m_c->db.locationFiles(m_c->locationId, 100, 0)),
             QStringList({"Bravo.md", "charlie.PNG", "echo", "delta.txt", "alpha.txt"}));
    QCOMPARE(rowNames(m_c->db.locationFiles(m_c->locationId, 2, 1, QStringLiteral("f.name COLLATE NOCASE ASC"))),
             QStringList({"Bravo.md", "charlie.PNG"}));
    // A sort text that would comment out the rest of the statement is replaced by the default, so
    // both the order and the limit remain intact.
    QCOMPARE(rowNames(m_c->db.locationFiles(m_docs, 100, 0, QStringLiteral("1=1 --"))),
             QStringList({"yankee.txt", "zulu.txt"}));
    QVERIFY(m_c->db.locationFiles(12345, 100, 0).isEmpty());
}

void TestListing::tagViewTakesSubtreeOnce()
{
    const auto id = [this](const char *path) { return m_c->db.fileIdByPath(QLatin1String(path)); };
    // The tags form the chain work > child > grandchild, with "other" apart. delta.txt carries
    // both work and child, so joining over the subtree without removing duplicates would list it
    // twice.
    QVERIFY(m_c->db.exec(QStringLiteral(
        "INSERT INTO tags(id, name, parent_id, created_at) VALUES(1, 'work', NULL, 0), (2, 'child', 1, 0), "
        "(3, 'grandchild', 2, 0), (4, 'other', NULL, 0);"
        "INSERT INTO file_tags(file_id, tag_id) VALUES(%1, 1), (%1, 2), (%2, 3), (%3, 4), (%4, 1)")
                             .arg(id("/lib/b/delta.txt"))
                             .arg(id("/lib/c/alpha.txt"))
                             .arg(id("/lib/d/charlie.PNG"))
                             .arg(m_c->db.fileIdByPath(QStringLiteral("/lib/a")))));
    // The folder row is tagged too but is no file.
    QCOMPARE(rowNames(m_c->db.tagFiles(1, 100, 0)), QStringList({"delta.txt", "alpha.txt"}));
    // The count must remove duplicates too: counting tag links in the subtree would give 4, from
    // two for delta.txt, one for alpha.txt and one for the folder.
    QCOMPARE(m_c->db.tagFileCount(1), 2);
    QCOMPARE(rowNames(m_c->db.tagFiles(1, 100, 0, QStringLiteral("f.name COLLATE NOCASE ASC"))),
             QStringList({"alpha.txt", "delta.txt"}));
    // Starting at child leaves out its parent but still includes grandchild. Newest first gives
    // delta.txt, then alpha.txt, and offset 1 picks the second.
    QCOMPARE(rowNames(m_c->db.tagFiles(2, 1, 1)), QStringList({"alpha.txt"}));
    QCOMPARE(m_c->db.tagFileCount(3), 1);
    QCOMPARE(m_c->db.tagFileCount(99), 0);
    QVERIFY(m_c->db.tagFiles(99, 100, 0).isEmpty());
}

void TestListing::queryAndCollectionViews()
{
    QCOMPARE(rowNames(m_c->db.queryFiles(QStringLiteral("ext:txt"), 100, 0)),
             QStringList({"yankee.txt", "zulu.txt", "delta.txt", "alpha.txt"}));
    // Terms are combined with "and": of the txt files only alpha.txt (500) and delta.txt (300)
    // exceed 100. By falling size, offset 1 gives delta.txt.
    QCOMPARE(rowNames(m_c->db.queryFiles(QStringLiteral("ext:txt bigger:100"), 1, 1, QStringLiteral("f.size DESC"))),
             QStringList({"delta.txt"}));
    QCOMPARE(m_c->db.queryFileCount(QStringLiteral("ext:txt bigger:100")), 2);
    // A blank query selects nothing; it is not treated as a search without conditions that matches
    // the whole catalogue.
    QVERIFY(m_c->db.queryFiles(QStringLiteral("   "), 100, 0).isEmpty());
    QCOMPARE(m_c->db.queryFileCount(QString()), 0);

    // Only the first collection can yield files. The second has a usable query but is not dynamic,
    // so the query must be ignored, and the third is dynamic with a NULL query, which counts as
    // blank.
    QVERIFY(m_c->db.exec(QStringLiteral(
        "INSERT INTO collections(id, name, is_dynamic, query, created_at) VALUES(1, 'big', 1, 'bigger:350', 0), "
        "(2, 'static', 0, 'ext:txt', 0), (3, 'empty', 1, NULL, 0)")));
    QCOMPARE(rowNames(m_c->db.collectionFiles(1, 100, 0, QStringLiteral("f.size ASC"))),
             QStringList({"echo", "alpha.txt"}));
    QCOMPARE(m_c->db.collectionFileCount(1), 2);
    QVERIFY(m_c->db.collectionFiles(2, 100, 0).isEmpty());
    QCOMPARE(m_c->db.collectionFileCount(2), 0);
    QCOMPARE(m_c->db.collectionFileCount(3), 0);
    QCOMPARE(m_c->db.collectionFileCount(99), 0);
}

void TestListing::recentFilesBounded()
{
    QList<FileEntry> many;
    // The times start at 1000, above every time set in init, so these entries are newer than the
    // fixture's own files and push those out of the result.
    for (int i = 0; i < 20005; ++i)
        many.append({m_c->locationId, QStringLiteral("/lib/many/%1.log").arg(i), "/lib/many",
                     QStringLiteral("%1.log").arg(i), "log", false, 1, 1000 + i, 0, {}, {}});
    QVERIFY(m_c->db.insertFiles(many));
    const QList<FileRow> recent = m_c->db.recentFiles();
    QCOMPARE(recent.size(), 20000);
    QCOMPARE(recent.first().name, QStringLiteral("20004.log"));
    // The list is capped at 20000. Counting down from 20004, the last entry that fits is 5, so 0
    // to 4 are cut off together with the seven older files.
    QCOMPARE(recent.last().name, QStringLiteral("5.log"));
}

void TestListing::navigationCounts()
{
    QVERIFY(m_c->db.exec(QStringLiteral(
        "INSERT INTO tags(id, name, created_at) VALUES(1, 'x', 0);"
        "INSERT INTO file_tags(file_id, tag_id) SELECT id, 1 FROM files WHERE name LIKE '%.txt';"
        "INSERT INTO virtual_folders(id, name, created_at) VALUES(1, 'v', 0);"
        "INSERT INTO virtual_folder_files(folder_id, file_id, added_at) SELECT 1, id, 0 FROM files LIMIT 2")));
    // The three numbers are 7 files in total, the 4 txt files that were just tagged, and the 2
    // entries put in the virtual folder.
    QCOMPARE(m_c->db.navCounts(), (QList<qint64>{7, 4, 2}));
    QVERIFY(m_c->db.exec(QStringLiteral("DROP TABLE virtual_folder_files")));
    // When one table is missing, all three values become -1, even though the files and tags could
    // still be counted. A caller can thus tell failure from a real zero.
    QCOMPARE(m_c->db.navCounts(), (QList<qint64>{-1, -1, -1}));
}

QTEST_GUILESS_MAIN(TestListing)
#include "tst_listing.moc"
