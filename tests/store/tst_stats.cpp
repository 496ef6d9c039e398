/*
 * Checks the figures a Database works out over its file rows: groups of equal fingerprints,
 * library totals, rankings and the images still waiting for analysis, plus the writes that store
 * analysis results. Each test fills a fresh TestCatalogue with a few files whose sizes and times
 * are picked so that the expected sums can be done by hand, then compares them with what the
 * Database returns. Fingerprints and damaged values go in by plain SQL through setColumn or exec,
 * past the Database's own setters. Nothing is shared between tests, so one of them may even drop a
 * table.
 */
#include "testcatalogue.h"

#include <QTest>

namespace {

// Sets one column of a file row by plain SQL (fingerprint, ai_tags, ...).
bool setColumn(Database &db, qint64 id, const QString &column, const QString &value)
{
    // A null value becomes SQL NULL while an empty one becomes '', and the duplicate tests need
    // both. The value is put between quotes unescaped, so callers must pass text without a single
    // quote or a % marker.
    return db.exec(QStringLiteral("UPDATE files SET %1 = %2 WHERE id = %3")
                       .arg(column, value.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + value + '\'')
                       .arg(id));
}

// Keeps the order of the rows, so comparing the result also checks how the query sorted them.
QStringList pathsOf(const QList<FileRow> &rows)
{
    QStringList paths;
    for (const FileRow &row : rows)
        paths.append(row.path);
    return paths;
}

} // namespace

// Qt Test runs the private slots in order of declaration. A slot whose name ends in _data supplies
// rows to the slot of the same name without that ending, which then runs once per row.
class TestStats final : public QObject
{
    Q_OBJECT

private slots:
    void duplicateGroups();
    void duplicatePages();
    void duplicateGroupCount_data();
    void duplicateGroupCount();
    void libraryStats();
    void rankings();
    void pendingAnalysis_data();
    void pendingAnalysis();
    void detailAndAnalysisWrites();
};

// Builds two real groups, of three and two files, among rows that must not form one: a folder, a
// single file, and pairs with an empty or a null fingerprint.
void TestStats::duplicateGroups()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    // False when either the insert or the fingerprint update fails, so one QVERIFY covers both
    // steps.
    const auto add = [&c](const QString &path, qint64 size, qint64 mtime, const QString &fingerprint,
                          bool isDir = false) {
        const qint64 id = c.addFile(path, size, mtime, isDir);
        return id > 0 && setColumn(c.db, id, QStringLiteral("fingerprint"), fingerprint);
    };
    // The first two files share size and mtime, so their order falls to the name: a.jpg precedes
    // b.jpg although /lib/one sorts before /lib/two. That tells a sort by name from a sort by
    // path.
    QVERIFY(add("/lib/one/b.jpg", 1000, 50, "xxh3:1000:bb"));
    QVERIFY(add("/lib/two/a.jpg", 1000, 50, "xxh3:1000:bb"));
    QVERIFY(add("/lib/new.jpg", 1000, 90, "xxh3:1000:bb"));
    // A folder row that carries the same fingerprint never joins the group.
    QVERIFY(add("/lib/folder", 0, 99, "xxh3:1000:bb", true));
    QVERIFY(add("/lib/x.txt", 7, 1, "xxh3:7:aa"));
    QVERIFY(add("/lib/y.txt", 7, 2, "xxh3:7:aa"));
    QVERIFY(add("/lib/single.txt", 5, 1, "xxh3:5:cc"));
    // Two files of each kind, because a lone one could not form a group anyway. If '' or NULL
    // counted as a fingerprint, the total would rise above 2.
    QVERIFY(add("/lib/empty1", 0, 1, ""));
    QVERIFY(add("/lib/empty2", 0, 1, ""));
    QVERIFY(add("/lib/null1", 0, 1, QString()));
    QVERIFY(add("/lib/null2", 0, 1, QString()));

    QCOMPARE(c.db.duplicateGroupCount(), 2);
    const QList<DuplicateGroup> groups = c.db.duplicateGroups(0);
    QCOMPARE(groups.size(), 2);
    // This group comes first both by fingerprint text ('1' sorts before '7') and by the space it
    // would free, so the data does not tell the two orders apart.
    QCOMPARE(groups.at(0).fingerprint, QStringLiteral("xxh3:1000:bb"));
    // Newest first, then by name.
    QCOMPARE(pathsOf(groups.at(0).files), QStringList({"/lib/new.jpg", "/lib/two/a.jpg", "/lib/one/b.jpg"}));
    // One copy is kept and the rest can go: three files of 1000 bytes give 2 * 1000. The folder
    // row would have made it four members.
    QCOMPARE(groups.at(0).reclaimableBytes, 2000);
    QCOMPARE(groups.at(1).fingerprint, QStringLiteral("xxh3:7:aa"));
    QCOMPARE(pathsOf(groups.at(1).files), QStringList({"/lib/y.txt", "/lib/x.txt"}));
    // Two files of 7 bytes leave one to spare.
    QCOMPARE(groups.at(1).reclaimableBytes, 7);

    const FileRow &row = groups.at(0).files.first();
    QCOMPARE(row.name, QStringLiteral("new.jpg"));
    QCOMPARE(row.extension, QStringLiteral("jpg"));
    QCOMPARE(row.size, 1000);
    QCOMPARE(row.mtime, 90);
    QVERIFY(!row.isDir);
    QVERIFY(row.tags.isEmpty());

    const LibraryStats stats = c.db.libraryStats();
    QCOMPARE(stats.duplicateGroupTotal, 2);
    // The sum over both groups, 2000 + 7, which must agree with the group list above.
    QCOMPARE(stats.duplicateBytes, 2007);
}

