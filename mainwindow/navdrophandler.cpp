/*
 * Turns drops on the two navigation trees into catalogue changes: files are added to a virtual
 * folder or given a tag, and a folder is moved under another. After setTrees, the handler filters
 * the events of both viewports, and eventFilter passes drag events on to the enter, move and drop
 * steps, which read the target from the item's roles. Items are never rearranged directly: the
 * database is changed first, then the host rebuilds the trees and reloads the view. The steps
 * share one highlighted item, which belongs to its tree and must be released before the tree
 * deletes it.
 */
#include "mainwindow/navdrophandler.h"

#include "mainwindow/navroles.h"
#include "mainwindow/organizehost.h"
#include "store/database.h"
#include "views/filetablemodel.h"

#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHash>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// Marks a drag of files, as opposed to a tree's own entries; fileIdsFromMime reads the ids.
const QString kFileIdsMime = QStringLiteral("application/x-norvale-fileids");
// The format Qt's item views give their own drags. Only its presence is checked; moveFolder takes
// the folder from the selection.
const QString kItemMime = QStringLiteral("application/x-qabstractitemmodeldatalist");

int kindOf(const QTreeWidgetItem *item)
{
    // Gives 0 both for no item and for an item without a kind, which is why isVfsRoot also checks
    // that the role is set.
    return item ? item->data(0, KindRole).toInt() : 0;
}

bool isVfsRoot(const QTreeWidgetItem *item)
{
    return item && item->data(0, KindRole).isValid() && kindOf(item) == NavVirtualFileSystemRoot;
}

// The number of parent links from the folder up to the top level, over
// folders that exist; a damaged catalogue's cycle ends the count.
int folderDepth(const VirtualFolderInfo &folder, const QHash<qint64, qint64> &parentOf)
{
    int depth = 0;
    qint64 parent = folder.parentId;
    // With folder 3 at the top level and 5 inside it, a folder inside 5 gets depth 2. In a cycle
    // of two folders the limit stops the count at 3.
    while (parent >= 1 && parentOf.contains(parent) && depth <= parentOf.size()) {
        ++depth;
        parent = parentOf.value(parent);
    }
    return depth;
}

} // namespace

// The window owns the handler as its QObject parent, and also parents the folder menu and the
// warning box.
NavDropHandler::NavDropHandler(Database &db, OrganizeHost &host, QWidget *window)
    : QObject(window)
    , m_db(db)
    , m_host(host)
    , m_window(window)
{
}

// Both trees must exist, as they are dereferenced unchecked. Call it once per pair: a second call
// would double the connections.
void NavDropHandler::setTrees(QTreeWidget *navTree, QTreeWidget *vfsNavTree)
{
    m_navTree = navTree;
    m_vfsNavTree = vfsNavTree;
    for (QTreeWidget *tree : {navTree, vfsNavTree}) {
        tree->viewport()->setAcceptDrops(true);
        tree->viewport()->installEventFilter(this);
        // A rebuild deletes the items: the mark goes first.
        connect(tree->model(), &QAbstractItemModel::modelAboutToBeReset, this,
                &NavDropHandler::clearDropHighlight);
        // Removing single rows emits this without a reset. The mark is cleared even when its item
        // is not among those removed.
        connect(tree->model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &NavDropHandler::clearDropHighlight);
    }
}

qint64 NavDropHandler::folderIdOfItem(const QTreeWidgetItem *item)
{
    return kindOf(item) == ViewVirtualFolder ? item->data(0, FolderIdRole).toLongLong() : 0;
}

qint64 NavDropHandler::tagIdOfItem(const QTreeWidgetItem *item)
{
    return kindOf(item) == ViewTag ? item->data(0, TagIdRole).toLongLong() : 0;
}

void NavDropHandler::highlightDropTarget(QTreeWidgetItem *item)
{
    // Drag moves arrive in quick succession; staying on one item costs no repainting.
    if (item == m_highlight)
        return;
    clearDropHighlight();
    if (!item || !item->treeWidget())
        return;
    QColor colour = item->treeWidget()->palette().color(QPalette::Highlight);
    colour.setAlpha(90);
    for (int column = 0; column < 2; ++column)
        item->setBackground(column, QBrush(colour));
    m_highlight = item;
}

