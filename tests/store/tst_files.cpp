/*
 * Exercises how the store writes, finds, renames and deletes file rows and their locations, with a
 * fresh catalogue for each test that needs one. Most tests build rows with entry(), write them
 * through one store call, then look at the result through lookups or plain SQL counts. What is
 * attached to a row, such as tags, recognised text and fingerprint, is set beforehand, because the
 * write calls differ in what they keep. Refused writes are checked too, often with the error text
 * they leave. Only the directory walk needs real files on disk.
 */
#include "testcatalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// Fills a row from its path: parent and name are split off, the extension is lower-cased and the
// one time given serves for both time fields. A folder gets no extension and size 0, whatever size
// is passed.
FileEntry entry(qint64 locationId, const QString &path, qint64 size = 10, qint64 mtime = 100,
                const QString &fingerprint = QString(), const QString &frn = QString(), bool isDir = false)
{
    // Used just to split the text, so the path need not exist on disk.
    const QFileInfo info(path);
    return {locationId, path, info.path(), info.fileName(), isDir ? QString() : info.suffix().toLower(),
            isDir, isDir ? 0 : size, mtime, mtime, fingerprint, frn};
}

} // namespace

class TestFiles final : public QObject
{
    Q_OBJECT

private slots:
    void normalizesLocationPaths_data();
    void normalizesLocationPaths();
    void escapesLikePatterns_data();
    void escapesLikePatterns();
    void locationsWithTotals();
    void removingLocationTakesItsRows();
    void insertFilesReplacesAndRollsBack();
    void upsertKeepsAnalysisOnlyWhenUnchanged();
    void updateFileRewritesInPlace();
    void renamesPathPrefix();
    void deletesFilesUnder_data();
    void deletesFilesUnder();
    void lookups();
    void indexesDirectoryTree();
    void loneSurrogatesStayDistinct_data();
    void loneSurrogatesStayDistinct();
};

void TestFiles::normalizesLocationPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("normalized");
    QTest::newRow("backslashes and trailing") << "C:\\Photos\\" << "C:/Photos";
    QTest::newRow("already clean") << "C:/Photos" << "C:/Photos";
    // The doubled slash and the "." vanish and "c/.." cancels out, leaving C:/a/b/d.
    QTest::newRow("dots and doubled separators") << "C:/a//b/./c/../d" << "C:/a/b/d";
    // Without its slash, "D:" would mean the current directory of that drive on Windows, not its
    // root.
    QTest::newRow("drive root keeps its slash") << "D:\\" << "D:/";
    QTest::newRow("bare drive") << "e:" << "e:/";
    QTest::newRow("unix root") << "/" << "/";
}

void TestFiles::normalizesLocationPaths()
{
    QFETCH(QString, path);
    QFETCH(QString, normalized);
    QCOMPARE(Database::normalizeLocationPath(path), normalized);
}

void TestFiles::escapesLikePatterns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("plain") << "C:/a" << "C:/a";
    QTest::newRow("percent and underscore") << "50%_off" << "50\\%\\_off";
    // The escape character itself is doubled first, so it is not escaped twice.
    QTest::newRow("backslash") << "a\\%" << "a\\\\\\%";
}

void TestFiles::escapesLikePatterns()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(Database::escapeLike(text), escaped);
}

