// The change-journal side of the live monitor, driven end to end through a
// fake volume that replays journal buffers laid out byte by byte.

#include "monitorfixture.h"

#include "indexing/fingerprint.h"
#include "monitor/usnmonitor.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

using namespace platform;

namespace {

// The rename masks carry no Close bit, unlike the three above them, so the rename tests show that
// both names are acted on without waiting for a closing record.
constexpr uint32_t kCreateClose = JournalReason::FileCreate | JournalReason::Close;
constexpr uint32_t kExtendClose = JournalReason::DataExtend | JournalReason::Close;
constexpr uint32_t kDeleteClose = JournalReason::FileDelete | JournalReason::Close;
constexpr uint32_t kOldName = JournalReason::RenameOldName;
constexpr uint32_t kNewName = JournalReason::RenameNewName;

// The callback travels with the read. Tests use it to change the disk, the resolvable folder paths
// or the stop flag in step with that one buffer, where doing so before run() would already affect
// earlier buffers.
FakeRead buffer(const JournalBufferBuilder &builder, std::function<void()> before = {})
{
    FakeRead read;
    read.bytes = builder.bytes();
    read.before = std::move(before);
    return read;
}

// The read carries an error number and no bytes, so a test can queue it between ordinary buffers
// and see what the monitor does with the next one.
FakeRead failure(uint32_t error)
{
    FakeRead read;
    read.error = error;
    return read;
}

using Summary = QList<qlonglong>;

// The four numbers are, in order, rows created, changed, renamed and removed: a new file gives {1,
// 0, 0, 0}, a file that left the locations {0, 0, 0, 1}. The index must lie below spy.count(),
// which is why callers usually compare the count first.
Summary summaryAt(const QSignalSpy &spy, int index)
{
    const QList<QVariant> args = spy.at(index);
    return {args.at(0).toLongLong(), args.at(1).toLongLong(), args.at(2).toLongLong(),
            args.at(3).toLongLong()};
}

} // namespace

// Each test builds its own MonitorFixture, so no rows, cursors or queued reads pass from one to
// the next. The usual order is fixed: add locations and rows, queue the reads, attach the spies,
// call run(), which returns once the fake system has stopped the monitor, and only then compare.
// QtTest calls a slot ending in _data before the slot of the same name and repeats that slot for
// each row.
class TestJournalMonitor : public QObject
{
    Q_OBJECT

private slots:
    void firstRunStartsAtTheJournalsEnd();
    void storedCursor_data();
    void storedCursor();
    void nothingNew_data();
    void nothingNew();
    void reasonFilter_data();
    void reasonFilter();
    void renamePairInOneBuffer();
    void renameSplitAcrossBuffers_data();
    void renameSplitAcrossBuffers();
    void folderMovedIn();
    void renamedFolderDropsCachedPaths();
    void deletedFolderDropsCachedPaths();
    void movedOutOfTheLocations();
    void deletions();
    void volumesShareReferenceNumbers();
    void readErrors_data();
    void readErrors();
    void unprivilegedReadDeclined();
    void volumeFallsBackUntilItOpens_data();
    void volumeFallsBackUntilItOpens();
    void catalogueFilesIgnored();
    void pendingRenamesBounded();
    void knownRowContent_data();
    void knownRowContent();
    void driveRootLocation();
    void stopWithinPause();
    void stopWithinBuffer();
    void unopenableCatalogue();
};

// With no cursor stored, reading begins at 5000, the journal's next position, and not at the
// oldest record still held. What happened before the first run is therefore not replayed.
void TestJournalMonitor::firstRunStartsAtTheJournalsEnd()
{
    MonitorFixture f;
    QVERIFY(f.isValid());
    const qint64 lib = f.addLocation(QStringLiteral("X:/lib"));
    QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/lib/a.txt"), "abc"));
    f.journal()->reads.push_back(buffer(JournalBufferBuilder(5100).record(
        0x10, MonitorFixture::kLibRef, kCreateClose, QStringLiteral("a.txt"), false, 5000)));
    // A spy records only what is emitted after its construction, so the spies have to exist before
    // run().
    QSignalSpy started(&f.monitor(), &UsnMonitor::started);
    QSignalSpy summary(&f.monitor(), &UsnMonitor::eventSummary);
    QSignalSpy reconcile(&f.monitor(), &UsnMonitor::reconcileNeeded);
    // The second cycle is needed to see the position carried on: the buffer read in the first
    // names 5100 as the next position, and the second request must start there.
    f.system().stopAfterCycles = 2;

    f.run();

    QCOMPARE(qint64(f.journal()->requests.at(0).startUsn), qint64(5000));
    QCOMPARE(quint64(f.journal()->requests.at(0).journalId), quint64(7));
    // The request asks for records of any reason. Sorting out the unwanted ones is the monitor's
    // own work, which reasonFilter() checks.
    QCOMPARE(f.journal()->requests.at(0).reasonMask, 0xFFFFFFFFu);
    QCOMPARE(qint64(f.journal()->requests.at(1).startUsn), qint64(5100));
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.at(0).at(0).toStringList(), QStringList{QStringLiteral("X:")});
    QCOMPARE(reconcile.count(), 0);
    // Two cycles ran but only the first had a buffer, so a cycle without changes must stay silent.
    QCOMPARE(summary.count(), 1);
    QCOMPARE(summaryAt(summary, 0), (Summary{1, 0, 0, 0}));
    // Reference numbers are stored as hexadecimal text without a prefix: the record's 0x10 becomes
    // "10".
    const FileRef row = f.db().fileByFrn(QStringLiteral("10"), {lib});
    QCOMPARE(row.path, QStringLiteral("X:/lib/a.txt"));
    // The expected fingerprint is computed from the file on disk, with its size of 3 bytes for
    // "abc", so the row must hold what the real content gives.
    bool ok = false;
    const QString expected = fileFingerprint(QStringLiteral("X:/lib/a.txt"), 3, ok);
    QVERIFY(ok);
    QCOMPARE(f.count(QStringLiteral("id = %1 AND fingerprint = '%2' AND location_id = %3 "
                                    "AND parent = 'X:/lib' AND name = 'a.txt' AND extension = 'txt'")
                         .arg(row.id).arg(expected).arg(lib)),
             1);
    // The cursor is kept per volume serial as "journal id,next position". The position is the one
    // that heads the buffer, 5100, and not the record's own 5000.
    QCOMPARE(f.db().metaValue(QStringLiteral("usn_cursor_%1").arg(f.journal()->serial)),
             QStringLiteral("7,5100"));
    // Nothing watched as folders: the journal served the location.
    QVERIFY(f.system().watchesOpened.isEmpty());
}

