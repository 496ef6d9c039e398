/*
 * Runs the scanner over real temporary folders and checks what its signals report against the rows
 * it leaves in the catalogue. Most tests build a tree through the fixture, scan it, then read the
 * rows back. Where a position matters, the walk order is taken after the last entry is created and
 * before the scan, so that both see the same tree. Two tests call run directly instead: one with a
 * database that cannot be opened, one with the scanner on a thread of its own.
 */
#include "indexing/fingerprint.h"
#include "indexing/scanner.h"
#include "scanfixture.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The directory walk, on real temporary trees.
class TestScanner : public QObject
{
    Q_OBJECT

private slots:
    void emptyFolder()
    {
        ScanFixture fx;
        QVERIFY(fx.isValid());
        const ScanOutcome out = fx.scan();
        // Even with nothing to record there is one report, sent with zero counts and the root as
        // its path, so the other tests must count it too.
        QCOMPARE(out.progress.size(), 1);
        QCOMPARE(out.progress.first().filesDone, 0);
        QCOMPARE(out.progress.first().bytesSeen, 0);
        QCOMPARE(out.progress.first().path, fx.root());
        QCOMPARE(out.finishedCount, 1);
        QCOMPARE(out.locationId, fx.locationId());
        QCOMPARE(out.files, 0);
        QCOMPARE(out.dirs, 0);
        QCOMPARE(out.errors, 0);
        QVERIFY(!out.viaMft);
        QVERIFY(fx.rows().isEmpty());
    }

