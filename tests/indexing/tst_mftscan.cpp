/*
 * Drives the scan that rebuilds a tree from a volume's file table, with a FakeVolume replaying
 * prepared buffers. The first tests call `enumerateVolume` directly and check which records reach
 * the table and when the enumeration fails. The later ones run a whole Scanner through the
 * ScanFixture and read the catalogue back. `init` builds a fresh fixture for each test and makes
 * its root the current folder, on which the "X:/" paths depend. Where the table cannot be used,
 * the scan is expected to fall back to walking the disk.
 */
#include "fakevolume.h"
#include "indexing/mftscan.h"
#include "indexing/scanner.h"
#include "scanfixture.h"

#include <QDir>
#include <QTest>

#include <limits>
#include <memory>

using namespace fakeRefs;

namespace {

// Folder location "X:/loc" (record 0x100, which names itself as parent) on a
// volume whose table comes in three buffers; the third repeats the start
// reference and so ends the enumeration unread.
constexpr quint64 kLoc = 0x100;
// Plain record numbers with the upper 16 bits, the sequence number, left at 0. The catalogue
// stores them as hex text, so this one reads back as "101".
constexpr quint64 kPhotos = 0x101;
constexpr quint64 kPhoto = 0x102;
constexpr quint64 kMeta = 0x103;
// A folder that is a reparse point: neither it nor the file recorded below it may reach the
// catalogue.
constexpr quint64 kJunction = 0x104;
constexpr quint64 kBehindJunction = 0x105;
// A file that is a reparse point, which is left out as well.
constexpr quint64 kCloud = 0x106;
constexpr quint64 kSub = 0x10A;
constexpr quint64 kDeep = 0x10B;

// Eleven records are read, five from the first buffer and six from the second. Below "loc" five of
// them become rows: photos, a.jpg, $meta.txt, sub and $deep.txt. The location itself, the reparse
// points, the file behind the junction and the two dot entries do not.
std::deque<FakeVolume::Reply> folderTable()
{
    return {
        FakeVolume::page(0x105, {FakeVolume::record(kLoc, kLoc, kDir, QStringLiteral("loc")),
                                 FakeVolume::record(kPhotos, kLoc, kDir, QStringLiteral("photos")),
                                 FakeVolume::record(kPhoto, kPhotos, kFile, QStringLiteral("a.jpg")),
                                 FakeVolume::record(kMeta, kLoc, kFile, QStringLiteral("$meta.txt")),
                                 FakeVolume::record(kJunction, kLoc, kDir | kReparse, QStringLiteral("junction"))}),
        FakeVolume::page(0x200, {FakeVolume::record(kBehindJunction, kJunction, kFile, QStringLiteral("hidden.txt")),
                                 FakeVolume::record(kCloud, kLoc, kFile | kReparse, QStringLiteral("cloud.txt")),
                                 FakeVolume::record(0x107, kLoc, kDir, QStringLiteral(".")),
                                 FakeVolume::record(0x108, kLoc, kDir, QStringLiteral("..")),
                                 FakeVolume::record(kSub, kPhotos, kDir, QStringLiteral("sub")),
                                 FakeVolume::record(kDeep, kSub, kFile, QStringLiteral("$deep.txt"))}),
        FakeVolume::page(0x200, {FakeVolume::record(0x1FF, kLoc, kFile, QStringLiteral("ghost.txt"))}),
    };
}

} // namespace

// The file-table scan, against recorded enumeration buffers. Paths "X:/..."
// are relative on this system: the test works in a folder holding "X:", so
// that the entries' sizes, times and fingerprints come from real files.
class TestMftScan : public QObject
{
    Q_OBJECT

private:
    // The scanner owns the volume: the run keeps both, so that what the volume
    // saw can be read after the scan.
    struct Run {
        // Has to outlive the use of `volume`, which is a plain pointer to an object the scanner
        // owns.
        std::unique_ptr<Scanner> scanner;
        ScanOutcome outcome;
        FakeVolume *volume = nullptr;
    };

    std::unique_ptr<ScanFixture> m_fx;

    // Takes over `volume`: the caller must not delete it and reads it through the returned Run.
    // The rows go under the fixture's single location id, whatever `root` is.
    Run scan(FakeVolume *volume, const QString &root,
             const std::function<void(Scanner &, const ProgressReport &)> &onProgress = {})
    {
        Run run{std::make_unique<Scanner>(std::unique_ptr<platform::VolumeEnumeration>(volume)), {}, volume};
        run.outcome = m_fx->scan(*run.scanner, root, onProgress);
        return run;
    }