// Paging counts groups, not files, and a page holds at most 50 of them.
void TestStats::duplicatePages()
{
    // The recursive query yields i = 0 to 109, and the integer division i / 2 turns these 110 rows
    // into fingerprints 000 to 054, two files each. Padding to three digits makes text order equal
    // number order. The one .arg() call fills %1, the lowest marker, and leaves the %03d for
    // SQLite's printf.
    TestCatalogue c;
    // 55 groups of two, fingerprints in a known order.
    QVERIFY(c.db.exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 109) "
        "INSERT INTO files(location_id, path, name, size, fingerprint) "
        "SELECT %1, '/lib/' || i, i, 10, printf('xxh3:10:%03d', i / 2) FROM n")
                          .arg(c.locationId)));
    // The total is not cut to the page size.
    QCOMPARE(c.db.duplicateGroupCount(), 55);
    const QList<DuplicateGroup> first = c.db.duplicateGroups(0);
    QCOMPARE(first.size(), 50);
    QCOMPARE(first.first().fingerprint, QStringLiteral("xxh3:10:000"));
    QCOMPARE(first.last().fingerprint, QStringLiteral("xxh3:10:049"));
    // Offset 50 skips 50 groups, which are 100 file rows, so the page starts at 050 and holds the
    // five groups up to 054.
    const QList<DuplicateGroup> rest = c.db.duplicateGroups(50);
    QCOMPARE(rest.size(), 5);
    QCOMPARE(rest.first().fingerprint, QStringLiteral("xxh3:10:050"));
    // The last group still has both of its files; the paging does not cut through a group.
    QCOMPARE(rest.last().files.size(), 2);
    // An offset equal to the number of groups and one far past it both give an empty page.
    QVERIFY(c.db.duplicateGroups(55).isEmpty());
    QVERIFY(c.db.duplicateGroups(1000).isEmpty());
}

// The count walks the candidates in fingerprint order and counts equal
// neighbours, so it is held against SQLite's own grouping. Fingerprints are
// SQL literals, so that a blob can sit beside the text of the same bytes.
void TestStats::duplicateGroupCount_data()
{
    QTest::addColumn<QStringList>("fingerprints");
    // QTest checks the type of each streamed value against its column, hence the explicit
    // qint64(...) in the rows below.
    QTest::addColumn<qint64>("expected");

    QTest::newRow("no candidates") << QStringList() << qint64(0);
    // Sorted, the three 'b' make two pairs of equal neighbours but must count as one group.
    QTest::newRow("three copies are one group") << QStringList{"'b'", "'a'", "'b'", "'b'"} << qint64(1);
    // In order this is a, m, z, z: the run of equals ends with the rows themselves, with no
    // different value after it to close it.
    QTest::newRow("the last fingerprint in order")
        << QStringList{"'a'", "'z'", "'m'", "'z'"} << qint64(1);
    // 'xxh3:1:a' is a prefix of its neighbour and 'xxh3:1:ab' differs only at the end, so the
    // comparison must cover length and all bytes.
    QTest::newRow("neighbours that differ in the last byte")
        << QStringList{"'xxh3:1:aa'", "'xxh3:1:ab'", "'xxh3:1:a'", "'xxh3:1:aa'"} << qint64(1);
    // X'7A7A' holds the bytes of 'zz', but SQLite never treats text and blob as equal and sorts
    // text first. The order is zz, zz, zzz, blob, blob: two groups.
    QTest::newRow("text and blob of the same bytes")
        << QStringList{"'zz'", "X'7A7A'", "X'7A7A'", "'zz'", "'zzz'"} << qint64(2);
    // Comparing bytes without the type would report one group here.
    QTest::newRow("a blob alone beside its text") << QStringList{"'zz'", "X'7A7A'"} << qint64(0);
}

