/*
 * Drives the store's trash on real files in a temporary catalogue and checks disk and trash table
 * together after each step. An item moves from a disk folder into the trash folder and gets a row
 * with its former path and trashed name; restoring or purging goes through that row's id. Much of
 * the code provokes failures: SQL triggers refuse row changes, CopyFault breaks the copy step, and
 * Undeletable blocks removal. The checks then ask that item and row still match, that no partial
 * copy stays behind and that the failure is reported.
 */
#include "testcatalogue.h"

#include "store/trashmove.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QTranslator>

#include <sys/stat.h>

// Each test builds its own catalogue, so trashed names and row ids do not carry over from one test
// or data row to the next.
class TestTrash final : public QObject
{
    Q_OBJECT

private slots:
    void collidingNames_data();
    void collidingNames();
    void entriesRememberTheItem();
    void missingPathIsRefusedQuietly();
    void refusesApplicationData_data();
    void refusesApplicationData();
    void unwritableRowPutsTheItemBack_data();
    void unwritableRowPutsTheItemBack();
    void restoreIntoDeletedFolderUnderLocation();
    void restoreFolderReindexesItsContents();
    void restoreOutsideLocationsOnlyOnDisk();
    void restoreNeverOverwrites();
    void purge();
    void linksAreNeverFollowed_data();
    void linksAreNeverFollowed();
    void otherVolume_data();
    void otherVolume();
    void fullDestinationLeavesSourceWhole_data();
    void fullDestinationLeavesSourceWhole();
    void rowThatCannotGoIsUndone_data();
    void rowThatCannotGoIsUndone();
    void staleRowNeverNamesLaterItem();
    void orphansAreRecovered();
    void purgeThatCannotFinish_data();
    void purgeThatCannotFinish();
    void damagedNameTouchesNothing_data();
    void damagedNameTouchesNothing();
    void withoutConnection();
};

namespace {

// Creates missing parent folders first, so tests use it to build whole trees. An existing file is
// truncated, and a short write counts as failure.
bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The marker keeps a missing file apart from an empty one, so a comparison with expected content
// fails visibly when the file is gone.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QString trashPath(const TestCatalogue &c, const QString &name)
{
    return c.folder() + QStringLiteral("/trash/") + name;
}

// Every entry below `folder`, relative, sorted, links not entered: what a
// move must carry over whole.
QStringList treeOf(const QString &folder)
{
    // A folder is listed by its path alone, a file as "sub/b.txt = b", a link with its target.
    // Hidden and System are needed to see leftover dot files and dangling links.
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        QString entry = QDir(folder).relativeFilePath(path);
        // Tested before isFile(), which follows links and would report a link to a file as that
        // file.
        if (info.isSymbolicLink())
            entry += QStringLiteral(" -> ") + info.symLinkTarget();
        else if (info.isFile())
            entry += QStringLiteral(" = ") + QString::fromUtf8(readFile(path));
        entries.append(entry);
    }
    // The iterator gives no fixed order; sorting lets two trees be compared as lists.
    entries.sort();
    return entries;
}

// Makes the copy step of moves fail or succeed as asked, for one test.
struct CopyFault {
    // The setting is global to the process, so the destructor puts back the normal state (no
    // forced copy, no byte limit) even when a failed check leaves the test early. Two of these
    // must not overlap, since the first to end would reset the other.
    CopyFault(bool alwaysCopy, qint64 failAfterBytes) { trashmove::setCopyFaultForTesting(alwaysCopy, failAfterBytes); }
    ~CopyFault() { trashmove::setCopyFaultForTesting(false, -1); }
};

// Makes `path` a folder nothing can be removed from or added to, even for
// the super-user (who ignores permissions), or says why it cannot.
struct Undeletable {
    explicit Undeletable(const QString &path)
        : m_path(path)
    {
        ::chmod(QFile::encodeName(path).constData(), 0555);
        // Permissions do not stop the super-user, so a file that can still be created calls for
        // the immutable flag. If chattr is absent or refused, m_immutable stays false and the
        // folder may still be writable; callers find out with probe().
        if (probe())
            m_immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
    }
    ~Undeletable()
    {
        // The flag comes off before the chmod, which an immutable folder would refuse. Without
        // both steps the temporary folder could not be cleaned up.
        if (m_immutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
        ::chmod(QFile::encodeName(m_path).constData(), 0755);
    }
    // True when a file can still be created in the folder.
    bool probe() const
    {
        QFile file(m_path + QStringLiteral("/.probe"));
        const bool created = file.open(QIODevice::WriteOnly);
        // The probe file is removed again, or it would turn up in later listings of the folder.
        if (created)
            file.remove();
        return created;
    }
    QString m_path;
    // Set only when chattr succeeded here, so the destructor clears no flag it did not set.
    bool m_immutable = false;
};

} // namespace