void NavDropHandler::clearDropHighlight()
{
    if (!m_highlight)
        return;
    QTreeWidgetItem *item = m_highlight;
    // Reset before the item is touched, so a call caused by setBackground's change signals finds
    // nothing left to clear.
    m_highlight = nullptr;
    for (int column = 0; column < 2; ++column)
        item->setBackground(column, QBrush());
}

QTreeWidget *NavDropHandler::treeOfViewport(QObject *viewport) const
{
    for (QTreeWidget *tree : {m_navTree.data(), m_vfsNavTree.data()}) {
        if (tree && tree->viewport() == viewport)
            return tree;
    }
    return nullptr;
}

bool NavDropHandler::eventFilter(QObject *watched, QEvent *event)
{
    // Only drag events are looked at: the viewports' other events include
    // those sent while a tree is being destroyed, when it is no tree any more.
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
        break;
    default:
        return false;
    }
    QTreeWidget *tree = treeOfViewport(watched);
    if (!tree)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
        return dragEnter(tree, static_cast<QDragEnterEvent *>(event));
    case QEvent::DragMove:
        dragMove(tree, static_cast<QDragMoveEvent *>(event));
        // Consumed in every case, so the tree's own handler cannot overrule the accept or ignore
        // just set.
        return true;
    case QEvent::DragLeave:
        clearDropHighlight();
        // Passed on, so the tree can also end its own drag state.
        return false;
    case QEvent::Drop:
        return drop(tree, static_cast<QDropEvent *>(event));
    default:
        return false;
    }
}

bool NavDropHandler::dragEnter(QTreeWidget *tree, QDragEnterEvent *event)
{
    const QMimeData *mime = event->mimeData();
    const bool external = mime->hasFormat(kFileIdsMime);
    // The source must be this very tree: an entry dragged over from the other one is not taken.
    const bool internal = event->source() == tree && mime->hasFormat(kItemMime);
    qDebug().noquote() << QStringLiteral("[drag] enter external=%1 internal=%2")
                              .arg(external ? 1 : 0)
                              .arg(internal ? 1 : 0);
    if (!external && !internal)
        return false;
    event->acceptProposedAction();
    return true;
}

void NavDropHandler::markTarget(QTreeWidgetItem *item, bool isTarget)
{
    if (!isTarget) {
        clearDropHighlight();
        return;
    }
    // The item is not null here, because a null item has no folder or tag id and is not the root.
    // A collapsed target opens at once, so its subfolders can be reached in the same drag.
    highlightDropTarget(item);
    if (item->childCount() > 0 && !item->isExpanded())
        item->setExpanded(true);
}

void NavDropHandler::dragMove(QTreeWidget *tree, QDragMoveEvent *event)
{
    QTreeWidgetItem *item = tree->itemAt(event->position().toPoint());
    if (event->mimeData()->hasFormat(kFileIdsMime)) {
        // Accepted even away from a folder or tag, since dropFiles then offers a menu of folders.
        event->acceptProposedAction();
        markTarget(item, folderIdOfItem(item) >= 1 || tagIdOfItem(item) >= 1);
        return;
    }
    if (event->source() != tree) {
        clearDropHighlight();
        event->ignore();
        return;
    }
    // A folder's own drag: onto another folder or the root (top level).
    const bool target = folderIdOfItem(item) >= 1 || isVfsRoot(item);
    markTarget(item, target);
    if (target)
        event->acceptProposedAction();
    else
        event->ignore();
}

bool NavDropHandler::drop(QTreeWidget *tree, QDropEvent *event)
{
    const QPoint pos = event->position().toPoint();
    QTreeWidgetItem *item = tree->itemAt(pos);
    clearDropHighlight();
    const QMimeData *mime = event->mimeData();
    // A payload that yields no ids falls through to the folder move below.
    const QList<qint64> ids = fileIdsFromMime(mime);
    if (!ids.isEmpty()) {
        event->acceptProposedAction();
        dropFiles(tree, item, pos, ids);
        return true;
    }
    qDebug().noquote() << QStringLiteral("[drag] drop: no ids in mime, formats=%1")
                              .arg(mime->formats().join(QLatin1Char(',')));
    if (event->source() != tree || !mime->hasFormat(kItemMime))
        return false;
    // Consumed either way: the tree's own move would reorder the entries
    // without the catalogue.
    event->acceptProposedAction();
    moveFolder(tree, item);
    return true;
}

