// What the main area shows: the view kinds, navigation selection, the paged
// file lists and the search box.

#include "mainwindow/norvale.h"

#include "views/dashboardview.h"
#include "views/duplicatesview.h"
#include "views/planview.h"
#include "views/trashview.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTreeWidget>

QString Norvale::orderByClause(int column, Qt::SortOrder order)
{
    QString clause;
    switch (column) {
    case FileTableModel::NameColumn:
        clause = QStringLiteral("f.name COLLATE NOCASE");
        break;
    case FileTableModel::SizeColumn:
        clause = QStringLiteral("f.size");
        break;
    case FileTableModel::ModifiedColumn:
        clause = QStringLiteral("f.mtime");
        break;
    case FileTableModel::PathColumn:
        clause = QStringLiteral("f.path COLLATE NOCASE");
        break;
    default:
        return QString();
    }
    return clause + (order == Qt::DescendingOrder ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
}

void Norvale::onNavCurrentChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    const QVariant kind = current ? current->data(0, KindRole) : QVariant();
    auto *tree = qobject_cast<QTreeWidget *>(sender());
    const int value = kind.toInt();
    if (kind.isValid() && value < 0 && value != NavVirtualFileSystemRoot) {
        // An action entry opens a dialog and leaves the view as it was; the
        // selection goes back too, so that the entry can be chosen again after
        // its dialog was cancelled.
        if (tree) {
            const QSignalBlocker blocker(tree);
            tree->setCurrentItem(previous);
        }
        runNavAction(value);
        return;
    }

    // One current entry across both trees.
    QTreeWidget *other = tree == navTree ? vfsNavTree : navTree;
    if (other && other->currentItem()) {
        const QSignalBlocker blocker(other);
        other->setCurrentItem(nullptr);
    }

    if (!kind.isValid())
        return;
    if (value == NavVirtualFileSystemRoot) {
        curView = ViewVfsOverview;
        refreshView();
        return;
    }
    openView(value, current->data(0, LocationIdRole).toLongLong(), current->data(0, TagIdRole).toLongLong(),
             current->data(0, CollectionIdRole).toLongLong(), current->data(0, FolderIdRole).toLongLong(),
             current->data(0, FileTypeIdRole).toLongLong());
}

void Norvale::runNavAction(int action)
{
    switch (action) {
    case NavAddLocation:
        onAddLocation();
        return;
    case NavConfigureFileTypes:
        onConfigureFileTypes();
        return;
    default:
        // The new-folder, new-collection and new-tag dialogs start here once
        // they exist.
        return;
    }
}

void Norvale::openView(int kind, qint64 locationId, qint64 tagId, qint64 collectionId,
                       qint64 folderId, qint64 fileTypeId)
{
    curView = kind;
    curLocationId = locationId;
    curTagId = tagId;
    curCollectionId = collectionId;
    curFolderId = folderId;
    curFileTypeId = fileTypeId;
    resetSearchSilently();
    refreshView();
}

void Norvale::resetSearchSilently()
{
    {
        const QSignalBlocker blocker(searchEdit);
        searchEdit->clear();
    }
    searchTimer.stop();
    searchText.clear();
}

void Norvale::showPage(QWidget *page)
{
    mainStack->setCurrentWidget(page);
}

void Norvale::refreshView()
{
    if (!db.isOpen()) {
        fileModel->clear();
        return;
    }
    switch (curView) {
    case ViewDashboard:
        showPage(dashboardPage);
        dashboardPage->reload(&db);
        return;
    case ViewPlan:
        showPage(planPage);
        planPage->setDatabase(&db);
        planPage->reload();
        return;
    case ViewDuplicates:
        showPage(duplicatesPage);
        duplicatesPage->reload();
        return;
    case ViewVfsOverview:
        // The overview tree is filled here by the virtual organisation UI.
        showPage(vfsOverviewTree);
        return;
    case ViewTrash:
        showPage(trashPage);
        trashPage->reload();
        return;
    default:
        showPage(fileStack);
        break;
    }

    if (curView == ViewRecent) {
        fileModel->setRows(db.recentFiles());
        return;
    }
    QElapsedTimer timer;
    timer.start();
    const qint64 count = virtualCount(curView);
    fileModel->setPagedSource(count, pageFetchFor(curView));
    qDebug().noquote() << QStringLiteral("[perf] refreshView virtual %1 ms view=%2 total=%3")
                              .arg(timer.elapsed())
                              .arg(curView)
                              .arg(count);
}

qint64 Norvale::currentListId(int kind) const
{
    switch (kind) {
    case ViewLocation:
        return curLocationId;
    case ViewTag:
        return curTagId;
    case ViewCollection:
        return curCollectionId;
    case ViewVirtualFolder:
        return curFolderId;
    case ViewFileType:
        return curFileTypeId;
    case ViewAllFiles:
    case ViewSearch:
        return 1;
    default:
        return 0;
    }
}

qint64 Norvale::virtualCount(int kind)
{
    const qint64 id = currentListId(kind);
    if (id <= 0)
        return 0;
    qint64 count = 0;
    switch (kind) {
    case ViewAllFiles:
        count = db.allFileCount();
        break;
    case ViewLocation:
        count = db.locationFileCount(id);
        break;
    case ViewSearch:
        count = db.queryFileCount(searchText);
        break;
    case ViewTag:
        count = db.tagFileCount(id);
        break;
    case ViewCollection:
        count = db.collectionFileCount(id);
        break;
    case ViewVirtualFolder:
        count = db.virtualFolderFileCount(id);
        break;
    case ViewFileType:
        count = db.fileTypeFileCount(id);
        break;
    default:
        break;
    }
    return std::max<qint64>(count, 0);
}

PageFetch Norvale::pageFetchFor(int kind)
{
    // Ids, search text and sort order are read when a page is fetched, so a
    // header click or a later selection takes effect at the next fetch.
    return [this, kind](int offset, int limit) -> QList<FileRow> {
        const qint64 id = currentListId(kind);
        if (id <= 0)
            return {};
        const QString order = orderByClause(fileModel->sortColumn(), fileModel->sortOrder());
        switch (kind) {
        case ViewAllFiles:
            return db.allFiles(limit, offset, order);
        case ViewLocation:
            return db.locationFiles(id, limit, offset, order);
        case ViewSearch:
            return db.queryFiles(searchText, limit, offset, order);
        case ViewTag:
            return db.tagFiles(id, limit, offset, order);
        case ViewCollection:
            return db.collectionFiles(id, limit, offset, order);
        case ViewVirtualFolder:
            return db.virtualFolderFiles(id, limit, offset, order);
        case ViewFileType:
            return db.fileTypeFiles(id, limit, offset, order);
        default:
            return {};
        }
    };
}

void Norvale::onSearchTextChanged(const QString &text)
{
    if (!text.trimmed().isEmpty()) {
        searchTimer.start();
        return;
    }
    searchTimer.stop();
    searchText.clear();
    curView = ViewRecent;
    refreshView();
}

void Norvale::onSearchTimeout()
{
    searchText = searchEdit->text().trimmed();
    curView = searchText.isEmpty() ? ViewRecent : ViewSearch;
    refreshView();
}