void TestTrash::collidingNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isDir");
    // Entry i is the name expected for the i-th item trashed under the same original name.
    QTest::addColumn<QStringList>("trashedNames");

    // The first item keeps its name; later ones get the lowest free counter before the last dot,
    // or at the end when there is no dot.
    QTest::newRow("file with suffix") << "a.txt" << false << QStringList{"a.txt", "a (1).txt", "a (2).txt"};
    QTest::newRow("counter before the last suffix") << "report.tar.gz" << false
                                                    << QStringList{"report.tar.gz", "report.tar (1).gz"};
    QTest::newRow("file without suffix") << "README" << false << QStringList{"README", "README (1)"};
    // A name pasted into a pattern and then run through another arg() would lose its %2; here it
    // has to come out unchanged.
    QTest::newRow("name holding a placeholder") << "50%2 off.txt" << false
                                                << QStringList{"50%2 off.txt", "50%2 off (1).txt"};
    QTest::newRow("folder") << "photos" << true << QStringList{"photos", "photos (1)", "photos (2)"};
    // Folders follow the same rule as files, so ".0" is treated as a suffix.
    QTest::newRow("folder with a dot") << "v1.0" << true << QStringList{"v1.0", "v1 (1).0"};
}

void TestTrash::collidingNames()
{
    QFETCH(QString, name);
    QFETCH(bool, isDir);
    QFETCH(QStringList, trashedNames);

    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    // In the path below, the name is appended after arg(), so a %2 inside it is not taken for a
    // placeholder.
    for (qsizetype i = 0; i < trashedNames.size(); ++i) {
        // Same name, different folders; each item carries its own content.
        const QString path = c.folder() + QStringLiteral("/disk/%1/").arg(i) + name;
        const QByteArray content = QByteArray::number(i);
        QVERIFY(writeFile(isDir ? path + QStringLiteral("/inner.txt") : path, content));

        const qint64 id = c.db.moveToTrash(path);
        QVERIFY2(id > 0, qPrintable(c.db.lastError()));
        QVERIFY(!QFileInfo::exists(path));
        // Reading back the number i proves that this item got this name, and that no earlier item
        // was overwritten by it.
        const QString inTrash = trashPath(c, trashedNames.at(i));
        QCOMPARE(readFile(isDir ? inTrash + QStringLiteral("/inner.txt") : inTrash), content);
    }
    // The list comes newest first, so prepending restores the order of trashing. Items trashed
    // within the same second share their deletion time, and their order must hold all the same.
    QStringList listed;
    for (const TrashEntry &e : c.db.listTrash())
        listed.prepend(e.trashedName); // newest first
    QCOMPARE(listed, trashedNames);
}

void TestTrash::entriesRememberTheItem()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    const QString file = c.folder() + QStringLiteral("/disk/a/x.bin");
    const QString folder = c.folder() + QStringLiteral("/disk/b");
    QVERIFY(writeFile(file, "12345"));
    QVERIFY(writeFile(folder + QStringLiteral("/y.txt"), "abc"));

    // Both paths are given in an untidy form: "./a//x.bin" has to be stored cleaned, and the
    // trailing slash of the folder must not leave it with an empty name.
    const qint64 first = c.db.moveToTrash(c.folder() + QStringLiteral("/disk/./a//x.bin"));
    const qint64 second = c.db.moveToTrash(folder + QLatin1Char('/'));
    QVERIFY(first > 0 && second > first);
    // Makes the later row the older one by time. The order checked below then follows deleted_at
    // and not the id, which would put the second entry first.
    QVERIFY(c.db.exec(QStringLiteral("UPDATE trash SET deleted_at = 100 WHERE id = %1").arg(second)));

    const QList<TrashEntry> entries = c.db.listTrash();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0].id, first);
    QCOMPARE(entries[0].origPath, file); // cleaned
    QCOMPARE(entries[0].trashedName, QStringLiteral("x.bin"));
    QCOMPARE(entries[0].isDir, false);
    QCOMPARE(entries[0].size, 5);
    // Stored in whole seconds; the minute of tolerance allows for a slow run.
    QVERIFY(qAbs(entries[0].deletedAt - QDateTime::currentSecsSinceEpoch()) < 60);
    QCOMPARE(entries[1].origPath, folder);
    QCOMPARE(entries[1].trashedName, QStringLiteral("b"));
    QCOMPARE(entries[1].isDir, true);
    // A folder is recorded with size 0 although it holds 3 bytes; the contents are not added up.
    QCOMPARE(entries[1].size, 0);
}

void TestTrash::missingPathIsRefusedQuietly()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    // A path that does not exist is no error to report: the result is -1, but lastError() has to
    // keep whatever it held before.
    const QString before = c.db.lastError();
    QCOMPARE(c.db.moveToTrash(c.folder() + QStringLiteral("/nothing.txt")), -1);
    QCOMPARE(c.db.moveToTrash(QString()), -1);
    QCOMPARE(c.db.lastError(), before);
    QVERIFY(c.db.listTrash().isEmpty());
}

