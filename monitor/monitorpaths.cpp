/*
 * Path comparison and file facts for the live monitor. The functions share no state:
 * containingLocation() rests on isInsideLocation(), and isCatalogueFile() expects the form that
 * catalogueFileOf() produces.
 */
#include "monitor/monitorpaths.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

QString joinChildPath(const QString &parent, const QString &name)
{
    if (parent.endsWith(QLatin1Char('/')))
        return parent + name;
    return parent + QLatin1Char('/') + name;
}

bool isInsideLocation(const QString &path, const QString &locationPath)
{
    // An empty location would turn into the base "/" below and match every path that starts with a
    // slash.
    if (locationPath.isEmpty())
        return false;
    if (path.compare(locationPath, Qt::CaseInsensitive) == 0)
        return true;
    // The closing slash stops a sibling from matching: "D:/Music2/a" does not start with
    // "D:/Music/". A drive root such as "D:/" already has it.
    const QString base = locationPath.endsWith(QLatin1Char('/'))
        ? locationPath
        : locationPath + QLatin1Char('/');
    return path.startsWith(base, Qt::CaseInsensitive);
}

// The result points into the given list, so it is valid only while that list lives unchanged.
const FileRef *containingLocation(const QString &path, const QList<FileRef> &locations)
{
    for (const FileRef &location : locations) {
        if (isInsideLocation(path, location.path))
            return &location;
    }
    return nullptr;
}

QString catalogueFileOf(const QString &dbPath)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(dbPath)).toLower();
}

bool isCatalogueFile(const QString &path, const QString &catalogueFile)
{
    // Only the path is lowered here; catalogueFile must already be lower case or nothing matches.
    const QString lower = path.toLower();
    return lower == catalogueFile || lower == catalogueFile + QLatin1String("-wal")
        || lower == catalogueFile + QLatin1String("-shm");
}

bool readEntryFacts(const QString &path, FileEntry &entry)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isSymLink() || info.isAlias())
        return false;
    // A pipe, socket or device is nothing to catalogue, and opening it for a
    // fingerprint could block the monitor.
    if (!info.isFile() && !info.isDir())
        return false;
    entry.isDir = info.isDir();
    entry.extension = entry.isDir ? QString() : info.suffix().toLower();
    entry.size = entry.isDir ? 0 : info.size();
    entry.mtime = info.lastModified().toSecsSinceEpoch();
    const QDateTime birth = info.birthTime();
    entry.ctime = birth.isValid() ? birth.toSecsSinceEpoch() : entry.mtime;
    return true;
}
