// The window's side of the organisation UI: what the navigation menus,
// creation commands, drops and the overview page ask of the window, and the
// window's slots that hand them on.

#include "mainwindow/norvale.h"

#include "mainwindow/navdrophandler.h"
#include "mainwindow/navorganizer.h"
#include "mainwindow/organizehost.h"

#include <QStatusBar>
#include <QTreeWidget>

// A child of the window, so that it lives as long as the organisation
// objects that call it.
class NorvaleOrganizeHost final : public QObject, public OrganizeHost
{
public:
    explicit NorvaleOrganizeHost(Norvale &window) : QObject(&window), w(window) {}

    void invalidateNavCounts() override { w.countsValid = false; }
    void rebuildNav() override { w.refreshNav(); }
    void rebuildVfsNav() override { w.refreshVfsNav(); }
    void reloadView() override { w.refreshView(); }
    void reloadStats() override { w.updateStatsLabel(); }
    void reindexLocation(qint64 locationId, const QString &rootPath) override
    {
        w.startScan(locationId, rootPath);
    }
    void showStatus(const QString &text, int timeoutMs) override
    {
        w.statusBar()->showMessage(text, timeoutMs);
    }
    bool isShowing(int kind, qint64 id) const override { return w.fileListSource.isShowing(kind, id); }
    void leaveDeleted(int kind, qint64 id) override { w.fileListSource.forgetDeleted(kind, id); }
    void showFolder(qint64 folderId) override
    {
        w.fileListSource.openVirtualFolder(folderId);
        w.refreshView();
    }

private:
    Norvale &w;
};

void Norvale::setUpOrganizer()
{
    organizeHost = new NorvaleOrganizeHost(*this);
    organizer = new NavOrganizer(db, *organizeHost, this, dbPath);
    organizer->setTrees(navTree, vfsNavTree, vfsOverviewTree);
    dropHandler = new NavDropHandler(db, *organizeHost, this);
    dropHandler->setTrees(navTree, vfsNavTree);
    for (QTreeWidget *tree : {navTree, vfsNavTree, vfsOverviewTree})
        connect(tree, &QWidget::customContextMenuRequested, this, &Norvale::onNavContextMenu);
}

void Norvale::onNavContextMenu(const QPoint &pos)
{
    if (auto *tree = qobject_cast<QTreeWidget *>(sender()))
        organizer->showContextMenu(tree, pos);
}

void Norvale::onNewTag()
{
    organizer->newTag();
}

void Norvale::onNewCollection()
{
    organizer->newCollection();
}

void Norvale::onNewVFolder(qint64 parentId)
{
    organizer->newVirtualFolder(parentId);
}

void Norvale::refreshVfsOverview()
{
    organizer->refreshVfsOverview();
}
