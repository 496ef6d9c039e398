// Export of virtual folders into real folders, on real temporary folders.

#include "mainwindow/folderexport.h"
#include "store/database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

// A catalogue with one location "src" whose files are real files, and the
// export destination "out", both in a temporary folder.
class Fixture
{
public:
    // Both folders are made before the catalogue opens beside them. If opening fails, location
    // stays 0 and the tests notice through missing ids.
    Fixture()
    {
        QDir(dir.path()).mkpath(QStringLiteral("src"));
        QDir(dir.path()).mkpath(QStringLiteral("out"));
        if (db.open(dir.filePath(QStringLiteral("catalogue.db"))))
            location = db.addLocation(srcRoot());
    }

    QString srcRoot() const { return dir.filePath(QStringLiteral("src")); }
    QString outRoot() const { return dir.filePath(QStringLiteral("out")); }

    // Writes the files (or folders) under "src" and catalogues them; the ids
    // in the order given.
    QList<qint64> addFiles(const QStringList &relPaths, const QByteArray &content = "x",
                           bool isDir = false)
    {
        QList<FileEntry> entries;
        entries.reserve(relPaths.size());
        for (const QString &rel : relPaths) {
            const QString path = srcRoot() + QLatin1Char('/') + rel;
            // The file need not exist yet, since the parts used from info (parent, name, suffix)
            // come from the path text alone.
            const QFileInfo info(path);
            // A folder entry is made itself, while a file gets its parent folders first:
            // "a/photo.jpg" makes "src/a".
            QDir().mkpath(isDir ? path : info.absolutePath());
            if (!isDir) {
                QFile f(path);
                // A short write counts as a failure too. The empty list returned then lets callers
                // detect it by comparing sizes, and nothing of this call is catalogued.
                if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
                    return {};
            }
            FileEntry e;
            e.locationId = location;
            e.path = path;
            e.parent = info.absolutePath();
            e.name = info.fileName();
            // The suffix is the text after the last dot, so "report.tar.gz" is catalogued with
            // "gz" and "README" with an empty extension.
            e.extension = info.suffix().toLower();
            e.isDir = isDir;
            e.size = isDir ? 0 : content.size();
            entries.append(e);
        }
        if (!db.insertFiles(entries))
            return {};
        // The ids are looked up by path after the insert, so they line up with relPaths whatever
        // order the rows were written in.
        QList<qint64> ids;
        for (const FileEntry &e : std::as_const(entries))
            ids.append(db.fileIdByPath(e.path));
        return ids;
    }

    // Returns an id above 0 on success. If the folder is made but its members cannot be added, the
    // result is -1 and the empty folder stays in the catalogue.
    qint64 folder(const QString &name, const QList<qint64> &members = {}, qint64 parent = 0)
    {
        const qint64 id = db.createVirtualFolder(parent, name);
        if (id > 0 && !members.isEmpty() && !db.addFilesToVirtualFolder(id, members))
            return -1;
        return id;
    }

    // Exports `folderId` as "out/<name>" the way the window does.
    QString exportAs(qint64 folderId, const QString &name, std::atomic_bool &stop,
                     std::function<void(const QString &)> onFile = {})
    {
        // Receives the path really created, which differs from the one asked for when that name is
        // taken.
        QString root;
        // On refusal the counts keep their earlier values, -1 if nothing was exported before, so a
        // test comparing them with real counts fails.
        if (!FolderExport::makeUniqueDir(outRoot() + QLatin1Char('/') + name, root))
            return QString();
        FolderExport exporter(db, stop, std::move(onFile));
        exporter.exportFolder(folderId, root);
        // The exporter lives only for this call, so its counts are kept in the fixture for the
        // test to read.
        copied = exporter.copied();
        failed = exporter.failed();
        return root;
    }

    // Declared before db so that it is destroyed after it: the catalogue is closed before its
    // folder is deleted.
    QTemporaryDir dir;
    Database db;
    qint64 location = 0;
    int copied = -1;
    int failed = -1;
};

QStringList entriesOf(const QString &folder)
{
    // Hidden entries are listed as well, so a leftover with a dot name would also break the
    // comparisons. Files and folders come in one list, sorted by name.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                               QDir::Name);
    return names;
}

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty, so this proves a file's presence only when the
    // expected content is not empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each test builds its own temporary folder or Fixture, so the tests share no files and do not
// depend on their order. uniqueDirNames runs once for each row of its data function.
class TestFolderExport : public QObject
{
    Q_OBJECT

private slots:
    void uniqueDirNames_data();
    void uniqueDirNames();
    void sameNamesAreNumberedBeforeTheSuffix();
    void structureMissingMembersAndFolderMembers();
    void cancelStopsWithinTheCurrentFile();
    void emptyFolderThroughTheWorker();
    void everyMemberOfALargeFolder();
    void failedCopyLeavesNoPartialFile();
};