void TestFiles::locationsWithTotals()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    const qint64 photos = c.db.addLocation(QStringLiteral("C:\\Photos\\"));
    QVERIFY(photos > 0);
    // The other spelling normalizes to the same path, so the existing id comes back and no second
    // location is made.
    QCOMPARE(c.db.addLocation(QStringLiteral("C:/Photos")), photos);
    const qint64 deep = c.db.addLocation(QStringLiteral("C:/Photos/2023/trips"));
    QVERIFY(c.db.insertFiles({entry(photos, "C:/Photos/a.jpg", 100), entry(photos, "C:/Photos/b.jpg", 50),
                              entry(photos, "C:/Photos/sub", 0, 1, {}, {}, true)}));

    const QList<LocationInfo> locations = c.db.listLocations();
    // The two added here and /lib, which the fixture brings along.
    QCOMPARE(locations.size(), 3);
    QCOMPARE(locations.at(0).path, QStringLiteral("/lib"));
    QCOMPARE(locations.at(1).path, QStringLiteral("C:/Photos"));
    QCOMPARE(locations.at(1).fileCount, 2); // the folder row is not a file
    QCOMPARE(locations.at(1).totalSize, 150);
    QCOMPARE(locations.at(2).fileCount, 0);

    // With the longest path first, a caller that takes the first location containing a file finds
    // C:/Photos/2023/trips before C:/Photos, which contains it too.
    const QList<FileRef> longest = c.db.locationsLongestFirst();
    QCOMPARE(longest.size(), 3);
    QCOMPARE(longest.at(0).id, deep);
    QCOMPARE(longest.at(1).id, photos);
}

