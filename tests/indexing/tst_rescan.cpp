/*
 * Scans a small tree into a catalogue, usually alters the disk afterwards, scans again and
 * compares what the catalogue holds before and after. Each test owns a fresh ScanFixture, which
 * carries the folder, the database and the scan call, so no state passes from one test to the
 * next. Row snapshots are keyed by full path, and the one taken before the second scan supplies
 * the ids to compare with. The counts in a ScanOutcome tell what that walk found, while the rows
 * tell what the catalogue kept.
 */
#include "indexing/scanner.h"
#include "scanfixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <unistd.h>

// A rescan keeps the user's work: rows of paths found again keep their ids,
// and with them tags, folder memberships and (for unchanged content) analysis
// results; rows of paths no longer there go only after a complete walk.
class TestRescan : public QObject
{
    Q_OBJECT

private:
    // Qt sets the time through an open file, so the file is opened first. ReadWrite leaves the
    // bytes in place, whereas WriteOnly alone would truncate the file and change its size.
    static bool setModified(const QString &path, const QDateTime &time)
    {
        QFile file(path);
        return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
    }

    // Plants analysis results straight in the row, with no analyser run, so that a later scan's
    // effect on these three columns can be seen. Returns false if the statement fails, for the
    // caller to check.
    static bool setAnalysis(Database &db, qint64 id)
    {
        return db.exec(QStringLiteral("UPDATE files SET exif_json = '{\"Make\":\"X\"}', ocr_text = 'hello', "
                                      "ai_tags = '[\"cat\"]' WHERE id = %1")
                           .arg(id));
    }