    // The caller has to pass the result on to `scan`, which gives it an owner. The folder's
    // reference is registered under the same spelling that the tests scan, since the fake looks
    // paths up by their text.
    FakeVolume *folderVolume()
    {
        auto *volume = new FakeVolume;
        volume->replies = folderTable();
        volume->directories.insert(QStringLiteral("X:/loc"), kLoc);
        return volume;
    }

private slots:
    void init()
    {
        m_fx = std::make_unique<ScanFixture>();
        QVERIFY(m_fx->isValid());
        // Each file holds four bytes, the size the folder test expects. The disk has no junction,
        // cloud.txt or hidden.txt; those exist in the table alone.
        m_fx->writeFile(QStringLiteral("X:/loc/photos/a.jpg"), QByteArray("jpeg"));
        m_fx->writeFile(QStringLiteral("X:/loc/$meta.txt"), QByteArray("meta"));
        m_fx->writeFile(QStringLiteral("X:/loc/photos/sub/$deep.txt"), QByteArray("deep"));
        m_fx->writeFile(QStringLiteral("X:/top/$keep.txt"), QByteArray("keep"));
        // Makes "X:/loc" resolve to the folder of that name below the fixture's root.
        QVERIFY(QDir::setCurrent(m_fx->root()));
    }

    void cleanup()
    {
        // Left before the fixture removes its folder, so that the process is not stuck in a
        // deleted working directory.
        QDir::setCurrent(QDir::tempPath());
        m_fx.reset();
    }

    // Paging by the next start reference until a buffer repeats it.
    void enumerationPages()
    {
        FakeVolume volume;
        volume.replies = folderTable();
        MftTable table;
        quint64 root = 0;
        QVERIFY(enumerateVolume(volume, 'X', table, root));
        QCOMPARE(root, kMftRootRecord);
        QCOMPARE(volume.openedLetters, QList<char>{'X'});
        // The second buffer names 0x200 as the next start and so does the answer to that request,
        // which ends the paging. The outer parentheses keep the macro from splitting the list at
        // its commas.
        QCOMPARE(volume.requestedStarts, (QList<quint64>{0, 0x105, 0x200}));
        const platform::MftEnumData &first = volume.inputs.first();
        // The widest range of change numbers, so that no record is filtered out by when it last
        // changed.
        QCOMPARE(first.lowUsn, 0);
        QCOMPARE(first.highUsn, std::numeric_limits<std::int64_t>::max());
        // Restricts the answers to version 2 records, whose references are 64 bits wide.
        QCOMPARE(first.minMajorVersion, 2);
        QCOMPARE(first.maxMajorVersion, 2);
        QVERIFY(!volume.isOpen);
        QCOMPARE(table.size(), 11);
        // The ghost record came in the buffer that repeated its start reference, whose records are
        // not taken.
        QVERIFY(!table.contains(0x1FF));
        QCOMPARE(table.value(kPhoto).name, QStringLiteral("a.jpg"));
        QCOMPARE(table.value(kPhoto).parentFrn, kPhotos);
        QCOMPARE(table.value(kJunction).attributes, kDir | kReparse);
    }

