#include "testcatalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTranslator>

class TestTrash final : public QObject
{
    Q_OBJECT

private slots:
    void collidingNames_data();
    void collidingNames();
    void entriesRememberTheItem();
    void missingPathIsRefusedQuietly();
    void failedMoveIsReportedInEnglish();
    void unwritableRowPutsTheItemBack_data();
    void unwritableRowPutsTheItemBack();
    void restoreIntoDeletedFolderUnderLocation();
    void restoreFolderReindexesItsContents();
    void restoreOutsideLocationsOnlyOnDisk();
    void restoreNeverOverwrites();
    void purge();
    void damagedNameTouchesNothing_data();
    void damagedNameTouchesNothing();
    void withoutConnection();
};

namespace {

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QString trashPath(const TestCatalogue &c, const QString &name)
{
    return c.folder() + QStringLiteral("/trash/") + name;
}

} // namespace

void TestTrash::collidingNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isDir");
    QTest::addColumn<QStringList>("trashedNames");

    QTest::newRow("file with suffix") << "a.txt" << false << QStringList{"a.txt", "a (1).txt", "a (2).txt"};
    QTest::newRow("counter before the last suffix") << "report.tar.gz" << false
                                                    << QStringList{"report.tar.gz", "report.tar (1).gz"};
    QTest::newRow("file without suffix") << "README" << false << QStringList{"README", "README (1)"};
    QTest::newRow("name holding a placeholder") << "50%2 off.txt" << false
                                                << QStringList{"50%2 off.txt", "50%2 off (1).txt"};
    QTest::newRow("folder") << "photos" << true << QStringList{"photos", "photos (1)", "photos (2)"};
    QTest::newRow("folder with a dot") << "v1.0" << true << QStringList{"v1.0", "v1 (1).0"};
}

void TestTrash::collidingNames()
{
    QFETCH(QString, name);
    QFETCH(bool, isDir);
    QFETCH(QStringList, trashedNames);

    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    for (qsizetype i = 0; i < trashedNames.size(); ++i) {
        // Same name, different folders; each item carries its own content.
        const QString path = c.folder() + QStringLiteral("/disk/%1/").arg(i) + name;
        const QByteArray content = QByteArray::number(i);
        QVERIFY(writeFile(isDir ? path + QStringLiteral("/inner.txt") : path, content));

        const qint64 id = c.db.moveToTrash(path);
        QVERIFY2(id > 0, qPrintable(c.db.lastError()));
        QVERIFY(!QFileInfo::exists(path));
        const QString inTrash = trashPath(c, trashedNames.at(i));
        QCOMPARE(readFile(isDir ? inTrash + QStringLiteral("/inner.txt") : inTrash), content);
    }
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

    const qint64 first = c.db.moveToTrash(c.folder() + QStringLiteral("/disk/./a//x.bin"));
    const qint64 second = c.db.moveToTrash(folder + QLatin1Char('/'));
    QVERIFY(first > 0 && second > first);
    QVERIFY(c.db.exec(QStringLiteral("UPDATE trash SET deleted_at = 100 WHERE id = %1").arg(second)));

    const QList<TrashEntry> entries = c.db.listTrash();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0].id, first);
    QCOMPARE(entries[0].origPath, file); // cleaned
    QCOMPARE(entries[0].trashedName, QStringLiteral("x.bin"));
    QCOMPARE(entries[0].isDir, false);
    QCOMPARE(entries[0].size, 5);
    QVERIFY(qAbs(entries[0].deletedAt - QDateTime::currentSecsSinceEpoch()) < 60);
    QCOMPARE(entries[1].origPath, folder);
    QCOMPARE(entries[1].trashedName, QStringLiteral("b"));
    QCOMPARE(entries[1].isDir, true);
    QCOMPARE(entries[1].size, 0);
}

void TestTrash::missingPathIsRefusedQuietly()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    const QString before = c.db.lastError();
    QCOMPARE(c.db.moveToTrash(c.folder() + QStringLiteral("/nothing.txt")), -1);
    QCOMPARE(c.db.moveToTrash(QString()), -1);
    QCOMPARE(c.db.lastError(), before);
    QVERIFY(c.db.listTrash().isEmpty());
}