void NavDropHandler::dropFiles(QTreeWidget *tree, QTreeWidgetItem *item, const QPoint &pos,
                               const QList<qint64> &ids)
{
    const qint64 folder = folderIdOfItem(item);
    const qint64 tag = tagIdOfItem(item);
    qDebug().noquote() << QStringLiteral("[drag] drop external ids=%1 folderId=%2 tagId=%3")
                              .arg(ids.size())
                              .arg(folder)
                              .arg(tag);
    if (folder >= 1) {
        addToFolder(folder, ids);
        if (m_host.isShowing(ViewVirtualFolder, folder))
            m_host.reloadView();
        return;
    }
    if (tag >= 1) {
        addTag(tag, ids);
        return;
    }

    // Dropped beside any folder: the folder is picked from a menu of all of
    // them, indented by level.
    const QList<VirtualFolderInfo> folders = m_db.listVirtualFolders();
    if (folders.isEmpty())
        return;
    QHash<qint64, qint64> parentOf;
    for (const VirtualFolderInfo &f : folders)
        parentOf.insert(f.id, f.parentId);
    QMenu menu(m_window);
    for (const VirtualFolderInfo &f : folders) {
        // Three non-breaking spaces per level, so depth 2 is indented by six. The id travels in
        // the action's data, as the text is not a usable key.
        QAction *action = menu.addAction(QString(folderDepth(f, parentOf) * 3, QChar(0x00A0)) + f.name);
        action->setData(f.id);
    }
    const QAction *chosen = menu.exec(tree->viewport()->mapToGlobal(pos));
    // Closing the menu without a choice leaves everything unchanged.
    if (!chosen)
        return;
    const qint64 picked = chosen->data().toLongLong();
    if (addToFolder(picked, ids) && m_host.isShowing(ViewVirtualFolder, picked))
        m_host.reloadView();
}

bool NavDropHandler::addToFolder(qint64 folderId, const QList<qint64> &ids)
{
    const bool added = m_db.addFilesToVirtualFolder(folderId, ids);
    if (added) {
        // The payload's count: files that were members already are in it.
        m_host.showStatus(tr("已加入虚拟文件夹：%Ln 个条目", nullptr, int(ids.size())), 4000);
        // The rebuild may delete the item that was dropped on, so callers continue with ids only.
        m_host.rebuildNav();
    } else {
        m_host.showStatus(tr("加入虚拟文件夹失败"), 4000);
    }
    return added;
}

void NavDropHandler::addTag(qint64 tagId, const QList<qint64> &ids)
{
    if (m_db.addTagToFiles(tagId, ids)) {
        m_host.showStatus(tr("已添加标签：%Ln 个条目", nullptr, int(ids.size())), 4000);
        m_host.rebuildNav();
    } else {
        m_host.showStatus(tr("添加标签失败"), 4000);
    }
    if (m_host.isShowing(ViewTag, tagId))
        m_host.reloadView();
}

void NavDropHandler::moveFolder(QTreeWidget *tree, QTreeWidgetItem *item)
{
    // A folder gives its own id, the root gives 0 for the top level, and anything else gives -1,
    // which ends the move below.
    const qint64 target = folderIdOfItem(item) >= 1 ? folderIdOfItem(item) : isVfsRoot(item) ? 0 : -1;
    qint64 moved = 0;
    const QList<QTreeWidgetItem *> selected = tree->selectedItems();
    // Only the first selected folder is moved, even if several are selected.
    for (const QTreeWidgetItem *s : selected) {
        if (folderIdOfItem(s) >= 1) {
            moved = folderIdOfItem(s);
            break;
        }
    }
    if (moved < 1 || target < 0)
        return;
    // A folder dropped on itself skips the database call and the warning, but is still made
    // current below.
    if (moved != target) {
        if (m_db.moveVirtualFolder(moved, target))
            m_host.showStatus(tr("已移动虚拟文件夹"), 3000);
        else
            QMessageBox::warning(m_window, tr("移动虚拟文件夹"),
                                 tr("无法移动：目标不能是自身或自身的子文件夹。"));
    }
    // Also runs after a refused move, so the tree again shows what the catalogue holds. Earlier
    // item pointers may be invalid from here on, so the folder is found again by id.
    m_host.rebuildVfsNav();
    // The moved folder becomes the current entry, which opens its view.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (folderIdOfItem(*it) == moved) {
            tree->setCurrentItem(*it);
            break;
        }
    }
}