    // Counts every row written to `files` from now on.
    static bool countWrites(Database &db)
    {
        // SQLite fires an update trigger even when the new values equal the old ones, so a
        // needless rewrite is counted too. Install the triggers after the first scan, or its
        // inserts count as well.
        return db.exec(QStringLiteral(
            "CREATE TABLE test_writes(n INTEGER);"
            "CREATE TRIGGER test_w1 AFTER INSERT ON files BEGIN INSERT INTO test_writes VALUES(1); END;"
            "CREATE TRIGGER test_w2 AFTER UPDATE ON files BEGIN INSERT INTO test_writes VALUES(1); END;"
            "CREATE TRIGGER test_w3 AFTER DELETE ON files BEGIN INSERT INTO test_writes VALUES(1); END;"));
    }

private slots:
    void keepsTheUsersWork()
    {
        ScanFixture fx;
        QVERIFY(fx.isValid());
        const QString keep = fx.writeFile(QStringLiteral("keep.jpg"), QByteArray("photo"));
        const QString note = fx.writeFile(QStringLiteral("note.txt"), QByteArray("note"));
        const QString changed = fx.writeFile(QStringLiteral("sub/changed.txt"), QByteArray("old"));
        const QString gone = fx.writeFile(QStringLiteral("gone.txt"), QByteArray("bye"));
        fx.writeFile(QStringLiteral("gonedir/x.txt"), QByteArray("x"));
        fx.writeFile(QStringLiteral("gonedir/y/z.txt"), QByteArray("z"));
        QCOMPARE(fx.scan().files, 6);
        const auto before = fx.rows();

        Database &db = fx.db();
        const qint64 tag = db.createTag(QStringLiteral("Family"), QStringLiteral("#3B82C4"));
        QVERIFY(tag > 0);
        QVERIFY(db.setFileTag(before.value(keep).id, tag, true));
        const qint64 folder = db.createVirtualFolder(0, QStringLiteral("Trip"));
        QVERIFY(folder > 0);
        QVERIFY(db.addFilesToVirtualFolder(folder, {before.value(note).id}));
        // Both files get the same analysis, so the end of the test can show it kept for one and
        // dropped for the other.
        QVERIFY(setAnalysis(db, before.value(keep).id));
        QVERIFY(setAnalysis(db, before.value(changed).id));

        // Same size and time, other bytes: the stored fingerprint stays,
        // which shows the file was not read again.
        const QDateTime keepTime = QFileInfo(keep).lastModified();
        // Writing gives the file a new time, so the old one is read beforehand and put back
        // afterwards. Both contents are 5 bytes long, which leaves size and time as the row has
        // them.
        fx.writeFile(QStringLiteral("keep.jpg"), QByteArray("PHOTO"));
        QVERIFY(setModified(keep, keepTime));
        // Grows from 3 to 14 bytes, so the change shows in the size even if the file system's
        // clock is too coarse to show it in the time.
        fx.writeFile(QStringLiteral("sub/changed.txt"), QByteArray("new and longer"));
        QVERIFY(QFile::remove(gone));
        QVERIFY(QDir(fx.path(QStringLiteral("gonedir"))).removeRecursively());
        const QString added = fx.writeFile(QStringLiteral("added.txt"), QByteArray("new"));

        const ScanOutcome out = fx.scan();
        QCOMPARE(out.finishedCount, 1);
        // The 4 files are keep, note, changed and added, and the 1 folder is sub. The root is not
        // counted and has no row, hence the 5 rows below.
        QCOMPARE(out.files, 4);
        QCOMPARE(out.dirs, 1);
        QCOMPARE(out.errors, 0);
        const auto after = fx.rows();

        QCOMPARE(after.size(), 5);
        // The id must survive even for changed.txt, whose content is new, because the tag and the
        // folder membership are attached by file id.
        for (const QString &path : {keep, note, changed, fx.path(QStringLiteral("sub"))})
            QCOMPARE(after.value(path).id, before.value(path).id);
        QCOMPARE(db.tagNamesOfFile(after.value(keep).id), QStringList{QStringLiteral("Family")});
        QCOMPARE(db.virtualFolderFileCount(folder), 1);

        const CatalogueRow kept = after.value(keep);
        QCOMPARE(kept.fingerprint, before.value(keep).fingerprint);
        QCOMPARE(kept.ocrText, QStringLiteral("hello"));
        QCOMPARE(kept.aiTags, QStringLiteral("[\"cat\"]"));
        QCOMPARE(kept.exifJson, QStringLiteral("{\"Make\":\"X\"}"));

        // The old analysis described the old bytes, so it goes together with the old fingerprint,
        // while the row itself stays.
        const CatalogueRow rewritten = after.value(changed);
        QCOMPARE(rewritten.size, 14);
        QVERIFY(rewritten.fingerprint != before.value(changed).fingerprint);
        QVERIFY(rewritten.ocrText.isEmpty());
        QVERIFY(rewritten.aiTags.isEmpty());
        QVERIFY(rewritten.exifJson.isEmpty());

        QVERIFY(after.contains(added));
        // Checks folders as well as files, two levels deep, since the loss of gonedir must also
        // take the rows beneath it. The names are C strings so that QVERIFY2 can print the one
        // that fails.
        for (const char *relative : {"gone.txt", "gonedir", "gonedir/x.txt", "gonedir/y", "gonedir/y/z.txt"})
            QVERIFY2(!after.contains(fx.path(QString::fromLatin1(relative))), relative);
    }

    // Nothing changed on disk: nothing is written, progress is reported as in
    // the first scan.
    void unchangedTreeWritesNothing()
    {
        ScanFixture fx;
        // Makes 6 * 250 = 1500 files. i % 3 spreads them over three subfolders in each d folder,
        // which gives 6 + 18 = 24 folders.
        for (int d = 0; d < 6; ++d)
            for (int i = 0; i < 250; ++i)
                fx.writeFile(QStringLiteral("d%1/e%2/f%3.dat").arg(d).arg(i % 3).arg(i), QByteArray::number(i));
        const ScanOutcome first = fx.scan();
        const auto before = fx.rows();
        QVERIFY(countWrites(fx.db()));

        const ScanOutcome again = fx.scan();
        QCOMPARE(fx.db().queryInt64(QStringLiteral("SELECT COUNT(*) FROM test_writes")), 0);
        QCOMPARE(again.files, first.files);
        QCOMPARE(again.dirs, first.dirs);
        QCOMPARE(again.errors, 0);
        QCOMPARE(again.progress.size(), first.progress.size());
        QCOMPARE(fx.rows().size(), before.size());
    }

