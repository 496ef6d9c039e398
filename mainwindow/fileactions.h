#pragma once

#include "mainwindow/fileoperations.h"

#include <QObject>
#include <QUndoStack>

class QAction;
class QMenu;
class QWidget;

// The actions of the file lists: open, reveal, copy paths, rename, move into
// the trash, properties, set tags, and undo/redo of the changes among them.
// Asks and tells the user (inputs, dialogs, message boxes, status texts);
// the disk and catalogue work is FileOperations'. The window hands each call
// the rows it works on and refreshes itself on filesChanged.
//
// Works on the window's Database, which must outlive it.
class FileActions final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FileActions)

public:
    FileActions(Database *db, QWidget *window);

    // One action each, with its shortcut; enabled by setSelectionCount.
    // Their triggers are left to the owner, which knows the selection.
    QAction *openAction() const { return m_open; }
    QAction *revealAction() const { return m_reveal; }
    QAction *copyPathAction() const { return m_copyPath; }
    QAction *renameAction() const { return m_rename; }
    QAction *deleteAction() const { return m_delete; }
    QAction *propertiesAction() const { return m_properties; }
    QAction *tagAction() const { return m_tag; }
    // Connected here: they act on the undo stack.
    QAction *undoAction() const { return m_undo; }
    QAction *redoAction() const { return m_redo; }
    QUndoStack *undoStack() { return &m_stack; }

    // The actions that work on the selection, for the file views (so their
    // shortcuts work where the files have the focus).
    QList<QAction *> selectionActions() const;
    // The context menu over the rows: "open" runs `openRow`, the rest are the
    // selection actions.
    QMenu *contextMenu(QWidget *parent, const std::function<void()> &openRow);

    // Enables each action for a selection of that many rows.
    void setSelectionCount(int count);

    void open(const FileRow &row);
    void reveal(const QList<FileRow> &rows);
    void copyPaths(const QList<FileRow> &rows);
    void rename(const QList<FileRow> &rows);
    void moveToTrash(const QList<FileRow> &rows);
    void showProperties(const QList<FileRow> &rows);
    void setTags(const QList<FileRow> &rows);

    void undo();
    void redo();

signals:
    void statusMessage(const QString &text, int timeoutMs);
    // Files, records or tags changed: the lists, counts and navigation
    // need a refresh.
    void filesChanged();

private:
    void openPath(const QString &path);
    void updateUndoTexts();
    // Runs one undo or redo step and answers its outcome.
    void step(bool undoing);

    Database *m_db;
    QWidget *m_window;
    FileOperations m_ops;
    QUndoStack m_stack;

    QAction *m_open = nullptr;
    QAction *m_reveal = nullptr;
    QAction *m_copyPath = nullptr;
    QAction *m_rename = nullptr;
    QAction *m_delete = nullptr;
    QAction *m_properties = nullptr;
    QAction *m_tag = nullptr;
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
};