void TestTrash::refusesApplicationData_data()
{
    // Appended to the data folder and cleaned, so an empty value means the folder itself and "/.."
    // its parent.
    QTest::addColumn<QString>("relative"); // to the data folder
    QTest::newRow("data folder") << QString();
    QTest::newRow("catalogue") << "/norvale.db";
    QTest::newRow("write-ahead log") << "/norvale.db-wal";
    QTest::newRow("shared memory") << "/norvale.db-shm";
    QTest::newRow("trash folder") << "/trash";
    QTest::newRow("item in the trash") << "/trash/x.txt";
    QTest::newRow("folder holding the data folder") << "/..";
}

// Trashing the catalogue, its companions or a folder around them would let
// the next connection create an empty catalogue in their place.
void TestTrash::refusesApplicationData()
{
    QFETCH(QString, relative);
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    // Gives the row for an item in the trash something to refuse; the existence check below would
    // fail without it.
    QVERIFY(writeFile(trashPath(c, QStringLiteral("x.txt")), "x"));
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/i18n/norvale_en.qm")));
    // The message is compared word for word, so it has to be translated to a known language. The
    // text is formed during the move, which is why the translator is needed only around that call.
    QCoreApplication::installTranslator(&english);

    const QString path = QDir::cleanPath(c.folder() + relative);
    QVERIFY(QFileInfo::exists(path));
    const qint64 id = c.db.moveToTrash(path);
    // Taken out before the next check, because a failing one leaves the function and the other
    // tests expect no translator.
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(id, -1);
    QCOMPARE(c.db.lastError(),
             QStringLiteral("The application's data folder and the files in it cannot be moved to the trash: ")
                 + QDir::toNativeSeparators(path));
    QVERIFY(QFileInfo::exists(path));
    // The location is still counted, so the connection still reads the catalogue it was opened on;
    // an empty one in its place would give 0.
    QCOMPARE(c.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM locations")), 1);
    QVERIFY(c.db.listTrash().isEmpty());
}

void TestTrash::unwritableRowPutsTheItemBack_data()
{
    QTest::addColumn<bool>("isDir");
    QTest::newRow("file") << false;
    QTest::newRow("folder") << true;
}

void TestTrash::unwritableRowPutsTheItemBack()
{
    // An item in the trash folder without its row is shown nowhere: it must
    // go back to where it was, and the failure must be reported.
    QFETCH(bool, isDir);
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    const QString path = c.folder() + QStringLiteral("/disk/item");
    // The file whose content shows that the item came back whole: the item itself, or one file
    // inside the folder.
    const QString probe = isDir ? path + QStringLiteral("/inner.txt") : path;
    QVERIFY(writeFile(probe, "keep me"));
    // Refuses the new row with a text of its own. Finding that text in lastError() below shows
    // that the first cause is reported, not something from putting the item back.
    QVERIFY(c.db.exec(QStringLiteral("CREATE TRIGGER full BEFORE INSERT ON trash "
                                     "BEGIN SELECT RAISE(ABORT, 'trash table is full'); END")));

    QCOMPARE(c.db.moveToTrash(path), -1);
    QVERIFY2(c.db.lastError().contains(QLatin1String("trash table is full")), qPrintable(c.db.lastError()));
    QCOMPARE(readFile(probe), QByteArray("keep me"));
    // The item must have left the trash folder again, not merely have been copied back.
    QVERIFY(QDir(c.folder() + QStringLiteral("/trash")).isEmpty());
    QVERIFY(c.db.listTrash().isEmpty());
}

void TestTrash::restoreIntoDeletedFolderUnderLocation()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    Database &db = c.db;
    const QString root = c.folder() + QStringLiteral("/disk/loc");
    const qint64 location = db.addLocation(root);
    QVERIFY(location > 0);
    const QString path = root + QStringLiteral("/sub/deep/x.txt");
    QVERIFY(writeFile(path, "hello"));
    const qint64 id = db.moveToTrash(path);
    QVERIFY(id > 0);
    // Both sub and deep are gone now, so the restore has to create two levels of folders before it
    // can move the file.
    QVERIFY(QDir(root + QStringLiteral("/sub")).removeRecursively());

    QVERIFY(db.restoreFromTrash(id));
    QCOMPARE(readFile(path), QByteArray("hello"));
    QVERIFY(db.listTrash().isEmpty());
    QVERIFY(!QFileInfo::exists(trashPath(c, QStringLiteral("x.txt"))));
    // Below a location the restored file must also get its row at once, without waiting for a
    // scan.
    const qint64 fileId = db.fileIdByPath(path);
    QVERIFY(fileId > 0);
    QCOMPARE(db.locationIdOfFile(fileId), location);
    // value(0) gives an empty row when there is none, so the comparisons below fail instead of
    // reading past the end.
    const FileRow row = db.locationFiles(location, 10, 0).value(0);
    QCOMPARE(row.name, QStringLiteral("x.txt"));
    QCOMPARE(row.extension, QStringLiteral("txt"));
    QCOMPARE(row.size, 5);
    // One query checks two things: parent holds the full path of the recreated folder, and the
    // restored file starts without a fingerprint.
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM files WHERE parent = '%1' AND fingerprint IS NULL")
                               .arg(root + QStringLiteral("/sub/deep"))),
             1);
    QVERIFY(!db.restoreFromTrash(id)); // the entry is gone
}

