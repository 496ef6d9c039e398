// The directory-watch half of the live monitor, fed with scripted
// notification records while the journal of drive X declines.

#include "monitorfixture.h"

#include "indexing/fingerprint.h"
#include "monitor/usnmonitor.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

using namespace platform;

namespace {

using Records = std::vector<DirChange>;

// Builds one notification record. The name is relative to the watched folder, and its separators
// follow the platform the test runs on: Qt turns "/" into "\" only on Windows.
DirChange change(uint32_t action, const QString &name)
{
    return {action, QDir::toNativeSeparators(name).toStdU16String()};
}

} // namespace

// QFETCH and addColumn carry the records in a QVariant, which needs the type declared. The macro
// has to stand at global scope, hence the full type instead of the alias Records.
Q_DECLARE_METATYPE(std::vector<platform::DirChange>)

class TestDirWatchFallback : public QObject
{
    Q_OBJECT

private slots:
    void appliesRecords();
    void renameOverCataloguedFile();
    void addedFilesWrittenBeforeLaterChanges();
    void rowsWrittenTogetherAsOneByOne();
    void refusedRowRollsBackItsChunk();
    void overflowReconcilesEveryWatch();
    void foldersArriveWithTheirContents_data();
    void foldersArriveWithTheirContents();
    void unreadableLocationKeptOffline_data();
    void unreadableLocationKeptOffline();
    void longCycleLeavesRoomForOtherWriters();
};

void TestDirWatchFallback::appliesRecords()
{
    MonitorFixture f;
    QVERIFY(f.isValid());
    // The volume refuses to open, so changes can reach the monitor only through the directory
    // watch.
    f.journal()->opens = false;
    const qint64 lib = f.addLocation(QStringLiteral("X:/lib"));
    QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/lib/sub/b.txt"), "b"));
    QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/lib/gone.txt"), "g"));
    // The rows are made while the folder is still called "sub", so they hold the old paths that
    // the rename record has to move.
    const qint64 sub = f.catalogue(QStringLiteral("X:/lib/sub"), QString(), lib);
    const qint64 b = f.catalogue(QStringLiteral("X:/lib/sub/b.txt"), QString(), lib);
    QVERIFY(f.catalogue(QStringLiteral("X:/lib/gone.txt"), QString(), lib) > 0);
    // The disk reaches its final state before the run starts; the records then report changes that
    // have already happened.
    QVERIFY(QFile::remove(QStringLiteral("X:/lib/gone.txt")));
    QVERIFY(QFile::rename(QStringLiteral("X:/lib/sub"), QStringLiteral("X:/lib/sub2")));
    QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/lib/a.txt"), "hello"));
    QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/lib/lonely.txt"), "l"));
    // Besides the four real changes, the batch holds records that must leave no trace: the
    // catalogue's own files, which lie in the watched folder, a file that is not on disk, and an
    // action given as a bare number.
    f.system().watch(QStringLiteral("X:/lib"))->results.push_back(
        {DirectoryWatch::Fetch::Records,
         Records{change(DirAction::Added, QStringLiteral("a.txt")),
                 change(DirAction::Modified, QStringLiteral("a.txt")),
                 change(DirAction::RenamedOldName, QStringLiteral("sub")),
                 change(DirAction::RenamedNewName, QStringLiteral("sub2")),
                 change(DirAction::Removed, QStringLiteral("gone.txt")),
                 // A new name without its old name is ignored.
                 change(DirAction::RenamedNewName, QStringLiteral("lonely.txt")),
                 change(DirAction::Added, QStringLiteral("norvale.db")),
                 change(DirAction::Modified, QStringLiteral("norvale.db-wal")),
                 change(DirAction::Modified, QStringLiteral("norvale.db-shm")),
                 change(DirAction::Added, QStringLiteral("missing.txt")),
                 change(9, QStringLiteral("sub2/b.txt"))}});
    f.system().stopAfterCycles = 2;
    QSignalSpy summary(&f.monitor(), &UsnMonitor::eventSummary);

    f.run();

    QCOMPARE(summary.count(), 1);
    // The counts are files added, modified, renamed and removed. a.txt counts once as added and
    // once as modified, sub as renamed and gone.txt as removed; the other records add nothing.
    QCOMPARE(summary.at(0), (QList<QVariant>{1LL, 1LL, 1LL, 1LL}));
    bool ok = false;
    // The expected value comes from the same function on the same file, with the 5 bytes of
    // "hello" as its size.
    const QString fingerprint = fileFingerprint(QStringLiteral("X:/lib/a.txt"), 5, ok);
    QVERIFY(ok);
    QCOMPARE(f.count(QStringLiteral("path = 'X:/lib/a.txt' AND parent = 'X:/lib' AND name = 'a.txt' "
                                    "AND size = 5 AND fingerprint = '%1' AND frn IS NOT NULL "
                                    "AND location_id = %2").arg(fingerprint).arg(lib)),
             1);
    // The folder keeps its row id under the new name, and the row of the file inside follows with
    // a new path and parent, although no rename record names that file.
    QCOMPARE(f.db().fileIdByPath(QStringLiteral("X:/lib/sub2")), sub);
    QCOMPARE(f.count(QStringLiteral("id = %1 AND path = 'X:/lib/sub2/b.txt' AND parent = 'X:/lib/sub2'").arg(b)), 1);
    QCOMPARE(f.count(QStringLiteral("path IN ('X:/lib/gone.txt', 'X:/lib/lonely.txt', 'X:/lib/missing.txt')")), 0);
    QCOMPARE(f.count(QStringLiteral("path LIKE 'X:/lib/norvale.db%'")), 0);
}