    // Batches of 1,000, one transaction each: a row the catalogue refuses
    // takes exactly its own batch with it and counts one error.
    void batchEdges_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("rejected"); // 1-based position in walk order
        QTest::addColumn<int>("rowsLeft");
        // Row 1,000 is the last of the only batch, so the whole batch is undone and 0 rows stay.
        QTest::newRow("1,000 files are one batch") << 1000 << 1000 << 0;
        // Entries 1 to 1,000 are lost together; entry 1,001 goes in with the second batch and is
        // the 1 row left.
        QTest::newRow("1,001 files: the 1,000th is in the first batch") << 1001 << 1000 << 1;
        // Here the second batch holds nothing but the refused row, so the 1,000 rows written
        // before it stay.
        QTest::newRow("1,001 files: the last is a batch of its own") << 1001 << 1001 << 1000;
        QTest::newRow("1,001 files: the first is in the first batch") << 1001 << 1 << 1;
    }

    void batchEdges()
    {
        QFETCH(int, files);
        QFETCH(int, rejected);
        QFETCH(int, rowsLeft);
        ScanFixture fx;
        for (int i = 0; i < files; ++i)
            fx.writeFile(QStringLiteral("f%1.txt").arg(i, 4, 10, QLatin1Char('0')), QByteArray::number(i));
        // The position counts in walk order, which need not follow the numbers in the names, so
        // the name is looked up. The position is 1-based: 1,000 reads index 999.
        const QString rejectedName = QFileInfo(fx.walkOrder().at(rejected - 1)).fileName();
        // The trigger makes the catalogue itself refuse this one name. It is stored in the schema
        // and not tied to this connection, so it also fires for inserts made through another one.
        QVERIFY(fx.db().exec(QStringLiteral("CREATE TRIGGER test_reject BEFORE INSERT ON files WHEN new.name = '%1' "
                                            "BEGIN SELECT RAISE(ABORT, 'rejected'); END")
                                 .arg(rejectedName)));

        const ScanOutcome out = fx.scan();
        // The count is of files walked, not of rows kept: it stays at 1,001 even when a lost batch
        // leaves a single row.
        QCOMPARE(out.files, files);
        QCOMPARE(out.errors, 1);
        const auto rows = fx.rows();
        QCOMPARE(rows.size(), rowsLeft);
        QVERIFY(!rows.contains(fx.path(rejectedName)));
    }

    // A report every 256 recorded entries, counting files only, with the
    // path of the entry that completed the 256.
    void progressEvery256Entries_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("folders");
        QTest::addColumn<int>("reports");
        QTest::newRow("255 files: only the first report") << 255 << 0 << 1;
        QTest::newRow("256 files") << 256 << 0 << 2;
        // Folders help to fill the 256 but are not counted as files, so the second report comes
        // with filesDone at 250.
        QTest::newRow("250 files and 6 folders") << 250 << 6 << 2;
        // 511 entries complete 256 only once; with the report sent at the start that makes 2. One
        // more entry completes the second 256 and gives the third report.
        QTest::newRow("511 entries") << 511 << 0 << 2;
        QTest::newRow("512 entries") << 512 << 0 << 3;
    }

    void progressEvery256Entries()
    {
        QFETCH(int, files);
        QFETCH(int, folders);
        QFETCH(int, reports);
        ScanFixture fx;
        // Each file is 2 bytes long, so bytesSeen must be twice the number of files; folders add
        // nothing to it.
        for (int i = 0; i < files; ++i)
            fx.writeFile(QStringLiteral("f%1").arg(i), QByteArray("xy"));
        for (int i = 0; i < folders; ++i)
            fx.makeDir(QStringLiteral("d%1").arg(i));
        const QStringList order = fx.walkOrder();

        const ScanOutcome out = fx.scan();
        QCOMPARE(out.progress.size(), reports);
        // Report 0 is the one from the start of the scan. Report r belongs to entry 256 * r, so
        // report 2 carries the path at index 511.
        for (int r = 1; r < reports; ++r) {
            const ProgressReport &report = out.progress.at(r);
            const QString last = order.at(256 * r - 1);
            // The folders may turn up anywhere in the walk, so the files are counted among the
            // entries actually passed by then.
            qint64 filesBefore = 0;
            for (int i = 0; i < 256 * r; ++i)
                filesBefore += QFileInfo(order.at(i)).isDir() ? 0 : 1;
            QCOMPARE(report.path, last);
            QCOMPARE(report.filesDone, filesBefore);
            QCOMPARE(report.bytesSeen, 2 * filesBefore);
        }
        QCOMPARE(out.files, files);
        QCOMPARE(out.dirs, folders);
    }

    // What is recorded of each kind of entry, and what is left out.
    void entryKinds()
    {
        ScanFixture fx;
        // Ten bytes, the size checked below. The name must keep its capitals while the extension
        // is stored in lower case.
        const QString photo = fx.writeFile(QStringLiteral("FOO.JPG"), QByteArray("jpeg bytes"));
        fx.writeFile(QStringLiteral("archive.tar.gz"), QByteArray("gz"));
        fx.writeFile(QStringLiteral(".hidden"), QByteArray("h"));
        fx.writeFile(QStringLiteral("empty"));
        // The dot in the folder's name is there to show that a folder gets no extension, unlike a
        // file.
        fx.writeFile(QStringLiteral("photos.2020/inside.png"), QByteArray("png"));
        fx.makeDir(QStringLiteral("photos.2020/deeper"));
        QVERIFY(QFile::link(photo, fx.path(QStringLiteral("link-to-file"))));
        // If the walk followed this link, inside.png would be recorded a second time under the
        // link's path.
        QVERIFY(QFile::link(fx.path(QStringLiteral("photos.2020")), fx.path(QStringLiteral("link-to-folder"))));
        // A named pipe is neither file nor folder: passed by, never opened.
        QCOMPARE(::mkfifo(QFile::encodeName(fx.path(QStringLiteral("pipe.jpg"))).constData(), 0644), 0);
        // A folder whose name is not UTF-8 cannot be listed under a name the
        // catalogue stores: counted and logged with its folder.
        const QByteArray badName = QFile::encodeName(fx.root()) + "/bad\xff";
        // Made with system calls on raw bytes: 0xff never occurs in valid UTF-8, so the name would
        // not survive the way through a QString.
        QCOMPARE(::mkdir(badName.constData(), 0755), 0);
        // If open fails it returns -1 and close then fails too, so this one comparison covers both
        // calls. The file inside would raise the file count if the walk entered the folder.
        QCOMPARE(::close(::open((badName + "/inside.txt").constData(), O_CREAT | O_WRONLY, 0644)), 0);
        // Has to be registered before the scan. The test also fails if the warning never comes,
        // and the dot after "bad" matches whatever character stands in for the invalid byte.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^\\[scan\\] skipped \"bad.\" in %1: the name is not valid UTF-8")
                                                    .arg(QRegularExpression::escape(fx.root()))));
        int expectedErrors = 1;
        // Root can read a file whatever its permissions, so the unreadable file is added only for
        // other users. It costs one error but is still counted and recorded.
        if (::geteuid() != 0) {
            fx.writeFile(QStringLiteral("locked.txt"), QByteArray("secret"));
            QVERIFY(QFile::setPermissions(fx.path(QStringLiteral("locked.txt")), QFileDevice::Permissions()));
            ++expectedErrors;
        }

        const ScanOutcome out = fx.scan();
        const auto rows = fx.rows();
        QCOMPARE(out.errors, expectedErrors);
        // photos.2020 and the folder deeper inside it; the folder with the invalid name counts as
        // an error only.
        QCOMPARE(out.dirs, 2);
        // Five readable files, plus locked.txt where it was made: with 2 expected errors this
        // gives 5 + 2 - 1 = 6.
        QCOMPARE(out.files, 5 + expectedErrors - 1);
        QVERIFY(!rows.contains(fx.path(QStringLiteral("pipe.jpg"))));
        QVERIFY(!rows.contains(fx.path(QStringLiteral("link-to-file"))));
        QVERIFY(!rows.contains(fx.path(QStringLiteral("link-to-folder"))));
        QVERIFY(!rows.contains(fx.path(QStringLiteral("link-to-folder/inside.png"))));
        QCOMPARE(rows.size(), int(out.files + out.dirs));

        const CatalogueRow jpg = rows.value(photo);
        QCOMPARE(jpg.name, QStringLiteral("FOO.JPG"));
        QCOMPARE(jpg.extension, QStringLiteral("jpg"));
        QCOMPARE(jpg.parent, fx.root());
        QCOMPARE(jpg.locationId, fx.locationId());
        QCOMPARE(jpg.size, 10);
        QCOMPARE(jpg.mtime, QFileInfo(photo).lastModified().toSecsSinceEpoch());
        QVERIFY(jpg.ctime > 0);
        bool ok = false;
        QString frn;
        // The same call fills in frn through its last argument, so this comparison has to come
        // before the next one.
        QCOMPARE(jpg.fingerprint, fileFingerprint(photo, 10, ok, &frn));
        QCOMPARE(jpg.frn, frn);
        QVERIFY(!jpg.frnNull);

        QCOMPARE(rows.value(fx.path(QStringLiteral("archive.tar.gz"))).extension, QStringLiteral("gz"));
        QVERIFY(rows.contains(fx.path(QStringLiteral(".hidden"))));
        QCOMPARE(rows.value(fx.path(QStringLiteral("empty"))).fingerprint, QStringLiteral("xxh3:2d06800538d394c2:0"));

        const CatalogueRow folder = rows.value(fx.path(QStringLiteral("photos.2020")));
        QVERIFY(folder.isDir);
        QCOMPARE(folder.extension, QString());
        QCOMPARE(folder.size, 0);
        QCOMPARE(folder.ctime, 0);
        // The null flags are checked because an empty text and a null could look alike once read
        // into a string.
        QVERIFY(folder.fingerprintNull);
        QVERIFY(folder.frnNull);
        QCOMPARE(rows.value(fx.path(QStringLiteral("photos.2020/inside.png"))).parent,
                 fx.path(QStringLiteral("photos.2020")));

        for (const QString &path : rows.keys())
            QVERIFY2(!path.contains(QStringLiteral("bad")), qPrintable(path));
        // The temporary folder's removal cannot see it either.
        QCOMPARE(::unlink((badName + "/inside.txt").constData()), 0);
        // rmdir removes only an empty folder, so the file inside has to go first.
        QCOMPARE(::rmdir(badName.constData()), 0);
    }

    // A stop ends the walk at the next entry; what was collected is written.
    void stopHalfWay()
    {
        ScanFixture fx;
        for (int i = 0; i < 1000; ++i)
            fx.writeFile(QStringLiteral("f%1").arg(i), QByteArray("abc"));
        const QStringList order = fx.walkOrder();
        // The first report has filesDone 0 and is let through. The next one comes at entry 256 and
        // asks for the stop, so the walk ends with exactly 256 files.
        const ScanOutcome out = fx.scan([](Scanner &scanner, const ProgressReport &report) {
            if (report.filesDone > 0)
                scanner.stopRequested = true;
        });
        QCOMPARE(out.finishedCount, 1);
        QCOMPARE(out.files, 256);
        QCOMPARE(out.errors, 0);
        const auto rows = fx.rows();
        // 256 rows are far from a full batch of 1,000, so they are here only because the
        // unfinished batch is written at the end.
        QCOMPARE(rows.size(), 256);
        // Index 255 is the 256th entry, the last one recorded; index 256 is the first one left
        // out.
        QVERIFY(rows.contains(order.at(255)));
        QVERIFY(!rows.contains(order.at(256)));
    }

    // Stop pressed while the scan's thread was still starting is not lost:
    // the scan ends at its first entry instead of walking the whole tree.
    void stopBeforeTheRunStarts()
    {
        ScanFixture fx;
        for (int i = 0; i < 300; ++i)
            fx.writeFile(QStringLiteral("f%1").arg(i), QByteArray("abc"));
        Scanner scanner;
        // Set before run is called: a run that cleared the flag as it began would walk all 300
        // files.
        scanner.stopRequested = true;
        const ScanOutcome out = fx.scan(scanner, fx.root());
        QCOMPARE(out.finishedCount, 1);
        QCOMPARE(out.files, 0);
    }

    // When the catalogue cannot be opened, failed is the only signal sent. The scanner lives in
    // the test's thread here, so its signals arrive during run and can be checked right after it.
    void invalidDatabasePath()
    {
        ScanFixture fx;
        Scanner scanner;
        int other = 0;
        QStringList failures;
        connect(&scanner, &Scanner::progress, this, [&] { ++other; });
        connect(&scanner, &Scanner::finished, this, [&] { ++other; });
        connect(&scanner, &Scanner::failed, this, [&](const QString &message) { failures.append(message); });
        // The root is a real folder, so only the database can fail: SQLite creates a missing file
        // but not the folders above it.
        scanner.run(fx.locationId(), fx.root(), fx.root() + QStringLiteral("/no/such/folder/norvale.db"));
        QCOMPARE(other, 0);
        QCOMPARE(failures.size(), 1);
        QVERIFY(failures.first().startsWith(QStringLiteral("打开本地库失败：")));
        // Some text must follow the fixed prefix, so that the user is told a reason.
        QVERIFY(failures.first().size() > QStringLiteral("打开本地库失败：").size());
    }

    // As the main window runs it: on a thread of its own, answering through
    // queued signals.
    void runsOnItsOwnThread()
    {
        ScanFixture fx;
        for (int i = 0; i < 300; ++i)
            fx.writeFile(QStringLiteral("sub/f%1").arg(i), QByteArray("1234"));
        QThread thread;
        // Created without a parent, because an object that has one cannot be moved to another
        // thread.
        auto *scanner = new Scanner;
        scanner->moveToThread(&thread);
        // Plain copies, so that the lambda running on the worker thread never touches the fixture.
        const qint64 location = fx.locationId();
        const QString root = fx.root();
        const QString db = fx.dbPath();
        // With the scanner as context object the lambda runs on the scanner's thread, not on the
        // one that starts it.
        connect(&thread, &QThread::started, scanner, [=] { scanner->run(location, root, db); });
        // The QThread object itself lives in the test's thread, so quit arrives through that event
        // loop. It is connected before the slot that fills counts, so once counts is set quit has
        // been called and the wait below can end.
        connect(scanner, &Scanner::finished, &thread, &QThread::quit);
        // Deletes the scanner as its thread ends; nothing else here owns it.
        connect(&thread, &QThread::finished, scanner, &QObject::deleteLater);
        int reports = 0;
        QList<qlonglong> counts;
        // Queued to the test's thread, so the counters are changed and read on one thread and need
        // no lock.
        connect(scanner, &Scanner::progress, this, [&] { ++reports; }, Qt::QueuedConnection);
        connect(scanner, &Scanner::finished, this,
                [&](qlonglong, qlonglong files, qlonglong dirs) { counts = {files, dirs}; },
                Qt::QueuedConnection);
        thread.start();
        // This wait runs the event loop, which delivers the queued signals; blocking in
        // thread.wait first would hold them back, quit included.
        QTRY_VERIFY_WITH_TIMEOUT(!counts.isEmpty(), 30000);
        QVERIFY(thread.wait(30000));
        // 300 files and the folder sub are 301 entries: one report at the start and one at entry
        // 256.
        QCOMPARE(reports, 2);
        QCOMPARE(counts, (QList<qlonglong>{300, 1}));
        QCOMPARE(fx.rows().size(), 301);
    }
};

QTEST_GUILESS_MAIN(TestScanner)
#include "tst_scanner.moc"