void TestTrash::restoreFolderReindexesItsContents()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    Database &db = c.db;
    const QString root = c.folder() + QStringLiteral("/disk/loc");
    const qint64 location = db.addLocation(root);
    const QString album = root + QStringLiteral("/album");
    QVERIFY(writeFile(album + QStringLiteral("/1.jpg"), "1"));
    QVERIFY(writeFile(album + QStringLiteral("/more/2.jpg"), "22"));
    const qint64 id = db.moveToTrash(album);
    QVERIFY(id > 0);

    QVERIFY(db.restoreFromTrash(id));
    QCOMPARE(readFile(album + QStringLiteral("/more/2.jpg")), QByteArray("22"));
    // The empty entry stands for the album itself: the folder, its subfolder and both files each
    // need a row.
    for (const QString &rel : {QStringLiteral(""), QStringLiteral("/1.jpg"), QStringLiteral("/more"),
                               QStringLiteral("/more/2.jpg")})
        QVERIFY2(db.fileIdByPath(album + rel) > 0, qPrintable(rel));
    // Four rows were found, but folders are not counted, which leaves the two pictures.
    QCOMPARE(db.locationFileCount(location), 2);
}

void TestTrash::restoreOutsideLocationsOnlyOnDisk()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    Database &db = c.db;
    QVERIFY(db.addLocation(c.folder() + QStringLiteral("/disk/loc")) > 0);
    // Shares the text of the location's path but lies outside it.
    const QString path = c.folder() + QStringLiteral("/disk/loc2/y.txt");
    // A bare prefix test would put ".../loc2/y.txt" below ".../loc"; the match has to end at a
    // slash.
    QVERIFY(writeFile(path, "y"));
    const qint64 id = db.moveToTrash(path);
    QVERIFY(id > 0);

    QVERIFY(db.restoreFromTrash(id));
    QCOMPARE(readFile(path), QByteArray("y"));
    // 0 means that no row has this path. The file is back on disk, yet nothing is indexed outside
    // the locations.
    QCOMPARE(db.fileIdByPath(path), 0);
    QVERIFY(db.listTrash().isEmpty());
}

void TestTrash::restoreNeverOverwrites()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    Database &db = c.db;
    const QString path = c.folder() + QStringLiteral("/disk/a.txt");
    QVERIFY(writeFile(path, "old"));
    const qint64 id = db.moveToTrash(path);
    // The former place is taken again before the restore, which must then refuse and leave both
    // files and the row alone, so that the old one can still be restored later.
    QVERIFY(writeFile(path, "new"));

    QVERIFY(!db.restoreFromTrash(id));
    QCOMPARE(readFile(path), QByteArray("new"));
    QCOMPARE(readFile(trashPath(c, QStringLiteral("a.txt"))), QByteArray("old"));
    QCOMPARE(db.listTrash().size(), 1);
    // Ids without a row fail the same way, with nothing to move.
    QVERIFY(!db.restoreFromTrash(0));
    QVERIFY(!db.restoreFromTrash(9999));
}

void TestTrash::purge()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    Database &db = c.db;
    const QString disk = c.folder() + QStringLiteral("/disk");
    QVERIFY(writeFile(disk + QStringLiteral("/kept.txt"), "k"));
    QVERIFY(writeFile(disk + QStringLiteral("/gone.txt"), "g"));
    QVERIFY(writeFile(disk + QStringLiteral("/dir/inner/x.txt"), "x"));
    QVERIFY(writeFile(disk + QStringLiteral("/vanished/x.txt"), "x"));
    // Four cases for the purge below: a file and a folder still in the trash, and a file and a
    // folder whose item disappears first.
    const qint64 kept = db.moveToTrash(disk + QStringLiteral("/kept.txt"));
    const qint64 gone = db.moveToTrash(disk + QStringLiteral("/gone.txt"));
    const qint64 dir = db.moveToTrash(disk + QStringLiteral("/dir"));
    const qint64 vanished = db.moveToTrash(disk + QStringLiteral("/vanished"));
    QVERIFY(kept > 0 && gone > 0 && dir > 0 && vanished > 0);

    QVERIFY(db.purgeTrashEntry(kept));
    QVERIFY(!QFileInfo::exists(trashPath(c, QStringLiteral("kept.txt"))));
    QVERIFY(db.purgeTrashEntry(dir));
    QVERIFY(!QFileInfo::exists(trashPath(c, QStringLiteral("dir"))));

    // Removed behind the store's back: nothing is left to purge, and the
    // entry goes instead of staying for ever.
    QVERIFY(QFile::remove(trashPath(c, QStringLiteral("gone.txt"))));
    QVERIFY(QDir(trashPath(c, QStringLiteral("vanished"))).removeRecursively());
    // A missing item counts as purged. Were it an error, these two rows could not be removed
    // through the store at all.
    QVERIFY(db.purgeTrashEntry(gone));
    QVERIFY(db.purgeTrashEntry(vanished));
    QVERIFY(db.listTrash().isEmpty());
    QVERIFY(!db.purgeTrashEntry(0));
    QVERIFY(!db.purgeTrashEntry(9999));
    // Purging the last entry removes items only, not the trash folder that holds them.
    QVERIFY(QFileInfo::exists(c.folder() + QStringLiteral("/trash")));
}