    // A walk cut short has not seen the rest of the tree, so a path it did not meet may still
    // exist. Removal has to wait for the next complete scan.
    void stoppedRescanRemovesNothing()
    {
        ScanFixture fx;
        for (int i = 0; i < 600; ++i)
            fx.writeFile(QStringLiteral("f%1").arg(i), QByteArray("abc"));
        fx.scan();
        for (int i = 0; i < 600; i += 2)
            QVERIFY(QFile::remove(fx.path(QStringLiteral("f%1").arg(i))));

        // The stop is requested from inside the scan, at the first report that counts a file, so
        // the point where it lands depends on progress and not on timing.
        const ScanOutcome stopped = fx.scan([](Scanner &scanner, const ProgressReport &report) {
            if (report.filesDone > 0)
                scanner.stopRequested = true;
        });
        // 256 is less than the 300 files left on disk, so the walk did end early. All 600 rows
        // remain, including those of the 300 removed files.
        QCOMPARE(stopped.files, 256);
        QCOMPARE(fx.rows().size(), 600);

        // Without a callback nothing stops this scan, and only now do the even-numbered files lose
        // their rows.
        QCOMPARE(fx.scan().files, 300);
        QCOMPARE(fx.rows().size(), 300);
    }

    // A location that is not there (a drive not plugged in) is no proof that
    // its files are gone.
    void missingRootRemovesNothing()
    {
        ScanFixture fx;
        fx.writeFile(QStringLiteral("a/b.txt"), QByteArray("b"));
        fx.scan();
        QVERIFY(QDir().rename(fx.root(), fx.root() + QStringLiteral("-away")));
        const ScanOutcome out = fx.scan();
        // The scan still has to finish, and just once, with nothing found. The 2 rows kept are a
        // and a/b.txt.
        QCOMPARE(out.finishedCount, 1);
        QCOMPARE(out.files, 0);
        QCOMPARE(fx.rows().size(), 2);
    }

    void unreadableFolderKeepsItsRows()
    {
        if (::geteuid() == 0)
            QSKIP("running as root: permissions do not stop a directory from being listed");
        ScanFixture fx;
        fx.writeFile(QStringLiteral("private/a.txt"), QByteArray("a"));
        fx.scan();
        const QString folder = fx.path(QStringLiteral("private"));
        // Write permission alone allows neither listing the folder nor reaching the files in it.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::WriteOwner));
        fx.scan();
        // Restored before the check, because a failing QVERIFY leaves the function at once and the
        // folder would stay closed on disk.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(fx.rows().contains(fx.path(QStringLiteral("private/a.txt"))));
    }

    // A folder replaced by a file of the same name takes its old contents
    // with it; a file replaced by a folder keeps its id.
    void folderAndFileSwapKinds()
    {
        ScanFixture fx;
        fx.writeFile(QStringLiteral("d/x.txt"), QByteArray("x"));
        fx.writeFile(QStringLiteral("d/y/z.txt"), QByteArray("z"));
        fx.writeFile(QStringLiteral("e"), QByteArray("e"));
        fx.scan();
        const auto before = fx.rows();

        QVERIFY(QDir(fx.path(QStringLiteral("d"))).removeRecursively());
        fx.writeFile(QStringLiteral("d"), QByteArray("now a file"));
        QVERIFY(QFile::remove(fx.path(QStringLiteral("e"))));
        // The file e has to be removed first, as one name cannot be a file and a folder at once.
        fx.writeFile(QStringLiteral("e/inner.txt"), QByteArray("i"));
        fx.scan();

        const auto after = fx.rows();
        // Five rows before (d, d/x.txt, d/y, d/y/z.txt and e) become three: d, e and e/inner.txt.
        QCOMPARE(after.size(), 3);
        QVERIFY(!after.value(fx.path(QStringLiteral("d"))).isDir);
        // A row belongs to its path and not to its kind, so the id stays in this direction too.
        QCOMPARE(after.value(fx.path(QStringLiteral("d"))).id, before.value(fx.path(QStringLiteral("d"))).id);
        QVERIFY(after.value(fx.path(QStringLiteral("e"))).isDir);
        QCOMPARE(after.value(fx.path(QStringLiteral("e"))).id, before.value(fx.path(QStringLiteral("e"))).id);
        QVERIFY(after.contains(fx.path(QStringLiteral("e/inner.txt"))));
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc include after it is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestRescan)
#include "tst_rescan.moc"