void TestFolderExport::uniqueDirNames_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("expected"); // empty: refused

    QTest::newRow("free") << QStringList{} << QStringLiteral("Trip");
    QTest::newRow("taken once") << QStringList{QStringLiteral("Trip")} << QStringLiteral("Trip (2)");
    QTest::newRow("taken twice")
        << QStringList{QStringLiteral("Trip"), QStringLiteral("Trip (2)")} << QStringLiteral("Trip (3)");
    // The "file:" prefix tells the test to create a plain file instead of a folder. A file blocks
    // the name just as a folder does.
    QTest::newRow("a file of the name")
        << QStringList{QStringLiteral("file:Trip")} << QStringLiteral("Trip (2)");
    // Takes "Trip" and "Trip (2)" up to "Trip (999)", 999 names in all, so that a search ending at
    // 999 finds none free.
    QStringList all{QStringLiteral("Trip")};
    for (int n = 2; n <= 999; ++n)
        all.append(QStringLiteral("Trip (%1)").arg(n));
    QTest::newRow("too many conflicts") << all << QString();
}

void TestFolderExport::uniqueDirNames()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    for (const QString &name : std::as_const(existing)) {
        if (name.startsWith(QLatin1String("file:"))) {
            QFile f(dir.filePath(name.mid(5)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QDir(dir.path()).mkdir(name));
        }
    }
    // Taken after the setup and before the call, so that any difference later comes from
    // makeUniqueDir.
    const QStringList before = entriesOf(dir.path());

    QString created;
    const bool ok = FolderExport::makeUniqueDir(dir.filePath(QStringLiteral("Trip")), created);
    if (expected.isEmpty()) {
        QVERIFY(!ok);
        QCOMPARE(entriesOf(dir.path()), before);
        return;
    }
    QVERIFY(ok);
    QCOMPARE(created, dir.filePath(expected));
    QVERIFY(QFileInfo(created).isDir());
    // Exactly one more entry shows that the names tried before the free one left nothing behind.
    QCOMPARE(entriesOf(dir.path()).size(), before.size() + 1);
}

void TestFolderExport::sameNamesAreNumberedBeforeTheSuffix()
{
    Fixture fx;
    const QStringList paths{QStringLiteral("a/photo.jpg"),     QStringLiteral("b/photo.jpg"),
                            QStringLiteral("c/photo.jpg"),     QStringLiteral("a/report.tar.gz"),
                            QStringLiteral("b/report.tar.gz"), QStringLiteral("a/README"),
                            QStringLiteral("b/README")};
    QList<qint64> ids;
    for (const QString &p : paths) {
        // One call per file, because the content applies to a whole call. Each file holds its own
        // relative path, which lets the checks below tell which source a copy came from.
        const QList<qint64> one = fx.addFiles({p}, p.toUtf8());
        QCOMPARE(one.size(), 1);
        ids += one;
    }
    // A fixed time well in the past, which a copy stamped with the moment of the export could not
    // match by chance.
    const QDateTime mtime = QDateTime::fromSecsSinceEpoch(1500000000);
    {
        QFile f(fx.srcRoot() + QStringLiteral("/a/photo.jpg"));
        // ReadWrite keeps the content, where WriteOnly would empty the file. The enclosing block
        // closes it before the export reads it.
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(mtime, QFileDevice::FileModificationTime));
    }
    const qint64 folder = fx.folder(QStringLiteral("Pictures"), ids);
    std::atomic_bool stop{false};
    const QString root = fx.exportAs(folder, QStringLiteral("Pictures"), stop);

    QCOMPARE(fx.copied, paths.size());
    QCOMPARE(fx.failed, 0);
    // The sort puts capitals before small letters and a space before a dot, hence "photo (2).jpg"
    // ahead of "photo.jpg". The number goes before the last suffix only, and at the end for a name
    // without one.
    QCOMPARE(entriesOf(root),
             (QStringList{QStringLiteral("README"), QStringLiteral("README (2)"),
                          QStringLiteral("photo (2).jpg"), QStringLiteral("photo (3).jpg"),
                          QStringLiteral("photo.jpg"), QStringLiteral("report.tar (2).gz"),
                          QStringLiteral("report.tar.gz")}));
    // Members go in file-id order, so the first added keeps the plain name.
    QCOMPARE(contentOf(root + QStringLiteral("/photo.jpg")), QByteArray("a/photo.jpg"));
    QCOMPARE(contentOf(root + QStringLiteral("/photo (3).jpg")), QByteArray("c/photo.jpg"));
    QCOMPARE(contentOf(root + QStringLiteral("/report.tar (2).gz")), QByteArray("b/report.tar.gz"));
    QCOMPARE(QFileInfo(root + QStringLiteral("/photo.jpg")).lastModified(), mtime);
    // The sources are untouched.
    QCOMPARE(contentOf(fx.srcRoot() + QStringLiteral("/b/photo.jpg")), QByteArray("b/photo.jpg"));
}