    // Each row gives the replies, whether the enumeration succeeds and which references the table
    // then holds. A damaged record costs the rest of its own buffer, while an error other than end
    // of file costs the whole table.
    void enumerationEnds_data()
    {
        QTest::addColumn<QList<FakeVolume::Reply>>("replies");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<quint64>>("keys");
        const QByteArray a = FakeVolume::record(0xA, kRoot, kFile, QStringLiteral("a"));
        const QByteArray b = FakeVolume::record(0xB, kRoot, kFile, QStringLiteral("b"));
        const QByteArray c = FakeVolume::record(0xC, kRoot, kFile, QStringLiteral("c"));
        QByteArray zeroLength = b;
        // A length of zero would never move on to the next record, so reading the buffer has to
        // stop here.
        zeroLength[0] = zeroLength[1] = zeroLength[2] = zeroLength[3] = 0;
        QByteArray tooLong = b;
        // The record takes 64 bytes (60 + 2, rounded up) but claims 72, which is more than the
        // buffer has left.
        tooLong[0] = char(b.size() + 8);
        QByteArray nameOutside = b;
        // A name of 200 bytes from offset 60 would end at 260, far outside the 64 bytes of the
        // record.
        nameOutside[56] = char(200);

        QTest::newRow("end of file at once: empty table") << QList<FakeVolume::Reply>{} << true << QList<quint64>{};
        // The next start 0x10 differs from the requested 0, so a second request is made, and the
        // empty queue answers it with end of file.
        QTest::newRow("end of file after a buffer")
            << QList<FakeVolume::Reply>{FakeVolume::page(0x10, {a})} << true << QList<quint64>{0xA};
        QTest::newRow("other error at once") << QList<FakeVolume::Reply>{FakeVolume::failure(5)} << false
                                             << QList<quint64>{};
        // The record read before the error must not remain: a partial table would pass for a
        // complete one.
        QTest::newRow("other error after a buffer")
            << QList<FakeVolume::Reply>{FakeVolume::page(0x10, {a}), FakeVolume::failure(1)} << false
            << QList<quint64>{};
        // Too short to hold even the next start reference.
        QTest::newRow("fewer than 8 bytes") << QList<FakeVolume::Reply>{{true, 0, QByteArray(4, '\1')}} << false
                                            << QList<quint64>{};
        // Here `b` is lost with the damaged record before it, yet the next buffer is still asked
        // for and gives `c`.
        QTest::newRow("zero length ends that buffer only")
            << QList<FakeVolume::Reply>{FakeVolume::page(0x10, {a, zeroLength, b}), FakeVolume::page(0x20, {c})}
            << true << QList<quint64>{0xA, 0xC};
        QTest::newRow("record past the bytes ends that buffer only")
            << QList<FakeVolume::Reply>{FakeVolume::page(0x10, {a, tooLong}), FakeVolume::page(0x20, {c})}
            << true << QList<quint64>{0xA, 0xC};
        QTest::newRow("name outside its record ends that buffer only")
            << QList<FakeVolume::Reply>{FakeVolume::page(0x10, {a, nameOutside, c}), FakeVolume::page(0x20, {b})}
            << true << QList<quint64>{0xA, 0xB};
    }

    void enumerationEnds()
    {
        QFETCH(QList<FakeVolume::Reply>, replies);
        QFETCH(bool, ok);
        QFETCH(QList<quint64>, keys);
        FakeVolume volume;
        volume.replies.assign(replies.begin(), replies.end());
        MftTable table;
        // An entry from before the call, which no row lists among its keys: the table has to be
        // emptied on success and on failure alike.
        table.insert(0x99, MftEntry{});
        quint64 root = 0;
        QCOMPARE(enumerateVolume(volume, 'C', table, root), ok);
        // A hash has no fixed order, so the keys are sorted to be compared with the ascending
        // lists.
        QList<quint64> found = table.keys();
        std::sort(found.begin(), found.end());
        QCOMPARE(found, keys);
        // Closed exactly once on each way out, errors included.
        QCOMPARE(volume.closeCount, 1);
        QVERIFY(!volume.isOpen);
    }

    // Both buffers carry reference 0xA. The table holds one entry for each reference, so the
    // record read last supplies the name and the attributes.
    void laterRecordReplacesEarlier()
    {
        FakeVolume volume;
        volume.replies = {FakeVolume::page(0x10, {FakeVolume::record(0xA, kRoot, kFile, QStringLiteral("old"))}),
                          FakeVolume::page(0x20, {FakeVolume::record(0xA, kRoot, kDir, QStringLiteral("new"))})};
        MftTable table;
        quint64 root = 0;
        QVERIFY(enumerateVolume(volume, 'C', table, root));
        QCOMPARE(table.value(0xA).name, QStringLiteral("new"));
        QCOMPARE(table.value(0xA).attributes, kDir);
    }

    // NTFS names are any 16-bit units: a leading U+FEFF or U+FFFE is part of
    // the name, not a byte-order mark.
    void namesKeepEveryUnit()
    {
        // A decoder looking for a byte-order mark would drop this first unit, swap the bytes of
        // the name after U+FFFE and leave nothing of the name that is U+FEFF alone.
        const QString bom = QString(QChar(0xFEFF)) + QStringLiteral("a");
        const QString swapped = QString(QChar(0xFFFE)) + QStringLiteral("ab");
        const QString alone = QString(QChar(0xFEFF));
        FakeVolume volume;
        volume.replies = {FakeVolume::page(0x10, {FakeVolume::record(0xA, kRoot, kFile, bom),
                                                  FakeVolume::record(0xB, kRoot, kFile, swapped),
                                                  FakeVolume::record(0xC, kRoot, kFile, alone)})};
        MftTable table;
        quint64 root = 0;
        QVERIFY(enumerateVolume(volume, 'C', table, root));
        QCOMPARE(table.value(0xA).name, bom);
        QCOMPARE(table.value(0xB).name, swapped);
        QCOMPARE(table.value(0xC).name, alone);
    }

