/*
 * Carries out the edits that the navigation and overview trees offer on their entries, such as
 * renaming, deleting, exporting and reindexing. A command arrives by key through the event filter
 * or from the context menu, and the kind and id stored in the item's roles decide which method
 * runs. That method asks the user where needed and changes the database; edits of tags,
 * collections and folders then end in afterEdit, which has the host drop its counts and rebuild
 * the navigation. setTrees has to run before keys and overview clicks have any effect.
 */
#include "mainwindow/navorganizer.h"

#include "mainwindow/folderexportrunner.h"
#include "mainwindow/navroles.h"
#include "mainwindow/organizehost.h"
#include "store/database.h"
#include "views/collectiondialog.h"
#include "views/newtagprompt.h"

#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>
#include <utility>

namespace {

// F2 and Delete on a tree entry act on the entry; the window's shortcuts for
// the file list must not take them while a tree has the focus.
bool isEntryKey(const QKeyEvent *key)
{
    return key->modifiers() == Qt::NoModifier
        && (key->key() == Qt::Key_F2 || key->key() == Qt::Key_Delete);
}

} // namespace

NavOrganizer::NavOrganizer(Database &db, OrganizeHost &host, QWidget *window, const QString &dbPath)
    : QObject(window)
    , m_db(db)
    , m_host(host)
    , m_window(window)
    , m_export(new FolderExportRunner(dbPath, window))
{
    connect(m_export, &FolderExportRunner::finished, this, [this] { m_host.reloadView(); });
}

NavOrganizer::~NavOrganizer() = default;

// To be called once: a second call would connect the overview clicks twice. With the custom policy
// a right click emits customContextMenuRequested, whose position is in viewport coordinates, as
// showContextMenu expects. The filter sits on the trees, not their viewports, because key events
// go to the widget with the focus.
void NavOrganizer::setTrees(QTreeWidget *navTree, QTreeWidget *vfsNavTree, QTreeWidget *overviewTree)
{
    m_vfsNavTree = vfsNavTree;
    m_overviewTree = overviewTree;
    for (QTreeWidget *tree : {navTree, vfsNavTree, overviewTree}) {
        tree->setContextMenuPolicy(Qt::CustomContextMenu);
        tree->installEventFilter(this);
    }
    connect(overviewTree, &QTreeWidget::itemClicked, this, &NavOrganizer::onOverviewClicked);
}

// One key press arrives here in two steps. First comes ShortcutOverride; accepting it makes Qt
// deliver the key as an ordinary KeyPress rather than fire a shortcut, and that second event runs
// the command. Keys on entries of other kinds, locations among them, are left alone.
bool NavOrganizer::eventFilter(QObject *watched, QEvent *event)
{
    auto *tree = qobject_cast<QTreeWidget *>(watched);
    if (!tree || (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress))
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!isEntryKey(key))
        return false;
    const QTreeWidgetItem *item = tree->currentItem();
    const int kind = item ? item->data(0, KindRole).toInt() : -1;
    if (kind != ViewTag && kind != ViewCollection && kind != ViewVirtualFolder)
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Taken as a key press by the tree instead of a window shortcut.
        event->accept();
        return true;
    }
    // The edit may rebuild the tree and delete the item, so it must not be used after these calls.
    if (key->key() == Qt::Key_F2)
        renameEntry(item);
    else
        deleteEntry(item);
    return true;
}