void TestStats::duplicateGroupCount()
{
    QFETCH(QStringList, fingerprints);
    QFETCH(qint64, expected);

    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    for (int i = 0; i < fingerprints.size(); ++i) {
        const qint64 id = c.addFile(QStringLiteral("/lib/%1").arg(i), 10);
        // The literal is pasted in without added quotes, so that X'7A7A' arrives as a blob;
        // setColumn would store it as text.
        QVERIFY(c.db.exec(QStringLiteral("UPDATE files SET fingerprint = %1 WHERE id = %2").arg(fingerprints.at(i)).arg(id)));
    }
    QCOMPARE(c.db.duplicateGroupCount(), expected);
    // The same question put as a plain GROUP BY, which also guards the expected numbers in the
    // table against a mistake.
    QCOMPARE(c.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM (SELECT fingerprint FROM files WHERE fingerprint "
                                            "IS NOT NULL AND fingerprint != '' AND is_dir = 0 GROUP BY fingerprint "
                                            "HAVING COUNT(*) > 1)")),
             expected);
    QCOMPARE(c.db.libraryStats().duplicateGroupTotal, expected);
}

// Gives the fields different reasons to leave a row out, then checks them together in one list.
void TestStats::libraryStats()
{
    TestCatalogue c;
    const qint64 photo = c.addFile(QStringLiteral("/lib/p.jpg"), 100, 1);
    const qint64 scan = c.addFile(QStringLiteral("/lib/s.png"), 200, 1);
    c.addFile(QStringLiteral("/lib/raw.heic"), 300, 1); // not an analysed image type
    const qint64 doc = c.addFile(QStringLiteral("/lib/d.txt"), 100, 1);
    const qint64 folder = c.addFile(QStringLiteral("/lib/sub"), 0, 1, true);
    c.db.addLocation(QStringLiteral("/other"));
    // Both files are 100 bytes, so this one group can free 100.
    QVERIFY(setColumn(c.db, photo, "fingerprint", "f1") && setColumn(c.db, doc, "fingerprint", "f1"));
    // The second write passes a null string, yet the file counts as done: what matters is that a
    // result was written, not that it holds text.
    QVERIFY(c.db.setExifJson(photo, QStringLiteral("{}")) && c.db.setExifJson(scan, QString()));
    QVERIFY(c.db.setOcrText(photo, QString()));
    QVERIFY(c.db.setAiTags(scan, QStringLiteral("[]")));
    // The photo has two tags and must count once as a tagged file; the tagged folder must not
    // count at all.
    QVERIFY(c.db.exec(QStringLiteral(
        "INSERT INTO tags(id, name, created_at) VALUES(1, 'a', 0), (2, 'b', 0);"
        "INSERT INTO file_tags(file_id, tag_id) VALUES(%1, 1), (%1, 2), (%2, 1), (%3, 1);"
        "INSERT INTO rules(name, match_type, pattern, created_at) VALUES('r', 'extension', 'x', 0);"
        "INSERT INTO collections(name, is_dynamic, query, created_at) VALUES('c1', 1, 'x', 0), ('c2', 1, 'y', 0)")
                          .arg(photo)
                          .arg(doc)
                          .arg(folder)));

    const LibraryStats s = c.db.libraryStats();
    // As a list, the fields are compared in one step and QCOMPARE names the index of the first
    // difference. The expected numbers follow this order.
    const QList<qint64> fields = {s.fileCount,       s.folderCount,         s.locationCount,  s.totalBytes,
                                  s.taggedFileCount, s.duplicateGroupTotal, s.duplicateBytes, s.imageCount,
                                  s.exifDoneCount,   s.ocrDoneCount,        s.aiDoneCount,    s.ruleCount,
                                  s.collectionCount};
    // Four files and one folder; 100 + 200 + 300 + 100 = 700 bytes; photo and doc are tagged; the
    // jpg and the png are the two images, the heic is not.
    QCOMPARE(fields, (QList<qint64>{4, 1, 2, 700, 2, 1, 100, 2, 2, 1, 1, 1, 2}));

    // With one table gone the file count reads 0 although the files are still there, so a failed
    // read does not show up as partly filled figures. This comes last because it ruins the
    // catalogue.
    QVERIFY(c.db.exec(QStringLiteral("DROP TABLE collections")));
    QCOMPARE(c.db.libraryStats().fileCount, 0);
}