    void volumeThatDoesNotOpen()
    {
        FakeVolume volume;
        volume.volumeOpens = false;
        MftTable table;
        quint64 root = 0;
        QVERIFY(!enumerateVolume(volume, 'C', table, root));
        // The fake logs requests even while closed, so an empty list proves that none was made.
        QVERIFY(volume.requestedStarts.isEmpty());
    }

    // A folder location: the tree below it is rebuilt from the table.
    void folderLocation()
    {
        const Run run = scan(folderVolume(), QStringLiteral("X:/loc"));
        const ScanOutcome &out = run.outcome;
        QCOMPARE(out.finishedCount, 1);
        QVERIFY(out.viaMft);
        // a.jpg, $meta.txt and $deep.txt; the folders are photos and sub. The location's own
        // record, which names itself as parent, is neither counted nor entered a second time.
        QCOMPARE(out.files, 3);
        QCOMPARE(out.dirs, 2);
        QCOMPARE(out.errors, 0);

        const auto rows = m_fx->rows();
        QCOMPARE(rows.keys().size(), 5);
        const CatalogueRow photos = rows.value(QStringLiteral("X:/loc/photos"));
        QVERIFY(photos.isDir);
        QCOMPARE(photos.frn, QStringLiteral("101"));
        QCOMPARE(photos.parent, QStringLiteral("X:/loc"));
        // The table scan leaves a folder's creation time at 0 and gives it no fingerprint.
        QCOMPARE(photos.ctime, 0);
        QVERIFY(photos.fingerprintNull);
        const CatalogueRow photo = rows.value(QStringLiteral("X:/loc/photos/a.jpg"));
        QCOMPARE(photo.name, QStringLiteral("a.jpg"));
        QCOMPARE(photo.extension, QStringLiteral("jpg"));
        QCOMPARE(photo.parent, QStringLiteral("X:/loc/photos"));
        // The records carry no size: these 4 bytes are those of the file that `init` wrote.
        QCOMPARE(photo.size, 4);
        QCOMPARE(photo.frn, QStringLiteral("102"));
        QVERIFY(photo.fingerprint.startsWith(QStringLiteral("xxh3:")));
        // "$" names are skipped only at the root of a volume.
        QVERIFY(rows.contains(QStringLiteral("X:/loc/$meta.txt")));
        QCOMPARE(rows.value(QStringLiteral("X:/loc/photos/sub")).frn, QStringLiteral("10a"));
        QVERIFY(rows.contains(QStringLiteral("X:/loc/photos/sub/$deep.txt")));
    }