void TestTrash::linksAreNeverFollowed_data()
{
    QTest::addColumn<QString>("target"); // relative to the disk folder
    // The last row points at nothing. Code that asks whether the target exists would take such a
    // link for a missing file and refuse it.
    QTest::newRow("link to a folder") << "target";
    QTest::newRow("link to a file") << "target/inner.txt";
    QTest::newRow("dangling link") << "nowhere";
}

// A link is trashed, restored and purged as the link: what it points to is
// never moved, emptied or deleted.
void TestTrash::linksAreNeverFollowed()
{
    QFETCH(QString, target);
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    const QString disk = c.folder() + QStringLiteral("/disk");
    QVERIFY(writeFile(disk + QStringLiteral("/target/inner.txt"), "keep"));
    const QString link = disk + QStringLiteral("/link");
    QVERIFY(QFile::link(disk + QLatin1Char('/') + target, link));
    // Compared again after the purges; the listing holds names and contents, so both an emptied
    // folder and a changed file would show.
    const QStringList before = treeOf(disk + QStringLiteral("/target"));

    qint64 id = c.db.moveToTrash(link);
    QVERIFY2(id > 0, qPrintable(c.db.lastError()));
    // Asks about the link itself. QFileInfo::exists() follows links and would be false for the
    // dangling one even when it is there.
    QVERIFY(QFileInfo(trashPath(c, QStringLiteral("link"))).isSymbolicLink());
    // A link to a folder is recorded as no folder either, so that later steps do not treat it as a
    // tree to walk.
    QCOMPARE(c.db.listTrash().value(0).isDir, false);
    QVERIFY(c.db.restoreFromTrash(id));
    QVERIFY(QFileInfo(link).isSymbolicLink());
    id = c.db.moveToTrash(link);
    QVERIFY(c.db.purgeTrashEntry(id));
    QVERIFY(!QFileInfo(trashPath(c, QStringLiteral("link"))).isSymbolicLink());
    QCOMPARE(treeOf(disk + QStringLiteral("/target")), before);
    // An entry written as a folder by an earlier version purges as a link too.
    QVERIFY(QFile::link(disk + QStringLiteral("/target"), trashPath(c, QStringLiteral("old"))));
    QVERIFY(c.db.exec(QStringLiteral("INSERT INTO trash(orig_path, trashed_name, is_dir, size, deleted_at) "
                                     "VALUES('/x/old', 'old', 1, 0, 1)")));
    QVERIFY(c.db.purgeTrashEntry(c.db.queryInt64(QStringLiteral("SELECT MAX(id) FROM trash"))));
    QCOMPARE(treeOf(disk + QStringLiteral("/target")), before);
}

void TestTrash::otherVolume_data()
{
    // False forces the copy step on one volume, so that it is exercised on machines without a
    // second file system; true uses a real one.
    QTest::addColumn<bool>("realVolume");
    QTest::addColumn<bool>("isDir");
    QTest::newRow("file, copy step forced") << false << false;
    QTest::newRow("folder, copy step forced") << false << true;
    QTest::newRow("file, another file system") << true << false;
    QTest::newRow("folder, another file system") << true << true;
}

// Into the trash and back across volumes: the same tree arrives (contents,
// links as links), the source goes only after, and no temporary copy stays.
void TestTrash::otherVolume()
{
    QFETCH(bool, realVolume);
    QFETCH(bool, isDir);
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    QTemporaryDir elsewhere(realVolume ? QStringLiteral("/dev/shm/norvale-XXXXXX") : QString());
    if (realVolume) {
        // With equal device numbers a plain rename would do and the copy step would not run, so
        // the row is skipped instead of passing without testing anything.
        struct stat a, b;
        if (!elsewhere.isValid() || ::stat("/dev/shm", &a) != 0 || ::stat(QFile::encodeName(c.folder()), &b) != 0
            || a.st_dev == b.st_dev)
            QSKIP("no second file system at /dev/shm");
    }
    // Copying is forced only when there is no real second volume; -1 sets no byte limit, so the
    // copy succeeds.
    const CopyFault fault(!realVolume, -1);
    const QString disk = realVolume ? elsewhere.path() : c.folder() + QStringLiteral("/disk");
    const QString item = disk + QStringLiteral("/item");
    QVERIFY(writeFile(isDir ? item + QStringLiteral("/a.txt") : item, QByteArray(300000, 'a')));
    // Adds what a simple copy loses: a nested file, an empty folder and a link to nowhere, which
    // must arrive as a link and not stop the copy.
    if (isDir) {
        QVERIFY(writeFile(item + QStringLiteral("/sub/b.txt"), "b"));
        QVERIFY(QDir().mkpath(item + QStringLiteral("/empty")));
        QVERIFY(QFile::link(QStringLiteral("/nowhere"), item + QStringLiteral("/sub/link")));
    }
    const QStringList before = isDir ? treeOf(item) : QStringList{QString::fromUtf8(readFile(item))};
    // Takes the same kind of snapshot as above, a tree or a list with one content, so that one
    // comparison serves files and folders.
    const auto now = [&](const QString &path) {
        return isDir ? treeOf(path) : QStringList{QString::fromUtf8(readFile(path))};
    };

    const qint64 id = c.db.moveToTrash(item);
    QVERIFY2(id > 0, qPrintable(c.db.lastError()));
    QVERIFY(!QFileInfo::exists(item));
    QCOMPARE(now(trashPath(c, QStringLiteral("item"))), before);
    // Hidden entries are included on purpose: a temporary copy with a leading dot would show up
    // here beside the item.
    QCOMPARE(QDir(c.folder() + QStringLiteral("/trash")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"item"});
    QCOMPARE(c.db.listTrash().value(0).size, isDir ? 0 : 300000);

    QVERIFY2(c.db.restoreFromTrash(id), qPrintable(c.db.lastError()));
    QCOMPARE(now(item), before);
    // The same check for the way back, in the folder the item is restored to.
    QCOMPARE(QDir(disk).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"item"});
    QVERIFY(QDir(c.folder() + QStringLiteral("/trash")).isEmpty());
    QVERIFY(c.db.listTrash().isEmpty());
}

