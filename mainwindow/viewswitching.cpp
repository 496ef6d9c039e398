// What the main area shows: the view kinds, navigation selection, the paged
// file lists and the search box.

#include "mainwindow/norvale.h"

#include "views/pluralcount.h"
#include "views/dashboardview.h"
#include "views/duplicatesview.h"
#include "views/emptyhint.h"
#include "views/planview.h"
#include "views/trashview.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

// The page pointers are copied now, while the reload functions read the members when refreshView()
// calls them.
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

// Serves both navigation trees, with sender() telling which one changed. Negative kinds start an
// action, the others open a view with the ids the entry carries.
void Norvale::onNavCurrentChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    const QVariant kind = current ? current->data(0, KindRole) : QVariant();
    auto *tree = qobject_cast<QTreeWidget *>(sender());
    const int value = kind.toInt();
    // An entry without a kind converts to 0, which is also ViewDashboard, so isValid() has to be
    // asked as well. NavNewTag (-2) enters this branch; a section header does not.
    if (kind.isValid() && value < 0 && value != NavVirtualFileSystemRoot) {
        // An action entry opens a dialog and leaves the view as it was; the
        // selection goes back too, so that the entry can be chosen again after
        // its dialog was cancelled.
        if (tree) {
            // Unblocked, putting the selection back would call this slot again and reload the
            // previous view.
            const QSignalBlocker blocker(tree);
            tree->setCurrentItem(previous);
        }
        // Comes after the selection is restored because an action may rebuild the navigation, as
        // onConfigureFileTypes() does through refreshNav(), and `previous` could then point to a
        // deleted item.
        runNavAction(value);
        return;
    }

    // One current entry across both trees.
    QTreeWidget *other = tree == navTree ? vfsNavTree : navTree;
    if (other && other->currentItem()) {
        // Unblocked, this would run the slot for the other tree with no current entry, and that
        // call would clear the entry just chosen here.
        const QSignalBlocker blocker(other);
        other->setCurrentItem(nullptr);
    }

    if (!kind.isValid())
        return;
    // The one negative kind that opens a view: -5 is turned into ViewVfsOverview.
    if (value == NavVirtualFileSystemRoot) {
        fileListSource.setView(ViewVfsOverview);
        refreshView();
        return;
    }
    // A role the entry does not carry reads as 0. A tag entry with id 12 and no other ids gives
    // openView(7, ids) with tagId 12 and the rest 0.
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
        // Parent 0 asks for a top-level folder.
        onNewVFolder(0);
        return;
    default:
        return;
    }
}

void Norvale::openView(int kind, const ListIds &ids)
{
    // The source is switched and the search emptied before the single refresh, so the new view
    // loads once and without the old search.
    fileListSource.openView(kind, ids);
    resetSearchSilently();
    refreshView();
}

void Norvale::resetSearchSilently()
{
    {
        // Unblocked, clearing the box would reach onSearchTextChanged(), whose empty-text branch
        // refreshes the view on its own.
        const QSignalBlocker blocker(searchEdit);
        searchEdit->clear();
    }
    // A timeout still pending from earlier typing would otherwise set the search text from the
    // emptied box and refresh again.
    searchTimer.stop();
    fileListSource.clearSearchText();
}

void Norvale::showPage(QWidget *page)
{
    mainStack->setCurrentWidget(page);
}

// Shows whatever fileListSource currently describes: a special page, a list held in memory or a
// paged list. Callers change the source first and then call this.
void Norvale::refreshView()
{
    // A model reset drops the views' current index without a signal, and a
    // special page has no current file: either way the detail pane follows.
    // The navigation marks the view shown, however it was opened.
    const auto followCurrent = qScopeGuard([this] {
        updateDetailPane();
        highlightShownView();
    });
    if (!db.isOpen()) {
        fileModel->clear();
        return;
    }
    const int kind = fileListSource.curView();
    if (const auto special = specialPages.constFind(kind); special != specialPages.constEnd()) {
        listSummary->hide();
        showPage(special->page);
        special->reload();
        return;
    }
    showPage(fileStack);

    // These rows are handed over whole, in the order recentRows() gives; the sort set further down
    // is not applied to them.
    if (fileListSource.isInMemory()) {
        fileModel->setRows(fileListSource.recentRows());
        describeList(fileModel->rowCount());
        return;
    }
    QElapsedTimer timer;
    timer.start();
    // The source is given the model's sort column and order before it is asked for the page fetch,
    // so the pages match the header.
    fileListSource.setSort(FileListSource::sortFor(fileModel->sortColumn(), fileModel->sortOrder()));
    const qint64 count = fileListSource.count();
    fileModel->setPagedSource(count, fileListSource.pageFetch());
    describeList(count);
    qDebug().noquote() << QStringLiteral("[perf] refreshView virtual %1 ms view=%2 total=%3")
                              .arg(timer.elapsed())
                              .arg(kind)
                              .arg(count);
}