void TestDirWatchFallback::renameOverCataloguedFile()
{
    MonitorFixture f;
    QVERIFY(f.isValid());
    f.journal()->opens = false;
    const qint64 lib = f.addLocation(QStringLiteral("X:/lib"));
    // The lengths differ on purpose: "old" has 3 bytes and "new text" has 8, so the size checked
    // at the end tells whose content the row describes.
    QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/lib/report.txt"), "old"));
    QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/lib/.report.tmp"), "new text"));
    const qint64 report = f.catalogue(QStringLiteral("X:/lib/report.txt"), QString(), lib);
    const qint64 temporary = f.catalogue(QStringLiteral("X:/lib/.report.tmp"), QString(), lib);
    QVERIFY(report > 0 && temporary > 0);
    // Text recognised in the old content must not survive the new content, so the row needs some
    // to lose.
    QVERIFY(f.db().setOcrText(report, QStringLiteral("old words")));
    // QFile::rename does not overwrite an existing file, so the target has to go first. The
    // records name only the rename, not this removal.
    QVERIFY(QFile::remove(QStringLiteral("X:/lib/report.txt")));
    QVERIFY(QFile::rename(QStringLiteral("X:/lib/.report.tmp"), QStringLiteral("X:/lib/report.txt")));
    f.system().watch(QStringLiteral("X:/lib"))->results.push_back(
        {DirectoryWatch::Fetch::Records,
         Records{change(DirAction::RenamedOldName, QStringLiteral(".report.tmp")),
                 change(DirAction::RenamedNewName, QStringLiteral("report.txt"))}});
    f.system().stopAfterCycles = 2;
    QSignalSpy summary(&f.monitor(), &UsnMonitor::eventSummary);

    f.run();

    // A save through a temporary file keeps the saved file's row (and with it
    // its tags and folder memberships) and gives it the new content; the
    // temporary file's row goes instead of colliding with it.
    QCOMPARE(summary.count(), 1);
    // The whole save counts as one rename. The row of the temporary file disappears without being
    // counted as a removal.
    QCOMPARE(summary.at(0), (QList<QVariant>{0LL, 0LL, 1LL, 0LL}));
    QCOMPARE(f.db().fileIdByPath(QStringLiteral("X:/lib/report.txt")), report);
    QCOMPARE(f.count(QStringLiteral("id = %1 AND size = 8 AND ocr_text IS NULL").arg(report)), 1);
    QCOMPARE(f.count(QStringLiteral("id = %1").arg(temporary)), 0);
}

