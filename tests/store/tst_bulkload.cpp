#include "catalogueschema.h"
#include "testcatalogue.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTest>

// A bulk load drops the secondary indexes of `files` and the full-text
// triggers; whoever ends it, and however late, must leave the catalogue as a
// fresh one with every row searchable.
class TestBulkLoad : public QObject
{
    Q_OBJECT

private slots:
    void openRepairsAbandonedBulkLoad_data();
    void openRepairsAbandonedBulkLoad();
    void otherConnectionsLeaveLiveBulkLoadAlone();
    void firstScanOfSystemTreeEnds();
    void inMemoryCatalogueLeavesNoLockFile();
};

namespace {

// Leaves at `path` the lock file of a process that has ended: our own lock's
// content with the pid of a finished child.
bool leaveDeadProcessLock(const QString &path)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-functions")});
    if (!child.waitForStarted())
        return false;
    const qint64 pid = child.processId();
    if (!child.waitForFinished())
        return false;
    QLockFile own(path);
    if (!own.tryLock(0))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray content = file.readAll();
    file.close();
    own.unlock();
    content.replace(0, content.indexOf('\n'), QByteArray::number(pid));
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// About `count` entries shaped like a copy of a system's shared-data and
// library folders: deep, long, mostly distinct paths in folders of a few dozen.
QList<FileEntry> systemTreeEntries(qint64 locationId, int count)
{
    static const char *const tops[] = {"/usr/share/locale", "/usr/share/icons/hicolor/scalable/apps",
                                       "/usr/lib/x86_64-linux-gnu", "/usr/share/doc", "/usr/share/man/man3",
                                       "/usr/lib/python3/dist-packages", "/usr/share/fonts/truetype",
                                       "/usr/share/perl5/Module/Build/Platform"};
    static const char *const suffixes[] = {"mo", "svg", "so.6", "gz", "3perl.gz", "py", "ttf", "pm"};
    QList<FileEntry> entries;
    entries.reserve(count);
    for (int folder = 0; entries.size() < count; ++folder) {
        const int top = folder % 8;
        FileEntry dir;
        dir.locationId = locationId;
        dir.parent = QString::fromLatin1(tops[top]);
        dir.name = QStringLiteral("package-%1-%2_component").arg(folder * 7919 % 100003).arg(folder % 13);
        dir.path = dir.parent + QLatin1Char('/') + dir.name;
        dir.isDir = true;
        dir.mtime = 1700000000 + folder;
        entries.append(dir);
        for (int i = 0; i < 36 && entries.size() < count; ++i) {
            FileEntry file;
            file.locationId = locationId;
            file.parent = dir.path;
            file.name = QStringLiteral("lib%1_module_%2.%3").arg(i * 31 + folder).arg(folder % 97).arg(QLatin1String(suffixes[top]));
            file.extension = QFileInfo(file.name).suffix();
            file.path = file.parent + QLatin1Char('/') + file.name;
            file.size = (folder * 131 + i * 17) % 200000;
            file.mtime = 1700000000 + folder + i;
            file.ctime = file.mtime;
            entries.append(file);
        }
    }
    return entries;
}

} // namespace

void TestBulkLoad::openRepairsAbandonedBulkLoad_data()
{
    QTest::addColumn<bool>("deadLock");
    QTest::newRow("closed without ending: no lock file") << false;
    QTest::newRow("lock file of a process that died") << true;
}

// The process died in bulk mode after writing, deleting and renaming rows
// that the full-text index never heard of: the next open restores it all.
void TestBulkLoad::openRepairsAbandonedBulkLoad()
{
    QFETCH(bool, deadLock);
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    const qint64 kept = c.addFile(QStringLiteral("/lib/kept_old.txt"));
    c.addFile(QStringLiteral("/lib/gone_old.txt"));
    QVERIFY(c.db.beginBulkLoad());
    QCOMPARE(c.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name LIKE 'idx_files_%' "
                                            "OR name IN ('files_ai', 'files_ad', 'files_au')")),
             0);
    QCOMPARE(c.db.metaValue(QStringLiteral("bulk_load")), QStringLiteral("1"));
    c.addFile(QStringLiteral("/lib/x/fresh_note.txt"));
    QVERIFY(c.db.exec(QStringLiteral("DELETE FROM files WHERE name = 'gone_old.txt'")));
    QVERIFY(c.db.exec(QStringLiteral("UPDATE files SET name = 'renamed.txt', path = '/lib/renamed.txt' WHERE id = %1")
                          .arg(kept)));
    c.db.close();
    const QString lockPath = c.folder() + QStringLiteral("/norvale.db-bulkload.lock");
    QVERIFY(!QFile::exists(lockPath));
    if (deadLock)
        QVERIFY(leaveDeadProcessLock(lockPath));

    QVERIFY(c.db.open(c.folder() + QStringLiteral("/norvale.db")));
    QVERIFY(!QFile::exists(lockPath));
    QCOMPARE(c.db.metaValue(QStringLiteral("bulk_load")), QString());
    QCOMPARE(schemaDifference(c.db, c.folder() + QStringLiteral("/fresh.db")), 0);
    QVERIFY(catalogueIntact(c.db));
    QCOMPARE(rowNames(c.db.queryFiles(QStringLiteral("fresh"), 10, 0)), QStringList{"fresh_note.txt"});
    QCOMPARE(rowNames(c.db.queryFiles(QStringLiteral("renamed"), 10, 0)), QStringList{"renamed.txt"});
    QCOMPARE(c.db.queryFileCount(QStringLiteral("old")), 0);
}