// The fixture's journal has id 7 and holds positions 1000 to 5000. Both ends are accepted as
// stored; 999 and 5001 lie one step outside and fall back to 5000. Texts that do not parse into
// two numbers are treated like a missing cursor.
void TestJournalMonitor::storedCursor_data()
{
    QTest::addColumn<QString>("cursor");
    QTest::addColumn<qint64>("startUsn");
    QTest::addColumn<int>("reconciles");

    QTest::newRow("same journal, inside the valid range") << "7,3000" << qint64(3000) << 0;
    QTest::newRow("same journal, at the lowest valid position") << "7,1000" << qint64(1000) << 0;
    QTest::newRow("same journal, at the next position") << "7,5000" << qint64(5000) << 0;
    // The position 3000 would be in range, but it belongs to journal 9. Positions mean nothing in
    // another journal, so the changes in between are unknown and the locations have to be indexed
    // again.
    QTest::newRow("another journal") << "9,3000" << qint64(5000) << 1;
    QTest::newRow("below the lowest valid position") << "7,999" << qint64(5000) << 0;
    QTest::newRow("beyond the next position") << "7,5001" << qint64(5000) << 0;
    QTest::newRow("one part only") << "7" << qint64(5000) << 0;
    QTest::newRow("not a number") << "7,abc" << qint64(5000) << 0;
}

void TestJournalMonitor::storedCursor()
{
    QFETCH(QString, cursor);
    QFETCH(qint64, startUsn);
    QFETCH(int, reconciles);
    MonitorFixture f;
    QVERIFY(f.isValid());
    f.addLocation(QStringLiteral("X:/lib"));
    f.addLocation(QStringLiteral("X:/other"));
    // The cursor must be in place before run(), because the very first request is the one
    // compared. The key ends in the volume's serial, the same key the monitor writes under.
    QVERIFY(f.db().setMetaValue(QStringLiteral("usn_cursor_%1").arg(f.journal()->serial), cursor));
    QSignalSpy reconcile(&f.monitor(), &UsnMonitor::reconcileNeeded);

    f.run();

    QCOMPARE(qint64(f.journal()->requests.at(0).startUsn), startUsn);
    // Every location of the volume is re-indexed when the journal was replaced.
    QCOMPARE(reconcile.count(), 2 * reconciles);
    // The requests come longest path first: "X:/other" has 8 characters and "X:/lib" 6, so the
    // order is the reverse of the one in which the locations were added.
    if (reconciles) {
        QCOMPARE(reconcile.at(0).at(0).toString(), QStringLiteral("X:/other"));
        QCOMPARE(reconcile.at(1).at(0).toString(), QStringLiteral("X:/lib"));
    }
}

void TestJournalMonitor::nothingNew_data()
{
    QTest::addColumn<bool>("withRecord");
    QTest::newRow("only the 8-byte position") << false;
    QTest::newRow("a record behind an unchanged position") << true;
}

// A buffer counts as news only if it both moves the position and holds a record. Each row leaves
// one of the two out, and neither may touch the catalogue, the cursor or the summary.
void TestJournalMonitor::nothingNew()
{
    QFETCH(bool, withRecord);
    MonitorFixture f;
    QVERIFY(f.isValid());
    f.addLocation(QStringLiteral("X:/lib"));
    QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/lib/a.txt"), "abc"));
    // With a record the buffer repeats 5000, the position the request started from. Without one it
    // moves on to 6000 but has nothing to apply.
    JournalBufferBuilder builder(withRecord ? 5000 : 6000);
    if (withRecord)
        builder.record(0x10, MonitorFixture::kLibRef, kCreateClose, QStringLiteral("a.txt"));
    f.journal()->reads.push_back(buffer(builder));
    QSignalSpy summary(&f.monitor(), &UsnMonitor::eventSummary);

    f.run();

    QCOMPARE(summary.count(), 0);
    // The condition "1" holds for any row, so this counts the whole catalogue.
    QCOMPARE(f.count(QStringLiteral("1")), 0);
    QVERIFY(f.db().metaValue(QStringLiteral("usn_cursor_%1").arg(f.journal()->serial)).isEmpty());
    // The location counts as served: no folder watch stands in for the journal.
    QVERIFY(f.system().watchesOpened.isEmpty());
}

// A creation counts at once, while changes of data or basic information wait for the Close bit,
// since the file may still be written to until then. An empty Summary stands for a record that
// must be ignored without any signal.
void TestJournalMonitor::reasonFilter_data()
{
    QTest::addColumn<uint>("reason");
    QTest::addColumn<bool>("isDir");
    QTest::addColumn<bool>("catalogued");
    QTest::addColumn<Summary>("expected");

    // The casts give the values the exact type the column was declared with; QtTest checks this at
    // run time and stops on a mismatch.
    QTest::newRow("created file") << uint(kCreateClose) << false << false << Summary{1, 0, 0, 0};
    QTest::newRow("created, not yet closed") << uint(JournalReason::FileCreate) << false << false
                                              << Summary{1, 0, 0, 0};
    QTest::newRow("data change still open") << uint(JournalReason::DataExtend) << false << true
                                             << Summary{};
    // The row exists under its path but has no reference number yet, so it has to be found by
    // path. It then counts as changed and not as created.
    QTest::newRow("data change closed, path known without reference")
        << uint(kExtendClose) << false << true << Summary{0, 1, 0, 0};
    // The same kind of record for a path the catalogue does not know yields a new row, so the
    // count lands under created although the record names no creation.
    QTest::newRow("basic info closed") << uint(JournalReason::BasicInfoChange | JournalReason::Close)
                                        << false << false << Summary{1, 0, 0, 0};
    QTest::newRow("close alone") << uint(JournalReason::Close) << false << false << Summary{};
    QTest::newRow("security change closed") << uint(0x800 | JournalReason::Close) << false << false
                                             << Summary{};
    // A data change of a folder is ignored even when closed; the files in it have records of their
    // own.
    QTest::newRow("folder data change closed") << uint(kExtendClose) << true << false << Summary{};
    QTest::newRow("created folder") << uint(kCreateClose) << true << false << Summary{1, 0, 0, 0};
}

void TestJournalMonitor::reasonFilter()
{
    QFETCH(uint, reason);
    QFETCH(bool, isDir);
    QFETCH(bool, catalogued);
    QFETCH(Summary, expected);
    MonitorFixture f;
    QVERIFY(f.isValid());
    const qint64 lib = f.addLocation(QStringLiteral("X:/lib"));
    const QString path = QStringLiteral("X:/lib/item");
    QVERIFY(isDir ? MonitorFixture::makeFolder(path) : MonitorFixture::writeFile(path, "data"));
    // The empty reference number leaves frn NULL, which the checks below rely on.
    if (catalogued)
        QVERIFY(f.catalogue(path, QString(), lib) > 0);
    f.journal()->reads.push_back(buffer(JournalBufferBuilder(5100).record(
        0x10, MonitorFixture::kLibRef, reason, QStringLiteral("item"), isDir)));
    QSignalSpy summary(&f.monitor(), &UsnMonitor::eventSummary);

    f.run();

    // Rows put in by catalogue() have no number here, so a count of 0 also shows that an ignored
    // record did not quietly attach its number to an existing row.
    if (expected.isEmpty()) {
        QCOMPARE(summary.count(), 0);
        QCOMPARE(f.count(QStringLiteral("frn IS NOT NULL")), 0);
    } else {
        QCOMPARE(summary.count(), 1);
        QCOMPARE(summaryAt(summary, 0), expected);
        // The number must be stored in both cases, for a new row and for one found by its path, so
        // that later records can find the row by number.
        QCOMPARE(f.count(QStringLiteral("path = 'X:/lib/item' AND frn = '10' AND is_dir = %1")
                             .arg(isDir ? 1 : 0)),
                 1);
    }
}