void TestDirWatchFallback::addedFilesWrittenBeforeLaterChanges()
{
    MonitorFixture f;
    QVERIFY(f.isValid());
    f.journal()->opens = false;
    f.addLocation(QStringLiteral("X:/lib"));
    // Stale records: every file is still on disk when they are applied.
    for (const char *name : {"X:/lib/a.txt", "X:/lib/c.txt", "X:/lib/d.txt"})
        QVERIFY(MonitorFixture::writeFile(QString::fromLatin1(name), "x"));
    // Two sequences share one batch: a.txt is added and removed, c.txt is added and renamed to
    // d.txt. If the added rows were held back to the end of the batch, the removal and the rename
    // would find no row to act on.
    f.system().watch(QStringLiteral("X:/lib"))->results.push_back(
        {DirectoryWatch::Fetch::Records,
         Records{change(DirAction::Added, QStringLiteral("a.txt")),
                 change(DirAction::Removed, QStringLiteral("a.txt")),
                 change(DirAction::Added, QStringLiteral("c.txt")),
                 change(DirAction::RenamedOldName, QStringLiteral("c.txt")),
                 change(DirAction::RenamedNewName, QStringLiteral("d.txt"))}});
    f.system().stopAfterCycles = 2;
    QSignalSpy summary(&f.monitor(), &UsnMonitor::eventSummary);

    f.run();

    // Added rows are written together, but before the removal and the rename
    // that follow them: a.txt goes again and c.txt's row becomes d.txt's.
    QCOMPARE(summary.count(), 1);
    // Two additions (a.txt and c.txt), one rename and one removal; d.txt is not counted as an
    // addition.
    QCOMPARE(summary.at(0), (QList<QVariant>{2LL, 0LL, 1LL, 1LL}));
    // The records decide here, not the disk: both files still exist, yet neither path keeps a row.
    QCOMPARE(f.count(QStringLiteral("path IN ('X:/lib/a.txt', 'X:/lib/c.txt')")), 0);
    QCOMPARE(f.count(QStringLiteral("path = 'X:/lib/d.txt' AND name = 'd.txt'")), 1);
}