void TestStats::rankings()
{
    TestCatalogue c;
    // Sizes run from 10 to 120. Multiples of 3 are mp4 (30 + 60 + 90 + 120 = 300 bytes), the other
    // eight txt (480). Odd i gets the later second, so six files fall on each side of the new
    // year.
    for (int i = 1; i <= 12; ++i)
        c.addFile(QStringLiteral("/lib/f%1.%2").arg(i).arg(i % 3 == 0 ? "mp4" : "txt"), i * 10, 1704067199 + i % 2);
    // Larger than all the files together, so it would show up in the rankings if folders were
    // counted.
    c.addFile(QStringLiteral("/lib/bigfolder"), 1000000, 1, true);
    const qint64 a = c.addFile(QStringLiteral("/lib/a.jpg"), 1, 0);
    const qint64 b = c.addFile(QStringLiteral("/lib/b.jpg"), 1, 0);
    const qint64 d = c.addFile(QStringLiteral("/lib/d.jpg"), 1, 0);
    c.addFile(QStringLiteral("/lib/e.jpg"), 1, 0);
    QVERIFY(c.db.setAiTags(a, QStringLiteral("[\"cat\",\"sofa\"]")));
    QVERIFY(c.db.setAiTags(b, QStringLiteral("[\"cat\"]")));
    QVERIFY(c.db.setAiTags(d, QStringLiteral("{\"cat\": 1}"))); // not an array
    // Text that is not valid JSON must be skipped without spoiling the counts of the other files.
    QVERIFY(setColumn(c.db, c.addFile(QStringLiteral("/lib/g.jpg"), 1, 0), "ai_tags", "[broken"));

    const QList<ExtensionStat> extensions = c.db.topExtensionsBySize(2);
    QCOMPARE(extensions.size(), 2);
    QCOMPARE(extensions.at(0).extension, QStringLiteral("txt"));
    QCOMPARE(extensions.at(0).count, 8);
    QCOMPARE(extensions.at(0).bytes, 480);
    QCOMPARE(extensions.at(1).extension, QStringLiteral("mp4"));
    QCOMPARE(extensions.at(1).bytes, 300);

    const QList<LabelCount> labels = c.db.topAiLabels(8);
    QCOMPARE(labels.size(), 2);
    QCOMPARE(labels.at(0).label, QStringLiteral("cat"));
    // From a and b. The "cat" in d is an object key, not an array element, and does not count.
    QCOMPARE(labels.at(0).count, 2);
    QCOMPARE(labels.at(1).label, QStringLiteral("sofa"));
    QCOMPARE(c.db.topAiLabels(1).size(), 1);

    // Years in UTC: 1704067199 is the last second of 2023, one later is 2024.
    const QList<YearStat> years = c.db.yearStats();
    QCOMPARE(years.size(), 3);
    QCOMPARE(years.at(0).year, 2024);
    QCOMPARE(years.at(0).count, 6);
    QCOMPARE(years.at(1).year, 2023);
    QCOMPARE(years.at(1).count, 6);
    QCOMPARE(years.at(2).year, 1970);
    // The five jpg files of one byte at time 0. The folder has a time in 1970 too, and its 1000000
    // bytes are left out.
    QCOMPARE(years.at(2).bytes, 5);

    const QList<FileRow> largest = c.db.largestFiles();
    QCOMPARE(largest.size(), 10);
    QCOMPARE(largest.first().name, QStringLiteral("f12.mp4"));
    QCOMPARE(largest.first().size, 120);
    QCOMPARE(largest.first().path, QStringLiteral("/lib/f12.mp4"));
    QCOMPARE(largest.first().extension, QStringLiteral("mp4"));
    // The list stops at ten files: sizes 120 down to 30, so f3 is the last one in.
    QCOMPARE(largest.last().name, QStringLiteral("f3.mp4"));
}