void TestFiles::removingLocationTakesItsRows()
{
    TestCatalogue c;
    const qint64 other = c.db.addLocation(QStringLiteral("/other"));
    QVERIFY(c.db.insertFiles({entry(c.locationId, "/lib/a.txt"), entry(other, "/other/b.txt")}));
    const qint64 a = c.db.fileIdByPath(QStringLiteral("/lib/a.txt"));
    // last_insert_rowid() is first the new tag and then the new virtual folder, so the statements
    // must stay in this order. The one arg() call fills both places of %1 with the id of a.txt.
    QVERIFY(c.db.exec(QStringLiteral(
        "INSERT INTO tags(name, created_at) VALUES('t', 0);"
        "INSERT INTO file_tags(file_id, tag_id) VALUES(%1, last_insert_rowid());"
        "INSERT INTO virtual_folders(name, created_at) VALUES('v', 0);"
        "INSERT INTO virtual_folder_files(folder_id, file_id, added_at) VALUES(last_insert_rowid(), %1, 0)")
                          .arg(a)));

    QVERIFY(c.db.removeLocation(c.locationId));
    QCOMPARE(c.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM files")), 1);
    QCOMPARE(c.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM file_tags")), 0);
    QCOMPARE(c.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM virtual_folder_files")), 0);
    // The full-text index is asked separately: foreign keys do not reach into it, so its entry for
    // "a" has to be removed by other means.
    QCOMPARE(c.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM file_fts WHERE file_fts MATCH 'a'")), 0);

    // Empties the location but keeps it in the list, unlike removeLocation above.
    QVERIFY(c.db.clearLocationFiles(other));
    QCOMPARE(c.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM files")), 0);
    QCOMPARE(c.db.listLocations().size(), 1);
}

void TestFiles::insertFilesReplacesAndRollsBack()
{
    TestCatalogue c;
    QVERIFY(c.db.insertFiles({entry(c.locationId, "/lib/a.txt", 1, 1, "xxh3:1:ab", "12"),
                              entry(c.locationId, "/lib/b.txt")}));
    // An empty fingerprint or number is stored as NULL, not as an empty text; b.txt is the one row
    // with both missing.
    QCOMPARE(c.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM files WHERE fingerprint IS NULL AND frn IS NULL")),
             1);
    const qint64 a = c.db.fileIdByPath(QStringLiteral("/lib/a.txt"));
    QVERIFY(c.db.setOcrText(a, QStringLiteral("text")));
    QVERIFY(c.db.exec(QStringLiteral("INSERT INTO tags(name, created_at) VALUES('t', 0);"
                                     "INSERT INTO file_tags(file_id, tag_id) VALUES(%1, last_insert_rowid())")
                          .arg(a)));

    // Writing a known path again replaces the row with all that hung on it.
    QVERIFY(c.db.insertFiles({entry(c.locationId, "/lib/a.txt", 2, 2)}));
    const qint64 replaced = c.db.fileIdByPath(QStringLiteral("/lib/a.txt"));
    // The path is the same but the row is new, which is why the tag and the recognised text are
    // gone. upsertFile and updateFile keep the id instead.
    QVERIFY(replaced != a);
    QCOMPARE(c.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM file_tags")), 0);
    QCOMPARE(c.db.fileDetail(replaced).ocrText, QString());

    // A batch with one bad row (unknown location) leaves nothing behind.
    QVERIFY(!c.db.insertFiles({entry(c.locationId, "/lib/c.txt"), entry(999, "/lib/d.txt")}));
    // The error has to be that of the failed insert and must outlast the rollback after it.
    QCOMPARE(c.db.lastError(), QStringLiteral("FOREIGN KEY constraint failed"));
    QCOMPARE(c.db.fileIdByPath(QStringLiteral("/lib/c.txt")), 0);
    QVERIFY(c.db.insertFiles({entry(c.locationId, "/lib/c.txt")})); // no transaction left open
    QVERIFY(c.db.insertFiles({}));
}

void TestFiles::upsertKeepsAnalysisOnlyWhenUnchanged()
{
    TestCatalogue c;
    QVERIFY(c.db.upsertFile(entry(c.locationId, "/lib/p.jpg", 10, 100)));
    const qint64 id = c.db.fileIdByPath(QStringLiteral("/lib/p.jpg"));
    // Fills the three analysis results. It runs again further down, because a changed file loses
    // them.
    const auto analyse = [&] {
        return c.db.setExifJson(id, QStringLiteral("{}")) && c.db.setOcrText(id, QStringLiteral("words"))
               && c.db.setAiTags(id, QStringLiteral("[\"cat\"]"));
    };
    QVERIFY(analyse());
    QVERIFY(c.db.exec(QStringLiteral("INSERT INTO tags(name, created_at) VALUES('t', 0);"
                                     "INSERT INTO file_tags(file_id, tag_id) VALUES(%1, last_insert_rowid())")
                          .arg(id)));

    // Size and mtime are the same, so the analysis stays while the new fingerprint and number are
    // still written.
    QVERIFY(c.db.upsertFile(entry(c.locationId, "/lib/p.jpg", 10, 100, "xxh3:10:ff", "5")));
    FileDetail detail = c.db.fileDetail(id);
    QCOMPARE(detail.id, id);
    QCOMPARE(detail.ocrText, QStringLiteral("words"));
    QCOMPARE(detail.aiTags, QStringLiteral("[\"cat\"]"));
    QCOMPARE(c.db.fileByFrn(QStringLiteral("5"), {c.locationId}).id, id);

    // Only the mtime differs, and that is enough to drop the analysis. Fingerprint and number
    // become NULL as well, since this entry brings none.
    QVERIFY(c.db.upsertFile(entry(c.locationId, "/lib/p.jpg", 10, 200)));
    detail = c.db.fileDetail(id);
    QCOMPARE(detail.mtime, 200);
    QCOMPARE(c.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM files WHERE exif_json IS NULL AND ocr_text IS NULL "
                                            "AND ai_tags IS NULL AND fingerprint IS NULL AND frn IS NULL")),
             1);
    // Tags are not derived from the content, so they outlive the change.
    QCOMPARE(c.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM file_tags")), 1);

    // Set again so that the size change below has something to clear; otherwise the check would
    // pass on fields that were already empty.
    QVERIFY(analyse());
    QVERIFY(c.db.upsertFile(entry(c.locationId, "/lib/p.jpg", 11, 200)));
    QCOMPARE(c.db.fileDetail(id).exifJson, QString());

    // A row without a path is refused, as is one for an unknown location below.
    QVERIFY(!c.db.upsertFile(entry(c.locationId, QString())));
    QVERIFY(!c.db.upsertFile(entry(999, "/lib/q.jpg")));
    QCOMPARE(c.db.lastError(), QStringLiteral("FOREIGN KEY constraint failed"));
}

void TestFiles::updateFileRewritesInPlace()
{
    TestCatalogue c;
    QVERIFY(c.db.insertFiles({entry(c.locationId, "/lib/old.txt", 5, 5, "xxh3:5:aa", "9"),
                              entry(c.locationId, "/lib/taken.txt")}));
    const qint64 id = c.db.fileIdByPath(QStringLiteral("/lib/old.txt"));
    QVERIFY(c.db.setOcrText(id, QStringLiteral("kept")));

    // Size and mtime change here too, yet the recognised text stays, unlike with upsertFile. The
    // fingerprint the entry lacks is kept, while the number it lacks is cleared to NULL.
    QVERIFY(c.db.updateFile(id, entry(c.locationId, "/lib/dir/new.MD", 6, 6)));
    QCOMPARE(c.db.fileIdByPath(QStringLiteral("/lib/dir/new.MD")), id);
    QCOMPARE(c.db.fileIdByPath(QStringLiteral("/lib/old.txt")), 0);
    QCOMPARE(c.db.fileDetail(id).ocrText, QStringLiteral("kept"));
    QCOMPARE(c.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM files WHERE parent = '/lib/dir' AND name = "
                                            "'new.MD' AND extension = 'md' AND fingerprint = 'xxh3:5:aa' AND frn "
                                            "IS NULL")),
             1);

    QVERIFY(!c.db.updateFile(id, entry(c.locationId, "/lib/taken.txt")));
    QCOMPARE(c.db.lastError(), QStringLiteral("UNIQUE constraint failed: files.path"));
}

void TestFiles::renamesPathPrefix()
{
    TestCatalogue c;
    // Beside the folder and its subtree stand neighbours whose names begin alike, C:/ab and
    // C:/a_b, and C:/axb, which a_b would match if the underscore were a wildcard.
    QVERIFY(c.db.insertFiles({entry(c.locationId, "C:/a", 0, 1, {}, {}, true),
                              entry(c.locationId, "C:/a/top.txt"),
                              entry(c.locationId, "C:/a/x/y.txt"),
                              entry(c.locationId, "C:/ab/z.txt"),
                              entry(c.locationId, "C:/a_b/w.txt"),
                              entry(c.locationId, "C:/axb/v.txt")}));

    QVERIFY(c.db.renamePathPrefix(QStringLiteral("C:/a"), QStringLiteral("C:/β")));
    // queryInt64 gives numbers only, so the parent is checked by its length, with -1 for a path
    // that has no row. SQLite counts characters: C:/β is 4 long though it takes 5 bytes in UTF-8,
    // so a prefix cut by bytes would show here.
    const auto parentOf = [&c](const QString &path) {
        const qint64 id = c.db.fileIdByPath(path);
        return id ? c.db.queryInt64(QStringLiteral("SELECT length(parent) FROM files WHERE id = %1").arg(id)) : -1;
    };
    QVERIFY(c.db.fileIdByPath(QStringLiteral("C:/a")) > 0); // the folder row is the caller's
    QVERIFY(c.db.fileIdByPath(QStringLiteral("C:/β/top.txt")) > 0);
    QVERIFY(c.db.fileIdByPath(QStringLiteral("C:/β/x/y.txt")) > 0);
    QCOMPARE(parentOf(QStringLiteral("C:/β/top.txt")), 4);  // C:/β
    QCOMPARE(parentOf(QStringLiteral("C:/β/x/y.txt")), 6);  // C:/β/x
    QVERIFY(c.db.fileIdByPath(QStringLiteral("C:/ab/z.txt")) > 0);

    // "_" in the old name is a plain character, not a wildcard.
    QVERIFY(c.db.renamePathPrefix(QStringLiteral("C:/a_b"), QStringLiteral("C:/q")));
    QVERIFY(c.db.fileIdByPath(QStringLiteral("C:/q/w.txt")) > 0);
    QVERIFY(c.db.fileIdByPath(QStringLiteral("C:/axb/v.txt")) > 0);

    // An empty old prefix and a rename onto itself count as done and change nothing. The checks
    // after them still find C:/q/w.txt in its place to collide with.
    QVERIFY(c.db.renamePathPrefix(QString(), QStringLiteral("C:/x")));
    QVERIFY(c.db.renamePathPrefix(QStringLiteral("C:/q"), QStringLiteral("C:/q")));

    // A rename onto paths that exist fails with the reason.
    QVERIFY(c.db.insertFiles({entry(c.locationId, "C:/m/w.txt")}));
    QVERIFY(!c.db.renamePathPrefix(QStringLiteral("C:/q"), QStringLiteral("C:/m")));
    QCOMPARE(c.db.lastError(), QStringLiteral("UNIQUE constraint failed: files.path"));
}

void TestFiles::deletesFilesUnder_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("remaining");
    QTest::newRow("folder and its subtree") << "C:/a" << QStringList({"C:/1%", "C:/1%/k", "C:/12/k", "C:/ab",
                                                                      "C:/u_v/k", "C:/uxv/k"});
    QTest::newRow("single file") << "C:/a/x/y" << QStringList({"C:/1%", "C:/1%/k", "C:/12/k", "C:/a", "C:/a/x",
                                                               "C:/ab", "C:/u_v/k", "C:/uxv/k"});
    // Taken as a pattern, "C:/1%" would also match C:/12/k, which has to remain.
    QTest::newRow("percent in the name") << "C:/1%" << QStringList({"C:/12/k", "C:/a", "C:/a/x", "C:/a/x/y",
                                                                    "C:/ab", "C:/u_v/k", "C:/uxv/k"});
    // There is no row for C:/u_v itself, only one below it, and the delete still succeeds.
    // C:/uxv/k would go too if the underscore were a wildcard.
    QTest::newRow("underscore in the name") << "C:/u_v" << QStringList({"C:/1%", "C:/1%/k", "C:/12/k", "C:/a",
                                                                        "C:/a/x", "C:/a/x/y", "C:/ab",
                                                                        "C:/uxv/k"});
}

void TestFiles::deletesFilesUnder()
{
    QFETCH(QString, target);
    QFETCH(QStringList, remaining);
    TestCatalogue c;
    QList<FileEntry> entries;
    // These are written as files, C:/a included, because allFiles leaves folder rows out and the
    // test could not see what became of them.
    for (const char *path : {"C:/a", "C:/a/x", "C:/a/x/y", "C:/ab", "C:/1%", "C:/1%/k", "C:/12/k", "C:/u_v/k",
                             "C:/uxv/k"})
        entries.append(entry(c.locationId, QLatin1String(path)));
    QVERIFY(c.db.insertFiles(entries));

    QVERIFY(c.db.deleteFilesUnder(target));
    QStringList left;
    // The expected lists are written in this order, so a change of the sort order would fail the
    // comparison even with the right rows left.
    for (const FileRow &row : c.db.allFiles(100, 0, QStringLiteral("f.path COLLATE NOCASE ASC")))
        left.append(row.path);
    QCOMPARE(left, remaining);
    QVERIFY(!c.db.deleteFilesUnder(target)); // nothing left to delete
    QVERIFY(!c.db.deleteFilesUnder(QString()));
}

void TestFiles::lookups()
{
    TestCatalogue c;
    QVERIFY(c.db.insertFiles({entry(c.locationId, "C:/Docs/Report.pdf", 1, 1, {}, "0x00010000000000a1")}));
    const qint64 id = c.db.fileIdByPath(QStringLiteral("C:/Docs/Report.pdf"));
    QVERIFY(id > 0);
    // Paths are matched with their case, so another spelling finds nothing and gives 0.
    QCOMPARE(c.db.fileIdByPath(QStringLiteral("C:/docs/report.pdf")), 0);
    QCOMPARE(c.db.locationIdOfFile(id), c.locationId);
    QCOMPARE(c.db.locationIdOfFile(0), 0);
    QCOMPARE(c.db.locationIdOfFile(id + 1), 0);

    const QList<qint64> here{c.locationId};
    const FileRef found = c.db.fileByFrn(QStringLiteral("0x00010000000000a1"), here);
    QCOMPARE(found.id, id);
    QCOMPARE(found.path, QStringLiteral("C:/Docs/Report.pdf"));
    QCOMPARE(c.db.fileByFrn(QStringLiteral("0x2"), here).id, 0);
    QCOMPARE(c.db.fileByFrn(QString(), here).id, 0);
    // An empty list of locations matches nothing; it does not mean everywhere.
    QCOMPARE(c.db.fileByFrn(QStringLiteral("0x00010000000000a1"), {}).id, 0);

    // The same number on another volume's location is another file: neither
    // lookup nor delete of one reaches the other.
    const qint64 other = c.db.addLocation(QStringLiteral("D:/"));
    QVERIFY(c.db.insertFiles({entry(other, "D:/Report.pdf", 1, 1, {}, "0x00010000000000a1")}));
    const qint64 otherId = c.db.fileIdByPath(QStringLiteral("D:/Report.pdf"));
    QCOMPARE(c.db.fileByFrn(QStringLiteral("0x00010000000000a1"), {other}).id, otherId);
    QCOMPARE(c.db.fileByFrn(QStringLiteral("0x00010000000000a1"), here).id, id);

    // Deleting reports false when no row matched, be it for an unknown number, an empty one or no
    // locations.
    QVERIFY(!c.db.deleteFileByFrn(QStringLiteral("0x2"), here));
    QVERIFY(!c.db.deleteFileByFrn(QString(), here));
    QVERIFY(!c.db.deleteFileByFrn(QStringLiteral("0x00010000000000a1"), {}));
    QVERIFY(c.db.deleteFileByFrn(QStringLiteral("0x00010000000000a1"), here));
    QCOMPARE(c.db.fileIdByPath(QStringLiteral("D:/Report.pdf")), otherId);
    QCOMPARE(c.db.fileIdByPath(QStringLiteral("C:/Docs/Report.pdf")), 0);
}

void TestFiles::indexesDirectoryTree()
{
    TestCatalogue c;
    QTemporaryDir disk;
    const QString root = disk.path();
    QVERIFY(QDir(root).mkpath(QStringLiteral("Restored/Inner")));
    // True only if the file opened and took all the bytes. The file is closed when the lambda
    // returns, so the walk sees its final size.
    const auto write = [&root](const QString &relative, const QByteArray &bytes) {
        QFile file(root + QLatin1Char('/') + relative);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    QVERIFY(write(QStringLiteral("Restored/Photo.JPG"), "12345"));
    QVERIFY(write(QStringLiteral("Restored/Inner/notes"), "ab"));
    QVERIFY(write(QStringLiteral("Restored/.hidden"), "x"));
    // A link back to the top must not send the walk round for ever.
    QVERIFY(QFile::link(root + QStringLiteral("/Restored"), root + QStringLiteral("/Restored/Inner/loop")));

    c.db.indexDirectoryTree(root + QStringLiteral("/Restored"), c.locationId);
    const QString base = root + QStringLiteral("/Restored");
    const qint64 photo = c.db.fileIdByPath(base + QStringLiteral("/Photo.JPG"));
    QVERIFY(photo > 0);
    QCOMPARE(c.db.fileIdByPath(base + QStringLiteral("/.hidden")), 0);
    QVERIFY(c.db.fileIdByPath(base + QStringLiteral("/Inner/notes")) > 0);
    // The link gets a row of its own but is not entered, so nothing appears below it.
    QVERIFY(c.db.fileIdByPath(base + QStringLiteral("/Inner/loop")) > 0);
    QCOMPARE(c.db.fileIdByPath(base + QStringLiteral("/Inner/loop/Photo.JPG")), 0);
    QCOMPARE(c.db.fileIdByPath(base), 0); // the folder itself is the caller's

    const FileDetail detail = c.db.fileDetail(photo);
    QCOMPARE(detail.size, 5);
    // Times are kept in whole seconds since the epoch, so the file's time is reduced to seconds
    // before comparing.
    QCOMPARE(detail.mtime, QFileInfo(base + QStringLiteral("/Photo.JPG")).lastModified().toSecsSinceEpoch());
    QCOMPARE(c.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM files WHERE extension = 'jpg' AND parent = '%1' "
                                            "AND ctime > 0 AND location_id = %2")
                                 .arg(base)
                                 .arg(c.locationId)),
             1);
    QCOMPARE(c.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM files WHERE is_dir = 1 AND size = 0 AND "
                                            "extension = '' AND name = 'Inner'")),
             1);

    // A second run updates the same rows.
    c.db.indexDirectoryTree(base, c.locationId);
    QCOMPARE(c.db.fileIdByPath(base + QStringLiteral("/Photo.JPG")), photo);
    // Photo.JPG, Inner, notes and loop. The hidden file and the top folder have no rows, and the
    // second run added none.
    QCOMPARE(c.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM files")), 4);
}