// Builds the menu that fits the entry's kind. Empty space, section headers and kinds not listed in
// the switch get no menu at all.
void NavOrganizer::showContextMenu(QTreeWidget *tree, const QPoint &pos)
{
    const QTreeWidgetItem *item = tree->itemAt(pos);
    const QVariant kind = item ? item->data(0, KindRole) : QVariant();
    if (!kind.isValid())
        return;

    QMenu menu(m_window);
    // Pairs each action with its command. The commands capture ids and names by value, not the
    // item, as the tree could be rebuilt while the menu is open.
    QList<std::pair<QAction *, std::function<void()>>> commands;
    auto add = [&](const QString &text, std::function<void()> command) {
        commands.append({menu.addAction(text), std::move(command)});
    };
    const QString name = item->text(0);
    switch (kind.toInt()) {
    case ViewLocation: {
        const qint64 id = item->data(0, LocationIdRole).toLongLong();
        add(tr("重新索引"), [this, id] { reindexLocation(id); });
        menu.addSeparator();
        add(tr("从库中移除"), [this, id] { removeLocation(id); });
        break;
    }
    case ViewTag: {
        const qint64 id = item->data(0, TagIdRole).toLongLong();
        add(tr("重命名…"), [this, id, name] { renameTag(id, name); });
        menu.addSeparator();
        add(tr("删除标签"), [this, id, name] { deleteTag(id, name); });
        break;
    }
    case ViewCollection: {
        const qint64 id = item->data(0, CollectionIdRole).toLongLong();
        add(tr("编辑…"), [this, id] { editCollection(id); });
        menu.addSeparator();
        add(tr("删除集合"), [this, id] { deleteCollection(id); });
        break;
    }
    case ViewVirtualFolder: {
        const qint64 id = item->data(0, FolderIdRole).toLongLong();
        add(tr("新建子文件夹…"), [this, id] { newVirtualFolder(id); });
        add(tr("重命名…"), [this, id, name] { renameFolder(id, name); });
        add(tr("导出到实际文件夹…"), [this, id, name] { exportFolder(id, name); });
        menu.addSeparator();
        add(tr("删除"), [this, id, name] { deleteFolder(id, name); });
        break;
    }
    default:
        return;
    }
    // The command runs after the menu has closed, so that its dialogs do not
    // open inside the menu's own event loop.
    const QAction *chosen = menu.exec(tree->viewport()->mapToGlobal(pos));
    // A dismissed menu returns null, which matches no action, so nothing runs.
    for (const auto &[action, command] : std::as_const(commands)) {
        if (action == chosen) {
            command();
            return;
        }
    }
}

// Returns whether the kind can be renamed, not whether it was: a cancelled or failed rename still
// gives true. A collection has no separate rename and opens its full editor.
bool NavOrganizer::renameEntry(const QTreeWidgetItem *item)
{
    switch (item ? item->data(0, KindRole).toInt() : -1) {
    case ViewTag:
        renameTag(item->data(0, TagIdRole).toLongLong(), item->text(0));
        return true;
    case ViewCollection:
        editCollection(item->data(0, CollectionIdRole).toLongLong());
        return true;
    case ViewVirtualFolder:
        renameFolder(item->data(0, FolderIdRole).toLongLong(), item->text(0));
        return true;
    default:
        return false;
    }
}

// As in renameEntry, true means that the kind is handled here, even when the user declined.
bool NavOrganizer::deleteEntry(const QTreeWidgetItem *item)
{
    switch (item ? item->data(0, KindRole).toInt() : -1) {
    case ViewTag:
        deleteTag(item->data(0, TagIdRole).toLongLong(), item->text(0));
        return true;
    case ViewCollection:
        deleteCollection(item->data(0, CollectionIdRole).toLongLong());
        return true;
    case ViewVirtualFolder:
        deleteFolder(item->data(0, FolderIdRole).toLongLong(), item->text(0));
        return true;
    default:
        return false;
    }
}

// No is the default button, so pressing Enter at once or closing the box with Escape counts as a
// refusal.
bool NavOrganizer::confirm(const QString &title, const QString &text)
{
    return QMessageBox::question(m_window, title, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No)
        == QMessageBox::Yes;
}

// The counts are invalidated before the rebuild, which could otherwise reuse them. Callers also
// come here after a failed change, so that the trees show what the database holds.
void NavOrganizer::afterEdit(bool reloadView)
{
    m_host.invalidateNavCounts();
    m_host.rebuildNav();
    if (reloadView)
        m_host.reloadView();
}

// --- Locations ---

void NavOrganizer::reindexLocation(qint64 locationId)
{
    // The path is looked up by id and not taken from the entry, whose text has native separators
    // and may carry the offline mark. If the location is gone by now, nothing happens.
    const QList<LocationInfo> locations = m_db.listLocations();
    for (const LocationInfo &location : locations) {
        if (location.id == locationId) {
            m_host.reindexLocation(location.id, location.path);
            return;
        }
    }
}

void NavOrganizer::removeLocation(qint64 locationId)
{
    const QString title = tr("从库中移除");
    if (!confirm(title, tr("仅移除索引记录，不会删除磁盘上的任何文件。\n确定移除该位置？")))
        return;
    if (!m_db.removeLocation(locationId))
        QMessageBox::warning(m_window, title, tr("操作失败：%1").arg(m_db.lastError()));
    m_host.rebuildNav();
    m_host.reloadView();
    m_host.reloadStats();
}

// --- Tags ---

