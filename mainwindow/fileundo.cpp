/*
 * Replays renames, moves to the recycle area and tag changes in either direction for the undo
 * stack. The base class turns undo and redo into a call of the command's revert or apply step and
 * stores the two texts that step returns for the caller to show. The commands do their work
 * through the shared FileOperations and write its results back into their own members, so that the
 * opposite step starts from what really happened.
 */
#include "mainwindow/fileundo.h"

#include <QDir>
#include <QFileInfo>

namespace {

// For message text; file operations and comparisons here keep using the path as stored.
QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

// The operations are held by reference, so they must outlive the commands on the stack.
FileCommand::FileCommand(FileOperations &ops, const QString &text)
    : m_ops(ops)
{
    setText(text);
}

void FileCommand::undo()
{
    run(&FileCommand::revert);
}

void FileCommand::redo()
{
    // The push: the action has just been done.
    if (!m_pushed) {
        m_pushed = true;
        return;
    }
    run(&FileCommand::apply);
}

// Example: an undo is refused, so m_ignoreNext is set; the caller's redo() then comes here, clears
// both texts, resets the flag and touches no file; the next undo tries again in earnest. The
// caller must read refusal() before making that opposite call.
void FileCommand::run(Outcome (FileCommand::*step)())
{
    m_refusal.clear();
    m_notice.clear();
    if (m_ignoreNext) {
        m_ignoreNext = false;
        return;
    }
    const Outcome outcome = (this->*step)();
    m_refusal = outcome.refusal;
    m_notice = outcome.notice;
    // A notice does not arm this: a partial result stands, so no opposite call follows.
    m_ignoreNext = !m_refusal.isEmpty();
}

RenameCommand::RenameCommand(FileOperations &ops, const FileRow &before, const FileRow &after)
    : FileCommand(ops, tr("重命名"))
    , m_before(before)
    , m_after(after)
{
}

FileCommand::Outcome RenameCommand::revert()
{
    return renameRow(m_after, m_before, true);
}

FileCommand::Outcome RenameCommand::apply()
{
    return renameRow(m_before, m_after, false);
}

// For a rename of a.txt to b.txt, undo passes m_after (b.txt) as `from` and m_before (a.txt) as
// `to`; redo passes them the other way round. Both checks come before the rename, so a refusal
// leaves the disk alone.
FileCommand::Outcome RenameCommand::renameRow(FileRow &from, const FileRow &to, bool undoing)
{
    // The same refusals as the rename itself, in words that fit an undo.
    if (!FileOperations::occupied(from.path))
        return {undoing ? tr("“%1”已不存在，无法撤销重命名。").arg(shown(from.path))
                        : tr("“%1”已不存在，无法重做重命名。").arg(shown(from.path)),
                {}};
    if (FileOperations::occupied(to.path))
        return {undoing ? tr("原名称“%1”已被占用，无法撤销重命名。").arg(to.name)
                        : tr("名称“%1”已被占用，无法重做重命名。").arg(to.name),
                {}};
    const FileOperations::RenameResult result = m_ops.rename(from, to.name);
    if (result.status != FileOperations::RenameStatus::Renamed) {
        QString why = tr("重命名失败：文件可能被占用。");
        if (!result.reason.isEmpty())
            why += QLatin1Char('\n') + result.reason;
        return {why, {}};
    }
    // Keep what the rename wrote (the id stays; a file's extension follows
    // its name) for the way back.
    const FileRow renamed = result.renamed;
    // `to` refers to the very member overwritten here, so nothing after this may count on its
    // earlier value.
    if (undoing) {
        m_before = renamed;
    } else {
        m_after = renamed;
    }
    return {};
}

TrashCommand::TrashCommand(FileOperations &ops, const QList<FileOperations::TrashedItem> &items,
                           const QList<FileRow> &rows)
    : FileCommand(ops, tr("移入回收站"))
    , m_items(items)
    , m_rows(rows)
{
}

FileCommand::Outcome TrashCommand::revert()
{
    // All or nothing as far as can be known beforehand: one item that
    // cannot come back safely stops the whole undo.
    for (const FileOperations::TrashedItem &item : m_items) {
        const QString why = m_ops.restoreRefusal(item);
        if (!why.isEmpty())
            return {tr("无法撤销移入回收站：%1").arg(why), {}};
    }
    QStringList failed;
    QList<FileRow> back;
    // Backwards, so that a folder listed after something from inside it is back before that item
    // is restored.
    for (auto it = m_items.crbegin(); it != m_items.crend(); ++it) {
        if (m_ops.restore(*it)) {
            for (const FileRow &row : std::as_const(m_rows)) {
                if (row.path == it->path)
                    back.append(row);
            }
        } else {
            failed.append(shown(it->path));
        }
    }
    // A redo trashes again only what came back.
    m_rows = back;
    // Failed items are dropped as well; a redo fills the list anew with what it moves.
    m_items.clear();
    if (failed.isEmpty())
        return {};
    return {{}, tr("以下条目未能从应用回收站恢复，仍在回收站中：\n%1").arg(failed.join(QLatin1Char('\n')))};
}

// Checks that the rows still exist before moving the first one, so a missing file refuses the redo
// with nothing moved. Had one of three rows failed to come back, m_rows holds two and just those
// are looked at.
FileCommand::Outcome TrashCommand::apply()
{
    for (const FileRow &row : std::as_const(m_rows)) {
        if (!FileOperations::occupied(row.path))
            return {tr("“%1”已不存在，无法重做移入回收站。").arg(shown(row.path)), {}};
    }
    const FileOperations::TrashResult result = m_ops.moveToTrash(m_rows);
    m_items = result.moved;
    if (result.movedCount == result.attempted)
        return {};
    return {{}, tr("已移入应用回收站 %1/%Ln 个条目", nullptr, result.attempted).arg(result.movedCount)};
}

TagCommand::TagCommand(FileOperations &ops, const QList<qint64> &fileIds,
                       const QList<qint64> &add, const QList<qint64> &remove,
                       const QList<TagLink> &before)
    : FileCommand(ops, tr("设置标签"))
    , m_fileIds(fileIds)
    , m_add(add)
    , m_remove(remove)
    , m_before(before)
{
}

FileCommand::Outcome TagCommand::revert()
{
    if (!m_ops.tagsBack(m_fileIds, m_add, m_remove, m_before))
        return {tr("无法撤销标签更改：%1").arg(m_ops.lastError()), {}};
    return {};
}

FileCommand::Outcome TagCommand::apply()
{
    // m_before goes in by address so that the call can write to it; the next undo uses what it
    // then holds.
    if (!m_ops.setTags(m_fileIds, m_add, m_remove, &m_before))
        return {tr("无法重做标签更改：%1").arg(m_ops.lastError()), {}};
    return {};
}
