#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class Database;
class OrganizeHost;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// Drag and drop onto the navigation trees: files dragged from a file list
// go into a virtual folder (or, dropped beside one, into the folder picked
// from a menu) or get a tag; a folder dragged inside the folder tree moves
// under another folder or to the top level. The entry under the cursor is
// marked while a drop there would do something.
class NavDropHandler final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NavDropHandler)

public:
    NavDropHandler(Database &db, OrganizeHost &host, QWidget *window);

    // Watches the viewports of both trees. vfsNavTree is the one whose own
    // folder entries can be dragged.
    void setTrees(QTreeWidget *navTree, QTreeWidget *vfsNavTree);

    // The folder id of a folder entry, else 0.
    static qint64 folderIdOfItem(const QTreeWidgetItem *item);
    // The tag id of a tag entry, else 0.
    static qint64 tagIdOfItem(const QTreeWidgetItem *item);

    void highlightDropTarget(QTreeWidgetItem *item);
    void clearDropHighlight();
    QTreeWidgetItem *highlightedItem() const { return m_highlight; }

    // The drop of a folder entry dragged inside `tree` onto `target`: the
    // first selected folder moves under the target folder, or to the top
    // level onto the root; it then becomes the current entry.
    void moveFolder(QTreeWidget *tree, QTreeWidgetItem *target);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTreeWidget *treeOfViewport(QObject *viewport) const;
    bool dragEnter(QTreeWidget *tree, QDragEnterEvent *event);
    void dragMove(QTreeWidget *tree, QDragMoveEvent *event);
    bool drop(QTreeWidget *tree, QDropEvent *event);
    void dropFiles(QTreeWidget *tree, QTreeWidgetItem *item, const QPoint &pos,
                   const QList<qint64> &ids);
    // Adds the files to the folder and says so; false when nothing was added.
    bool addToFolder(qint64 folderId, const QList<qint64> &ids);
    void addTag(qint64 tagId, const QList<qint64> &ids);
    // Marks the entry or clears the mark, and opens a collapsed entry with
    // children so that its subfolders can be reached.
    void markTarget(QTreeWidgetItem *item, bool isTarget);

    Database &m_db;
    OrganizeHost &m_host;
    QWidget *m_window = nullptr;
    QPointer<QTreeWidget> m_navTree;
    QPointer<QTreeWidget> m_vfsNavTree;
    // Valid while marked: a rebuild of its tree clears the mark first.
    QTreeWidgetItem *m_highlight = nullptr;
};