void TestTrash::failedMoveIsReportedInEnglish()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/i18n/norvale_en.qm")));
    QCoreApplication::installTranslator(&english);

    // The folder that holds the trash cannot move into it.
    const QString holder = c.folder();
    QCOMPARE(c.db.moveToTrash(holder), -1);
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(c.db.lastError(), QStringLiteral("Cannot move to trash: ") + holder);
    QVERIFY(QFileInfo::exists(holder + QStringLiteral("/norvale.db")));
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
    const QString probe = isDir ? path + QStringLiteral("/inner.txt") : path;
    QVERIFY(writeFile(probe, "keep me"));
    QVERIFY(c.db.exec(QStringLiteral("CREATE TRIGGER full BEFORE INSERT ON trash "
                                     "BEGIN SELECT RAISE(ABORT, 'trash table is full'); END")));

    QCOMPARE(c.db.moveToTrash(path), -1);
    QCOMPARE(c.db.lastError(), QStringLiteral("trash table is full"));
    QCOMPARE(readFile(probe), QByteArray("keep me"));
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
    QVERIFY(QDir(root + QStringLiteral("/sub")).removeRecursively());

    QVERIFY(db.restoreFromTrash(id));
    QCOMPARE(readFile(path), QByteArray("hello"));
    QVERIFY(db.listTrash().isEmpty());
    QVERIFY(!QFileInfo::exists(trashPath(c, QStringLiteral("x.txt"))));
    const qint64 fileId = db.fileIdByPath(path);
    QVERIFY(fileId > 0);
    QCOMPARE(db.locationIdOfFile(fileId), location);
    const FileRow row = db.locationFiles(location, 10, 0).value(0);
    QCOMPARE(row.name, QStringLiteral("x.txt"));
    QCOMPARE(row.extension, QStringLiteral("txt"));
    QCOMPARE(row.size, 5);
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
    for (const QString &rel : {QStringLiteral(""), QStringLiteral("/1.jpg"), QStringLiteral("/more"),
                               QStringLiteral("/more/2.jpg")})
        QVERIFY2(db.fileIdByPath(album + rel) > 0, qPrintable(rel));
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
    QVERIFY(writeFile(path, "y"));
    const qint64 id = db.moveToTrash(path);
    QVERIFY(id > 0);

    QVERIFY(db.restoreFromTrash(id));
    QCOMPARE(readFile(path), QByteArray("y"));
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
    QVERIFY(writeFile(path, "new"));

    QVERIFY(!db.restoreFromTrash(id));
    QCOMPARE(readFile(path), QByteArray("new"));
    QCOMPARE(readFile(trashPath(c, QStringLiteral("a.txt"))), QByteArray("old"));
    QCOMPARE(db.listTrash().size(), 1);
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
    const qint64 kept = db.moveToTrash(disk + QStringLiteral("/kept.txt"));
    const qint64 gone = db.moveToTrash(disk + QStringLiteral("/gone.txt"));
    const qint64 dir = db.moveToTrash(disk + QStringLiteral("/dir"));
    const qint64 vanished = db.moveToTrash(disk + QStringLiteral("/vanished"));
    QVERIFY(kept > 0 && gone > 0 && dir > 0 && vanished > 0);

    QVERIFY(db.purgeTrashEntry(kept));
    QVERIFY(!QFileInfo::exists(trashPath(c, QStringLiteral("kept.txt"))));
    QVERIFY(db.purgeTrashEntry(dir));
    QVERIFY(!QFileInfo::exists(trashPath(c, QStringLiteral("dir"))));

    // Removed behind the store's back: a vanished file keeps its entry, a
    // vanished folder counts as removed.
    QVERIFY(QFile::remove(trashPath(c, QStringLiteral("gone.txt"))));
    QVERIFY(QDir(trashPath(c, QStringLiteral("vanished"))).removeRecursively());
    QVERIFY(!db.purgeTrashEntry(gone));
    QVERIFY(db.purgeTrashEntry(vanished));
    const QList<TrashEntry> left = db.listTrash();
    QCOMPARE(left.size(), 1);
    QCOMPARE(left[0].id, gone);
    QVERIFY(!db.purgeTrashEntry(0));
    QVERIFY(!db.purgeTrashEntry(9999));
    QVERIFY(QFileInfo::exists(c.folder() + QStringLiteral("/trash")));
}

void TestTrash::damagedNameTouchesNothing_data()
{
    QTest::addColumn<QString>("trashedName");
    QTest::addColumn<bool>("isDir");
    QTest::newRow("empty folder name") << QString() << true;
    QTest::newRow("dot") << QStringLiteral(".") << true;
    QTest::newRow("dot dot") << QStringLiteral("..") << true;
    QTest::newRow("climbing path") << QStringLiteral("../keep.txt") << false;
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
    QVERIFY(writeFile(trashPath(c, QStringLiteral("other.txt")), "o"));
    QVERIFY(writeFile(c.folder() + QStringLiteral("/keep.txt"), "k"));
    QVERIFY(db.exec(QStringLiteral("INSERT INTO trash(orig_path, trashed_name, is_dir, size, deleted_at) "
                                   "VALUES('%1/restored', '%2', %3, 0, 1)")
                        .arg(c.folder(), trashedName, isDir ? QStringLiteral("1") : QStringLiteral("0"))));
    const qint64 id = db.queryInt64(QStringLiteral("SELECT MAX(id) FROM trash"));

    QVERIFY(!db.purgeTrashEntry(id));
    QVERIFY(!db.restoreFromTrash(id));
    QCOMPARE(readFile(trashPath(c, QStringLiteral("other.txt"))), QByteArray("o"));
    QCOMPARE(readFile(c.folder() + QStringLiteral("/keep.txt")), QByteArray("k"));
    QVERIFY(QFileInfo::exists(c.folder() + QStringLiteral("/norvale.db")) || !db.dataDir().isEmpty());
    QCOMPARE(db.listTrash().size(), 1);
}

void TestTrash::withoutConnection()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    QVERIFY(writeFile(path, "a"));
    Database db;
    QCOMPARE(db.moveToTrash(path), -1);
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(db.listTrash().isEmpty());
    QVERIFY(!db.restoreFromTrash(1));
    QVERIFY(!db.purgeTrashEntry(1));
}

QTEST_GUILESS_MAIN(TestTrash)
#include "tst_trash.moc"
