// The two navigation trees and their cached counts.

#include "mainwindow/norvale.h"

#include "mainwindow/navtreestate.h"

#include "views/tagcoloricon.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSet>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>

namespace {

// Adds a section header. It can be shown and folded but not selected, and it carries no KindRole,
// which is how the context menu tells it from an entry and ignores it.
QTreeWidgetItem *addSection(QTreeWidget *tree, const QString &text)
{
    auto *item = new QTreeWidgetItem(QStringList{text});
    item->setFlags(Qt::ItemIsEnabled);
    tree->addTopLevelItem(item);
    // Spanning is kept by the view, so it takes effect only once the item is in the tree.
    item->setFirstColumnSpanned(true);
    return item;
}

// An entry that opens a view (kind >= 0) or starts an action (kind < 0).
// A count below 0 is not shown.
QTreeWidgetItem *addEntry(QTreeWidgetItem *parent, const QIcon &icon, const QString &text,
                          int kind, qint64 count = -1)
{
    auto *item = new QTreeWidgetItem(parent, QStringList{text});
    item->setIcon(0, icon);
    item->setData(0, KindRole, kind);
    // Column 0 holds the kind and column 1 the count, both under KindRole, so a reader has to pick
    // the right column. A count of 0 is stored; just a negative one leaves the column empty.
    if (count >= 0)
        item->setData(1, KindRole, count);
    return item;
}

QTreeWidgetItem *addTopLevelEntry(QTreeWidget *tree, const QString &text, int kind)
{
    auto *item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, KindRole, kind);
    tree->addTopLevelItem(item);
    return item;
}

// Walks from item up to the top, so an item counts as its own ancestor. nestEntries relies on that
// to refuse an entry that names itself as parent.
bool isAncestorOrSelf(const QTreeWidgetItem *candidate, const QTreeWidgetItem *item)
{
    for (const QTreeWidgetItem *p = item; p; p = p->parent()) {
        if (p == candidate)
            return true;
    }
    return false;
}

// Moves each (id, parent id) entry under its parent's entry when the parent is
// in the list. The links come from the catalogue; a damaged one could hold a
// cycle, and an entry placed under its own descendant would leave the tree,
// so such a link is refused and the entry stays where it is.
void nestEntries(const QList<std::pair<qint64, qint64>> &links,
                 const QHash<qint64, QTreeWidgetItem *> &entries)
{
    // With the links (1, 2) and (2, 1), the first puts 1 under 2; the second finds 2 above 1
    // already and is skipped. The check has to see the moves made so far, so it runs for each
    // link.
    for (const auto &[id, parentId] : links) {
        QTreeWidgetItem *item = entries.value(id);
        // A parent id of 0 or less means no parent. An id absent from the hash yields a null
        // pointer, and the entry then stays directly under its section.
        QTreeWidgetItem *parentItem = parentId > 0 ? entries.value(parentId) : nullptr;
        if (!item || !parentItem || isAncestorOrSelf(item, parentItem))
            continue;
        // addChild ignores an item that still has a parent, so it has to be detached first.
        // removeChild does not delete the item, which keeps its own children.
        if (QTreeWidgetItem *from = item->parent())
            from->removeChild(item);
        parentItem->addChild(item);
    }
}

// Adds the item's own count to those of its descendants: a type with 5 files of its own and
// children with 3 and 2 shows 10. An item missing from the hash adds 0. The recursion ends because
// nestEntries lets no cycle form.
qint64 subtreeCount(const QTreeWidgetItem *item, const QHash<const QTreeWidgetItem *, qint64> &own)
{
    qint64 sum = own.value(item);
    for (int i = 0; i < item->childCount(); ++i)
        sum += subtreeCount(item->child(i), own);
    return sum;
}

} // namespace