// Both names of a rename arrive together, once for a file and once for a folder with a child. The
// rows must be moved and not replaced: the ids stay, and with them whatever refers to them.
void TestJournalMonitor::renamePairInOneBuffer()
{
    MonitorFixture f;
    QVERIFY(f.isValid());
    const qint64 lib = f.addLocation(QStringLiteral("X:/lib"));
    QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/lib/old.txt"), "abc"));
    QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/lib/dir/c.txt"), "c"));
    const qint64 file = f.catalogue(QStringLiteral("X:/lib/old.txt"), QStringLiteral("10"), lib);
    const qint64 folder = f.catalogue(QStringLiteral("X:/lib/dir"), QStringLiteral("20"), lib);
    const qint64 child = f.catalogue(QStringLiteral("X:/lib/dir/c.txt"), QStringLiteral("21"), lib);
    QVERIFY(file > 0 && folder > 0 && child > 0);
    // The disk is changed before run(), so by the time the records are read only the new names
    // exist. The old rows can be found only through the catalogue.
    QVERIFY(QFile::rename(QStringLiteral("X:/lib/old.txt"), QStringLiteral("X:/lib/new.txt")));
    QVERIFY(QFile::rename(QStringLiteral("X:/lib/dir"), QStringLiteral("X:/lib/dir2")));
    f.journal()->reads.push_back(buffer(
        JournalBufferBuilder(5200)
            .record(0x10, MonitorFixture::kLibRef, kOldName, QStringLiteral("old.txt"))
            .record(0x10, MonitorFixture::kLibRef, kNewName, QStringLiteral("new.txt"))
            .record(0x20, MonitorFixture::kLibRef, kOldName, QStringLiteral("dir"), true)
            .record(0x20, MonitorFixture::kLibRef, kNewName, QStringLiteral("dir2"), true)));
    QSignalSpy summary(&f.monitor(), &UsnMonitor::eventSummary);

    f.run();

    QCOMPARE(summary.count(), 1);
    // The child moves along with its folder but is not counted: one file and one folder give 2,
    // not 3.
    QCOMPARE(summaryAt(summary, 0), (Summary{0, 0, 2, 0}));
    QCOMPARE(f.db().fileIdByPath(QStringLiteral("X:/lib/new.txt")), file);
    QCOMPARE(f.db().fileIdByPath(QStringLiteral("X:/lib/dir2")), folder);
    // The child had no record of its own. Its path and its parent column both have to be rewritten
    // from the folder's rename.
    QCOMPARE(f.count(QStringLiteral("id = %1 AND path = 'X:/lib/dir2/c.txt' AND parent = 'X:/lib/dir2'")
                         .arg(child)),
             1);
    // A pure rename keeps the stored fingerprint.
    QCOMPARE(f.count(QStringLiteral("id = %1 AND fingerprint = 'xxh3:stored:3'").arg(file)), 1);
    // The slash in the second pattern matters: 'X:/lib/dir/%' finds rows left under the old folder
    // without matching those below dir2.
    QCOMPARE(f.count(QStringLiteral("path LIKE 'X:/lib/old%' OR path LIKE 'X:/lib/dir/%'")), 0);
}

// The rows differ in how the old row can be found and in whether the second half of the rename
// arrives at all.
void TestJournalMonitor::renameSplitAcrossBuffers_data()
{
    QTest::addColumn<QString>("frn");
    QTest::addColumn<bool>("isDir");
    QTest::addColumn<bool>("newNameComes");

    QTest::newRow("file with its number") << "10" << false << true;
    // A walk records folders without numbers: only the old path finds it.
    QTest::newRow("folder without a number, with tagged contents") << QString() << true << true;
    QTest::newRow("new name never comes") << QString() << true << false;
}

// The old name ends one buffer and the new name opens the next: the rows,
// a folder's whole tree with its tags, wait for the new name instead of
// going with the old path.
void TestJournalMonitor::renameSplitAcrossBuffers()
{
    QFETCH(QString, frn);
    QFETCH(bool, isDir);
    QFETCH(bool, newNameComes);

    MonitorFixture f;
    QVERIFY(f.isValid());
    const qint64 lib = f.addLocation(QStringLiteral("X:/lib"));
    const QString oldPath = isDir ? QStringLiteral("X:/lib/old") : QStringLiteral("X:/lib/old.txt");
    const QString newPath = isDir ? QStringLiteral("X:/lib/new") : QStringLiteral("X:/lib/new.txt");
    if (isDir)
        QVERIFY(MonitorFixture::writeFile(oldPath + QStringLiteral("/inner.txt"), "abc"));
    else
        QVERIFY(MonitorFixture::writeFile(oldPath, "abc"));
    const qint64 row = f.catalogue(oldPath, frn, lib);
    QVERIFY(row > 0);
    // For a folder the tag sits on the file inside it, so the test fails if the contents are
    // removed and indexed again, even when the folder's own row survives.
    const qint64 tagged = isDir ? f.catalogue(oldPath + QStringLiteral("/inner.txt"), QString(), lib) : row;
    QVERIFY(f.tag(tagged));
    // Without a new name the item goes to X:/other, outside the location, so nothing at the old
    // path or elsewhere in the location could justify keeping the row.
    QVERIFY(QFile::rename(oldPath, newNameComes ? newPath : QStringLiteral("X:/other/away")));
    // Records carry a bare name. The 7 characters dropped are "X:/lib/", which turns
    // "X:/lib/old.txt" into "old.txt".
    const QString oldName = oldPath.mid(7);
    f.journal()->reads.push_back(buffer(JournalBufferBuilder(5100).record(
        0x10, MonitorFixture::kLibRef, kOldName, oldName, isDir)));
    if (newNameComes)
        f.journal()->reads.push_back(buffer(JournalBufferBuilder(5200).record(
            0x10, MonitorFixture::kLibRef, kNewName, newPath.mid(7), isDir)));
    // The second cycle lets the monitor read past the buffer that ends with the old name and
    // settle what becomes of it.
    f.system().stopAfterCycles = 2;
    QSignalSpy summary(&f.monitor(), &UsnMonitor::eventSummary);

    f.run();

    // The old name alone must not report anything. The single summary comes once the new name, or
    // its absence, has decided between a move and a removal.
    QCOMPARE(summary.count(), 1);
    if (!newNameComes) {
        // The journal had nothing more: the old path is gone, and its rows.
        QCOMPARE(summaryAt(summary, 0), (Summary{0, 0, 0, 1}));
        QCOMPARE(f.count(QStringLiteral("location_id = %1").arg(lib)), 0);
        return;
    }
    QCOMPARE(summaryAt(summary, 0), (Summary{0, 0, 1, 0}));
    // The same id under the new path shows that the row was moved. A row deleted and created
    // afresh would also lose its tag, which the tag count below checks.
    QCOMPARE(f.count(QStringLiteral("id = %1 AND path = '%2'").arg(row).arg(newPath)), 1);
    QCOMPARE(f.count(QStringLiteral("path LIKE 'X:/lib/old%'")), 0);
    QCOMPARE(f.tagCount(tagged), 1);
    if (isDir)
        QCOMPARE(f.count(QStringLiteral("id = %1 AND path = 'X:/lib/new/inner.txt' AND parent = 'X:/lib/new'")
                             .arg(tagged)),
                 1);
}

