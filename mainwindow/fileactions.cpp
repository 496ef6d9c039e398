/*
 * Turns the user's file commands into dialogs, calls to FileOperations and entries on an undo
 * stack. A method that changes files or tags first asks the user, then lets m_ops do the work, and
 * pushes a command only when something was done. The selection actions are created but not
 * connected here, so the caller passes the rows in. undo() and redo() both go through step(),
 * which reads the command's refusal and notice after running it.
 */
#include "mainwindow/fileactions.h"

#include "mainwindow/fileundo.h"
#include "views/filepropertiesdialog.h"
#include "views/tagselectdialog.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QUrl>

// The window is the QObject parent, which deletes this object, and also the parent of the dialogs.
// db is dereferenced here, so it must not be null.
FileActions::FileActions(Database *db, QWidget *window)
    : QObject(window)
    , m_db(db)
    , m_window(window)
    , m_ops(*db)
{
    // The selection actions answer their shortcuts only where they are
    // added (the file views), so typing in the search box keeps its keys.
    const auto make = [this](const QString &text, const QList<QKeySequence> &keys) {
        auto *action = new QAction(text, this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        action->setEnabled(false);
        return action;
    };
    m_open = make(tr("打开"), {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    m_reveal = make(tr("打开所在文件夹"), {});
    m_copyPath = make(tr("复制路径"), {QKeySequence::Copy});
    m_rename = make(tr("重命名…"), {QKeySequence(Qt::Key_F2)});
    m_delete = make(tr("删除（移入回收站）"), {QKeySequence::Delete});
    m_properties = make(tr("属性…"), {QKeySequence(Qt::ALT | Qt::Key_Return),
                                     QKeySequence(Qt::ALT | Qt::Key_Enter)});
    m_tag = make(tr("打标签…"), {QKeySequence(Qt::CTRL | Qt::Key_T)});

    // Qt accepts a limit only while the stack is empty, so it is set before any push. The 101st
    // command then drops the oldest one.
    m_stack.setUndoLimit(100);
    m_undo = new QAction(this);
    m_undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_redo = new QAction(this);
    m_redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                          QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(m_undo, &QAction::triggered, this, &FileActions::undo);
    connect(m_redo, &QAction::triggered, this, &FileActions::redo);
    connect(&m_stack, &QUndoStack::indexChanged, this, &FileActions::updateUndoTexts);
    updateUndoTexts();
}

QList<QAction *> FileActions::selectionActions() const
{
    return {m_open, m_reveal, m_copyPath, m_rename, m_delete, m_properties, m_tag};
}

QMenu *FileActions::contextMenu(QWidget *parent, const std::function<void()> &openRow)
{
    auto *menu = new QMenu(parent);
    // The menu deletes itself when it closes, so the caller must not use the pointer after that.
    // The shared actions belong to this object and survive it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // A new action instead of m_open, which may be disabled and whose trigger is left to the
    // owner. With this as context, openRow is not called once this object is gone.
    connect(menu->addAction(tr("打开")), &QAction::triggered, this, openRow);
    menu->addAction(m_reveal);
    menu->addAction(m_copyPath);
    menu->addSeparator();
    menu->addAction(m_rename);
    menu->addAction(m_delete);
    menu->addSeparator();
    menu->addAction(m_properties);
    menu->addAction(m_tag);
    return menu;
}

void FileActions::setSelectionCount(int count)
{
    // With 3 rows selected only this first group is enabled; the second needs a single row.
    for (QAction *a : {m_open, m_copyPath, m_delete, m_tag})
        a->setEnabled(count > 0);
    for (QAction *a : {m_reveal, m_rename, m_properties})
        a->setEnabled(count == 1);
}

void FileActions::open(const FileRow &row)
{
    openPath(row.path);
}

void FileActions::openPath(const QString &path)
{
    // A stale record or a missing handler is told, not swallowed.
    if (!FileOperations::occupied(path)
        || !QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::toNativeSeparators(path)))) {
        emit statusMessage(tr("无法打开：%1").arg(QDir::toNativeSeparators(path)), 5000);
    }
}

void FileActions::reveal(const QList<FileRow> &rows)
{
    if (rows.size() != 1)
        return;
    const QString path = rows.first().path;
    // A folder is opened itself, while anything else, including a path that no longer exists,
    // opens the folder holding it: "/a/b.txt" opens "/a".
    openPath(QFileInfo(path).isDir() ? path : FileOperations::folderOf(path));
}

void FileActions::copyPaths(const QList<FileRow> &rows)
{
    if (rows.isEmpty())
        return;
    QStringList paths;
    paths.reserve(rows.size());
    for (const FileRow &row : rows)
        paths.append(row.path);
    QGuiApplication::clipboard()->setText(paths.join(QLatin1Char('\n')));
    emit statusMessage(tr("已复制 %n 条路径", nullptr, paths.size()), 3000);
}

void FileActions::rename(const QList<FileRow> &rows)
{
    if (rows.size() != 1)
        return;
    // A copy, so the old row stays the same while the modal dialog runs its event loop; the undo
    // command needs it as it was before the rename.
    const FileRow row = rows.first();
    bool accepted = false;
    const QString text = QInputDialog::getText(m_window, tr("重命名"), tr("新名称："),
                                               QLineEdit::Normal, row.name, &accepted);
    if (!accepted)
        return;
    const FileOperations::RenameResult result = m_ops.rename(row, text);
    switch (result.status) {
    case FileOperations::RenameStatus::Unchanged:
        return;
    case FileOperations::RenameStatus::Separator:
        QMessageBox::warning(m_window, tr("重命名"), tr("名称不能包含路径分隔符。"));
        return;
    case FileOperations::RenameStatus::ForbiddenName:
        QMessageBox::warning(m_window, tr("重命名"), result.reason);
        return;
    case FileOperations::RenameStatus::Exists:
        QMessageBox::warning(m_window, tr("重命名"), tr("目标名称已存在。"));
        return;
    case FileOperations::RenameStatus::Failed: {
        QString message = tr("重命名失败：文件可能被占用。");
        if (!result.reason.isEmpty())
            message += QLatin1Char('\n') + result.reason;
        QMessageBox::warning(m_window, tr("重命名"), message);
        return;
    }
    case FileOperations::RenameStatus::Renamed:
        break;
    }
    // The rename is already done, yet QUndoStack::push calls the command's redo() at once, so that
    // first call must not rename again. The command gets both rows, before and after.
    m_stack.push(new RenameCommand(m_ops, row, result.renamed));
    emit statusMessage(tr("已重命名"), 3000);
    emit filesChanged();
}

void FileActions::moveToTrash(const QList<FileRow> &rows)
{
    if (rows.isEmpty())
        return;
    const auto answer = QMessageBox::question(
        m_window, tr("删除"),
        tr("将所选 %n 个条目移入应用回收站（可在「视图 → 回收站」中恢复或彻底删除）。\n确定继续？", nullptr,
           rows.size()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    const FileOperations::TrashResult result = m_ops.moveToTrash(rows);
    // A partly failed move still gets a command, built from the items that did go; nothing moved
    // means nothing to undo.
    if (!result.moved.isEmpty())
        m_stack.push(new TrashCommand(m_ops, result.moved, rows));
    // tr() fills %Ln with the number attempted before arg() fills %1, so 3 rows with one failure
    // read 2/3.
    emit statusMessage(
        tr("已移入应用回收站 %1/%Ln 个条目", nullptr, result.attempted).arg(result.movedCount), 5000);
    emit filesChanged();
}

void FileActions::showProperties(const QList<FileRow> &rows)
{
    if (rows.size() != 1)
        return;
    // Read afresh from the catalogue because the list may be stale; an id of 0 means the record is
    // gone.
    const FileDetail detail = m_db->fileDetail(rows.first().id);
    if (detail.id == 0) {
        emit statusMessage(tr("该条目已不在文件库中：%1")
                               .arg(QDir::toNativeSeparators(rows.first().path)),
                           5000);
        return;
    }
    FilePropertiesDialog dialog(detail, m_window);
    dialog.exec();
}

void FileActions::setTags(const QList<FileRow> &rows)
{
    QList<qint64> ids;
    for (const FileRow &row : rows)
        ids.append(row.id);
    if (ids.isEmpty())
        return;
    TagSelectDialog dialog(m_db, ids, m_window);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Tags created in the dialog are there even when it is cancelled.
    if (!accepted) {
        emit filesChanged();
        return;
    }
    QList<qint64> add;
    QList<qint64> remove;
    for (const TagSelectDialog::Choice &choice : dialog.choices()) {
        if (choice.state == Qt::Checked)
            add.append(choice.tagId);
        else if (choice.state == Qt::Unchecked)
            remove.append(choice.tagId);
        // Partially checked: each file keeps what it has.
    }
    // Filled by setTags with the links held before the change; without them undo could not tell
    // which files already had an added tag.
    QList<TagLink> before;
    if (!m_ops.setTags(ids, add, remove, &before)) {
        QMessageBox::warning(m_window, tr("设置标签"),
                             tr("标签未能保存：%1").arg(m_ops.lastError()));
        return;
    }
    m_stack.push(new TagCommand(m_ops, ids, add, remove, before));
    emit filesChanged();
}

void FileActions::undo()
{
    step(true);
}

void FileActions::redo()
{
    step(false);
}

void FileActions::step(bool undoing)
{
    // The stack's index is the position of the next command to redo, so undo concerns the one
    // before it. With 3 commands and index 2, undo runs command 1 and redo command 2; index 0
    // leaves nothing to undo and index 3 nothing to redo.
    const int index = m_stack.index() + (undoing ? -1 : 0);
    if (index < 0 || index >= m_stack.count())
        return;
    // The stack hands out its commands const; ours are all FileCommands.
    const auto *command = static_cast<const FileCommand *>(m_stack.command(index));
    const QString text = command->text();
    if (undoing)
        m_stack.undo();
    else
        m_stack.redo();
    if (!command->refusal().isEmpty()) {
        // Copied because the opposite step below calls into the command again before the message
        // is shown.
        const QString refusal = command->refusal();
        // Nothing changed: put the stack back where it was (the command
        // ignores this step).
        if (undoing)
            m_stack.redo();
        else
            m_stack.undo();
        QMessageBox::warning(m_window, undoing ? tr("撤销") : tr("重做"), refusal);
        return;
    }
    // A notice, unlike a refusal, does not take the step back: the user is warned and the lists
    // are still refreshed.
    if (!command->notice().isEmpty())
        QMessageBox::warning(m_window, undoing ? tr("撤销") : tr("重做"), command->notice());
    emit statusMessage(undoing ? tr("已撤销：%1").arg(text) : tr("已重做：%1").arg(text), 3000);
    emit filesChanged();
}

void FileActions::updateUndoTexts()
{
    m_undo->setEnabled(m_stack.canUndo());
    m_redo->setEnabled(m_stack.canRedo());
    m_undo->setText(m_stack.canUndo() ? tr("撤销%1(&U)").arg(m_stack.undoText()) : tr("撤销(&U)"));
    m_redo->setText(m_stack.canRedo() ? tr("重做%1(&R)").arg(m_stack.redoText()) : tr("重做(&R)"));
}