// Rebuilds both trees from scratch: counts first, then the sections, then the saved state, and
// last the folder tree, which shows counts filled here. Item pointers into either tree do not
// survive this call.
void Norvale::refreshNav()
{
    // The drop-highlight item of the tree drag and drop is forgotten here
    // (not touched: the items are about to go).

    const QList<qint64> signature = db.navCounts();
    // The cached counts are reused while the signature stays equal. countsValid is the second
    // condition, so that a change the signature does not reflect can still force a recompute.
    if (!countsValid || signature != countSignature) {
        recomputeNavCounts(signature);
        countSignature = signature;
        countsValid = true;
    }

    // Without the blocker, clearing and refilling could emit current-item changes, as if the user
    // had moved through the tree.
    const QSignalBlocker blocker(navTree);
    const NavTreeState state = NavTreeState::save(navTree);
    navTree->clear();

    QTreeWidgetItem *views = addSection(navTree, tr("视图"));
    addEntry(views, themedIcon(QStringLiteral("nav-view-dashboard")), tr("仪表盘"), ViewDashboard);
    addEntry(views, themedIcon(QStringLiteral("nav-view-plan")), tr("整理方案"), ViewPlan);
    addEntry(views, themedIcon(QStringLiteral("nav-view-recent")), tr("最近修改"), ViewRecent);
    addEntry(views, themedIcon(QStringLiteral("nav-view-all")), tr("全部文件"), ViewAllFiles,
             fileCount);
    addEntry(views, themedIcon(QStringLiteral("nav-view-duplicates")), tr("重复文件"),
             ViewDuplicates, dupGroupCount);
    addEntry(views, themedIcon(QStringLiteral("nav-view-trash")), tr("回收站"), ViewTrash,
             db.listTrash().size());

    QTreeWidgetItem *types = addSection(navTree, tr("文件类型"));
    addFileTypeEntries(types);
    addEntry(types, QIcon(), tr("＋ 配置文件类型…"), NavConfigureFileTypes);

    QTreeWidgetItem *tags = addSection(navTree, tr("标签"));
    addTagEntries(tags);
    addEntry(tags, QIcon(), tr("＋ 新建标签…"), NavNewTag);

    QTreeWidgetItem *collections = addSection(navTree, tr("集合"));
    addCollectionEntries(collections);
    addEntry(collections, QIcon(), tr("＋ 新建集合…"), NavNewCollection);

    QTreeWidgetItem *locations = addSection(navTree, tr("位置"));
    addLocationEntries(locations);
    addTopLevelEntry(navTree, tr("＋ 添加位置…"), NavAddLocation);

    // Sections are open by default. The saved state is restored afterwards, so it is applied over
    // this default.
    for (QTreeWidgetItem *section : {views, types, tags, collections, locations})
        section->setExpanded(true);
    state.restore(navTree);

    refreshVfsNav();
}

// Fills the caches that the entry builders read, and logs the time of each step so that a slow
// query shows up.
void Norvale::recomputeNavCounts(const QList<qint64> &signature)
{
    QElapsedTimer total;
    total.start();
    QElapsedTimer step;
    auto lap = [&step] {
        const qint64 ms = step.elapsed();
        step.restart();
        return ms;
    };
    step.start();
    // The signature's first number is this very count, read a moment ago.
    fileCount = !signature.isEmpty() && signature.first() >= 0 ? signature.first() : db.allFileCount();
    const qint64 fileCountMs = lap();
    extensionCountCache = db.extensionCounts();
    const qint64 extMs = lap();
    // Once contents were compared: the groups confirmed and those not
    // compared since, as the duplicates page counts them.
    const DuplicateFigures dupFigures = db.duplicateFigures();
    // With 3 confirmed groups and 2 unchecked ones the entry shows 5. While contents have not been
    // checked, the plain group count is used instead.
    dupGroupCount = dupFigures.contentChecked ? dupFigures.confirmedGroups + dupFigures.uncheckedGroups
                                              : db.duplicateGroupCount();
    const qint64 dupMs = lap();
    folderCountCache = db.virtualFolderFileCounts();
    const qint64 vfMs = lap();
    collectionCountCache.clear();
    const QList<CollectionInfo> collections = db.listCollections();
    for (const CollectionInfo &c : collections)
        collectionCountCache.insert(c.id, c.isDynamic ? db.queryFileCount(c.query) : 0);
    const qint64 collMs = lap();
    tagListCache = db.listTags();
    const qint64 tagsMs = lap();

    qDebug().noquote() << QStringLiteral(
                              "[perf] navCounts recompute %1 ms | fileCount %2 | ext %3 | dup %4 "
                              "| vf %5 | coll %6 | tags %7 files=%8")
                              .arg(total.elapsed())
                              .arg(fileCountMs)
                              .arg(extMs)
                              .arg(dupMs)
                              .arg(vfMs)
                              .arg(collMs)
                              .arg(tagsMs)
                              .arg(fileCount);
}

void Norvale::addFileTypeEntries(QTreeWidgetItem *section)
{
    const QList<FileTypeInfo> types = db.listFileTypes();
    // Turns "JPG, png," into jpg and png: empty parts are dropped, and spaces and case are evened
    // out because the lookup in the extension cache is exact.
    auto extensionsOf = [](const FileTypeInfo &t) {
        QStringList result;
        const QStringList parts = t.extensions.split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &ext : parts)
            result.append(ext.trimmed().toLower());
        return result;
    };

    // The catch-all type counts exactly what its list shows: every file whose
    // extension no ordinary type claims, files without an extension included.
    // An extension claimed twice is still claimed once, so the count can
    // neither exceed the list nor go negative.
    QSet<QString> claimed;
    for (const FileTypeInfo &t : types) {
        if (!t.catchAll) {
            const QStringList extensions = extensionsOf(t);
            claimed.unite(QSet<QString>(extensions.cbegin(), extensions.cend()));
        }
    }
    // With 100 files, of which 30 jpg and 20 png are claimed, the catch-all type gets 50. The
    // totals come from separate queries, so the clamp keeps the result at 0 should the sum run
    // ahead of fileCount.
    qint64 claimedFiles = 0;
    for (const QString &ext : std::as_const(claimed))
        claimedFiles += extensionCountCache.value(ext, 0);
    const qint64 unclaimed = std::max<qint64>(0, fileCount - claimedFiles);

    QHash<qint64, QTreeWidgetItem *> entries;
    QHash<const QTreeWidgetItem *, qint64> ownCount;
    QList<std::pair<qint64, qint64>> links;
    for (const FileTypeInfo &t : types) {
        QTreeWidgetItem *item =
            addEntry(section, themedIcon(QStringLiteral("nav-filetype")), t.name, ViewFileType);
        item->setData(0, FileTypeIdRole, t.id);
        qint64 own = 0;
        if (t.catchAll) {
            own = unclaimed;
        } else {
            for (const QString &ext : extensionsOf(t))
                own += extensionCountCache.value(ext, 0);
        }
        ownCount.insert(item, own);
        entries.insert(t.id, item);
        links.append({t.id, t.parentId});
    }
    nestEntries(links, entries);
    // Totals need the finished nesting, hence the second loop; adding them up earlier would miss
    // children placed later.
    for (const FileTypeInfo &t : types) {
        QTreeWidgetItem *item = entries.value(t.id);
        item->setData(1, KindRole, subtreeCount(item, ownCount));
    }
}