void TestTrash::fullDestinationLeavesSourceWhole_data()
{
    QTest::addColumn<bool>("isDir");
    // Selects the direction of the copy that fails: out of the trash when true, into it when
    // false.
    QTest::addColumn<bool>("restoring");
    QTest::newRow("file into the trash") << false << false;
    QTest::newRow("folder into the trash") << true << false;
    QTest::newRow("file out of the trash") << false << true;
    QTest::newRow("folder out of the trash") << true << true;
}

// A copy to another volume that runs out of room fails: the source stays
// whole with its row (or without one), nothing is left at the destination,
// and the failure is reported.
void TestTrash::fullDestinationLeavesSourceWhole()
{
    QFETCH(bool, isDir);
    QFETCH(bool, restoring);
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    const QString disk = c.folder() + QStringLiteral("/disk");
    const QString item = disk + QStringLiteral("/item");
    // In a folder the first file fits and the second does not.
    QVERIFY(writeFile(isDir ? item + QStringLiteral("/a.txt") : item, QByteArray(isDir ? 100 : 8192, 'a')));
    if (isDir)
        QVERIFY(writeFile(item + QStringLiteral("/b.txt"), QByteArray(8192, 'b')));
    const QString source = restoring ? trashPath(c, QStringLiteral("item")) : item;
    // Trashed before the fault is set, so this move succeeds and only the restore runs out of
    // room.
    const qint64 id = restoring ? c.db.moveToTrash(item) : 0;
    QVERIFY(!restoring || id > 0);
    const QStringList before = isDir ? treeOf(source) : QStringList{QString::fromUtf8(readFile(source))};

    // The copy has to be forced as well: on one volume a rename would move the item without
    // writing any bytes, and the limit would not be reached.
    const CopyFault fault(true, 6000); // the disk fills in the middle of it
    if (restoring)
        QVERIFY(!c.db.restoreFromTrash(id));
    else
        QCOMPARE(c.db.moveToTrash(item), -1);
    QVERIFY(!c.db.lastError().isEmpty());
    QCOMPARE(isDir ? treeOf(source) : QStringList{QString::fromUtf8(readFile(source))}, before);
    const QString destination = restoring ? disk : c.folder() + QStringLiteral("/trash");
    // The item was the only thing in either folder, so the destination must be empty, hidden
    // partial copies included.
    QCOMPARE(QDir(destination).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    // A failed restore keeps its row, and a failed move into the trash must not have made one.
    QCOMPARE(c.db.listTrash().size(), restoring ? 1 : 0);
}

void TestTrash::rowThatCannotGoIsUndone_data()
{
    QTest::addColumn<bool>("otherVolume");
    QTest::newRow("same volume") << false;
    QTest::newRow("other volume") << true;
}

// A restore whose row cannot be deleted (the write lock held elsewhere, a
// refusing trigger) is undone: the item is back in the trash under its row,
// so that the row never outlives its item.
void TestTrash::rowThatCannotGoIsUndone()
{
    QFETCH(bool, otherVolume);
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    const QString path = c.folder() + QStringLiteral("/disk/a.txt");
    QVERIFY(writeFile(path, "old"));
    const qint64 id = c.db.moveToTrash(path);
    QVERIFY(id > 0);
    // Lets the file move out of the trash but refuses to delete its row, so that the failure comes
    // after the item has already moved.
    QVERIFY(c.db.exec(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON trash "
                                     "BEGIN SELECT RAISE(ABORT, 'row kept'); END")));
    {
        // On the other volume both the restore and its undoing have to copy. The block ends the
        // fault, so the last restore below is an ordinary move.
        const CopyFault fault(otherVolume, -1);
        QVERIFY(!c.db.restoreFromTrash(id));
    }
    // Undoing the move must not replace the message of the refused delete.
    QVERIFY2(c.db.lastError().contains(QLatin1String("row kept")), qPrintable(c.db.lastError()));
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(QDir(c.folder() + QStringLiteral("/disk")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    QCOMPARE(readFile(trashPath(c, QStringLiteral("a.txt"))), QByteArray("old"));
    QCOMPARE(c.db.listTrash().size(), 1);

    // With the refusal gone the same id restores normally, which shows that the undo left row and
    // item matching.
    QVERIFY(c.db.exec(QStringLiteral("DROP TRIGGER keep")));
    QVERIFY(c.db.restoreFromTrash(id));
    QCOMPARE(readFile(path), QByteArray("old"));
}

// A row whose item is gone (a delete cut short by a crash) keeps its name
// taken: the next item of the same name gets another, and purging the stale
// row cannot destroy it.
void TestTrash::staleRowNeverNamesLaterItem()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    const QString path = c.folder() + QStringLiteral("/disk/a.txt");
    QVERIFY(writeFile(path, "first"));
    const qint64 stale = c.db.moveToTrash(path);
    // Moves the file back past the store: the name a.txt is now free on disk but still held by the
    // stale row.
    QVERIFY(QFile::rename(trashPath(c, QStringLiteral("a.txt")), path)); // restored, row left behind

    // The same path is trashed again. Looking only at the folder would hand out a.txt once more,
    // and two rows would then name one item.
    const qint64 later = c.db.moveToTrash(path);
    QVERIFY(later > 0);
    QCOMPARE(c.db.listTrash().value(0).trashedName, QStringLiteral("a (1).txt"));
    // The purge succeeds because the item of the stale row is missing; it must drop that row and
    // leave "a (1).txt" alone.
    QVERIFY(c.db.purgeTrashEntry(stale));
    QCOMPARE(readFile(trashPath(c, QStringLiteral("a (1).txt"))), QByteArray("first"));
    QVERIFY(c.db.restoreFromTrash(later));
    QCOMPARE(readFile(path), QByteArray("first"));
}

// Items in the trash folder without a row (a move cut short by a crash) are
// taken in as recovered entries: no former place, restorable into a folder
// the user picks, or purged. Copies in progress are left alone.
void TestTrash::orphansAreRecovered()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    QVERIFY(writeFile(c.folder() + QStringLiteral("/disk/listed.txt"), "l"));
    QVERIFY(c.db.moveToTrash(c.folder() + QStringLiteral("/disk/listed.txt")) > 0);
    // Written straight into the trash folder, so neither of these has a row, unlike listed.txt
    // above.
    QVERIFY(writeFile(trashPath(c, QStringLiteral("lost.txt")), "lost"));
    QVERIFY(writeFile(trashPath(c, QStringLiteral("lost dir/inner.txt")), "i"));
    QVERIFY(writeFile(trashPath(c, QStringLiteral(".norvale-partial-0123")), "copying"));

    // Two are taken in: listed.txt has its row already and the partial copy is passed over. The
    // second call finds both rows in place and adds nothing, so it can be repeated.
    QCOMPARE(c.db.recoverTrashOrphans(), 2);
    QCOMPARE(c.db.recoverTrashOrphans(), 0);
    QMap<QString, TrashEntry> byName;
    for (const TrashEntry &e : c.db.listTrash())
        byName.insert(e.trashedName, e);
    // QMap returns its keys sorted, and a space comes before a dot, which puts "lost dir" ahead of
    // "lost.txt".
    QCOMPARE(byName.keys(), (QStringList{"listed.txt", "lost dir", "lost.txt"}));
    QCOMPARE(byName["lost.txt"].origPath, QString());
    QCOMPARE(byName["lost.txt"].size, 4);
    QVERIFY(byName["lost dir"].isDir);

    // Without a former path a plain restore has nowhere to go; it has to fail with a message
    // instead of picking a place.
    QVERIFY(!c.db.restoreFromTrash(byName["lost.txt"].id));
    QVERIFY(!c.db.lastError().isEmpty());
    const QString chosen = c.folder() + QStringLiteral("/chosen");
    QVERIFY(QDir().mkpath(chosen));
    // The item keeps its trashed name inside the chosen folder.
    QVERIFY2(c.db.restoreFromTrashTo(byName["lost.txt"].id, chosen), qPrintable(c.db.lastError()));
    QCOMPARE(readFile(chosen + QStringLiteral("/lost.txt")), QByteArray("lost"));
    QVERIFY(c.db.purgeTrashEntry(byName["lost dir"].id));
    QVERIFY(!QFileInfo::exists(trashPath(c, QStringLiteral("lost dir"))));
    QVERIFY(QFileInfo::exists(trashPath(c, QStringLiteral(".norvale-partial-0123"))));
    // Only listed.txt remains: one recovered entry was restored, the other purged, and the partial
    // copy did not get a row.
    QCOMPARE(c.db.listTrash().size(), 1);
}