void TestFiles::loneSurrogatesStayDistinct_data()
{
    // NTFS names are UTF-16 units, paired or not.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Together the two units form one valid character; alone, neither can be written in standard
    // UTF-8.
    const QChar high(char16_t(0xD83D));
    const QChar low(char16_t(0xDE00));
    // Qt's usual conversion to UTF-8 turns any lone half into the replacement character. Both
    // names would then be the same path, and the second write would update the first row.
    QTest::newRow("high and low alone") << QString(high) << QString(low);
    // Here one name really contains the replacement character, so a lone half stored as that
    // character would collide with it.
    QTest::newRow("lone unit and replacement character") << QString(high) << QStringLiteral("\uFFFD");
    QTest::newRow("pair and its first half") << QString(high) + low << QString(high);
    // The same two units in the wrong order are two lone halves, not a character, and must not be
    // joined or swapped.
    QTest::newRow("reversed halves and pair") << QString(low) + high << QString(high) + low;
}

// Two names that differ only in an unpaired surrogate are two rows, and each
// reads back exactly as written.
void TestFiles::loneSurrogatesStayDistinct()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    QStringList written;
    // The unit goes into the folder as well as the name, so parent, name and path all carry it.
    // The local variable hides the entry() helper, and the fields are filled by hand.
    for (const QString &part : {first, second}) {
        FileEntry entry;
        entry.locationId = c.locationId;
        entry.parent = QStringLiteral("/lib/d") + part;
        entry.name = QStringLiteral("a") + part + QStringLiteral(".txt");
        entry.path = entry.parent + QLatin1Char('/') + entry.name;
        entry.extension = QStringLiteral("txt");
        QVERIFY2(c.db.upsertFile(entry), qPrintable(c.db.lastError()));
        QVERIFY(c.db.fileIdByPath(entry.path) > 0);
        written.append(entry.path);
    }
    // If the two paths had been stored alike, the second upsert would have found the first row and
    // the count would be 1.
    QCOMPARE(c.db.allFileCount(), 2);
    QStringList read;
    for (const FileRow &row : c.db.allFiles(10, 0))
        read.append(row.path);
    // Both lists are sorted because the order in which allFiles gives the rows does not matter
    // here, only that each path comes back unit for unit.
    read.sort();
    written.sort();
    QCOMPARE(read, written);
    QVERIFY(c.db.fileIdByPath(written[0]) != c.db.fileIdByPath(written[1]));
}

QTEST_GUILESS_MAIN(TestFiles)
#include "tst_files.moc"
