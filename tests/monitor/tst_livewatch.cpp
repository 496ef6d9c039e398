// The live monitor following a real temporary location through the system's
// directory notifications (inotify here), on a thread of its own as the main
// window runs it. Conditions are awaited, never timed.

#include "indexing/fingerprint.h"
#include "monitor/usnmonitor.h"
#include "store/database.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cstdio>

namespace {

// Upper bound in milliseconds for a wait, one minute. A wait ends as soon as its condition holds,
// so a generous limit costs time only when a test fails.
constexpr int kWaitMs = 60000;

// Collects the monitor's reports on the test thread through queued connections.
class Reports : public QObject
{
public:
    int started = 0;
    // One entry per signal, repeats included, so a test can check how often something was reported
    // as well as for which location.
    QStringList reconciles;
    QStringList failures;
    // A running sum over the summaries received, not the latest value.
    qlonglong deleted = 0;
};

// True only when the file opened and took the whole content. The file is closed on return, so its
// bytes are written out before the caller goes on. The default mode replaces existing content;
// pass Append to keep it.
bool writeFile(const QString &path, const QByteArray &content, QIODevice::OpenMode mode = QIODevice::WriteOnly)
{
    QFile file(path);
    return file.open(mode) && file.write(content) == content.size();
}

// The fixture: a temporary tree, a catalogue opened on the test thread, and a monitor on its own
// thread that is given only the catalogue's path. Tests change files on disk and read the effect
// back through db.
class LiveMonitor
{
public:
    LiveMonitor()
    {
        QDir root(m_dir.path());
        // Three siblings under one root: data holds the catalogue, loc is the usual location, and
        // outside belongs to no location. Sharing a root lets the tests move entries between them
        // by plain renames.
        root.mkpath(QStringLiteral("data"));
        root.mkpath(QStringLiteral("loc"));
        root.mkpath(QStringLiteral("outside"));
        // A constructor has no result to return, so a failure is kept here and start() reports it.
        m_valid = m_dir.isValid() && db.open(dbPath());
    }

    ~LiveMonitor()
    {
        // Null when start() was not called or gave up early; the thread never ran then and there
        // is nothing to stop.
        if (m_monitor) {
            // The flag comes first: quit() ends only the thread's event loop, which gets no turn
            // while run() is still busy.
            m_monitor->stopRequested = true;
            m_thread.quit();
            m_thread.wait();
            // Deleted only after wait(), when no code of the monitor can still be running on the
            // other thread.
            delete m_monitor;
        }
        // Closed here rather than left to the member's destructor, because m_dir is destroyed
        // before db and removes the folder holding the catalogue.
        db.close();
    }

    LiveMonitor(const LiveMonitor &) = delete;
    LiveMonitor &operator=(const LiveMonitor &) = delete;

    // Joins text only, so it also serves paths that do not exist yet or no longer do.
    QString path(const QString &relative) const { return m_dir.path() + QLatin1Char('/') + relative; }
    QString dbPath() const { return path(QStringLiteral("data/norvale.db")); }

    // Starts the monitor and waits until it watches its locations.
    bool start()
    {
        if (!m_valid)
            return false;
        // Created without a parent, since an object with a parent cannot be moved to another
        // thread; the destructor deletes it.
        m_monitor = new UsnMonitor;
        m_monitor->moveToThread(&m_thread);
        // The connections are made before the thread starts, so no early signal is missed. With
        // reports as context the lambdas run on the test thread, and the counters need no lock.
        QObject::connect(m_monitor, &UsnMonitor::started, &reports,
                         [this](const QStringList &) { ++reports.started; }, Qt::QueuedConnection);
        QObject::connect(m_monitor, &UsnMonitor::reconcileNeeded, &reports,
                         [this](const QString &location) { reports.reconciles << location; },
                         Qt::QueuedConnection);
        QObject::connect(m_monitor, &UsnMonitor::failed, &reports,
                         [this](const QString &message) { reports.failures << message; },
                         Qt::QueuedConnection);
        QObject::connect(m_monitor, &UsnMonitor::eventSummary, &reports,
                         [this](qlonglong, qlonglong, qlonglong, qlonglong deleted) {
                             reports.deleted += deleted;
                         },
                         Qt::QueuedConnection);
        const QString catalogue = dbPath();
        UsnMonitor *monitor = m_monitor;
        // The monitor is the context object and lives on m_thread, so run() executes there. Path
        // and pointer are captured by value, which keeps the lambda off the fixture's members.
        QObject::connect(&m_thread, &QThread::started, monitor, [monitor, catalogue] { monitor->run(catalogue); });
        m_thread.start();
        QElapsedTimer timer;
        timer.start();
        // qWait() processes events, and that is what delivers the queued started signal; a plain
        // sleep would leave the counter at zero.
        while (reports.started == 0 && timer.elapsed() < kWaitMs)
            QTest::qWait(20);
        // After a timeout the thread is still running; the destructor stops it because m_monitor
        // is set.
        return reports.started > 0;
    }

