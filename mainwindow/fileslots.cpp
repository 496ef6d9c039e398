// The file views' actions wired into the window: context menu, activation,
// shortcuts and menu entries. The work is FileActions'; the slots here only
// hand it the selection.

#include "mainwindow/fileactions.h"
#include "mainwindow/norvale.h"

#include <QAction>
#include <QListView>
#include <QMenu>
#include <QSet>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableView>

namespace {

// The rows with anything selected, in selection order, each once: the icon
// list selects only its one column, the table whole rows.
QList<int> selectedRowNumbers(const QAbstractItemView *view)
{
    QList<int> rows;
    if (!view || !view->selectionModel())
        return rows;
    QSet<int> seen;
    for (const QModelIndex &index : view->selectionModel()->selectedIndexes()) {
        if (!seen.contains(index.row())) {
            seen.insert(index.row());
            rows.append(index.row());
        }
    }
    return rows;
}

} // namespace

void Norvale::setUpFileActions()
{
    fileActions = new FileActions(&db, this);
    connect(fileActions, &FileActions::statusMessage, statusBar(), &QStatusBar::showMessage);
    connect(fileActions, &FileActions::filesChanged, this, [this] {
        // A rename or a tag swap can leave the counts' signature as it was.
        countsValid = false;
        refreshView();
        updateStatsLabel();
        refreshNav();
    });
    const std::pair<QAction *, void (Norvale::*)()> handlers[] = {
        {fileActions->openAction(), &Norvale::onFileOpen},
        {fileActions->revealAction(), &Norvale::onFileReveal},
        {fileActions->copyPathAction(), &Norvale::onFileCopyPath},
        {fileActions->renameAction(), &Norvale::onFileRename},
        {fileActions->deleteAction(), &Norvale::onFileDelete},
        {fileActions->propertiesAction(), &Norvale::onFileProperties},
        {fileActions->tagAction(), &Norvale::onTagFiles}};
    for (const auto &[action, handler] : handlers)
        connect(action, &QAction::triggered, this, handler);

    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(fileTable),
                                    static_cast<QAbstractItemView *>(fileList)}) {
        // The shortcuts act where the files have the focus.
        view->addActions(fileActions->selectionActions());
        connect(view, &QWidget::customContextMenuRequested, this, &Norvale::onTableContextMenu);
        connect(view, &QAbstractItemView::doubleClicked, this, &Norvale::onFileActivated);
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &Norvale::updateFileActionStates);
    }
    // A reset drops the selection without a selectionChanged.
    connect(fileModel, &QAbstractItemModel::modelReset, this, &Norvale::updateFileActionStates);
    connect(fileStack, &QStackedWidget::currentChanged, this, &Norvale::updateFileActionStates);
    connect(mainStack, &QStackedWidget::currentChanged, this, &Norvale::updateFileActionStates);
}

void Norvale::addFileActionMenus(QMenu *fileMenu, QMenu *editMenu)
{
    fileMenu->addSeparator();
    fileMenu->addAction(fileActions->openAction());
    fileMenu->addAction(fileActions->revealAction());
    fileMenu->addAction(fileActions->propertiesAction());

    editMenu->addAction(fileActions->undoAction());
    editMenu->addAction(fileActions->redoAction());
    editMenu->addSeparator();
    editMenu->addAction(fileActions->copyPathAction());
    editMenu->addAction(fileActions->renameAction());
    editMenu->addAction(fileActions->deleteAction());
    editMenu->addSeparator();
    editMenu->addAction(fileActions->tagAction());
}

QList<FileRow> Norvale::selectedFileRows() const
{
    QList<FileRow> rows;
    const QAbstractItemView *view = activeFileView();
    if (!view || !view->selectionModel())
        return rows;
    for (const int r : selectedRowNumbers(view)) {
        if (const std::optional<FileRow> row = fileModel->rowAt(r))
            rows.append(*row);
    }
    return rows;
}

void Norvale::updateFileActionStates()
{
    const bool listShown = mainStack->currentWidget() == fileStack;
    fileActions->setSelectionCount(listShown ? int(selectedRowNumbers(activeFileView()).size()) : 0);
}

void Norvale::onTableContextMenu(const QPoint &position)
{
    QAbstractItemView *view = activeFileView();
    const QModelIndex index = view->indexAt(position);
    if (!index.isValid())
        return;
    // A click outside the selection selects that row alone; one inside
    // keeps the selection the actions work on.
    if (!view->selectionModel()->isSelected(index))
        view->setCurrentIndex(index);
    updateFileActionStates();
    const std::optional<FileRow> row = fileModel->rowAt(index.row());
    QMenu *menu = fileActions->contextMenu(this, [this, row] {
        if (row)
            fileActions->open(*row);
    });
    menu->popup(view->viewport()->mapToGlobal(position));
}

void Norvale::onFileActivated(const QModelIndex &index)
{
    if (const std::optional<FileRow> row = fileModel->rowAt(index.row()))
        fileActions->open(*row);
}

void Norvale::onFileOpen()
{
    // The current row when it is selected, else the first selected one.
    const QAbstractItemView *view = activeFileView();
    const QModelIndex current = view->currentIndex();
    if (current.isValid() && view->selectionModel()->isSelected(current)) {
        onFileActivated(current);
        return;
    }
    const QList<FileRow> rows = selectedFileRows();
    if (!rows.isEmpty())
        fileActions->open(rows.first());
}

void Norvale::onFileReveal()
{
    fileActions->reveal(selectedFileRows());
}

void Norvale::onFileCopyPath()
{
    fileActions->copyPaths(selectedFileRows());
}

void Norvale::onFileRename()
{
    fileActions->rename(selectedFileRows());
}

void Norvale::onFileDelete()
{
    fileActions->moveToTrash(selectedFileRows());
}

void Norvale::onFileProperties()
{
    fileActions->showProperties(selectedFileRows());
}

void Norvale::onTagFiles()
{
    fileActions->setTags(selectedFileRows());
}
