/*
 * Sets up a Norvale window on a database of made-up files and gives tests ways to look into it.
 * The constructor redirects the app folders and starts capturing Qt messages, build() or
 * buildEmpty() then fills the database, and start() creates the window on top. Both build methods
 * return an empty string on success and an error text otherwise. build() also leaves the row ids
 * it created in `ids`, so tests can refer to them. The captured log is shared by the whole process
 * and is emptied by reading it.
 */
#include "windowfixture.h"

#include "app/datafolder.h"
#include "views/dashboardview.h"
#include "views/duplicatesview.h"
#include "views/planview.h"
#include "views/trashview.h"

#include <QMutex>
#include <QStackedWidget>
#include <QMutexLocker>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// Qt may call the message handler from any thread, so logLines is only touched with this mutex
// held.
QMutex logMutex;
QStringList logLines;

void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    QMutexLocker lock(&logMutex);
    logLines.append(message);
}

FileEntry entry(qint64 location, const QString &folder, const QString &name, qint64 size,
                qint64 mtime, const QString &fingerprint = QString())
{
    FileEntry e;
    e.locationId = location;
    e.parent = folder;
    e.name = name;
    e.path = folder + QLatin1Char('/') + name;
    // A dot at position 0 does not start an extension: "img_000.jpg" gives "jpg", while ".profile"
    // and "README_1" give an empty string.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    e.extension = dot > 0 ? name.mid(dot + 1).toLower() : QString();
    e.size = size;
    e.mtime = mtime;
    e.ctime = mtime;
    e.fingerprint = fingerprint;
    return e;
}

} // namespace

WindowFixture::WindowFixture()
{
    qInstallMessageHandler(captureMessage);
    // Drops lines left over from an earlier fixture, since the log outlives each of them.
    takeLog();
    overrideAppFolders(m_dir.filePath(QStringLiteral("data")),
                       m_dir.filePath(QStringLiteral("legacy")));
}

QString WindowFixture::dbPath() const
{
    // Has to stay inside the "data" folder that the constructor passes to overrideAppFolders().
    return m_dir.filePath(QStringLiteral("data/norvale.db"));
}

QString WindowFixture::buildEmpty()
{
    Database db;
    if (!db.open(dbPath()))
        return db.lastError();
    // Chinese interface: no catalogue is loaded, the source texts show.
    db.setMetaValue(QStringLiteral("language"), QStringLiteral("zh"));
    return QString();
}