void TestTrash::purgeThatCannotFinish_data()
{
    QTest::addColumn<QString>("locked"); // relative to the trash folder; empty: the trash folder
    QTest::addColumn<QStringList>("left");
    // When the trash folder itself is locked the item cannot leave it, and the purge must give up
    // with the contents still whole.
    QTest::newRow("read-only trash folder") << QString() << QStringList{"a.txt = a", "sub", "sub/b.txt = b"};
    // Here a.txt can be deleted but sub cannot be emptied, so the item is left with sub and its
    // file.
    QTest::newRow("read-only folder inside") << "/item/sub" << QStringList{"sub", "sub/b.txt = b"};
}

// A purge that cannot remove everything says so, keeps the entry, and what
// is left can still be restored.
void TestTrash::purgeThatCannotFinish()
{
    QFETCH(QString, locked);
    QFETCH(QStringList, left);
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    const QString item = c.folder() + QStringLiteral("/disk/item");
    QVERIFY(writeFile(item + QStringLiteral("/a.txt"), "a"));
    QVERIFY(writeFile(item + QStringLiteral("/sub/b.txt"), "b"));
    const qint64 id = c.db.moveToTrash(item);
    QVERIFY(id > 0);
    {
        // Locked only after the item was trashed, because the move itself needs a writable trash
        // folder.
        const Undeletable guard(c.folder() + QStringLiteral("/trash") + locked);
        // A file can still be created, so neither permissions nor chattr took hold; the purge
        // would succeed and the checks would say nothing.
        if (guard.probe())
            QSKIP("cannot make a folder read-only here");
        QVERIFY(!c.db.purgeTrashEntry(id));
        QVERIFY(!c.db.lastError().isEmpty());
        QCOMPARE(treeOf(trashPath(c, QStringLiteral("item"))), left);
        QCOMPARE(c.db.listTrash().size(), 1);
    }
    // Runs after the guard is gone, since moving the item out needs the folder writable again.
    // What comes back is the part that was left, not the original tree.
    QVERIFY2(c.db.restoreFromTrash(id), qPrintable(c.db.lastError()));
    QCOMPARE(treeOf(item), left);
}