void NavOrganizer::newTag()
{
    // The entry of the view shown stays current (the window puts it back
    // after an action entry), so the view keeps its mark in the tree.
    if (NewTagPrompt::ask(&m_db, m_window) > 0)
        afterEdit();
}

void NavOrganizer::renameTag(qint64 tagId, const QString &name)
{
    const QString title = tr("重命名标签");
    bool ok = false;
    const QString text =
        QInputDialog::getText(m_window, title, tr("标签名称："), QLineEdit::Normal, name, &ok)
            .trimmed();
    // Cancelling, blank input and an unchanged name all end here without touching the database.
    // The comparison comes after trimming, so spaces added around the name change nothing.
    if (!ok || text.isEmpty() || text == name)
        return;
    if (!m_db.renameTag(tagId, text))
        QMessageBox::warning(m_window, title, tr("失败：名称可能与现有标签重复。"));
    afterEdit();
}

void NavOrganizer::deleteTag(qint64 tagId, const QString &name)
{
    const QString title = tr("删除标签");
    if (!confirm(title, tr("将同时移除文件上的该标签；以它为目标的规则会失去目标标签。\n确定删除“%1”？")
                            .arg(name)))
        return;
    // The host hears of the deletion before afterEdit reloads the view, so that it need not reload
    // for a tag that is gone. After a failure leaveDeleted is not called, since the tag may still
    // exist.
    if (!m_db.deleteTag(tagId))
        QMessageBox::warning(m_window, title, tr("操作失败：%1").arg(m_db.lastError()));
    else
        m_host.leaveDeleted(ViewTag, tagId);
    afterEdit();
}

// --- Collections ---

void NavOrganizer::newCollection()
{
    // Id 0 stands for a collection that does not exist yet; editCollection passes a real one.
    CollectionDialog dialog(&m_db, 0, m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (m_db.createCollection(dialog.name(), dialog.query()) < 0) {
        QMessageBox::warning(m_window, tr("新建集合"), tr("创建失败：%1").arg(m_db.lastError()));
        return;
    }
    // A new collection is not shown until chosen: the view stays.
    afterEdit(false);
}

void NavOrganizer::editCollection(qint64 collectionId)
{
    CollectionDialog dialog(&m_db, collectionId, m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!m_db.updateCollection(collectionId, dialog.name(), dialog.query()))
        QMessageBox::warning(m_window, dialog.windowTitle(),
                             tr("保存失败：%1").arg(m_db.lastError()));
    afterEdit();
}

void NavOrganizer::deleteCollection(qint64 collectionId)
{
    const QString title = tr("删除集合");
    if (!confirm(title, tr("仅删除集合定义，不会影响文件。\n确定删除该集合？")))
        return;
    if (!m_db.deleteCollection(collectionId))
        QMessageBox::warning(m_window, title, tr("操作失败：%1").arg(m_db.lastError()));
    else
        m_host.leaveDeleted(ViewCollection, collectionId);
    afterEdit();
}

// --- Virtual folders ---

void NavOrganizer::newVirtualFolder(qint64 parentId)
{
    const QString title = tr("新建虚拟文件夹");
    bool ok = false;
    const QString name =
        QInputDialog::getText(m_window, title,
                              parentId > 0 ? tr("子文件夹名称：") : tr("虚拟文件夹名称："),
                              QLineEdit::Normal, QString(), &ok)
            .trimmed();
    if (!ok || name.isEmpty())
        return;
    const qint64 id = m_db.createVirtualFolder(parentId, name);
    if (id < 0) {
        QMessageBox::warning(m_window, title, tr("失败：可能与同级名称重复。"));
        return;
    }
    // The new folder can be found in a tree only after the rebuild, so expanding has to come
    // second.
    afterEdit();
    expandToFolder(id, m_vfsNavTree);
    expandToFolder(id, m_overviewTree);
    m_host.showStatus(parentId > 0 ? tr("已创建子文件夹「%1」").arg(name)
                                   : tr("已创建虚拟文件夹「%1」").arg(name),
                      4000);
}

void NavOrganizer::renameFolder(qint64 folderId, const QString &name)
{
    bool ok = false;
    const QString text = QInputDialog::getText(m_window, tr("重命名虚拟文件夹"), tr("名称："),
                                               QLineEdit::Normal, name, &ok)
                             .trimmed();
    if (!ok || text.isEmpty() || text == name)
        return;
    if (!m_db.renameVirtualFolder(folderId, text))
        QMessageBox::warning(m_window, tr("重命名"), tr("失败：可能与同级名称重复。"));
    afterEdit();
}

void NavOrganizer::deleteFolder(qint64 folderId, const QString &name)
{
    const QString title = tr("删除虚拟文件夹");
    if (!confirm(title,
                 tr("仅删除虚拟组织关系，不会删除任何文件。\n子文件夹将一并删除。\n确定删除“%1”？")
                     .arg(name)))
        return;
    // The store keeps the folders when their memberships cannot go.
    if (!m_db.deleteVirtualFolder(folderId))
        QMessageBox::warning(m_window, title, tr("操作失败：%1").arg(m_db.lastError()));
    else
        m_host.leaveDeleted(ViewVirtualFolder, folderId);
    afterEdit();
}

void NavOrganizer::exportFolder(qint64 folderId, const QString &name)
{
    // The view is reloaded when the runner reports that it has finished, through the connection
    // made in the constructor.
    m_export->start(folderId, name);
}

// Opens the ancestors of the folder's entry so that it can be seen; the folder itself stays as it
// is. Entries without a folder id read as 0, so the id passed has to be positive, or an unrelated
// entry would match.
void NavOrganizer::expandToFolder(qint64 folderId, QTreeWidget *tree)
{
    if (!tree)
        return;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->data(0, FolderIdRole).toLongLong() != folderId)
            continue;
        for (QTreeWidgetItem *p = (*it)->parent(); p; p = p->parent())
            p->setExpanded(true);
        return;
    }
}

