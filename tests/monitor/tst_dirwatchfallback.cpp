// The directory-watch half of the live monitor, fed with scripted
// notification records while the journal of drive X declines.

#include "monitorfixture.h"

#include "indexing/fingerprint.h"
#include "monitor/usnmonitor.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

using namespace platform;

namespace {

using Records = std::vector<DirChange>;

DirChange change(uint32_t action, const QString &name)
{
    return {action, QDir::toNativeSeparators(name).toStdU16String()};
}

} // namespace

class TestDirWatchFallback : public QObject
{
    Q_OBJECT

private slots:
    void appliesRecords();
    void renameOverCataloguedFile();
    void addedFilesWrittenBeforeLaterChanges();
    void rowsWrittenTogetherAsOneByOne();
    void overflowReconcilesEveryWatch();
    void failedReadDropsTheLocationOnce();
    void unopenableFolderReportedEachCycle();
};

void TestDirWatchFallback::appliesRecords()
{
    MonitorFixture f;
    QVERIFY(f.isValid());
    f.journal()->opens = false;
    const qint64 lib = f.addLocation(QStringLiteral("X:/lib"));
    QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/lib/sub/b.txt"), "b"));
    QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/lib/gone.txt"), "g"));
    const qint64 sub = f.catalogue(QStringLiteral("X:/lib/sub"), QString(), lib);
    const qint64 b = f.catalogue(QStringLiteral("X:/lib/sub/b.txt"), QString(), lib);
    QVERIFY(f.catalogue(QStringLiteral("X:/lib/gone.txt"), QString(), lib) > 0);
    QVERIFY(QFile::remove(QStringLiteral("X:/lib/gone.txt")));
    QVERIFY(QFile::rename(QStringLiteral("X:/lib/sub"), QStringLiteral("X:/lib/sub2")));
    QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/lib/a.txt"), "hello"));
    QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/lib/lonely.txt"), "l"));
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
    QCOMPARE(summary.at(0), (QList<QVariant>{1LL, 1LL, 1LL, 1LL}));
    bool ok = false;
    const QString fingerprint = fileFingerprint(QStringLiteral("X:/lib/a.txt"), 5, ok);
    QVERIFY(ok);
    QCOMPARE(f.count(QStringLiteral("path = 'X:/lib/a.txt' AND parent = 'X:/lib' AND name = 'a.txt' "
                                    "AND size = 5 AND fingerprint = '%1' AND frn IS NOT NULL "
                                    "AND location_id = %2").arg(fingerprint).arg(lib)),
             1);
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
    QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/lib/report.txt"), "old"));
    QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/lib/.report.tmp"), "new text"));
    const qint64 report = f.catalogue(QStringLiteral("X:/lib/report.txt"), QString(), lib);
    const qint64 temporary = f.catalogue(QStringLiteral("X:/lib/.report.tmp"), QString(), lib);
    QVERIFY(report > 0 && temporary > 0);
    QVERIFY(f.db().setOcrText(report, QStringLiteral("old words")));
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
    QCOMPARE(summary.at(0), (QList<QVariant>{2LL, 0LL, 1LL, 1LL}));
    QCOMPARE(f.count(QStringLiteral("path IN ('X:/lib/a.txt', 'X:/lib/c.txt')")), 0);
    QCOMPARE(f.count(QStringLiteral("path = 'X:/lib/d.txt' AND name = 'd.txt'")), 1);
}

void TestDirWatchFallback::rowsWrittenTogetherAsOneByOne()
{
    MonitorFixture f;
    QVERIFY(f.isValid());
    Database &db = f.db();
    const qint64 lib = f.addLocation(QStringLiteral("X:/lib"));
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
    QVERIFY(db.upsertFile(entry(1, 10)));
    QVERIFY(db.upsertFile(entry(2, 20)));
    const qint64 kept = db.fileIdByPath(QStringLiteral("X:/lib/f1.dat"));
    const qint64 changed = db.fileIdByPath(QStringLiteral("X:/lib/f2.dat"));
    QVERIFY(db.setOcrText(kept, QStringLiteral("kept words")));
    QVERIFY(db.setOcrText(changed, QStringLiteral("old words")));

    // More rows than one statement holds; one of them names no location and
    // is refused, which must not take the rows of its statement with it.
    QList<FileEntry> entries;
    for (int i = 0; i < 600; ++i)
        entries.append(entry(i, i == 1 ? 10 : 100 + i));
    entries[7].locationId = lib + 100;
    entries.append(entry(3, 999)); // a second write of one path in the same call

    QVERIFY(db.exec(QStringLiteral("BEGIN IMMEDIATE")));
    const QList<bool> written = db.upsertFileRows(entries);
    QVERIFY(db.exec(QStringLiteral("COMMIT")));

    QCOMPARE(written.size(), entries.size());
    QCOMPARE(written.count(false), 1);
    QVERIFY(!written.at(7));
    QCOMPARE(f.count(QStringLiteral("1")), 599);
    QCOMPARE(f.count(QStringLiteral("path = 'X:/lib/f7.dat'")), 0);
    QCOMPARE(f.count(QStringLiteral("path = 'X:/lib/f3.dat' AND size = 999")), 1);
    // Existing rows keep their ids; analysis results survive only unchanged
    // size and modification time.
    QCOMPARE(f.count(QStringLiteral("id = %1 AND ocr_text = 'kept words'").arg(kept)), 1);
    QCOMPARE(f.count(QStringLiteral("id = %1 AND size = 102 AND ocr_text IS NULL").arg(changed)), 1);
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM file_fts WHERE file_fts MATCH 'f599'")), 1);
}