// A folder moved in from an unmonitored folder of the volume arrives as one
// new-name record; its files come with it.
void TestJournalMonitor::folderMovedIn()
{
    MonitorFixture f;
    QVERIFY(f.isValid());
    const qint64 lib = f.addLocation(QStringLiteral("X:/lib"));
    // The three files have the same content, so a single fingerprint serves for all of them
    // further down.
    for (const char *name : {"a.txt", "b.txt", "deeper/c.txt"})
        QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/other/in/") + QLatin1String(name), "abc"));
    QVERIFY(QFile::rename(QStringLiteral("X:/other/in"), QStringLiteral("X:/lib/in")));
    // The old name lies under a folder no location covers and the new name under X:/lib, so there
    // is no row to move and the folder has to be treated as new.
    f.journal()->reads.push_back(buffer(
        JournalBufferBuilder(5100)
            .record(0x30, MonitorFixture::kOtherRef, kOldName, QStringLiteral("in"), true)
            .record(0x30, MonitorFixture::kLibRef, kNewName, QStringLiteral("in"), true)));
    QSignalSpy summary(&f.monitor(), &UsnMonitor::eventSummary);

    f.run();

    QCOMPARE(summary.count(), 1);
    // Five rows come from one record: the folder "in", the folder "deeper" and three files.
    QCOMPARE(summaryAt(summary, 0), (Summary{5, 0, 0, 0}));
    QCOMPARE(f.count(QStringLiteral("path = 'X:/lib/in' AND is_dir = 1 AND frn = '30'")), 1);
    QCOMPARE(f.count(QStringLiteral("path = 'X:/lib/in/deeper' AND is_dir = 1 AND parent = 'X:/lib/in'")), 1);
    bool ok = false;
    const QString fingerprint = fileFingerprint(QStringLiteral("X:/lib/in/deeper/c.txt"), 3, ok);
    QVERIFY(ok);
    // The buffer names only 0x30, the folder. The files' reference numbers cannot come from
    // records, so asking for frn IS NOT NULL shows that they are filled in when the tree is added.
    QCOMPARE(f.count(QStringLiteral("path IN ('X:/lib/in/a.txt', 'X:/lib/in/b.txt', 'X:/lib/in/deeper/c.txt') "
                                    "AND location_id = %1 AND fingerprint = '%2' AND frn IS NOT NULL")
                         .arg(lib).arg(fingerprint)),
             3);
}

// Parents are resolved from reference numbers to paths and the results kept. A rename makes the
// kept path wrong, and a later record with the same parent number would land under the old name if
// the entry stayed.
void TestJournalMonitor::renamedFolderDropsCachedPaths()
{
    MonitorFixture f;
    QVERIFY(f.isValid());
    const qint64 lib = f.addLocation(QStringLiteral("X:/lib"));
    QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/lib/dir/x.txt"), "x"));
    QVERIFY(f.catalogue(QStringLiteral("X:/lib/dir"), QStringLiteral("20"), lib) > 0);
    // This is the answer the fake volume gives when folder 0x20 is looked up. The file records
    // below name 0x20 as their parent, so the lookup is needed.
    f.setFinalPath(0x20, QStringLiteral("X:/lib/dir"));
    f.journal()->reads.push_back(buffer(JournalBufferBuilder(5100).record(
        0x21, 0x20, kCreateClose, QStringLiteral("x.txt"))));
    // The rename and the creation below the renamed folder share one buffer, so the kept path has
    // to go while the buffer is being worked through, not after it.
    f.journal()->reads.push_back(buffer(
        JournalBufferBuilder(5200)
            .record(0x20, MonitorFixture::kLibRef, kOldName, QStringLiteral("dir"), true)
            .record(0x20, MonitorFixture::kLibRef, kNewName, QStringLiteral("dir2"), true)
            .record(0x22, 0x20, kCreateClose, QStringLiteral("y.txt")),
        [&f] {
            // The disk changes only with the second buffer, because the first one must still find
            // x.txt at its old path.
            QFile::rename(QStringLiteral("X:/lib/dir"), QStringLiteral("X:/lib/dir2"));
            MonitorFixture::writeFile(QStringLiteral("X:/lib/dir2/y.txt"), "y");
            // Without this a fresh lookup would return the old path again, and the test could not
            // tell it from a stale cache entry.
            f.setFinalPath(0x20, QStringLiteral("X:/lib/dir2"));
        }));
    f.system().stopAfterCycles = 2;

    f.run();

    // The folder's path was cached by the first buffer; after its rename the
    // new file lands below the new name, not below the stale one.
    QCOMPARE(f.count(QStringLiteral("path = 'X:/lib/dir2/y.txt' AND parent = 'X:/lib/dir2'")), 1);
    // x.txt was catalogued by the first buffer under dir and has to follow the folder without a
    // record of its own.
    QCOMPARE(f.count(QStringLiteral("path = 'X:/lib/dir2/x.txt'")), 1);
    QCOMPARE(f.count(QStringLiteral("path LIKE 'X:/lib/dir/%'")), 0);
}

// Deleting a folder must drop the kept paths of the folder and of those below it, and leave its
// siblings alone. The number of path lookups at the end tells these cases apart.
void TestJournalMonitor::deletedFolderDropsCachedPaths()
{
    MonitorFixture f;
    QVERIFY(f.isValid());
    const qint64 lib = f.addLocation(QStringLiteral("X:/lib"));
    QVERIFY(MonitorFixture::makeFolder(QStringLiteral("X:/lib/dir/sub")));
    QVERIFY(f.catalogue(QStringLiteral("X:/lib/dir"), QStringLiteral("20"), lib) > 0);
    // The folder, a folder below it and siblings, each cached as a parent.
    std::vector<std::pair<uint64_t, QString>> folders = {{0x20, QStringLiteral("X:/lib/dir")},
                                                         {0x21, QStringLiteral("X:/lib/dir/sub")}};
    // Eight siblings with the numbers 0x30 to 0x37 bring the kept folders to ten.
    for (int i = 0; i < 8; ++i)
        folders.push_back({uint64_t(0x30 + i), QStringLiteral("X:/lib/s%1").arg(i)});
    JournalBufferBuilder first(5100);
    for (const auto &[reference, path] : folders) {
        QVERIFY(MonitorFixture::writeFile(path + QStringLiteral("/x.txt"), "x"));
        f.setFinalPath(reference, path);
        // Adding 0x100 gives each file a number no folder uses, such as 0x120 for the file in
        // folder 0x20.
        first.record(reference + 0x100, reference, kCreateClose, QStringLiteral("x.txt"));
    }
    f.journal()->reads.push_back(buffer(first));
    // The folder's row goes by its reference number; the cached path that
    // names what to drop is itself one of the entries dropped.
    f.journal()->reads.push_back(buffer(
        JournalBufferBuilder(5200).record(0x20, MonitorFixture::kLibRef, kDeleteClose,
                                          QStringLiteral("dir"), true),
        [] { QDir(QStringLiteral("X:/lib/dir")).removeRecursively(); }));
    // The references come back for other folders: the dropped ones are looked
    // up afresh, the siblings come from the cache.
    f.journal()->reads.push_back(buffer(
        JournalBufferBuilder(5300)
            .record(0x50, 0x20, kCreateClose, QStringLiteral("z.txt"))
            .record(0x51, 0x21, kCreateClose, QStringLiteral("w.txt"))
            .record(0x52, 0x30, kCreateClose, QStringLiteral("v.txt")),
        [&f] {
            // The files must exist by the time the third buffer is applied, and both old numbers
            // must now resolve to the new folders, or the records would lead to paths that are not
            // there.
            MonitorFixture::writeFile(QStringLiteral("X:/lib/back/z.txt"), "z");
            MonitorFixture::writeFile(QStringLiteral("X:/lib/back/sub/w.txt"), "w");
            MonitorFixture::writeFile(QStringLiteral("X:/lib/s0/v.txt"), "v");
            f.setFinalPath(0x20, QStringLiteral("X:/lib/back"));
            f.setFinalPath(0x21, QStringLiteral("X:/lib/back/sub"));
        }));
    f.system().stopAfterCycles = 3;

    f.run();

    QCOMPARE(f.count(QStringLiteral("path = 'X:/lib/back/z.txt' AND parent = 'X:/lib/back'")), 1);
    QCOMPARE(f.count(QStringLiteral("path = 'X:/lib/back/sub/w.txt'")), 1);
    QCOMPARE(f.count(QStringLiteral("path = 'X:/lib/s0/v.txt'")), 1);
    // Ten lookups for the first buffer, then one each for 0x20 and 0x21, make 12; 0x30 is answered
    // from the cache. If nothing were dropped the count would stay at 10, and if the whole cache
    // were cleared it would reach 13.
    QCOMPARE(f.journal()->pathLookups, int(folders.size()) + 2);
}

