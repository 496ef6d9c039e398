/*
 * Holds the rescan's batch write to the result of the plain upsert. For each case two fixtures get
 * the same starting row and analysis; one takes the entry through writeRescannedFiles together
 * with the snapshot, the other through upsertFile, and both catalogues are dumped as text and
 * compared. Cases are built for a placeholder root and moved to each fixture's root before use,
 * and a snapshot gets its real id only once the row is stored. A second test sends a batch whose
 * last row is refused and expects the catalogue unchanged.
 */
#include "scanfixture.h"

#include <QTest>

// A rescan writes a row found again only in the columns that change. Whatever
// way a row takes, the catalogue must end as the upsert leaves it; a row that
// no longer holds what the rescan read must not be half updated.
struct RowCase {
    // What the catalogue holds before the write.
    FileEntry row;
    // What the rescan read of that row (its id filled in by the test); a
    // snapshot with an empty path stands for a path new to the catalogue.
    StoredFile stored;
    // What the rescan found.
    FileEntry entry;
};
// Lets Qt Test carry a RowCase in a data column. It has to stand at global scope, after the full
// definition of the struct.
Q_DECLARE_METATYPE(RowCase)

class TestRescanWrite : public QObject
{
    Q_OBJECT

private:
    // The baseline that the cases vary. It leaves locationId unset, so a caller must fill that in
    // for its own fixture before storing the row.
    static FileEntry fileRow(const QString &root)
    {
        FileEntry row;
        row.path = root + QStringLiteral("/a.txt");
        row.parent = root;
        row.name = QStringLiteral("a.txt");
        row.extension = QStringLiteral("txt");
        row.size = 5;
        row.mtime = 1000;
        row.ctime = 900;
        row.fingerprint = QStringLiteral("xxh3:1:5");
        row.frn = QStringLiteral("7f");
        return row;
    }

    // The values are positional and must follow the member order of StoredFile. The leading 0 has
    // to give way to the row's real id before the snapshot is used. Name and extension are not
    // part of it, so a difference there cannot be seen from the snapshot.
    static StoredFile snapshotOf(const FileEntry &row)
    {
        return {0, row.path, row.isDir, row.size, row.mtime, row.ctime, row.fingerprint, row.frn};
    }

    // The catalogue's rows in full, ids included, analysis columns too.
    static QString describe(ScanFixture &fx)
    {
        QStringList lines;
        const auto rows = fx.rows();
        for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
            const CatalogueRow &r = it.value();
            // Each single-value arg() fills the lowest placeholder left, so the calls must keep
            // the order of the numbers. The two null flags are printed because NULL and an empty
            // string would otherwise look the same.
            lines << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11|%12|%13|%14|%15|%16|%17")
                         .arg(it.key())
                         .arg(r.id)
                         .arg(r.locationId)
                         .arg(r.parent, r.name, r.extension)
                         .arg(r.isDir)
                         .arg(r.size)
                         .arg(r.mtime)
                         .arg(r.ctime)
                         .arg(r.fingerprintNull)
                         .arg(r.fingerprint)
                         .arg(r.frnNull)
                         .arg(r.frn, r.exifJson, r.ocrText, r.aiTags);
        }
        // Makes the text independent of the order in which the container yields its rows.
        lines.sort();
        return lines.join(QLatin1Char('\n'));
    }

    // The analysis is added by a separate update without a WHERE clause, so it reaches every row
    // in the catalogue. If the insert fails, the update is not tried.
    static bool prepare(ScanFixture &fx, const FileEntry &row)
    {
        FileEntry placed = row;
        placed.locationId = fx.locationId();
        return fx.db().insertFiles({placed})
            && fx.db().exec(QStringLiteral("UPDATE files SET exif_json = '{\"Make\":\"X\"}', ocr_text = 'hello', "
                                           "ai_tags = '[\"cat\"]'"));
    }

    static qint64 ftsMatches(ScanFixture &fx, const QString &term)
    {
        return fx.db().queryInt64(QStringLiteral("SELECT COUNT(*) FROM file_fts WHERE file_fts MATCH '%1'").arg(term));
    }