void Norvale::describeList(qint64 count)
{
    // tr() takes its number as an int, while the count has 64 bits.
    const int n = pluralCount(count);
    QString summary;
    QString hint = tr("这里没有文件。");
    switch (fileListSource.curView()) {
    case ViewSearch:
        summary = tr("搜索“%1”：找到 %Ln 个文件", nullptr, n).arg(fileListSource.searchText());
        hint = tr("没有与“%1”匹配的文件。").arg(fileListSource.searchText());
        break;
    case ViewCollection: {
        QString name;
        for (const CollectionInfo &c : db.listCollections()) {
            if (c.id == fileListSource.ids().collectionId)
                name = c.name;
        }
        summary = tr("集合“%1”：%Ln 个文件", nullptr, n).arg(name);
        hint = tr("没有文件符合这个集合的条件。");
        break;
    }
    case ViewRecent:
        summary = tr("最近修改的 %Ln 个文件", nullptr, n);
        break;
    default:
        summary = tr("%Ln 个文件", nullptr, n);
        break;
    }
    // Replaces the hint when the whole catalogue is empty, not just this list: an empty tag among
    // 500 files keeps "no files here", with 0 files it suggests adding a location. A search keeps
    // its own hint. Testing count first spares the catalogue query for lists that have rows.
    if (count == 0 && fileListSource.curView() != ViewSearch && db.allFileCount() == 0)
        hint = tr("库中还没有文件。点击“添加位置”选择一个文件夹，建立索引后文件会显示在这里。");
    listSummary->setText(summary);
    listSummary->show();
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(fileTable),
                                    static_cast<QAbstractItemView *>(fileList)}) {
        if (EmptyHint *emptyHint = EmptyHint::of(view))
            emptyHint->setText(hint);
    }
}

// Finds the entry by kind and, where the kind has one, by id, then makes it current in its tree
// and clears the other tree. refreshView() runs this on every way out.
void Norvale::highlightShownView()
{
    const int kind = fileListSource.curView();
    const ListIds &ids = fileListSource.ids();
    // A first value of 0 means the kind alone identifies the entry. Location 3 gives
    // {LocationIdRole, 3}, so entries of other locations do not match.
    std::pair<int, qint64> idOfKind{0, 0};
    switch (kind) {
    case ViewLocation:
        idOfKind = {LocationIdRole, ids.locationId};
        break;
    case ViewTag:
        idOfKind = {TagIdRole, ids.tagId};
        break;
    case ViewCollection:
        idOfKind = {CollectionIdRole, ids.collectionId};
        break;
    case ViewVirtualFolder:
        idOfKind = {FolderIdRole, ids.folderId};
        break;
    case ViewFileType:
        idOfKind = {FileTypeIdRole, ids.fileTypeId};
        break;
    default:
        break;
    }
    // A search, and the overview (whose root is not selectable), have no
    // entry: nothing is marked then.
    QTreeWidgetItem *match = nullptr;
    for (QTreeWidget *tree : {navTree, vfsNavTree}) {
        // The first match ends the search in both trees.
        for (QTreeWidgetItemIterator it(tree); *it && !match && kind != ViewSearch; ++it) {
            const QVariant itemKind = (*it)->data(0, KindRole);
            if (itemKind.isValid() && itemKind.toInt() == kind
                && (idOfKind.first == 0 || (*it)->data(0, idOfKind.first).toLongLong() == idOfKind.second))
                match = *it;
        }
    }
    for (QTreeWidget *tree : {navTree, vfsNavTree}) {
        QTreeWidgetItem *wanted = match && match->treeWidget() == tree ? match : nullptr;
        // A tree that is already right is left alone, which also keeps its scroll position.
        if (tree->currentItem() == wanted)
            continue;
        // Unblocked, marking the entry would run onNavCurrentChanged(), which opens the view and
        // refreshes it, leading back here.
        const QSignalBlocker blocker(tree);
        tree->setCurrentItem(wanted);
        // Before the window is shown the tree has no height to scroll by.
        if (wanted && tree->isVisible())
            tree->scrollToItem(wanted);
        else if (!wanted)
            tree->clearSelection();
    }
}

void Norvale::onSearchTextChanged(const QString &text)
{
    // Each change restarts the timer, so the search waits for a pause in typing. Text of nothing
    // but spaces counts as empty and takes effect at once.
    if (!text.trimmed().isEmpty()) {
        searchTimer.start();
        return;
    }
    // Stopped so that a search still waiting does not refresh the view a second time.
    searchTimer.stop();
    fileListSource.setSearchText(QString());
    refreshView();
}

void Norvale::onSearchTimeout()
{
    // Reads the box at the timeout, so the search uses the text as it stands then, with
    // surrounding spaces passed on.
    fileListSource.setSearchText(searchEdit->text());
    refreshView();
}