// A move to a folder that no location covers is a removal as far as the catalogue is concerned.
void TestJournalMonitor::movedOutOfTheLocations()
{
    MonitorFixture f;
    QVERIFY(f.isValid());
    const qint64 lib = f.addLocation(QStringLiteral("X:/lib"));
    QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/lib/a.txt"), "abc"));
    QVERIFY(f.catalogue(QStringLiteral("X:/lib/a.txt"), QStringLiteral("11"), lib) > 0);
    QVERIFY(QFile::rename(QStringLiteral("X:/lib/a.txt"), QStringLiteral("X:/other/a.txt")));
    // The new name comes twice, the second time with Close. The repeated record must neither count
    // again nor bring the row back.
    f.journal()->reads.push_back(buffer(
        JournalBufferBuilder(5100)
            .record(0x11, MonitorFixture::kLibRef, kOldName, QStringLiteral("a.txt"))
            .record(0x11, MonitorFixture::kOtherRef, kNewName, QStringLiteral("a.txt"))
            .record(0x11, MonitorFixture::kOtherRef, kNewName | JournalReason::Close,
                    QStringLiteral("a.txt"))));
    QSignalSpy summary(&f.monitor(), &UsnMonitor::eventSummary);

    f.run();

    QCOMPARE(summary.count(), 1);
    QCOMPARE(summaryAt(summary, 0), (Summary{0, 0, 0, 1}));
    QCOMPARE(f.count(QStringLiteral("1")), 0);
}

// Three ways to handle a deletion are covered: the row is found by its number, it is found by its
// path, or the path cannot be worked out at all.
void TestJournalMonitor::deletions()
{
    MonitorFixture f;
    QVERIFY(f.isValid());
    const qint64 lib = f.addLocation(QStringLiteral("X:/lib"));
    QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/lib/byref.txt"), "a"));
    QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/lib/tree/inner/deep.txt"), "b"));
    QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/lib/treeside.txt"), "c"));
    QVERIFY(f.catalogue(QStringLiteral("X:/lib/byref.txt"), QStringLiteral("31"), lib) > 0);
    // Rows without reference numbers, as a directory walk may leave them.
    QVERIFY(f.catalogue(QStringLiteral("X:/lib/tree"), QString(), lib) > 0);
    QVERIFY(f.catalogue(QStringLiteral("X:/lib/tree/inner"), QString(), lib) > 0);
    QVERIFY(f.catalogue(QStringLiteral("X:/lib/tree/inner/deep.txt"), QString(), lib) > 0);
    // The name begins with "tree" but the file is not inside that folder. It guards against
    // matching the deleted tree by a bare prefix without the separator.
    QVERIFY(f.catalogue(QStringLiteral("X:/lib/treeside.txt"), QString(), lib) > 0);
    QVERIFY(QFile::remove(QStringLiteral("X:/lib/byref.txt")));
    QVERIFY(QDir(QStringLiteral("X:/lib/tree")).removeRecursively());
    // The test gives parent 0x777 no path, so the third record cannot be tied to a file. It comes
    // last in the buffer, after the two deletions that can be applied.
    f.journal()->reads.push_back(buffer(
        JournalBufferBuilder(5100)
            .record(0x31, MonitorFixture::kLibRef, kDeleteClose, QStringLiteral("byref.txt"))
            .record(0x32, MonitorFixture::kLibRef, kDeleteClose, QStringLiteral("tree"), true)
            .record(0x33, 0x777, kDeleteClose, QStringLiteral("lost.txt"))));
    QSignalSpy summary(&f.monitor(), &UsnMonitor::eventSummary);
    QSignalSpy reconcile(&f.monitor(), &UsnMonitor::reconcileNeeded);

    f.run();

    QCOMPARE(summary.count(), 1);
    // One for byref.txt and one for the tree, whose contents are removed with it but not counted.
    // The unresolved deletion adds nothing here.
    QCOMPARE(summaryAt(summary, 0), (Summary{0, 0, 0, 2}));
    QCOMPARE(f.count(QStringLiteral("path LIKE 'X:/lib/tree/%' OR path IN ('X:/lib/tree', 'X:/lib/byref.txt')")), 0);
    QCOMPARE(f.count(QStringLiteral("path = 'X:/lib/treeside.txt'")), 1);
    // The deletion whose folder could not be found asks for a re-index, after
    // the rest of the buffer was committed.
    QCOMPARE(reconcile.count(), 1);
    QCOMPARE(reconcile.at(0).at(0).toString(), QStringLiteral("X:/lib"));
}