void TestFolderExport::structureMissingMembersAndFolderMembers()
{
    Fixture fx;
    const QList<qint64> top = fx.addFiles({QStringLiteral("one.txt"), QStringLiteral("gone.txt")});
    const QList<qint64> dirs = fx.addFiles({QStringLiteral("2024")}, {}, true);
    // Opening for writing creates the file, and the temporary QFile closes it at once. It is on
    // disk but not in the catalogue, ready for the check that a member folder arrives empty.
    QVERIFY(QFile(fx.srcRoot() + QStringLiteral("/2024/inside.txt")).open(QIODevice::WriteOnly));
    const QList<qint64> deep = fx.addFiles({QStringLiteral("deep/two.txt")});
    // Removed after cataloguing, so the folder still lists a member whose source no longer exists.
    QVERIFY(QFile::remove(fx.srcRoot() + QStringLiteral("/gone.txt")));

    const qint64 root = fx.folder(QStringLiteral("Projects"), top + dirs);
    // A subfolder named like the member folder, one nested below it, an
    // empty one and one whose name would leave the destination.
    const qint64 sub = fx.folder(QStringLiteral("2024"), deep, root);
    QVERIFY(fx.folder(QStringLiteral("Q1"), {}, sub) > 0);
    QVERIFY(fx.folder(QStringLiteral("Empty"), {}, root) > 0);
    QVERIFY(fx.folder(QStringLiteral("../up"), {}, root) > 0);

    std::atomic_bool stop{false};
    const QString out = fx.exportAs(root, QStringLiteral("Projects"), stop);
    // one.txt, the member folder 2024, two.txt
    QCOMPARE(fx.copied, 3);
    // The virtual subfolders made on the way are in neither count; the member folder is in copied.
    QCOMPARE(fx.failed, 1); // gone.txt
    // The member folder holds the plain name "2024" and the virtual subfolder gets "2024 (2)", so
    // members claim their names before subfolders do. The slash in "../up" becomes an underscore.
    QCOMPARE(entriesOf(out), (QStringList{QStringLiteral(".._up"), QStringLiteral("2024"),
                                          QStringLiteral("2024 (2)"), QStringLiteral("Empty"),
                                          QStringLiteral("one.txt")}));
    // The member folder comes without its contents.
    QCOMPARE(entriesOf(out + QStringLiteral("/2024")), QStringList());
    QCOMPARE(entriesOf(out + QStringLiteral("/2024 (2)")),
             (QStringList{QStringLiteral("Q1"), QStringLiteral("two.txt")}));
    // A name that would climb out of the destination stays in it.
    QCOMPARE(entriesOf(fx.outRoot()), QStringList{QStringLiteral("Projects")});
    // Seen from "out/Projects", "../up" would be "out/up", which the check above rules out. Seen
    // from "out" it would be this path.
    QVERIFY(!QFileInfo::exists(fx.dir.filePath(QStringLiteral("up"))));
}

void TestFolderExport::cancelStopsWithinTheCurrentFile()
{
    Fixture fx;
    QList<qint64> ids = fx.addFiles({QStringLiteral("first.bin")});
    // Several chunks, so that the cancel lands inside this copy.
    ids += fx.addFiles({QStringLiteral("second.bin")}, QByteArray(3 << 20, 'z'));
    ids += fx.addFiles({QStringLiteral("third.bin")});
    const qint64 folder = fx.folder(QStringLiteral("Big"), ids);
    // The subfolder has a member of its own, so going on into it after the cancel would show both
    // in the started names and on disk.
    QVERIFY(fx.folder(QStringLiteral("Later"), fx.addFiles({QStringLiteral("sub.bin")}), folder) > 0);

    std::atomic_bool stop{false};
    QStringList started;
    // The callback hears of each file as its turn comes. Setting stop there for second.bin makes
    // the moment of the cancel exact, with no timing involved.
    const QString out = fx.exportAs(folder, QStringLiteral("Big"), stop, [&](const QString &path) {
        started.append(QFileInfo(path).fileName());
        if (path.endsWith(QLatin1String("second.bin")))
            stop = true;
    });
    QCOMPARE(started, (QStringList{QStringLiteral("first.bin"), QStringLiteral("second.bin")}));
    // The interrupted second.bin counts neither as copied nor as failed.
    QCOMPARE(fx.copied, 1);
    QCOMPARE(fx.failed, 0);
    // The copy under way is removed; no subfolder is made.
    QCOMPARE(entriesOf(out), QStringList{QStringLiteral("first.bin")});
}

