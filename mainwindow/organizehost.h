#pragma once

#include <QString>

// What the organisation UI (navigation menus, creation, drops, the overview
// page) asks of the window it works in.
class OrganizeHost
{
public:
    virtual ~OrganizeHost() = default;

    // Names or definitions changed in a way the navigation signature does
    // not see: the next navigation rebuild recounts.
    virtual void invalidateNavCounts() = 0;
    virtual void rebuildNav() = 0;
    virtual void rebuildVfsNav() = 0;
    virtual void reloadView() = 0;
    virtual void reloadStats() = 0;
    virtual void reindexLocation(qint64 locationId, const QString &rootPath) = 0;
    virtual void showStatus(const QString &text, int timeoutMs) = 0;
    // Whether the main area lists that tag, collection or folder (a ViewKind
    // and its id).
    virtual bool isShowing(int kind, qint64 id) const = 0;
    // After that tag, collection or folder was deleted: a window showing it
    // goes to the recently modified files.
    virtual void leaveDeleted(int kind, qint64 id) = 0;
    // Lists the folder's files, keeping the navigation entries as they are.
    virtual void showFolder(qint64 folderId) = 0;
};