// Built from the cached tag list, names and colours included, so an edited tag shows its new name
// only after the cache was refilled.
void Norvale::addTagEntries(QTreeWidgetItem *section)
{
    QHash<qint64, QTreeWidgetItem *> entries;
    QList<std::pair<qint64, qint64>> links;
    for (const TagInfo &t : std::as_const(tagListCache)) {
        QTreeWidgetItem *item = addEntry(section, tagColorIcon(t.color), t.name, ViewTag, t.fileCount);
        item->setData(0, TagIdRole, t.id);
        entries.insert(t.id, item);
        links.append({t.id, t.parentId});
    }
    nestEntries(links, entries);
}

void Norvale::addCollectionEntries(QTreeWidgetItem *section)
{
    const QList<CollectionInfo> collections = db.listCollections();
    for (const CollectionInfo &c : collections) {
        QTreeWidgetItem *item = addEntry(section, themedIcon(QStringLiteral("nav-collection")),
                                         c.name, ViewCollection, collectionCountCache.value(c.id, 0));
        item->setToolTip(0, c.isDynamic ? tr("动态集合：%1").arg(c.query) : c.name);
        item->setData(0, CollectionIdRole, c.id);
    }
}

void Norvale::addLocationEntries(QTreeWidgetItem *section)
{
    const QList<LocationInfo> locations = db.listLocations();
    for (const LocationInfo &l : locations) {
        // The row text is for display: separators are converted and an offline mark may follow.
        // Commands go by the id stored below.
        const QString path = QDir::toNativeSeparators(l.path);
        // An unreadable location keeps its rows: it stays listed, marked.
        QTreeWidgetItem *item = addEntry(
            section, themedIcon(l.offline ? QStringLiteral("nav-location-offline") : QStringLiteral("nav-location")),
            l.offline ? tr("%1（离线）").arg(path) : path, ViewLocation, l.fileCount);
        item->setToolTip(0, l.offline ? tr("%1\n离线：当前无法读取，已保留它的全部文件记录").arg(path) : path);
        item->setData(0, LocationIdRole, l.id);
    }
}

// Rebuilds the folder tree alone. The counts come from folderCountCache as the last recompute left
// it; nothing is recounted here.
void Norvale::refreshVfsNav()
{
    // The drop-highlight item is forgotten here as well.
    const QSignalBlocker blocker(vfsNavTree);
    const NavTreeState state = NavTreeState::save(vfsNavTree);
    vfsNavTree->clear();

    QStyle *style = vfsNavTree->style();
    auto *root = new QTreeWidgetItem(QStringList{tr("虚拟文件系统")});
    root->setFlags(Qt::ItemIsEnabled);
    root->setIcon(0, style->standardIcon(QStyle::SP_DirIcon));
    root->setData(0, KindRole, NavVirtualFileSystemRoot);
    root->setToolTip(0, tr("点击查看整个虚拟文件系统总览"));
    vfsNavTree->addTopLevelItem(root);

    const QIcon folderIcon = style->standardIcon(QStyle::SP_DirOpenIcon);
    const QList<VirtualFolderInfo> folders = db.listVirtualFolders();
    QHash<qint64, QTreeWidgetItem *> entries;
    QList<std::pair<qint64, qint64>> links;
    // Each folder starts directly under the root and is moved under its parent afterwards, so the
    // list need not name parents before children.
    for (const VirtualFolderInfo &f : folders) {
        QTreeWidgetItem *item = addEntry(root, folderIcon, f.name, ViewVirtualFolder,
                                         folderCountCache.value(f.id, 0));
        item->setData(0, FolderIdRole, f.id);
        item->setFlags(item->flags() | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
        entries.insert(f.id, item);
        links.append({f.id, f.parentId});
    }
    nestEntries(links, entries);

    // Folders with subfolders open, unless the user closed them.
    for (QTreeWidgetItem *item : std::as_const(entries)) {
        if (item->childCount() > 0)
            item->setExpanded(true);
    }
    root->setExpanded(true);
    addEntry(root, QIcon(), tr("＋ 新建虚拟文件夹…"), NavNewVirtualFolder);
    state.restore(vfsNavTree);
}