void TestFolderExport::emptyFolderThroughTheWorker()
{
    Fixture fx;
    const qint64 folder = fx.folder(QStringLiteral("Nothing"));
    QString root;
    QVERIFY(FolderExport::makeUniqueDir(fx.outRoot() + QStringLiteral("/Nothing"), root));
    FolderExportWorker worker(fx.dir.filePath(QStringLiteral("catalogue.db")), folder, root);
    QSignalSpy finished(&worker, &FolderExportWorker::finished);
    // Called directly instead of on a thread, so the signals are already recorded when it returns
    // and no event loop is needed.
    worker.run();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first(), (QVariantList{0, 0, false}));
    QVERIFY(QFileInfo(root).isDir());
    QCOMPARE(entriesOf(root), QStringList());

    // A catalogue that cannot be opened is a failure, not an empty success.
    FolderExportWorker broken(fx.outRoot(), folder, root);
    // The path given to this worker is a folder, which cannot be opened as a catalogue file.
    QSignalSpy brokenFailed(&broken, &FolderExportWorker::failed);
    QSignalSpy brokenFinished(&broken, &FolderExportWorker::finished);
    broken.run();
    QCOMPARE(brokenFailed.size(), 1);
    // A run that fails this way reports through failed alone, so a listener must handle both
    // signals to learn that the worker has ended.
    QCOMPARE(brokenFinished.size(), 0);
}

void TestFolderExport::everyMemberOfALargeFolder()
{
    // More members than one read of the old export took (20,000).
    constexpr int kMembers = 20001;
    Fixture fx;
    QStringList paths;
    paths.reserve(kMembers);
    // Spreads the sources over folders of 1,000: file 999 is "d0/f999.txt" and file 20000 is alone
    // in "d20". The number i keeps every name unique once all land in one folder.
    for (int i = 0; i < kMembers; ++i)
        paths.append(QStringLiteral("d%1/f%2.txt").arg(i / 1000).arg(i));
    const QList<qint64> ids = fx.addFiles(paths);
    QCOMPARE(ids.size(), kMembers);
    const qint64 folder = fx.folder(QStringLiteral("Many"), ids);
    QString root;
    QVERIFY(FolderExport::makeUniqueDir(fx.outRoot() + QStringLiteral("/Many"), root));

    FolderExportWorker worker(fx.dir.filePath(QStringLiteral("catalogue.db")), folder, root);
    QSignalSpy finished(&worker, &FolderExportWorker::finished);
    worker.run();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first(), (QVariantList{kMembers, 0, false}));
    // As no two names clash, a member skipped or written over another would make this count fall
    // short.
    QCOMPARE(entriesOf(root).size(), kMembers);
}

void TestFolderExport::failedCopyLeavesNoPartialFile()
{
#ifndef Q_OS_UNIX
    QSKIP("The file size limit stands in for a full disk on Unix only.");
#else
    Fixture fx;
    QList<qint64> ids = fx.addFiles({QStringLiteral("small.txt")});
    // 2 MiB, far above the limit set below, while small.txt has one byte. Both are written before
    // the limit applies.
    ids += fx.addFiles({QStringLiteral("large.bin")}, QByteArray(2 << 20, 'q'));
    const qint64 folder = fx.folder(QStringLiteral("Full"), ids);
    QString root;
    QVERIFY(FolderExport::makeUniqueDir(fx.outRoot() + QStringLiteral("/Full"), root));

    // Writes past 64 KiB fail as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Only the soft limit is lowered. The hard one stays, so the process may raise the soft limit
    // again without special rights.
    rlimit limited = saved;
    limited.rlim_cur = 64 << 10;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    std::atomic_bool stop{false};
    FolderExport exporter(fx.db, stop);
    exporter.exportFolder(folder, root);
    // Restored before the results are checked, since a failing check returns from the test at once
    // and would leave the limit on for the whole process.
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);

    QCOMPARE(exporter.copied(), 1);
    QCOMPARE(exporter.failed(), 1);
    QCOMPARE(entriesOf(root), QStringList{QStringLiteral("small.txt")});

    // A source that cannot be read: nothing is created for it.
    QCOMPARE(FolderExport::copyFile(fx.srcRoot() + QStringLiteral("/nope.bin"),
                                    root + QStringLiteral("/nope.bin"), stop),
             FolderExport::CopyResult::Failed);
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/nope.bin")));
    // An existing destination is never replaced.
    QCOMPARE(FolderExport::copyFile(fx.srcRoot() + QStringLiteral("/large.bin"),
                                    root + QStringLiteral("/small.txt"), stop),
             FolderExport::CopyResult::NameTaken);
    // The refused source is filled with "q", so the single "x" shows that the existing file was
    // not touched.
    QCOMPARE(contentOf(root + QStringLiteral("/small.txt")), QByteArray("x"));
#endif
}

// Runs the tests with a core application, without needing a display. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestFolderExport)
#include "tst_folderexport.moc"