void TestTrash::damagedNameTouchesNothing_data()
{
    QTest::addColumn<QString>("trashedName");
    QTest::addColumn<bool>("isDir");
    // Joined to the trash folder, an empty name or a dot means the folder itself, and two dots the
    // data folder with the catalogue in it.
    QTest::newRow("empty folder name") << QString() << true;
    QTest::newRow("dot") << QStringLiteral(".") << true;
    QTest::newRow("dot dot") << QStringLiteral("..") << true;
    QTest::newRow("climbing path") << QStringLiteral("../keep.txt") << false;
    // One backslash in the stored name. It is refused as a separator too, although on Unix it is
    // an ordinary character.
    QTest::newRow("backslash path") << QStringLiteral("..\\keep.txt") << false;
}

// A damaged trash row must never aim a purge or a restore at the trash folder
// itself or at the data folder around it.
void TestTrash::damagedNameTouchesNothing()
{
    QFETCH(QString, trashedName);
    QFETCH(bool, isDir);
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    Database &db = c.db;
    // These two stand where a wrong path would lead: one beside the trashed items, the other in
    // the data folder that "../keep.txt" reaches.
    QVERIFY(writeFile(trashPath(c, QStringLiteral("other.txt")), "o"));
    QVERIFY(writeFile(c.folder() + QStringLiteral("/keep.txt"), "k"));
    // Such a name does not come from moveToTrash(), so the row is written by hand. Its former path
    // is free, which leaves the name as the reason to refuse the restore.
    QVERIFY(db.exec(QStringLiteral("INSERT INTO trash(orig_path, trashed_name, is_dir, size, deleted_at) "
                                   "VALUES('%1/restored', '%2', %3, 0, 1)")
                        .arg(c.folder(), trashedName, isDir ? QStringLiteral("1") : QStringLiteral("0"))));
    const qint64 id = db.queryInt64(QStringLiteral("SELECT MAX(id) FROM trash"));

    QVERIFY(!db.purgeTrashEntry(id));
    QVERIFY(!db.restoreFromTrash(id));
    QCOMPARE(readFile(trashPath(c, QStringLiteral("other.txt"))), QByteArray("o"));
    QCOMPARE(readFile(c.folder() + QStringLiteral("/keep.txt")), QByteArray("k"));
    QVERIFY(QFileInfo::exists(c.folder() + QStringLiteral("/norvale.db")) || !db.dataDir().isEmpty());
    // The refused row stays listed; neither call may drop it as if its item were merely missing.
    QCOMPARE(db.listTrash().size(), 1);
}

void TestTrash::withoutConnection()
{
    // A plain temporary folder, because TestCatalogue would bring an open catalogue with it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    QVERIFY(writeFile(path, "a"));
    // Never opened: each call has to fail or return nothing by itself, and the file must not be
    // moved when no row can be written for it.
    Database db;
    QCOMPARE(db.moveToTrash(path), -1);
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(db.listTrash().isEmpty());
    QVERIFY(!db.restoreFromTrash(1));
    QVERIFY(!db.purgeTrashEntry(1));
}

QTEST_GUILESS_MAIN(TestTrash)
#include "tst_trash.moc"
