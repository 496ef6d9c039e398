#pragma once

#include "mainwindow/fileoperations.h"

#include <QCoreApplication>
#include <QUndoCommand>

// The file actions of a session on the undo stack. Each command is pushed
// after its action has been done, so the push's redo does nothing.
//
// An undo or redo that cannot be done safely changes nothing and says why
// through refusal(); the stack's index has then already moved, and the
// caller moves it back with the opposite call, which the command ignores
// once. A partial result (some items could not come back) is reported
// through notice() and stands.
class FileCommand : public QUndoCommand
{
public:
    explicit FileCommand(FileOperations &ops, const QString &text);

    void undo() final;
    void redo() final;

    QString refusal() const { return m_refusal; }
    QString notice() const { return m_notice; }

protected:
    struct Outcome {
        QString refusal; // nothing was changed, because of this
        QString notice;  // changed, with a remark for the user
    };
    virtual Outcome revert() = 0;
    virtual Outcome apply() = 0;

    FileOperations &m_ops;

private:
    void run(Outcome (FileCommand::*step)());

    bool m_pushed = false;
    bool m_ignoreNext = false;
    QString m_refusal;
    QString m_notice;
};

class RenameCommand final : public FileCommand
{
    Q_DECLARE_TR_FUNCTIONS(RenameCommand)

public:
    RenameCommand(FileOperations &ops, const FileRow &before, const FileRow &after);

protected:
    Outcome revert() override;
    Outcome apply() override;

private:
    Outcome renameRow(FileRow &from, const FileRow &to, bool undoing);

    FileRow m_before;
    FileRow m_after;
};

class TrashCommand final : public FileCommand
{
    Q_DECLARE_TR_FUNCTIONS(TrashCommand)

public:
    TrashCommand(FileOperations &ops, const QList<FileOperations::TrashedItem> &items,
                 const QList<FileRow> &rows);

protected:
    Outcome revert() override;
    Outcome apply() override;

private:
    QList<FileOperations::TrashedItem> m_items;
    // The rows as they were listed, to trash them again on redo.
    QList<FileRow> m_rows;
};

class TagCommand final : public FileCommand
{
    Q_DECLARE_TR_FUNCTIONS(TagCommand)

public:
    TagCommand(FileOperations &ops, const QList<qint64> &fileIds, const QList<qint64> &add,
               const QList<qint64> &remove, const QList<TagLink> &before);

protected:
    Outcome revert() override;
    Outcome apply() override;

private:
    QList<qint64> m_fileIds;
    QList<qint64> m_add;
    QList<qint64> m_remove;
    QList<TagLink> m_before;
};