// While a bulk load is live, a connection that opens the catalogue, or tries
// to begin or end a load of its own, neither drops nor builds anything: that
// would hold the write lock for the whole index build and fail the loader's
// batches. It works without the indexes, and the loader's end restores all.
void TestBulkLoad::otherConnectionsLeaveLiveBulkLoadAlone()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    c.addFile(QStringLiteral("/lib/before_load.txt"));
    QVERIFY(c.db.beginBulkLoad());
    QVERIFY(!c.db.bulkLoadByOther());
    c.addFile(QStringLiteral("/lib/during_load.txt"));

    Database other;
    QVERIFY(other.open(c.folder() + QStringLiteral("/norvale.db")));
    QVERIFY(other.bulkLoadByOther());
    QVERIFY(!other.beginBulkLoad());
    QVERIFY(!other.endBulkLoad());
    QCOMPARE(bulkLoadDroppable(other), 0);
    QCOMPARE(other.metaValue(QStringLiteral("bulk_load")), QStringLiteral("1"));
    FileEntry entry;
    entry.locationId = c.locationId;
    entry.path = QStringLiteral("/lib/by_other.txt");
    entry.parent = QStringLiteral("/lib");
    entry.name = QStringLiteral("by_other.txt");
    entry.extension = QStringLiteral("txt");
    QVERIFY2(other.upsertFile(entry), qPrintable(other.lastError()));
    QCOMPARE(other.queryFileCount(QStringLiteral("before_load")), 1);
    QCOMPARE(other.queryInt64(QStringLiteral("SELECT COUNT(*) FROM files WHERE extension = 'txt'")), 3);
    // The duplicate statements name an index the load has dropped: they must
    // still answer, not fail into "no duplicates".
    for (const QString &path : {QStringLiteral("/lib/copy_a.bin"), QStringLiteral("/lib/copy_b.bin")}) {
        QVERIFY(c.db.exec(QStringLiteral("UPDATE files SET fingerprint = 'same' WHERE id = %1")
                              .arg(c.addFile(path, 10))));
    }
    QCOMPARE(other.duplicateGroupCount(), 1);
    const QList<DuplicateGroup> groups = other.duplicateGroups(0);
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups.first().files.size(), 2);
    QCOMPARE(other.libraryStats().duplicateGroupTotal, 1);
    QCOMPARE(other.libraryStats().duplicateBytes, 10);

    QVERIFY2(c.db.endBulkLoad(), qPrintable(c.db.lastError()));
    QVERIFY(!other.bulkLoadByOther());
    QCOMPARE(other.metaValue(QStringLiteral("bulk_load")), QString());
    QCOMPARE(schemaDifference(other, c.folder() + QStringLiteral("/fresh.db")), 0);
    QVERIFY(catalogueIntact(other));
    for (const QString &name : {QStringLiteral("before_load"), QStringLiteral("during_load"), QStringLiteral("by_other")})
        QCOMPARE(other.queryFileCount(name), 1);
    QCOMPARE(other.duplicateGroupCount(), 1);
}

// A first scan of a real system tree writes its batches into a bulk load;
// building its indexes again in one transaction must not run out of room in
// the statement journal ("database or disk is full" with the disk far from
// full) and leave the catalogue without indexes, triggers or search rows.
void TestBulkLoad::firstScanOfSystemTreeEnds()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    const QList<FileEntry> entries = systemTreeEntries(c.locationId, 150000);
    QVERIFY(c.db.insertFiles(entries.mid(0, 1000)));
    QVERIFY(c.db.beginBulkLoad());
    for (qsizetype at = 1000; at < entries.size(); at += 1000)
        QVERIFY2(c.db.insertFiles(entries.mid(at, 1000)), qPrintable(c.db.lastError()));
    QVERIFY2(c.db.endBulkLoad(), qPrintable(c.db.lastError()));

    QCOMPARE(c.db.metaValue(QStringLiteral("bulk_load")), QString());
    QCOMPARE(schemaDifference(c.db, c.folder() + QStringLiteral("/fresh.db")), 0);
    QVERIFY(catalogueIntact(c.db));
    QCOMPARE(c.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM files")), 150000);
    QCOMPARE(c.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM file_fts WHERE file_fts MATCH 'component'")),
             entries.size());
}

// An in-memory catalogue has no folder: no lock file may appear in the
// working folder, and a bulk load still works.
void TestBulkLoad::inMemoryCatalogueLeavesNoLockFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    {
        Database db;
        QVERIFY(db.open(QStringLiteral(":memory:")));
        QVERIFY(db.exec(QStringLiteral("INSERT INTO locations(path, added_at) VALUES('/lib', 0)")));
        QVERIFY(db.beginBulkLoad());
        QVERIFY(!db.bulkLoadByOther());
        QVERIFY(db.insertFiles(systemTreeEntries(1, 100)));
        QVERIFY2(db.endBulkLoad(), qPrintable(db.lastError()));
        QCOMPARE(bulkLoadDroppable(db), 21);
        QVERIFY(catalogueIntact(db));
    }
    const QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QVERIFY(QDir::setCurrent(previous));
    QCOMPARE(left, QStringList());
}

QTEST_GUILESS_MAIN(TestBulkLoad)
#include "tst_bulkload.moc"