QString WindowFixture::build()
{
    Database db;
    if (!db.open(dbPath()))
        return db.lastError();
    db.seedFileTypes();
    db.seedHierarchy();
    // Chinese interface, no rule runs at start.
    for (const auto &[key, value] : {std::pair{"seeded_defaults", "1"}, {"language", "zh"},
                                     {"hierarchy_rules_applied", "1"}})
        db.setMetaValue(QLatin1String(key), QLatin1String(value));
    db.exec(QStringLiteral("DELETE FROM rules"));

    ids.photos = db.addLocation(QStringLiteral("/srv/photos"));
    ids.work = db.addLocation(QStringLiteral("/srv/work"));
    if (ids.photos <= 0 || ids.work <= 0)
        return QStringLiteral("addLocation: ") + db.lastError();

    // A fixed start time keeps the data the same on every run. Each group of files begins at its
    // own offset from it, and files within a group are 60 apart.
    const qint64 base = 1700000000;
    QList<FileEntry> files;
    // The folder row for the photos' parent, "/srv/photos/2024". entry() does not set isDir, so it
    // is set afterwards.
    files.append(entry(ids.photos, QStringLiteral("/srv/photos"), QStringLiteral("2024"), 0, base));
    files.last().isDir = true;
    for (int i = 0; i < kPhotoCount; ++i) {
        // Ten pairs share a fingerprint: ten duplicate groups.
        const QString fingerprint = i < 20 ? QStringLiteral("xxh3:%1:dup").arg(i / 2)
                                           : QStringLiteral("xxh3:%1:own").arg(i);
        // The remainder is taken before 1000 is added, so sizes run from 1000 to 100999 and do not
        // follow the name order: photo 12 has 96028, photo 13 only 3947.
        files.append(entry(ids.photos, QStringLiteral("/srv/photos/2024"),
                           QStringLiteral("img_%1.jpg").arg(i, 3, 10, QLatin1Char('0')),
                           1000 + qint64(i) * 7919 % 100000, base + i * 60, fingerprint));
    }
    for (int i = 0; i < kPdfCount; ++i)
        files.append(entry(ids.work, QStringLiteral("/srv/work/reports"),
                           QStringLiteral("report_%1.pdf").arg(i, 3, 10, QLatin1Char('0')),
                           5000 + qint64(i) * 131, base + 20000 + i * 60));
    for (int i = 0; i < kTxtCount; ++i)
        files.append(entry(ids.work, QStringLiteral("/srv/work/notes"),
                           QStringLiteral("notes_%1.txt").arg(i), 100 + i, base + 40000 + i * 60));
    for (int i = 0; i < kNoExtensionCount; ++i)
        files.append(entry(ids.work, QStringLiteral("/srv/work/misc"),
                           QStringLiteral("README_%1").arg(i), 50, base + 50000 + i * 60));
    for (int i = 0; i < kEpubCount; ++i)
        files.append(entry(ids.work, QStringLiteral("/srv/work/books"),
                           QStringLiteral("book_%1.epub").arg(i), 200000, base + 60000 + i * 60));
    for (int i = 0; i < kUnclaimedCount; ++i)
        files.append(entry(ids.work, QStringLiteral("/srv/work/misc"),
                           QStringLiteral("capture_%1.dat").arg(i), 4096, base + 70000 + i * 60));
    if (!db.insertFiles(files))
        return QStringLiteral("insertFiles: ") + db.lastError();

    // Finds rows by path, so it works only after insertFiles() above.
    auto fileId = [&db](const QString &path) { return db.fileIdByPath(path); };
    // Must give the same paths as the photo loop above, such as img_007.jpg for 7. The numbers
    // used below go up to 107, so kPhotoCount has to be at least 108.
    auto photo = [](int i) {
        return QStringLiteral("/srv/photos/2024/img_%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
    };

    ids.holiday = db.createTag(QStringLiteral("Holiday"), QStringLiteral("#3FA66A"));
    ids.beach = db.createTag(QStringLiteral("Beach"), QStringLiteral("#5B8DEF"));
    if (ids.holiday <= 0 || ids.beach <= 0)
        return QStringLiteral("createTag: ") + db.lastError();
    db.exec(QStringLiteral("UPDATE tags SET parent_id = %1 WHERE id = %2").arg(ids.holiday).arg(ids.beach));
    // Holiday gets photos 0 to 39 and its child Beach 40 to 49, with no overlap: 40 files carry
    // Holiday itself, 50 when the child is counted in.
    for (int i = 0; i < 40; ++i)
        db.setFileTag(fileId(photo(i)), ids.holiday, true);
    for (int i = 40; i < 50; ++i)
        db.setFileTag(fileId(photo(i)), ids.beach, true);

    ids.pdfCollection = db.createCollection(QStringLiteral("PDFs"), QStringLiteral("ext:pdf"));
    if (ids.pdfCollection <= 0)
        return QStringLiteral("createCollection: ") + db.lastError();

    ids.projects = db.createVirtualFolder(0, QStringLiteral("Projects"));
    ids.projects2024 = db.createVirtualFolder(ids.projects, QStringLiteral("2024"));
    ids.leafFolder = db.createVirtualFolder(0, QStringLiteral("Inbox"));
    if (ids.projects <= 0 || ids.projects2024 <= 0 || ids.leafFolder <= 0)
        return QStringLiteral("createVirtualFolder: ") + db.lastError();
    QList<qint64> members;
    // Five photos go straight into Projects and three others into its subfolder, eight in all.
    // Inbox gets none.
    for (int i = 100; i < 105; ++i)
        members << fileId(photo(i));
    db.addFilesToVirtualFolder(ids.projects, members);
    db.addFilesToVirtualFolder(ids.projects2024, {fileId(photo(105)), fileId(photo(106)),
                                                  fileId(photo(107))});

    // Finds the seeded types by what they claim rather than by name. Splitting at the commas makes
    // "jpg" match only as a whole list item.
    for (const FileTypeInfo &t : db.listFileTypes()) {
        if (t.extensions.split(QLatin1Char(',')).contains(QStringLiteral("jpg")))
            ids.images = t.id;
        else if (t.extensions.split(QLatin1Char(',')).contains(QStringLiteral("pdf")))
            ids.documents = t.id;
        else if (t.catchAll)
            ids.others = t.id;
    }
    // Needs ids.documents from the loop above, as the new type is created under it.
    ids.ebooks = db.createFileType(ids.documents, QStringLiteral("Ebooks"), QStringLiteral("epub"));
    if (ids.images <= 0 || ids.documents <= 0 || ids.others <= 0 || ids.ebooks <= 0)
        return QStringLiteral("file types: ") + db.lastError();
    return QString();
}

Norvale &WindowFixture::start()
{
    // The old window is destroyed before the new one is built; assigning alone would have both
    // alive for a moment. References from an earlier start() end here.
    window.reset();
    window = std::make_unique<Norvale>();
    return *window;
}

QStringList WindowFixture::takeLog()
{
    QMutexLocker lock(&logMutex);
    QStringList lines;
    // The swap empties the shared list under the lock, so each line is handed out once.
    lines.swap(logLines);
    return lines;
}

QStringList WindowFixture::takeLog(const QString &containing)
{
    // Lines that do not match are discarded too, because takeLog() empties the whole log first.
    return takeLog().filter(containing);
}

QWidget *NorvaleTestAccess::page(int kind) const
{
    switch (kind) {
    case ViewDashboard:
        return w.dashboardPage;
    case ViewPlan:
        return w.planPage;
    case ViewDuplicates:
        return w.duplicatesPage;
    case ViewVfsOverview:
        return w.vfsOverviewTree;
    case ViewTrash:
        return w.trashPage;
    // Every other kind of view shares the file stack.
    default:
        return w.fileStack;
    }
}

QTreeWidgetItem *findNavEntry(QTreeWidget *tree, int kind, int idRole, qint64 id)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        // An entry without a kind must be skipped explicitly, as toInt() would turn the missing
        // value into 0 and could match. With idRole 0 the kind alone decides, and the first match
        // in tree order is returned.
        const QVariant k = (*it)->data(0, KindRole);
        if (!k.isValid() || k.toInt() != kind)
            continue;
        if (idRole == 0 || (*it)->data(0, idRole).toLongLong() == id)
            return *it;
    }
    return nullptr;
}

qint64 shownCount(const QTreeWidgetItem *item)
{
    // Column 1 keeps the count under the role that holds the kind in column 0. A null item or a
    // missing count gives -1, which keeps it apart from a real 0.
    const QVariant v = item ? item->data(1, KindRole) : QVariant();
    return v.isValid() ? v.toLongLong() : -1;
}