// --- Overview page ---

void NavOrganizer::refreshVfsOverview()
{
    QTreeWidget *tree = m_overviewTree;
    if (!tree)
        return;
    const QSignalBlocker blocker(tree);
    tree->clear();

    const QList<VirtualFolderInfo> folders = m_db.listVirtualFolders();
    if (folders.isEmpty()) {
        auto *hint = new QTreeWidgetItem(
            QStringList{tr("（还没有虚拟文件夹——点击左侧「＋ 新建虚拟文件夹」创建）")});
        hint->setFlags(Qt::NoItemFlags);
        tree->addTopLevelItem(hint);
        hint->setFirstColumnSpanned(true);
        return;
    }

    const QIcon icon = tree->style()->standardIcon(QStyle::SP_DirOpenIcon);
    // Read afresh from the database rather than from the cache behind the navigation tree, so the
    // two trees can show different numbers for a folder.
    const QMap<qint64, qint64> counts = m_db.virtualFolderTreeCounts();
    QHash<qint64, QTreeWidgetItem *> items;
    for (const VirtualFolderInfo &f : folders) {
        auto *item = new QTreeWidgetItem(QStringList{f.name, QLocale().toString(counts.value(f.id, 0))});
        item->setIcon(0, icon);
        // The id is stored under two roles and both are needed: onOverviewClicked reads
        // Qt::UserRole, while expandToFolder and the entry commands read FolderIdRole.
        item->setData(0, Qt::UserRole, f.id);
        item->setData(0, KindRole, ViewVirtualFolder);
        item->setData(0, FolderIdRole, f.id);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        tree->addTopLevelItem(item);
        items.insert(f.id, item);
    }
    // A second pass, since a child may be listed before its parent. An item whose parent is absent
    // remains at the top level.
    for (const VirtualFolderInfo &f : folders) {
        QTreeWidgetItem *item = items.value(f.id);
        QTreeWidgetItem *parent = f.parentId > 0 ? items.value(f.parentId) : nullptr;
        // A damaged catalogue could link a folder below its own descendant;
        // such a link is refused so that the folder stays visible.
        bool cycle = false;
        // The walk goes up through the links made so far. If folders 1 and 2 name each other, 1
        // moves under 2; then for 2 the walk starts at 1 and reaches 2, so 2 stays at the top
        // level.
        for (QTreeWidgetItem *p = parent; p && !cycle; p = p->parent())
            cycle = p == item;
        if (!parent || cycle)
            continue;
        // The item leaves the top level first, because addChild ignores an item that already
        // belongs to a tree.
        tree->takeTopLevelItem(tree->indexOfTopLevelItem(item));
        parent->addChild(item);
    }
    tree->expandAll();
}

// The id reads as 0 for the hint row of an empty overview, so a click there shows no folder.
void NavOrganizer::onOverviewClicked(QTreeWidgetItem *item)
{
    const qint64 id = item ? item->data(0, Qt::UserRole).toLongLong() : 0;
    if (id > 0)
        m_host.showFolder(id);
}
