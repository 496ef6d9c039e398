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

void Norvale::registerSpecialPages()
{
    // The view kinds that show a page of their own instead of the file list,
    // with what opening them does; every other kind is a file list.
    specialPages = {
        {ViewDashboard, {dashboardPage, [this] { dashboardPage->reload(&db); }}},
        {ViewPlan, {planPage, [this] {
                        planPage->setDatabase(&db);
                        planPage->reload();
                    }}},
        {ViewDuplicates, {duplicatesPage, [this] { duplicatesPage->reload(); }}},
        {ViewVfsOverview, {vfsOverviewTree, [this] { refreshVfsOverview(); }}},
        {ViewTrash, {trashPage, [this] { trashPage->reload(); }}},
    };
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
        fileListSource.setView(ViewVfsOverview);
        refreshView();
        return;
    }
    ListIds ids;
    ids.locationId = current->data(0, LocationIdRole).toLongLong();
    ids.tagId = current->data(0, TagIdRole).toLongLong();
    ids.collectionId = current->data(0, CollectionIdRole).toLongLong();
    ids.folderId = current->data(0, FolderIdRole).toLongLong();
    ids.fileTypeId = current->data(0, FileTypeIdRole).toLongLong();
    openView(value, ids);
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
    case NavNewTag:
        onNewTag();
        return;
    case NavNewCollection:
        onNewCollection();
        return;
    case NavNewVirtualFolder:
        onNewVFolder(0);
        return;
    default:
        return;
    }
}

void Norvale::openView(int kind, const ListIds &ids)
{
    fileListSource.openView(kind, ids);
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
    fileListSource.clearSearchText();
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
    const int kind = fileListSource.curView();
    if (const auto special = specialPages.constFind(kind); special != specialPages.constEnd()) {
        showPage(special->page);
        special->reload();
        return;
    }
    showPage(fileStack);

    if (fileListSource.isInMemory()) {
        fileModel->setRows(fileListSource.recentRows());
        return;
    }
    QElapsedTimer timer;
    timer.start();
    fileListSource.setSort(FileListSource::sortFor(fileModel->sortColumn(), fileModel->sortOrder()));
    const qint64 count = fileListSource.count();
    fileModel->setPagedSource(count, fileListSource.pageFetch());
    qDebug().noquote() << QStringLiteral("[perf] refreshView virtual %1 ms view=%2 total=%3")
                              .arg(timer.elapsed())
                              .arg(kind)
                              .arg(count);
}

void Norvale::onSearchTextChanged(const QString &text)
{
    if (!text.trimmed().isEmpty()) {
        searchTimer.start();
        return;
    }
    searchTimer.stop();
    fileListSource.setSearchText(QString());
    refreshView();
}

void Norvale::onSearchTimeout()
{
    fileListSource.setSearchText(searchEdit->text());
    refreshView();
}