void TestJournalMonitor::volumesShareReferenceNumbers()
{
    // NTFS numbers repeat across volumes: X:/lib/x.txt and Y:/lib/y.txt both
    // carry 0x40. Records of X: must act on X:'s rows only.
    MonitorFixture f;
    QVERIFY(f.isValid());
    QVERIFY(MonitorFixture::makeFolder(QStringLiteral("Y:/lib")));
    const qint64 xLib = f.addLocation(QStringLiteral("X:/lib"));
    const qint64 yLib = f.addLocation(QStringLiteral("Y:/lib"));
    const std::shared_ptr<FakeJournal> y = f.system().journal('Y');
    // The second journal gets the same id and positions and even the same parent number for its
    // lib folder, so only the volume itself can tell the records apart.
    y->info = f.journal()->info;
    // Cursors are stored under the serial, so the volumes need different ones or they would
    // overwrite each other's position.
    y->serial = 0xBEEF;
    y->finalPaths[MonitorFixture::kLibRef] = u"\\\\?\\Y:\\lib";
    QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/lib/x.txt"), "x"));
    QVERIFY(MonitorFixture::writeFile(QStringLiteral("Y:/lib/y.txt"), "y"));
    QVERIFY(f.catalogue(QStringLiteral("X:/lib/x.txt"), QStringLiteral("40"), xLib) > 0);
    const qint64 yRow = f.catalogue(QStringLiteral("Y:/lib/y.txt"), QStringLiteral("40"), yLib);
    QVERIFY(yRow > 0);
    // The tag makes damage to the row on Y: visible even if a row with the same path were created
    // again.
    QVERIFY(f.tag(yRow));

    // X: deletes its 0x40, then gives the number to a new file.
    f.journal()->reads.push_back(buffer(
        JournalBufferBuilder(5100).record(0x40, MonitorFixture::kLibRef, kDeleteClose, QStringLiteral("x.txt")),
        [] { QFile::remove(QStringLiteral("X:/lib/x.txt")); }));
    // The number is given to a new file only in the second buffer, after the deletion has been
    // applied. The monitor must create a row and not fall back on the one on Y: that still carries
    // 40.
    f.journal()->reads.push_back(buffer(
        JournalBufferBuilder(5200).record(0x40, MonitorFixture::kLibRef, kCreateClose, QStringLiteral("n.txt")),
        [] { MonitorFixture::writeFile(QStringLiteral("X:/lib/n.txt"), "n"); }));
    // Y: renames its 0x40 in place: the row moves within Y: only.
    y->reads.push_back(buffer(
        JournalBufferBuilder(5100)
            .record(0x40, MonitorFixture::kLibRef, kOldName, QStringLiteral("y.txt"))
            .record(0x40, MonitorFixture::kLibRef, kNewName, QStringLiteral("z.txt")),
        [] { QFile::rename(QStringLiteral("Y:/lib/y.txt"), QStringLiteral("Y:/lib/z.txt")); }));
    QSignalSpy summary(&f.monitor(), &UsnMonitor::eventSummary);
    f.system().stopAfterCycles = 2;

    f.run();

    QCOMPARE(f.count(QStringLiteral("path = 'X:/lib/x.txt'")), 0);
    // The id must differ from the row on Y:, otherwise the new file on X: would have taken that
    // row over.
    QCOMPARE(f.count(QStringLiteral("path = 'X:/lib/n.txt' AND frn = '40' AND location_id = %1 AND id <> %2")
                         .arg(xLib).arg(yRow)),
             1);
    QCOMPARE(f.count(QStringLiteral("id = %1 AND path = 'Y:/lib/z.txt' AND location_id = %2").arg(yRow).arg(yLib)), 1);
    QCOMPARE(f.tagCount(yRow), 1);
    // Counting the whole table shows that the tag was neither copied to another row nor joined by
    // a second one.
    QCOMPARE(f.db().queryInt64(QStringLiteral("SELECT COUNT(*) FROM file_tags")), 1);
    // The order in which the two volumes are served is left open, so the summaries are searched by
    // value and not by index.
    QList<Summary> seen;
    for (int i = 0; i < summary.count(); ++i)
        seen.append(summaryAt(summary, i));
    QVERIFY(seen.contains(Summary({0, 0, 0, 1})));
    QVERIFY(seen.contains(Summary({1, 0, 0, 0})));
    QVERIFY(seen.contains(Summary({0, 0, 1, 0})));
}

// The columns separate two decisions: whether the volume is closed and opened again, and whether
// the location must be indexed again. An invalid handle calls for the first without the second.
void TestJournalMonitor::readErrors_data()
{
    QTest::addColumn<uint>("error");
    QTest::addColumn<bool>("resets");
    QTest::addColumn<bool>("reconciles");

    QTest::newRow("6 invalid handle") << 6u << true << false;
    QTest::newRow("87 invalid parameter") << 87u << true << true;
    QTest::newRow("1178 journal being deleted") << 1178u << true << true;
    QTest::newRow("1179 journal not active") << 1179u << true << true;
    QTest::newRow("1181 journal entries deleted") << 1181u << true << true;
    // This error says nothing about the handle or the position, so both are kept and the same read
    // is tried again.
    QTest::newRow("21 device not ready") << 21u << false << false;
}

void TestJournalMonitor::readErrors()
{
    QFETCH(uint, error);
    QFETCH(bool, resets);
    QFETCH(bool, reconciles);
    MonitorFixture f;
    QVERIFY(f.isValid());
    f.addLocation(QStringLiteral("X:/lib"));
    QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/lib/a.txt"), "abc"));
    // Error 87 is also the way an unprivileged read is declined, after which the monitor asks
    // again in the ordinary way. Declining it here makes the queued 87 answer the ordinary read,
    // where it counts as a failure of the journal itself.
    if (error == 87)
        f.journal()->unprivilegedError = 87;
    // The failure uses up the first cycle. The good buffer behind it is reached only if the
    // monitor recovers in the second.
    f.journal()->reads.push_back(failure(error));
    f.journal()->reads.push_back(buffer(JournalBufferBuilder(5100).record(
        0x10, MonitorFixture::kLibRef, kCreateClose, QStringLiteral("a.txt"))));
    f.system().stopAfterCycles = 2;
    QSignalSpy reconcile(&f.monitor(), &UsnMonitor::reconcileNeeded);
    QSignalSpy summary(&f.monitor(), &UsnMonitor::eventSummary);

    f.run();

    // A reset volume is opened again in the next cycle; another error leaves
    // the handle as it is and the read is repeated.
    QCOMPARE(f.journal()->openCount, resets ? 2 : 1);
    QCOMPARE(reconcile.count(), reconciles ? 1 : 0);
    // The failed cycle watched the location as folders; the next one, served
    // by the journal again, applied the buffer.
    QCOMPARE(f.system().watchesOpened, QStringList{QStringLiteral("X:/lib")});
    // Once the journal serves the location again the folder watch must be closed, or the same
    // change could arrive by two routes.
    QVERIFY(f.system().watch(QStringLiteral("X:/lib"))->closed);
    QCOMPARE(summary.count(), 1);
    QCOMPARE(f.count(QStringLiteral("path = 'X:/lib/a.txt'")), 1);
}

// A declined unprivileged read is not an error of the volume: the same request is repeated with
// the ordinary control and its buffer applied as usual.
void TestJournalMonitor::unprivilegedReadDeclined()
{
    MonitorFixture f;
    QVERIFY(f.isValid());
    f.addLocation(QStringLiteral("X:/lib"));
    QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/lib/a.txt"), "abc"));
    f.journal()->unprivilegedError = 87;
    f.journal()->reads.push_back(buffer(JournalBufferBuilder(5100).record(
        0x10, MonitorFixture::kLibRef, kCreateClose, QStringLiteral("a.txt"))));

    f.run();

    // Exactly two attempts: the refusal did not use up the queued buffer, and the second control
    // received it.
    QCOMPARE(f.journal()->controls.size(), std::size_t(2));
    QVERIFY(f.journal()->controls.at(0) == JournalVolume::ReadControl::Unprivileged);
    QVERIFY(f.journal()->controls.at(1) == JournalVolume::ReadControl::Ordinary);
    QCOMPARE(f.count(QStringLiteral("path = 'X:/lib/a.txt'")), 1);
}