    // The tests take 0 to mean that the path is not catalogued, and a positive value as the row's
    // id.
    qint64 id(const QString &relative) { return db.fileIdByPath(path(relative)); }

    Database db;
    Reports reports;

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
    QThread m_thread;
    UsnMonitor *m_monitor = nullptr;
};

} // namespace

// Each test builds its own LiveMonitor, so no files, rows or reports carry over from one to the
// next.
class TestLiveWatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fileLifecycle();
    void saveThroughTemporaryFile();
    void folderRenameCarriesItsTree();
    void movesOutAndIn();
    void locationFolderDeleted();
    void locationGoneAndBack();
    void catalogueFilesIgnored();
    void burstOfCreatedFiles();
};

void TestLiveWatch::initTestCase()
{
#ifndef Q_OS_LINUX
    // Skipping in initTestCase skips the test functions that follow too, not just this one.
    QSKIP("The directory watch under test is the Linux one.");
#endif
}

void TestLiveWatch::fileLifecycle()
{
    LiveMonitor m;
    // Stored before start(), because run() receives nothing but the catalogue's path.
    const qint64 location = m.db.addLocation(m.path(QStringLiteral("loc")));
    QVERIFY(location > 0);
    QVERIFY(m.start());

    QVERIFY(writeFile(m.path(QStringLiteral("loc/a.txt")), "abc"));
    QTRY_VERIFY_WITH_TIMEOUT(m.id(QStringLiteral("loc/a.txt")) > 0, kWaitMs);
    const qint64 a = m.id(QStringLiteral("loc/a.txt"));

    QVERIFY(writeFile(m.path(QStringLiteral("loc/a.txt")), "defg", QIODevice::Append));
    // Three bytes from the first write plus four appended make 7.
    QTRY_COMPARE_WITH_TIMEOUT(m.db.fileDetail(a).size, qint64(7), kWaitMs);
    bool ok = false;
    // Computed afresh from the file and compared without another wait, so the new size and the new
    // fingerprint must become visible together.
    const QString fingerprint = fileFingerprint(m.path(QStringLiteral("loc/a.txt")), 7, ok);
    QVERIFY(ok);
    QCOMPARE(m.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM files WHERE id = %1 AND fingerprint = '%2' "
                                            "AND location_id = %3").arg(a).arg(fingerprint).arg(location)),
             1);

    QVERIFY(QFile::rename(m.path(QStringLiteral("loc/a.txt")), m.path(QStringLiteral("loc/b.txt"))));
    // The same id under the new path shows that the row was renamed, not deleted and inserted
    // again.
    QTRY_COMPARE_WITH_TIMEOUT(m.id(QStringLiteral("loc/b.txt")), a, kWaitMs);
    QCOMPARE(m.id(QStringLiteral("loc/a.txt")), 0);

    QVERIFY(QFile::remove(m.path(QStringLiteral("loc/b.txt"))));
    QTRY_COMPARE_WITH_TIMEOUT(m.id(QStringLiteral("loc/b.txt")), 0, kWaitMs);
    // Single notifications were enough for all of this; no re-index was asked for.
    QVERIFY(m.reports.reconciles.isEmpty());
}