// Calls the database directly and never runs the monitor, so that the bulk write can be compared
// with what single upserts promise.
void TestDirWatchFallback::rowsWrittenTogetherAsOneByOne()
{
    MonitorFixture f;
    QVERIFY(f.isValid());
    Database &db = f.db();
    const qint64 lib = f.addLocation(QStringLiteral("X:/lib"));
    // The modification time is the same for every entry, so a row counts as changed through its
    // size alone. The fingerprint contains both size and number and therefore differs between
    // files.
    auto entry = [lib](int i, qint64 size) {
        FileEntry e;
        e.locationId = lib;
        e.path = QStringLiteral("X:/lib/f%1.dat").arg(i);
        e.parent = QStringLiteral("X:/lib");
        e.name = QStringLiteral("f%1.dat").arg(i);
        e.extension = QStringLiteral("dat");
        e.size = size;
        e.mtime = 1000;
        e.ctime = 1000;
        e.fingerprint = QStringLiteral("xxh3:%1:%2").arg(size).arg(i);
        return e;
    };
    // Two rows exist beforehand, so the bulk write has to update as well as insert: f1 with size
    // 10 and f2 with size 20.
    QVERIFY(db.upsertFile(entry(1, 10)));
    QVERIFY(db.upsertFile(entry(2, 20)));
    const qint64 kept = db.fileIdByPath(QStringLiteral("X:/lib/f1.dat"));
    const qint64 changed = db.fileIdByPath(QStringLiteral("X:/lib/f2.dat"));
    QVERIFY(db.setOcrText(kept, QStringLiteral("kept words")));
    QVERIFY(db.setOcrText(changed, QStringLiteral("old words")));

    // More rows than one statement holds; one of them names no location and
    // is refused, which must not take the rows of its statement with it.
    QList<FileEntry> entries;
    // Entry 1 repeats the stored size 10 and is unchanged. Entry 2 goes from 20 to 102 and must
    // lose its recognised text.
    for (int i = 0; i < 600; ++i)
        entries.append(entry(i, i == 1 ? 10 : 100 + i));
    entries[7].locationId = lib + 100;
    entries.append(entry(3, 999)); // a second write of one path in the same call

    // The rows are written inside a transaction that the caller opens and commits. IMMEDIATE takes
    // the write lock at the start instead of at the first write.
    QVERIFY(db.exec(QStringLiteral("BEGIN IMMEDIATE")));
    const QList<bool> written = db.upsertFileRows(entries);
    QVERIFY(db.exec(QStringLiteral("COMMIT")));

    // One answer for each entry, the repeated path included: 601 in all, of which only index 7 is
    // false.
    QCOMPARE(written.size(), entries.size());
    QCOMPARE(written.count(false), 1);
    QVERIFY(!written.at(7));
    // The condition "1" matches every row. Paths f0 to f599 are 600, less the refused f7; the
    // second f3 updates its row instead of adding one, and the size 999 shows that the later entry
    // wins.
    QCOMPARE(f.count(QStringLiteral("1")), 599);
    QCOMPARE(f.count(QStringLiteral("path = 'X:/lib/f7.dat'")), 0);
    QCOMPARE(f.count(QStringLiteral("path = 'X:/lib/f3.dat' AND size = 999")), 1);
    // Existing rows keep their ids; analysis results survive only unchanged
    // size and modification time.
    QCOMPARE(f.count(QStringLiteral("id = %1 AND ocr_text = 'kept words'").arg(kept)), 1);
    QCOMPARE(f.count(QStringLiteral("id = %1 AND size = 102 AND ocr_text IS NULL").arg(changed)), 1);
    // Rows written in bulk must be searchable too: f599 is found through the full-text table, not
    // just in files.
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM file_fts WHERE file_fts MATCH 'f599'")), 1);
}