// The two ways of failing have different messages, one asking for administrator rights and one
// saying that the journal is unavailable. Both are built through the monitor's own tr(), so the
// comparison also holds with a translation loaded.
void TestJournalMonitor::volumeFallsBackUntilItOpens_data()
{
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("message");

    QTest::newRow("volume cannot be opened")
        << false << UsnMonitor::tr("卷 %1: 需要管理员权限读取 USN 日志，已自动回退为目录监视").arg('X');
    QTest::newRow("journal cannot be created")
        << true << UsnMonitor::tr("卷 %1: 的 USN 日志不可用，已自动回退为目录监视").arg('X');
}

void TestJournalMonitor::volumeFallsBackUntilItOpens()
{
    QFETCH(bool, opens);
    QFETCH(QString, message);
    MonitorFixture f;
    QVERIFY(f.isValid());
    f.addLocation(QStringLiteral("X:/lib"));
    std::shared_ptr<FakeJournal> journal = f.journal();
    // If opens is false the volume itself is refused. If it is true, the volume opens but its
    // journal can neither be queried nor created, which leads to the other message.
    journal->opens = opens;
    journal->queryOk = false;
    journal->createOk = false;
    // The watch is fetched before the run and held by a shared pointer, so its counters can still
    // be read after the monitor has closed it.
    std::shared_ptr<FakeWatch> watch = f.system().watch(QStringLiteral("X:/lib"));
    int requestsWhileDown = -1;
    // The volume comes good after the second cycle.
    f.system().onSleep = [&](int sleeps) {
        // Pauses are made of short steps, and the twentieth falls between the second cycle and the
        // third. The count of requests is taken before the volume is repaired, so it covers only
        // the time it was down.
        if (sleeps == 20) {
            requestsWhileDown = int(journal->requests.size());
            journal->opens = true;
            // queryOk stays false, so the monitor has to get its journal by creating it.
            journal->createOk = true;
        }
    };
    f.system().stopAfterCycles = 3;
    QSignalSpy failed(&f.monitor(), &UsnMonitor::failed);

    f.run();

    // One message for the volume however often it was retried; its location
    // was watched as folders meanwhile, and no longer once the journal served
    // it.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), message);
    // While the volume was down no read may have been attempted. The one request counted at the
    // end belongs to the third cycle.
    QCOMPARE(requestsWhileDown, 0);
    QCOMPARE(f.system().watchesOpened, QStringList{QStringLiteral("X:/lib")});
    QVERIFY(watch->requests > 0);
    QVERIFY(watch->closed);
    QCOMPARE(journal->requests.size(), std::size_t(1));
}

// The catalogue lies inside the monitored folder, so the monitor's own writes show up in the
// journal. Cataloguing them would cause further writes and further records.
void TestJournalMonitor::catalogueFilesIgnored()
{
    MonitorFixture f;
    QVERIFY(f.isValid());
    f.addLocation(QStringLiteral("X:/lib"));
    // This secures the premise: the side file really exists, so it is its name and not its absence
    // that keeps it out of the catalogue.
    QVERIFY(QFile::exists(QStringLiteral("X:/lib/norvale.db-wal")));
    JournalBufferBuilder builder(5100);
    uint64_t reference = 0x40;
    // The upper-case name shows that the comparison ignores case. The .bak name is the
    // counterexample that must get through.
    for (const char *name : {"norvale.db", "norvale.db-wal", "NORVALE.DB-SHM", "norvale.db.bak"}) {
        builder.record(reference++, MonitorFixture::kLibRef, kExtendClose, QString::fromLatin1(name));
    }
    MonitorFixture::writeFile(QStringLiteral("X:/lib/norvale.db.bak"), "j");
    f.journal()->reads.push_back(buffer(builder));
    QSignalSpy summary(&f.monitor(), &UsnMonitor::eventSummary);

    f.run();

    // Only the file that merely shares the name's start is catalogued.
    QCOMPARE(f.count(QStringLiteral("path LIKE 'X:/lib/norvale.db%'")), 1);
    QCOMPARE(f.count(QStringLiteral("path = 'X:/lib/norvale.db.bak'")), 1);
    QCOMPARE(summary.count(), 1);
    QCOMPARE(summaryAt(summary, 0), (Summary{1, 0, 0, 0}));
}

void TestJournalMonitor::pendingRenamesBounded()
{
    MonitorFixture f;
    QVERIFY(f.isValid());
    const qint64 lib = f.addLocation(QStringLiteral("X:/lib"));
    // One more than the 256 old names the monitor keeps waiting for their new ones.
    constexpr int files = 257;
    JournalBufferBuilder oldNames(5100);
    JournalBufferBuilder newNames(5200);
    for (int i = 0; i < files; ++i) {
        const QString from = QStringLiteral("f%1.txt").arg(i);
        const QString to = QStringLiteral("g%1.txt").arg(i);
        QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/lib/") + from, "x"));
        // The numbers are written as hexadecimal text to match the records: i = 0 gives "1000" and
        // i = 256 gives "1100".
        QVERIFY(f.catalogue(QStringLiteral("X:/lib/") + from, QString::number(0x1000 + i, 16), lib) > 0);
        QVERIFY(QFile::rename(QStringLiteral("X:/lib/") + from, QStringLiteral("X:/lib/") + to));
        oldNames.record(0x1000 + i, MonitorFixture::kLibRef, kOldName, from);
        newNames.record(0x1000 + i, MonitorFixture::kLibRef, kNewName, to);
    }
    // All the old names come in one buffer and all the new ones in the next, so no pair is
    // completed early and the waiting names pile up beyond the limit.
    f.journal()->reads.push_back(buffer(oldNames));
    f.journal()->reads.push_back(buffer(newNames));
    f.system().stopAfterCycles = 2;
    QSignalSpy summary(&f.monitor(), &UsnMonitor::eventSummary);

    f.run();

    // The 257th old name emptied the map before it was stored; the others
    // are found by their reference numbers, and the 257th, carried past the
    // end of the first buffer, by its old path: nothing goes.
    QCOMPARE(summary.count(), 1);
    QCOMPARE(summaryAt(summary, 0), (Summary{0, 0, 257, 0}));
    QCOMPARE(f.count(QStringLiteral("path LIKE 'X:/lib/g%'")), files);
}

void TestJournalMonitor::knownRowContent_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("changed");

    QTest::newRow("content changed") << QByteArray("abcdef") << true;
    QTest::newRow("pure rename") << QByteArray() << false;
}