// The target's row must survive being overwritten, while the temporary file's row goes. The save
// uses the C rename() because QFile::rename() refuses an existing target.
void TestLiveWatch::saveThroughTemporaryFile()
{
    LiveMonitor m;
    QVERIFY(m.db.addLocation(m.path(QStringLiteral("loc"))) > 0);
    QVERIFY(m.start());
    QVERIFY(writeFile(m.path(QStringLiteral("loc/doc.txt")), "first"));
    QVERIFY(writeFile(m.path(QStringLiteral("loc/.doc.tmp")), "second version"));
    // Both files need rows first, so that the rename meets a known source and a known target.
    QTRY_VERIFY_WITH_TIMEOUT(m.id(QStringLiteral("loc/doc.txt")) > 0 && m.id(QStringLiteral("loc/.doc.tmp")) > 0,
                             kWaitMs);
    const qint64 doc = m.id(QStringLiteral("loc/doc.txt"));

    // An editor's save: the new content is renamed over the original, which
    // the kernel reports as a rename alone.
    QVERIFY(::rename(QFile::encodeName(m.path(QStringLiteral("loc/.doc.tmp"))).constData(),
                     QFile::encodeName(m.path(QStringLiteral("loc/doc.txt"))).constData())
            == 0);
    QTRY_COMPARE_WITH_TIMEOUT(m.id(QStringLiteral("loc/.doc.tmp")), 0, kWaitMs);
    QCOMPARE(m.id(QStringLiteral("loc/doc.txt")), doc);
    // "second version" is 14 bytes, where "first" was 5, so the row describes the new content
    // under the old id.
    QCOMPARE(m.db.fileDetail(doc).size, qint64(14));
}

void TestLiveWatch::folderRenameCarriesItsTree()
{
    LiveMonitor m;
    QVERIFY(m.db.addLocation(m.path(QStringLiteral("loc"))) > 0);
    QVERIFY(m.start());

    // Everything below a new folder, written before its watch could exist,
    // arrives as well.
    QVERIFY(QDir().mkpath(m.path(QStringLiteral("loc/d/e"))));
    QVERIFY(writeFile(m.path(QStringLiteral("loc/d/x.txt")), "x"));
    QVERIFY(writeFile(m.path(QStringLiteral("loc/d/e/y.txt")), "y"));
    // The four entries are awaited together, so the test assumes no order of arrival.
    QTRY_VERIFY_WITH_TIMEOUT(m.id(QStringLiteral("loc/d/e/y.txt")) > 0 && m.id(QStringLiteral("loc/d/x.txt")) > 0
                                 && m.id(QStringLiteral("loc/d/e")) > 0 && m.id(QStringLiteral("loc/d")) > 0,
                             kWaitMs);
    const qint64 folder = m.id(QStringLiteral("loc/d"));
    const qint64 y = m.id(QStringLiteral("loc/d/e/y.txt"));

    QVERIFY(QDir().rename(m.path(QStringLiteral("loc/d")), m.path(QStringLiteral("loc/d2"))));
    // Only the deepest path is awaited; the checks after it do not wait, so the whole tree has to
    // change over in one visible step.
    QTRY_COMPARE_WITH_TIMEOUT(m.id(QStringLiteral("loc/d2/e/y.txt")), y, kWaitMs);
    QCOMPARE(m.id(QStringLiteral("loc/d2")), folder);
    // Rows store their parent as a full path, so a folder rename must rewrite it below: here from
    // loc/d/e to loc/d2/e.
    QCOMPARE(m.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM files WHERE id = %1 AND parent = '%2'")
                                 .arg(y).arg(m.path(QStringLiteral("loc/d2/e")))),
             1);
    // The slash after d keeps rows under loc/d2 from matching.
    QCOMPARE(m.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM files WHERE path LIKE '%/loc/d/%'")), 0);

    // The watches follow the new name.
    QVERIFY(writeFile(m.path(QStringLiteral("loc/d2/e/z.txt")), "z"));
    QTRY_VERIFY_WITH_TIMEOUT(m.id(QStringLiteral("loc/d2/e/z.txt")) > 0, kWaitMs);
}