    void wholeVolume_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("drive");
        QTest::newRow("X:/") << "X:/" << "X:";
        QTest::newRow("x:") << "x:" << "x:";
    }

    // The root is found by its record number, whatever its sequence number;
    // the volume's own "$" entries are left out at the first level only.
    void wholeVolume()
    {
        QFETCH(QString, root);
        QFETCH(QString, drive);
        auto *volume = new FakeVolume;
        // Of the entries at the first level only "top" stays. trash.txt has an ordinary name but
        // goes with the "$" folder above it, while $keep.txt stays because it lies one level
        // further down.
        volume->replies = {FakeVolume::page(
            0x400, {FakeVolume::record(kRoot, kRoot, kDir, QStringLiteral(".")),
                    FakeVolume::record(0x300, kRoot, kDir | 0x6, QStringLiteral("$Recycle.Bin")),
                    FakeVolume::record(0x303, 0x300, kFile, QStringLiteral("trash.txt")),
                    FakeVolume::record(0x304, kRoot, kFile, QStringLiteral("$MFT")),
                    FakeVolume::record(0x301, kRoot, kDir, QStringLiteral("top")),
                    FakeVolume::record(0x302, 0x301, kFile, QStringLiteral("$keep.txt"))})};
        const Run run = scan(volume, root);
        QVERIFY(run.outcome.viaMft);
        // The letter is opened in upper case for "x:" too, whereas the paths below keep the drive
        // as the caller spelled it.
        QCOMPARE(run.volume->openedLetters, QList<char>{'X'});
        const auto rows = m_fx->rows();
        QCOMPARE(rows.keys().size(), 2);
        // The parent of a first-level entry is the drive with its slash, even when the root was
        // given without one.
        QCOMPARE(rows.value(drive + QStringLiteral("/top")).parent, drive + QStringLiteral("/"));
        QCOMPARE(rows.value(drive + QStringLiteral("/top/$keep.txt")).frn, QStringLiteral("302"));
    }

    // `opens` tells how far the attempt gets: a path without a drive letter is turned down before
    // a volume is opened, the other cases after one attempt to open it.
    void declines_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("opens");
        QTest::newRow("UNC path") << "//server/share/loc" << "" << 0;
        QTest::newRow("relative path") << "loc" << "" << 0;
        QTest::newRow("volume does not open") << "X:/loc" << "closed" << 1;
        // The enumeration itself succeeds here, but a table without entries is no basis for a
        // scan.
        QTest::newRow("empty table") << "X:/loc" << "empty" << 1;
        QTest::newRow("enumeration error") << "X:/loc" << "error" << 1;
        QTest::newRow("folder cannot be identified") << "X:/loc" << "unidentified" << 1;
        QTest::newRow("folder not in the table") << "X:/loc" << "elsewhere" << 1;
    }

    // Declining leaves the scan to the walk, with nothing recorded twice.
    void declines()
    {
        QFETCH(QString, root);
        QFETCH(QString, setup);
        QFETCH(int, opens);
        // Starts from a volume that would work, so the one change made for `setup` is what causes
        // the refusal.
        FakeVolume *volume = folderVolume();
        if (setup == QLatin1String("closed"))
            volume->volumeOpens = false;
        else if (setup == QLatin1String("empty"))
            volume->replies.clear();
        else if (setup == QLatin1String("error"))
            volume->replies = {FakeVolume::failure(1)};
        else if (setup == QLatin1String("unidentified"))
            volume->directories.clear();
        else if (setup == QLatin1String("elsewhere"))
            volume->directories.insert(QStringLiteral("X:/loc"), 0x999);

        const Run run = scan(volume, root);
        QCOMPARE(run.outcome.finishedCount, 1);
        QVERIFY(!run.outcome.viaMft);
        QCOMPARE(run.volume->openedLetters.size(), opens);
        const auto rows = m_fx->rows();
        // Entries counted by an abandoned table scan and again by the walk would make the sum
        // exceed the rows.
        QCOMPARE(qint64(rows.size()), run.outcome.files + run.outcome.dirs);
        // A reference on a folder would show that its row came from the table. Files are exempt,
        // since fingerprinting a file can supply its reference as well.
        for (auto it = rows.cbegin(); it != rows.cend(); ++it)
            QVERIFY(it->frnNull || !it->isDir);
    }

    // A stop during the traversal still counts as done by the table.
    void stop()
    {
        auto *volume = new FakeVolume;
        QList<QByteArray> records{FakeVolume::record(kLoc, kRoot, kDir, QStringLiteral("loc"))};
        for (quint64 i = 0; i < 600; ++i)
            records.append(FakeVolume::record(0x1000 + i, kLoc, kFile, QStringLiteral("f%1").arg(i)));
        // All 600 files come in one buffer, so the stop falls into the traversal and not into the
        // enumeration.
        volume->replies = {FakeVolume::page(0x2000, records)};
        volume->directories.insert(QStringLiteral("X:/loc"), kLoc);
        // Reports made before the first file is counted are let pass, as stopping there would
        // leave no rows to check.
        const Run run = scan(volume, QStringLiteral("X:/loc"), [](Scanner &scanner, const ProgressReport &report) {
            if (report.filesDone > 0)
                scanner.stopRequested = true;
        });
        QVERIFY(run.outcome.viaMft);
        // The scan ends at 256 of the 600 files, and those counted so far are stored rather than
        // dropped.
        QCOMPARE(run.outcome.files, 256);
        QCOMPARE(m_fx->rows().size(), 256);
    }

    // The rescan logic sees the same rows whichever way the tree was read.
    void rescanFromTheTableWritesNothing()
    {
        scan(folderVolume(), QStringLiteral("X:/loc"));
        const auto before = m_fx->rows();
        // Created after the first scan, so the triggers log only what the second one does. They
        // catch updates and deletions; an added row would show in the row count compared at the
        // end.
        QVERIFY(m_fx->db().exec(QStringLiteral(
            "CREATE TABLE test_writes(n INTEGER);"
            "CREATE TRIGGER test_w1 AFTER UPDATE ON files BEGIN INSERT INTO test_writes VALUES(1); END;"
            "CREATE TRIGGER test_w2 AFTER DELETE ON files BEGIN INSERT INTO test_writes VALUES(1); END;")));
        // Needs a new volume, because the first scan used up the replies of the other.
        const Run again = scan(folderVolume(), QStringLiteral("X:/loc"));
        QVERIFY(again.outcome.viaMft);
        QCOMPARE(m_fx->db().queryInt64(QStringLiteral("SELECT COUNT(*) FROM test_writes")), 0);
        QCOMPARE(m_fx->rows().size(), before.size());
    }
};

QTEST_GUILESS_MAIN(TestMftScan)
#include "tst_mftscan.moc"