// The records speak only of a rename. Whether the content changed as well has to be found out from
// the file, and this decides if the stored analysis may be kept.
void TestJournalMonitor::knownRowContent()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, changed);
    MonitorFixture f;
    QVERIFY(f.isValid());
    const qint64 lib = f.addLocation(QStringLiteral("X:/lib"));
    QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/lib/a.txt"), "abc"));
    const qint64 id = f.catalogue(QStringLiteral("X:/lib/a.txt"), QStringLiteral("10"), lib);
    // These three results describe the content and take effort to produce. They must survive a
    // rename and must not outlive the content they were made from.
    QVERIFY(f.db().setExifJson(id, QStringLiteral("{\"w\":1}")));
    QVERIFY(f.db().setOcrText(id, QStringLiteral("words")));
    QVERIFY(f.db().setAiTags(id, QStringLiteral("[\"cat\"]")));
    QVERIFY(QFile::rename(QStringLiteral("X:/lib/a.txt"), QStringLiteral("X:/lib/b.txt")));
    // The new content is 6 bytes long against the 3 of "abc", and no data-change record announces
    // it.
    if (changed)
        QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/lib/b.txt"), content));
    f.journal()->reads.push_back(buffer(
        JournalBufferBuilder(5100)
            .record(0x10, MonitorFixture::kLibRef, kOldName, QStringLiteral("a.txt"))
            .record(0x10, MonitorFixture::kLibRef, kNewName, QStringLiteral("b.txt"))));
    QSignalSpy summary(&f.monitor(), &UsnMonitor::eventSummary);

    f.run();

    QCOMPARE(summaryAt(summary, 0), (Summary{0, 0, 1, 0}));
    QCOMPARE(f.db().fileIdByPath(QStringLiteral("X:/lib/b.txt")), id);
    const QString analysed = QStringLiteral(
        "id = %1 AND exif_json IS NOT NULL AND ocr_text IS NOT NULL AND ai_tags IS NOT NULL").arg(id);
    const QString cleared = QStringLiteral(
        "id = %1 AND exif_json IS NULL AND ocr_text IS NULL AND ai_tags IS NULL").arg(id);
    if (changed) {
        // The row's old fingerprint would group it with its former duplicates,
        // and its old text and labels would describe the old content.
        bool ok = false;
        // The file is read again for the expected value, so the row must hold the new fingerprint
        // and the new size of 6 together.
        const QString fingerprint = fileFingerprint(QStringLiteral("X:/lib/b.txt"), content.size(), ok);
        QVERIFY(ok);
        QCOMPARE(f.count(QStringLiteral("id = %1 AND fingerprint = '%2' AND size = %3")
                             .arg(id).arg(fingerprint).arg(content.size())),
                 1);
        QCOMPARE(f.count(cleared), 1);
    } else {
        // The fingerprint is still the text that catalogue() stored, so it was not replaced by one
        // computed from the file.
        QCOMPARE(f.count(QStringLiteral("id = %1 AND fingerprint = 'xxh3:stored:3'").arg(id)), 1);
        QCOMPARE(f.count(analysed), 1);
    }
}

void TestJournalMonitor::driveRootLocation()
{
    MonitorFixture f;
    QVERIFY(f.isValid());
    // The location is given as "X:" and must be stored as "X:/"; the next line checks this before
    // anything relies on it.
    const qint64 root = f.addLocation(QStringLiteral("X:"));
    QCOMPARE(f.db().locationsLongestFirst().at(0).path, QStringLiteral("X:/"));
    QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/top.txt"), "t"));
    QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/other/deep.txt"), "d"));
    // The records cover a file directly in the root, a file in a folder below it, and the
    // catalogue's own file, which must be ignored here too although its folder is not itself a
    // location.
    f.journal()->reads.push_back(buffer(
        JournalBufferBuilder(5100)
            .record(0x51, MonitorFixture::kRootRef, kCreateClose, QStringLiteral("top.txt"))
            .record(0x52, MonitorFixture::kOtherRef, kCreateClose, QStringLiteral("deep.txt"))
            .record(0x53, MonitorFixture::kLibRef, kExtendClose, QStringLiteral("norvale.db"))));

    f.run();

    // One "/" between components, as the scanner writes paths below a root.
    QCOMPARE(f.count(QStringLiteral("path = 'X:/top.txt' AND parent = 'X:/' AND location_id = %1").arg(root)), 1);
    QCOMPARE(f.count(QStringLiteral("path = 'X:/other/deep.txt' AND parent = 'X:/other'")), 1);
    QCOMPARE(f.count(QStringLiteral("path LIKE '%//%'")), 0);
    QCOMPARE(f.count(QStringLiteral("name = 'norvale.db'")), 0);
}

void TestJournalMonitor::stopWithinPause()
{
    MonitorFixture f;
    QVERIFY(f.isValid());
    f.addLocation(QStringLiteral("X:/lib"));
    // Zero leaves the end of the run to stopAtSleep, so the stop arrives in the middle of a pause
    // and not between cycles.
    f.system().stopAfterCycles = 0;
    f.system().stopAtSleep = 3;

    f.run();

    // The stop came during the third 100 ms step of the first pause: no
    // further step and no further cycle.
    QCOMPARE(f.system().sleeps, 3);
    QCOMPARE(f.journal()->requests.size(), std::size_t(1));
}

void TestJournalMonitor::stopWithinBuffer()
{
    MonitorFixture f;
    QVERIFY(f.isValid());
    f.addLocation(QStringLiteral("X:/lib"));
    QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/lib/a.txt"), "abc"));
    // The records sit at 5000 and 5100 and the buffer names 5300 as the next position. The stop is
    // requested along with the read, before a record has been applied.
    f.journal()->reads.push_back(buffer(
        JournalBufferBuilder(5300)
            .record(0x10, MonitorFixture::kLibRef, kCreateClose, QStringLiteral("a.txt"), false, 5000)
            .record(0x11, MonitorFixture::kLibRef, kCreateClose, QStringLiteral("b.txt"), false, 5100),
        [&f] { f.monitor().stopRequested = true; }));

    f.run();

    // Nothing of the buffer was applied, and the next run starts at its first
    // record rather than behind the records it never saw.
    QCOMPARE(f.count(QStringLiteral("1")), 0);
    // Storing 5300 here would lose both records for good, while 5000 makes the next run read them
    // again.
    QCOMPARE(f.db().metaValue(QStringLiteral("usn_cursor_%1").arg(f.journal()->serial)),
             QStringLiteral("7,5000"));
    // The stop also skips the pause that would normally follow the cycle.
    QCOMPARE(f.system().sleeps, 0);
}

void TestJournalMonitor::unopenableCatalogue()
{
    MonitorFixture f;
    QVERIFY(f.isValid());
    QSignalSpy failed(&f.monitor(), &UsnMonitor::failed);

    // The monitor is called directly with its own path here. The folder does not exist, so the
    // database file can be neither opened nor created.
    f.monitor().run(QStringLiteral("X:/missing/folder/norvale.db"));

    QCOMPARE(failed.count(), 1);
    // Filling the placeholder with an empty text leaves the fixed beginning of the message. Only
    // that part is compared, because the reason that follows comes from the database layer.
    QVERIFY(failed.at(0).at(0).toString().startsWith(UsnMonitor::tr("实时监控打开本地库失败：%1").arg(QString())));
    // No step of a pause was taken, so run() returned without entering its cycle.
    QCOMPARE(f.system().sleeps, 0);
}

// This variant of the main function creates a QCoreApplication and needs no display. The moc file
// is included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestJournalMonitor)
#include "tst_journalmonitor.moc"