// A move across the location's border shows the watch only one half of the rename: leaving counts
// as a deletion, arriving as a creation.
void TestLiveWatch::movesOutAndIn()
{
    LiveMonitor m;
    QVERIFY(m.db.addLocation(m.path(QStringLiteral("loc"))) > 0);
    QVERIFY(m.start());

    QVERIFY(writeFile(m.path(QStringLiteral("loc/m.txt")), "m"));
    QTRY_VERIFY_WITH_TIMEOUT(m.id(QStringLiteral("loc/m.txt")) > 0, kWaitMs);
    QVERIFY(QFile::rename(m.path(QStringLiteral("loc/m.txt")), m.path(QStringLiteral("outside/m.txt"))));
    QTRY_COMPARE_WITH_TIMEOUT(m.id(QStringLiteral("loc/m.txt")), 0, kWaitMs);
    QCOMPARE(m.id(QStringLiteral("outside/m.txt")), 0);

    // The tree is complete before it moves, so its files raise no notifications of their own
    // inside loc and must be found by looking into the folder.
    QVERIFY(QDir().mkpath(m.path(QStringLiteral("outside/folder/inner"))));
    QVERIFY(writeFile(m.path(QStringLiteral("outside/folder/inner/in.txt")), "in"));
    QVERIFY(QDir().rename(m.path(QStringLiteral("outside/folder")), m.path(QStringLiteral("loc/folder"))));
    QTRY_VERIFY_WITH_TIMEOUT(m.id(QStringLiteral("loc/folder/inner/in.txt")) > 0, kWaitMs);
    QVERIFY(m.id(QStringLiteral("loc/folder/inner")) > 0);

    // Written two levels down after the move, so it arrives only if the subfolders were given
    // watches as well.
    QVERIFY(writeFile(m.path(QStringLiteral("loc/folder/inner/later.txt")), "later"));
    QTRY_VERIFY_WITH_TIMEOUT(m.id(QStringLiteral("loc/folder/inner/later.txt")) > 0, kWaitMs);
}

void TestLiveWatch::locationFolderDeleted()
{
    LiveMonitor m;
    const qint64 location = m.db.addLocation(m.path(QStringLiteral("loc")));
    QVERIFY(location > 0);
    QVERIFY(m.start());
    QVERIFY(QDir().mkpath(m.path(QStringLiteral("loc/sub"))));
    QVERIFY(writeFile(m.path(QStringLiteral("loc/sub/k.txt")), "k"));
    QTRY_VERIFY_WITH_TIMEOUT(m.id(QStringLiteral("loc/sub/k.txt")) > 0, kWaitMs);

    // The contents are deleted one by one before loc itself, so their rows go. In
    // locationGoneAndBack loc is renamed as a whole and the rows stay.
    QVERIFY(QDir(m.path(QStringLiteral("loc"))).removeRecursively());
    QTRY_COMPARE_WITH_TIMEOUT(
        m.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM files WHERE location_id = %1").arg(location)),
        qint64(0), kWaitMs);
    // The summary comes through the event queue and may trail the rows, so it has its own wait.
    QTRY_VERIFY_WITH_TIMEOUT(m.reports.deleted > 0, kWaitMs);
    // The folder itself cannot be watched any more: offline, said once.
    QTRY_VERIFY_WITH_TIMEOUT(m.db.isLocationOffline(location), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m.reports.failures.size(), 1, kWaitMs);
}