void TestDirWatchFallback::refusedRowRollsBackItsChunk()
{
    MonitorFixture f;
    QVERIFY(f.isValid());
    f.journal()->opens = false;
    f.addLocation(QStringLiteral("X:/lib"));
    for (const char *name : {"X:/lib/a.txt", "X:/lib/b.txt", "X:/lib/c.txt"})
        QVERIFY(MonitorFixture::writeFile(QString::fromLatin1(name), "x"));
    // Only the insert of b.txt is refused. It stands between two acceptable files, so the test
    // sees both a row written before the refusal and one that would follow it.
    QVERIFY(f.db().exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON files WHEN NEW.name = 'b.txt' "
                                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    f.system().watch(QStringLiteral("X:/lib"))->results.push_back(
        {DirectoryWatch::Fetch::Records,
         Records{change(DirAction::Added, QStringLiteral("a.txt")),
                 change(DirAction::Added, QStringLiteral("b.txt")),
                 change(DirAction::Added, QStringLiteral("c.txt"))}});
    f.system().stopAfterCycles = 2;
    QSignalSpy reconcile(&f.monitor(), &UsnMonitor::reconcileNeeded);

    f.run();

    // Nothing is committed after the refused row: the whole chunk goes, and
    // the location is indexed again instead.
    QCOMPARE(f.count(QStringLiteral("path LIKE 'X:/lib/%'")), 0);
    // The signal carries the path of the location, and it comes once although three records were
    // in the batch.
    QCOMPARE(reconcile.count(), 1);
    QCOMPARE(reconcile.at(0).at(0).toString(), QStringLiteral("X:/lib"));
}

void TestDirWatchFallback::overflowReconcilesEveryWatch()
{
    MonitorFixture f;
    QVERIFY(f.isValid());
    f.journal()->opens = false;
    f.addLocation(QStringLiteral("X:/lib"));
    // This path has no drive letter, so it lies directly in the temporary working folder, beside
    // "X:".
    QVERIFY(MonitorFixture::makeFolder(QStringLiteral("share/docs")));
    f.addLocation(QStringLiteral("share/docs"));
    // watch() finds a script by the exact text of the path, so the spelling here must equal the
    // one the monitor passes to openDirectoryWatch().
    f.system().watch(QDir::toNativeSeparators(QStringLiteral("share/docs")))
        ->results.push_back({DirectoryWatch::Fetch::Overflow, Records{}});
    f.system().stopAfterCycles = 3;
    QSignalSpy reconcile(&f.monitor(), &UsnMonitor::reconcileNeeded);
    QSignalSpy started(&f.monitor(), &UsnMonitor::started);

    f.run();

    // Only one watch overflowed; both locations are re-indexed.
    QCOMPARE(reconcile.count(), 2);
    // share/docs comes first although X:/lib was added first, so the order of the signals is not
    // the order of adding.
    QCOMPARE(reconcile.at(0).at(0).toString(), QStringLiteral("share/docs"));
    QCOMPARE(reconcile.at(1).at(0).toString(), QStringLiteral("X:/lib"));
    // A location on no drive letter is named by its path's first character.
    QCOMPARE(started.count(), 2);
    // The second emission lists both watched places: "S:" comes from the first letter of
    // "share/docs", in upper case, and "X:" from the real prefix.
    QCOMPARE(started.at(1).at(0).toStringList(), (QStringList{QStringLiteral("S:"), QStringLiteral("X:")}));
}

void TestDirWatchFallback::foldersArriveWithTheirContents_data()
{
    // Names in all three columns are relative to X:/lib. onDisk lists only files, while rows also
    // lists the folders that must be catalogued along with them.
    QTest::addColumn<Records>("records");
    QTest::addColumn<QStringList>("onDisk");
    QTest::addColumn<QStringList>("rows");

    // One notification names the folder; what it holds comes with it.
    QTest::newRow("moved in with three files")
        << Records{change(DirAction::Added, QStringLiteral("in"))}
        << QStringList{"in/a.txt", "in/b.txt", "in/deeper/c.txt"}
        << QStringList{"in", "in/a.txt", "in/b.txt", "in/deeper", "in/deeper/c.txt"};
    // Applied after the fact: u is already v, so neither addition finds its
    // path, and the rename finds no row of u.
    QTest::newRow("added, added, renamed in one poll")
        << Records{change(DirAction::Added, QStringLiteral("u")),
                   change(DirAction::Added, QStringLiteral("u/b.txt")),
                   change(DirAction::RenamedOldName, QStringLiteral("u")),
                   change(DirAction::RenamedNewName, QStringLiteral("v"))}
        << QStringList{"v/b.txt"} << QStringList{"v", "v/b.txt"};
}

void TestDirWatchFallback::foldersArriveWithTheirContents()
{
    QFETCH(Records, records);
    QFETCH(QStringList, onDisk);
    QFETCH(QStringList, rows);

    MonitorFixture f;
    QVERIFY(f.isValid());
    f.journal()->opens = false;
    const qint64 lib = f.addLocation(QStringLiteral("X:/lib"));
    // writeFile() creates missing parent folders, so "in/deeper/c.txt" also brings "in" and
    // "in/deeper" into being.
    for (const QString &file : onDisk)
        QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/lib/") + file, "abc"));
    f.system().watch(QStringLiteral("X:/lib"))->results.push_back({DirectoryWatch::Fetch::Records, records});
    f.system().stopAfterCycles = 2;
    QSignalSpy summary(&f.monitor(), &UsnMonitor::eventSummary);

    f.run();

    // Collects the rows that exist, in the order expected, so that a failing comparison shows
    // which path is missing instead of just a number.
    QStringList found;
    for (const QString &row : rows) {
        if (f.count(QStringLiteral("path = 'X:/lib/%1' AND location_id = %2").arg(row).arg(lib)) == 1)
            found << row;
    }
    QCOMPARE(found, rows);
    // The total must match as well, which rules out extra rows such as a leftover "u" in the
    // second case.
    QCOMPARE(f.count(QStringLiteral("path <> 'X:/lib/norvale.db'")), rows.size());
    // Files found by walking a folder must be as complete as those named by a record: none may
    // lack its fingerprint or reference number.
    QCOMPARE(f.count(QStringLiteral("is_dir = 0 AND (fingerprint IS NULL OR frn IS NULL)")), 0);
    QCOMPARE(summary.count(), 1);
    // Everything counts as added: 5 rows from the single record of the first case, 2 in the
    // second, where the rename had no row to move.
    QCOMPARE(summary.at(0).at(0).toLongLong(), rows.size());
}

void TestDirWatchFallback::unreadableLocationKeptOffline_data()
{
    // True lets the watch open but refuses its reads; false makes the opening itself fail. Both
    // ways must lead to the same outcome.
    QTest::addColumn<bool>("opens");

    QTest::newRow("the watch stops reading (drive unplugged)") << true;
    QTest::newRow("the folder cannot be opened") << false;
}

// Nothing is deleted because a drive went away: the location is kept offline
// with its rows and tags, and once readable again it is re-indexed.
void TestDirWatchFallback::unreadableLocationKeptOffline()
{
    QFETCH(bool, opens);

    MonitorFixture f;
    QVERIFY(f.isValid());
    f.journal()->opens = false;
    const qint64 lib = f.addLocation(QStringLiteral("X:/lib"));
    QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/lib/sub/b.txt"), "b"));
    QVERIFY(f.catalogue(QStringLiteral("X:/lib/sub"), QString(), lib) > 0);
    const qint64 b = f.catalogue(QStringLiteral("X:/lib/sub/b.txt"), QString(), lib);
    QVERIFY(f.tag(b));
    // This is the object the monitor's handle will share, so clearing failRequests later also
    // reaches a watch that is already open.
    const std::shared_ptr<FakeWatch> watch = f.system().watch(QStringLiteral("X:/lib"));
    if (opens)
        watch->failRequests = true;
    else
        f.system().unopenable << QStringLiteral("X:/lib");
    // Unreadable for two cycles, readable from the third.
    bool offlineMeanwhile = false;
    qint64 rowsMeanwhile = 0;
    // The callback runs on the test's own thread, inside run(). Sleep 20 is the end of the second
    // cycle, ten sleeps each, so the state is sampled while the location is still away and only
    // then made readable.
    f.system().onSleep = [&](int sleeps) {
        if (sleeps != 20)
            return;
        offlineMeanwhile = f.db().isLocationOffline(lib);
        rowsMeanwhile = f.count(QStringLiteral("location_id = %1").arg(lib));
        // Both obstacles are cleared whichever case runs; the one that was not set is unaffected.
        watch->failRequests = false;
        f.system().unopenable.clear();
    };
    // Four cycles leave two after the return, enough to notice it and to show that the signals are
    // not repeated.
    f.system().stopAfterCycles = 4;
    QSignalSpy offline(&f.monitor(), &UsnMonitor::locationOffline);
    QSignalSpy reconcile(&f.monitor(), &UsnMonitor::reconcileNeeded);
    QSignalSpy failed(&f.monitor(), &UsnMonitor::failed);
    QSignalSpy summary(&f.monitor(), &UsnMonitor::eventSummary);

    f.run();

    QVERIFY(offlineMeanwhile);
    // The folder "sub" and the file in it, both still catalogued during the absence.
    QCOMPARE(rowsMeanwhile, 2);
    // One signal for each change of state, going and coming back, rather than one for each cycle.
    QCOMPARE(offline.count(), 2);
    QCOMPARE(offline.at(0), (QList<QVariant>{lib, true}));
    QCOMPARE(offline.at(1), (QList<QVariant>{lib, false}));
    // Requested once, on the return: changes made during the absence produced no records, so the
    // folder has to be read again.
    QCOMPARE(reconcile.count(), 1);
    QCOMPARE(reconcile.at(0).at(0).toString(), QStringLiteral("X:/lib"));
    // Said once per absence, not every cycle; the first is the journal's.
    QCOMPARE(failed.count(), 2);
    QCOMPARE(failed.at(1).at(0).toString(),
             UsnMonitor::tr("无法监视目录 %1").arg(QDir::toNativeSeparators(QStringLiteral("X:/lib"))));
    // Neither the absence nor the return may be reported as file changes.
    QCOMPARE(summary.count(), 0);
    QVERIFY(!f.db().isLocationOffline(lib));
    QCOMPARE(f.count(QStringLiteral("location_id = %1").arg(lib)), 2);
    // A row deleted and added again would have lost its tag even if the number of rows came out
    // the same.
    QCOMPARE(f.tagCount(b), 1);
}

// A cycle bringing 50,000 new files writes them in short transactions: a
// writer on another connection, waiting at most 2 s for the lock (well
// under the 5 s busy timeout that such a cycle used to exceed), always gets
// in meanwhile.
void TestDirWatchFallback::longCycleLeavesRoomForOtherWriters()
{
    MonitorFixture f;
    QVERIFY(f.isValid());
    f.journal()->opens = false;
    f.addLocation(QStringLiteral("X:/lib"));
    constexpr int kFiles = 50000;
    QVERIFY(MonitorFixture::makeFolder(QStringLiteral("X:/lib/burst")));
    Records records;
    records.reserve(kFiles);
    for (int i = 0; i < kFiles; ++i) {
        const QString name = QStringLiteral("burst/f%1.txt").arg(i);
        // Empty files are enough, but they must exist: an addition whose path is not on disk
        // yields no row.
        QFile file(QStringLiteral("X:/lib/") + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        records.push_back(change(DirAction::Added, name));
    }
    f.system().watch(QStringLiteral("X:/lib"))->results.push_back({DirectoryWatch::Fetch::Records, records});
    f.system().stopAfterCycles = 2;

    // Shared with the second thread while it runs, hence atomic. The plain list of failures
    // belongs to that thread until join() and is read only afterwards.
    std::atomic<bool> done{false};
    std::atomic<int> writes{0};
    QStringList failures;
    // The fixture's path depends on the current directory; the absolute form lets the second
    // connection open the same file without relying on it.
    const QString dbPath = QDir::current().absoluteFilePath(f.dbPath());
    std::thread other([&] {
        Database db;
        // The shorter timeout is set on this connection alone. A transaction of the monitor that
        // holds the lock beyond 2 s makes setMetaValue() fail, and that failure is recorded.
        if (!db.open(dbPath) || !db.exec(QStringLiteral("PRAGMA busy_timeout=2000"))) {
            failures << db.lastError();
            return;
        }
        // Writes over and over for as long as the monitor runs, with a pause of 5 ms, so that
        // attempts fall into all phases of the cycle.
        while (!done) {
            if (db.setMetaValue(QStringLiteral("probe"), QString::number(writes.load())))
                ++writes;
            else
                failures << db.lastError();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    f.run();
    // Set once run() has returned, so that the writer leaves its loop. No check may stand between
    // the start of the thread and join(): a failing QVERIFY returns from the function, and
    // destroying a thread that was not joined ends the process.
    done = true;
    other.join();

    QCOMPARE(failures, QStringList());
    // Without this, a writer that never completed an attempt would pass with an empty list of
    // failures.
    QVERIFY(writes > 0);
    // The short transactions together must still bring in every file of the burst.
    QCOMPARE(f.count(QStringLiteral("path LIKE 'X:/lib/burst/%'")), kFiles);
}

// The signals and spies need only a core application, so no display is required. The moc file is
// included because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestDirWatchFallback)
#include "tst_dirwatchfallback.moc"