private slots:
    // Qt Test pairs this with sameAsUpsert by its name and runs that test once for each row added
    // here. No case spells out the expected result: it is whatever the upsert leaves.
    void sameAsUpsert_data()
    {
        QTest::addColumn<RowCase>("rowCase");
        // The roots differ per fixture: rows are built for a placeholder
        // root and moved to each fixture's own.
        const QString root = QStringLiteral("@");
        const FileEntry row = fileRow(root);
        const StoredFile read = snapshotOf(row);
        // Changes a copy of the baseline, so an entry differs from the snapshot only in the fields
        // its lambda sets.
        const auto with = [&](auto change) {
            FileEntry entry = row;
            change(entry);
            return entry;
        };

        QTest::newRow("new modification time drops the analysis")
            << RowCase{row, read, with([](FileEntry &e) { e.mtime = 2000; })};
        QTest::newRow("new birth time only keeps the analysis")
            << RowCase{row, read, with([](FileEntry &e) { e.ctime = 950; })};
        QTest::newRow("new size and fingerprint")
            << RowCase{row, read, with([](FileEntry &e) {
                   e.size = 6;
                   e.fingerprint = QStringLiteral("xxh3:2:6");
               })};
        // One column has to be emptied while another gets a new value, so a cleared field must
        // count as a change too.
        QTest::newRow("fingerprint gone, reference new")
            << RowCase{row, read, with([](FileEntry &e) {
                   e.fingerprint.clear();
                   e.frn = QStringLiteral("80");
               })};
        QTest::newRow("nothing differs") << RowCase{row, read, row};

        // Same path and name as the baseline, but with the kind, size, birth time, extension,
        // fingerprint and reference all different, so many columns must change in one write.
        FileEntry folder = row;
        folder.isDir = true;
        folder.extension.clear();
        folder.size = 0;
        folder.ctime = 0;
        folder.fingerprint.clear();
        folder.frn.clear();
        QTest::newRow("a folder that became a file") << RowCase{folder, snapshotOf(folder), row};

        // The catalogue says size 7, the snapshot and the entry both say 5. Judged by the
        // snapshot, only ctime differs (900 to 950), and writing that alone would leave the 7 in
        // place where the upsert leaves 5.
        FileEntry movedOn = row;
        movedOn.size = 7;
        QTest::newRow("row changed since it was read")
            << RowCase{movedOn, read, with([](FileEntry &e) { e.ctime = 950; })};
        // The path is still a.txt and only the name column says A.TXT. The snapshot holds no name,
        // so it equals the baseline's, yet the row must end with the name the upsert gives it.
        FileEntry renamed = row;
        renamed.name = QStringLiteral("A.TXT");
        QTest::newRow("row named otherwise than the entry")
            << RowCase{renamed, snapshotOf(renamed), with([](FileEntry &e) { e.mtime = 2000; })};

        // The catalogue already holds a.txt, so this case must end with two rows, the old one
        // untouched.
        FileEntry other = row;
        other.path = root + QStringLiteral("/b.txt");
        other.name = QStringLiteral("b.txt");
        QTest::newRow("path new to the catalogue") << RowCase{row, StoredFile(), other};
    }

    void sameAsUpsert()
    {
        QFETCH(RowCase, rowCase);
        ScanFixture viaRescan;
        ScanFixture viaUpsert;
        QVERIFY(viaRescan.isValid() && viaUpsert.isValid());
        const auto place = [](ScanFixture &fx, FileEntry e) {
            // Replaces just the first character, which is the one-character placeholder root "@".
            // The parent is the root itself, so it is set outright.
            e.path.replace(0, 1, fx.root());
            e.parent = fx.root();
            e.locationId = fx.locationId();
            return e;
        };

        for (ScanFixture *fx : {&viaRescan, &viaUpsert})
            QVERIFY(prepare(*fx, place(*fx, rowCase.row)));

        RescannedFile file{place(viaRescan, rowCase.entry), rowCase.stored};
        // An empty path is left as it is, since it marks the entry as new. Otherwise the snapshot
        // moves to the fixture's root like the entry did.
        if (!file.stored.path.isEmpty()) {
            file.stored.path.replace(0, 1, viaRescan.root());
            // The catalogue holds exactly one row at this point, so the query needs no condition.
            file.stored.id = viaRescan.db().queryInt64(QStringLiteral("SELECT id FROM files"));
        }
        QVERIFY(viaRescan.db().writeRescannedFiles({file}));
        QVERIFY(viaUpsert.db().upsertFile(place(viaUpsert, rowCase.entry)));

        // The fixtures' roots differ only in their temporary folder.
        QString expected = describe(viaUpsert);
        // The root occurs in both the path and the parent column. Ids need no such mapping, as
        // both databases went through the same inserts.
        expected.replace(viaUpsert.root(), viaRescan.root());
        QCOMPARE(describe(viaRescan), expected);
        // This insert is a command to SQLite's full-text index and adds no row. It fails if the
        // index finds itself inconsistent.
        QVERIFY(viaRescan.db().exec(QStringLiteral("INSERT INTO file_fts(file_fts) VALUES('integrity-check')")));
        // "hello" is the planted ocr_text, so the index must keep or lose the word just as it does
        // after the upsert.
        QCOMPARE(ftsMatches(viaRescan, QStringLiteral("hello")), ftsMatches(viaUpsert, QStringLiteral("hello")));
    }

    // One transaction: a row the catalogue refuses undoes the rows written
    // before it and leaves its message.
    void refusedRowUndoesTheBatch()
    {
        ScanFixture fx;
        QVERIFY(fx.isValid());
        FileEntry first = fileRow(fx.root());
        FileEntry second = first;
        second.path = fx.root() + QStringLiteral("/b.txt");
        second.name = QStringLiteral("b.txt");
        first.locationId = second.locationId = fx.locationId();
        QVERIFY(fx.db().insertFiles({first, second}));
        // ABORT undoes only the statement that failed, so an earlier row goes back only if the
        // writer rolls back its whole transaction. The trigger is created after the inserts and
        // fires on updates alone.
        QVERIFY(fx.db().exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON files WHEN new.mtime = 666 "
                                            "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        const QString before = describe(fx);

        QList<RescannedFile> files;
        for (const FileEntry &row : {first, second}) {
            RescannedFile file{row, snapshotOf(row)};
            // With two rows stored, the id has to be looked up by name.
            file.stored.id = fx.db().queryInt64(QStringLiteral("SELECT id FROM files WHERE name = '%1'").arg(row.name));
            files << file;
        }
        // Changed only after the snapshots were taken, so both still say 1000 and match the
        // catalogue. The acceptable row comes first: if it were not undone, its 2000 would show in
        // the dump.
        files[0].entry.mtime = 2000;
        files[1].entry.mtime = 666;
        QVERIFY(!fx.db().writeRescannedFiles(files));
        // The text comes from the trigger, so this also shows that the batch failed for the
        // intended reason.
        QVERIFY(fx.db().lastError().contains(QStringLiteral("refused")));
        QCOMPARE(describe(fx), before);
    }
};

// Like the other test program, this needs no display, and the moc include must follow the class.
QTEST_GUILESS_MAIN(TestRescanWrite)
#include "tst_rescanwrite.moc"