// A location whose folder goes away as a whole (an unmounted drive, a share
// gone) keeps its rows and tags while offline; back, it is re-indexed.
void TestLiveWatch::locationGoneAndBack()
{
    LiveMonitor m;
    const QString loc = m.path(QStringLiteral("loc"));
    const qint64 location = m.db.addLocation(loc);
    QVERIFY(location > 0);
    QVERIFY(m.start());
    QVERIFY(writeFile(m.path(QStringLiteral("loc/k.txt")), "k"));
    QTRY_VERIFY_WITH_TIMEOUT(m.id(QStringLiteral("loc/k.txt")) > 0, kWaitMs);
    const qint64 k = m.id(QStringLiteral("loc/k.txt"));
    // last_insert_rowid() supplies the new tag's id, so both inserts must run in this order on one
    // connection.
    QVERIFY(m.db.exec(QStringLiteral("INSERT INTO tags(name, created_at) VALUES('keep', 0);"
                                     "INSERT INTO file_tags(file_id, tag_id) VALUES(%1, last_insert_rowid())")
                          .arg(k)));

    // Renaming loc makes the path vanish without deleting anything inside, much as an unmount
    // does.
    QVERIFY(QDir().rename(loc, m.path(QStringLiteral("unplugged"))));
    QTRY_VERIFY_WITH_TIMEOUT(m.db.isLocationOffline(location), kWaitMs);
    QCOMPARE(m.id(QStringLiteral("loc/k.txt")), k);
    QCOMPARE(m.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM file_tags WHERE file_id = %1").arg(k)), 1);
    // value(0) gives a default entry for an empty list instead of reading out of range.
    QVERIFY(m.db.listLocations().value(0).offline);

    QVERIFY(QDir().rename(m.path(QStringLiteral("unplugged")), loc));
    QTRY_VERIFY_WITH_TIMEOUT(!m.db.isLocationOffline(location), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m.reports.reconciles.contains(loc), kWaitMs);
    // The one failure stems from going offline; coming back adds none.
    QCOMPARE(m.reports.failures.size(), 1);
    // Watched again.
    QVERIFY(writeFile(m.path(QStringLiteral("loc/after.txt")), "a"));
    QTRY_VERIFY_WITH_TIMEOUT(m.id(QStringLiteral("loc/after.txt")) > 0, kWaitMs);
}

void TestLiveWatch::catalogueFilesIgnored()
{
    LiveMonitor m;
    // The location is the very folder that holds the catalogue, so the monitor's own commits touch
    // files it watches.
    QVERIFY(m.db.addLocation(m.path(QStringLiteral("data"))) > 0);
    QVERIFY(m.start());

    // Each catalogued note is a commit, and each commit changes the catalogue's
    // own files; the second note comes after those changes.
    QVERIFY(writeFile(m.path(QStringLiteral("data/note.txt")), "n"));
    QTRY_VERIFY_WITH_TIMEOUT(m.id(QStringLiteral("data/note.txt")) > 0, kWaitMs);
    QVERIFY(writeFile(m.path(QStringLiteral("data/note2.txt")), "n2"));
    QTRY_VERIFY_WITH_TIMEOUT(m.id(QStringLiteral("data/note2.txt")) > 0, kWaitMs);
    // The trailing % also covers the companion files SQLite names after the database, such as a
    // journal.
    QCOMPARE(m.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM files WHERE name LIKE 'norvale.db%'")), 0);
}

void TestLiveWatch::burstOfCreatedFiles()
{
    LiveMonitor m;
    QVERIFY(m.db.addLocation(m.path(QStringLiteral("loc"))) > 0);
    QVERIFY(m.start());
    constexpr int files = 10000;
    const QString folder = m.path(QStringLiteral("loc/burst"));
    QVERIFY(QDir().mkpath(folder));
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < files; ++i)
        QVERIFY(writeFile(folder + QStringLiteral("/f%1.dat").arg(i), QByteArray::number(i)));
    const qint64 written = timer.elapsed();
    // Counts only files directly in the burst folder, so the folder's own row cannot make up for a
    // missing file.
    const QString countSql = QStringLiteral("SELECT COUNT(*) FROM files WHERE is_dir = 0 AND parent = '%1'").arg(folder);

    // Every file reaches the catalogue, or the lost notifications are owned up
    // to with a re-index request for the location.
    QTRY_VERIFY_WITH_TIMEOUT(m.db.queryInt64(countSql) == files || !m.reports.reconciles.isEmpty(), 5 * kWaitMs);
    // Read again because the wait may have ended on a re-index request with any number of rows
    // present.
    const qint64 count = m.db.queryInt64(countSql);
    if (count != files)
        QCOMPARE(m.reports.reconciles.first(), m.path(QStringLiteral("loc")));
    // Both times run from the same start, so the second one includes the writing.
    qInfo("[perf] %d files written in %lld ms; %lld catalogued %lld ms after the first write%s", files, written,
          count, timer.elapsed(), count == files ? "" : " (overflow reported)");
}

QTEST_GUILESS_MAIN(TestLiveWatch)
#include "tst_livewatch.moc"
