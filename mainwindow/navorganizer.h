#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class Database;
class FolderExportRunner;
class OrganizeHost;
class QPoint;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// The window's organisation commands: the context menus of the navigation
// trees and the overview page (locations, tags, collections, virtual
// folders), creating tags, collections and folders, renaming and deleting
// them (also by F2 and Delete in the trees), exporting a folder, and the
// overview page of all virtual folders. Works on the window's catalogue
// connection and tells the window what to rebuild through OrganizeHost.
class NavOrganizer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NavOrganizer)

public:
    NavOrganizer(Database &db, OrganizeHost &host, QWidget *window, const QString &dbPath);
    ~NavOrganizer() override;

    // The trees whose entries these commands act on: F2 and Delete are
    // handled on them, the overview's clicks open folders.
    void setTrees(QTreeWidget *navTree, QTreeWidget *vfsNavTree, QTreeWidget *overviewTree);

    FolderExportRunner *exportRunner() const { return m_export; }

    // The menu of the entry at `pos` (viewport coordinates) of `tree`.
    void showContextMenu(QTreeWidget *tree, const QPoint &pos);

    void newTag();
    void newCollection();
    // parentId 0 or less: a top-level folder.
    void newVirtualFolder(qint64 parentId);

    // The entry's own rename or delete, with the same questions as its menu;
    // false when the entry is none of tag, collection or folder.
    bool renameEntry(const QTreeWidgetItem *item);
    bool deleteEntry(const QTreeWidgetItem *item);

    // Fills the overview page: every folder nested under its parent with the
    // number of files in it and below it, or a hint when there are none.
    void refreshVfsOverview();
    // Expands every ancestor of the folder's entry in `tree`.
    static void expandToFolder(qint64 folderId, QTreeWidget *tree);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reindexLocation(qint64 locationId);
    void removeLocation(qint64 locationId);
    void renameTag(qint64 tagId, const QString &name);
    void deleteTag(qint64 tagId, const QString &name);
    void editCollection(qint64 collectionId);
    void deleteCollection(qint64 collectionId);
    void renameFolder(qint64 folderId, const QString &name);
    void deleteFolder(qint64 folderId, const QString &name);
    void exportFolder(qint64 folderId, const QString &name);
    // Rebuilds after an edit the navigation signature does not see.
    void afterEdit(bool reloadView = true);
    bool confirm(const QString &title, const QString &text);
    void onOverviewClicked(QTreeWidgetItem *item);

    Database &m_db;
    OrganizeHost &m_host;
    QWidget *m_window = nullptr;
    FolderExportRunner *m_export = nullptr;
    QPointer<QTreeWidget> m_vfsNavTree;
    QPointer<QTreeWidget> m_overviewTree;
};