void TestDirWatchFallback::overflowReconcilesEveryWatch()
{
    MonitorFixture f;
    QVERIFY(f.isValid());
    f.journal()->opens = false;
    f.addLocation(QStringLiteral("X:/lib"));
    QVERIFY(MonitorFixture::makeFolder(QStringLiteral("share/docs")));
    f.addLocation(QStringLiteral("share/docs"));
    f.system().watch(QDir::toNativeSeparators(QStringLiteral("share/docs")))
        ->results.push_back({DirectoryWatch::Fetch::Overflow, Records{}});
    f.system().stopAfterCycles = 3;
    QSignalSpy reconcile(&f.monitor(), &UsnMonitor::reconcileNeeded);
    QSignalSpy started(&f.monitor(), &UsnMonitor::started);

    f.run();

    // Only one watch overflowed; both locations are re-indexed.
    QCOMPARE(reconcile.count(), 2);
    QCOMPARE(reconcile.at(0).at(0).toString(), QStringLiteral("share/docs"));
    QCOMPARE(reconcile.at(1).at(0).toString(), QStringLiteral("X:/lib"));
    // A location on no drive letter is named by its path's first character.
    QCOMPARE(started.count(), 2);
    QCOMPARE(started.at(1).at(0).toStringList(), (QStringList{QStringLiteral("S:"), QStringLiteral("X:")}));
}

void TestDirWatchFallback::failedReadDropsTheLocationOnce()
{
    MonitorFixture f;
    QVERIFY(f.isValid());
    f.journal()->opens = false;
    const qint64 lib = f.addLocation(QStringLiteral("X:/lib"));
    QVERIFY(MonitorFixture::writeFile(QStringLiteral("X:/lib/sub/b.txt"), "b"));
    QVERIFY(f.catalogue(QStringLiteral("X:/lib/sub"), QString(), lib) > 0);
    QVERIFY(f.catalogue(QStringLiteral("X:/lib/sub/b.txt"), QString(), lib) > 0);
    f.system().watch(QStringLiteral("X:/lib"))->failRequests = true;
    f.system().stopAfterCycles = 3;
    QSignalSpy summary(&f.monitor(), &UsnMonitor::eventSummary);

    f.run();

    QCOMPARE(f.count(QStringLiteral("location_id = %1").arg(lib)), 0);
    QCOMPARE(summary.count(), 1);
    QCOMPARE(summary.at(0), (QList<QVariant>{0LL, 0LL, 0LL, 1LL}));
    QVERIFY(f.system().watch(QStringLiteral("X:/lib"))->closed);
    QCOMPARE(f.system().watchesOpened.size(), 1);
}

void TestDirWatchFallback::unopenableFolderReportedEachCycle()
{
    MonitorFixture f;
    QVERIFY(f.isValid());
    f.journal()->opens = false;
    f.addLocation(QStringLiteral("X:/lib"));
    f.system().unopenable << QStringLiteral("X:/lib");
    f.system().stopAfterCycles = 3;
    QSignalSpy failed(&f.monitor(), &UsnMonitor::failed);

    f.run();

    const QString message = UsnMonitor::tr("无法监视目录 %1").arg(QDir::toNativeSeparators(QStringLiteral("X:/lib")));
    int watchMessages = 0;
    for (const QList<QVariant> &args : failed)
        watchMessages += args.at(0).toString() == message ? 1 : 0;
    QCOMPARE(watchMessages, 3);
    QCOMPARE(failed.count(), 4);
}

QTEST_GUILESS_MAIN(TestDirWatchFallback)
#include "tst_dirwatchfallback.moc"