// EXIF data is always asked for, text and labels only on request; a file is pending when at least
// one wanted result is missing. Asking for everything adds nothing to asking for labels, since
// each file that lacks text here lacks labels too.
void TestStats::pendingAnalysis_data()
{
    QTest::addColumn<bool>("wantOcr");
    QTest::addColumn<bool>("wantAi");
    QTest::addColumn<QStringList>("pending");
    QTest::newRow("exif only") << false << false << QStringList({"/lib/new.jpg"});
    QTest::newRow("with ocr") << true << false << QStringList({"/lib/new.jpg", "/lib/exif.png"});
    QTest::newRow("with labels") << false << true << QStringList({"/lib/new.jpg", "/lib/exif.png", "/lib/ocr.gif"});
    QTest::newRow("everything") << true << true << QStringList({"/lib/new.jpg", "/lib/exif.png", "/lib/ocr.gif"});
}

void TestStats::pendingAnalysis()
{
    QFETCH(bool, wantOcr);
    QFETCH(bool, wantAi);
    QFETCH(QStringList, pending);
    TestCatalogue c;
    c.addFile(QStringLiteral("/lib/new.jpg"), 1, 1);
    const qint64 exif = c.addFile(QStringLiteral("/lib/exif.png"), 1, 1);
    const qint64 ocr = c.addFile(QStringLiteral("/lib/ocr.gif"), 1, 1);
    const qint64 done = c.addFile(QStringLiteral("/lib/done.TIF"), 1, 1);
    // Neither this file nor the folder below has any result, yet both stay out: one is no image by
    // extension, the other no file.
    c.addFile(QStringLiteral("/lib/notes.txt"), 1, 1);
    c.addFile(QStringLiteral("/lib/photos.jpg"), 0, 1, true);
    // Written with empty text is written: no longer missing.
    QVERIFY(c.db.setExifJson(exif, QString()));
    QVERIFY(c.db.setExifJson(ocr, QString()) && c.db.setOcrText(ocr, QString()));
    QVERIFY(c.db.setExifJson(done, QString()) && c.db.setOcrText(done, QString())
            && c.db.setAiTags(done, QString()));

    QStringList found;
    for (const FileRef &ref : c.db.pendingAnalysisFiles(wantOcr, wantAi))
        found.append(ref.path);
    // Both lists are sorted because the test does not fix the order in which pending files are
    // returned.
    found.sort();
    pending.sort();
    QCOMPARE(found, pending);
}

void TestStats::detailAndAnalysisWrites()
{
    TestCatalogue c;
    const qint64 id = c.addFile(QStringLiteral("/lib/scan.png"), 42, 77);
    FileDetail detail = c.db.fileDetail(id);
    QCOMPARE(detail.id, id);
    QCOMPARE(detail.path, QStringLiteral("/lib/scan.png"));
    QCOMPARE(detail.name, QStringLiteral("scan.png"));
    QCOMPARE(detail.size, 42);
    QCOMPARE(detail.mtime, 77);
    QVERIFY(detail.exifJson.isEmpty() && detail.ocrText.isEmpty() && detail.aiTags.isEmpty());

    QVERIFY(c.db.setExifJson(id, QStringLiteral("{\"Make\":\"X\"}")));
    // The word occurs in neither the name nor the path, so a search hit can only come from this
    // text.
    QVERIFY(c.db.setOcrText(id, QStringLiteral("invoice number 7")));
    QVERIFY(c.db.setAiTags(id, QStringLiteral("[\"document\"]")));
    // Read again, because the detail fetched earlier is a copy that the writes do not update.
    detail = c.db.fileDetail(id);
    QCOMPARE(detail.exifJson, QStringLiteral("{\"Make\":\"X\"}"));
    QCOMPARE(detail.ocrText, QStringLiteral("invoice number 7"));
    QCOMPARE(detail.aiTags, QStringLiteral("[\"document\"]"));
    // Recognised text becomes searchable at once.
    QCOMPARE(c.db.queryFileCount(QStringLiteral("invoice")), 1);
    // Null text is stored as '' rather than NULL, which keeps the file marked as done, and the old
    // words leave the search.
    QVERIFY(c.db.setOcrText(id, QString()));
    QCOMPARE(c.db.queryFileCount(QStringLiteral("invoice")), 0);
    QCOMPARE(c.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM files WHERE ocr_text = ''")), 1);

    // An unknown id gives a detail with id 0 and an empty path; callers tell a missing file by
    // that.
    QCOMPARE(c.db.fileDetail(id + 100).id, 0);
    QVERIFY(c.db.fileDetail(id + 100).path.isEmpty());
}

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestStats)
#include "tst_stats.moc"
