#include "monitor/dirwatcher.h"

#include "indexing/fingerprint.h"
#include "monitor/monitorpaths.h"
#include "monitor/monitorsystem.h"
#include "monitor/usnmonitor.h"
#include "platform/dirwatch.h"

#include <QDir>

#include <algorithm>

using namespace platform;

namespace {

// Entries kept before they are written, so that a long burst does not hold
// all of its entries in memory.
constexpr qsizetype kMaxPendingRows = 4096;

} // namespace

DirectoryWatcher::DirectoryWatcher(UsnMonitor &monitor, Database &db, MonitorSystem &system,
                                   const QString &catalogueFile, QStringList &startedVolumes)
    : m_monitor(monitor), m_db(db), m_system(system), m_catalogueFile(catalogueFile),
      m_startedVolumes(startedVolumes)
{
}

DirectoryWatcher::~DirectoryWatcher()
{
    closeAll();
}

QString DirectoryWatcher::volumeName(const QString &path)
{
    return path.left(1).toUpper() + QLatin1Char(':');
}

void DirectoryWatcher::reconcile(const QList<FileRef> &locations, const QSet<qint64> &served)
{
    QSet<qint64> present;
    for (const FileRef &location : locations) {
        present.insert(location.id);
        auto watch = std::find_if(m_watches.begin(), m_watches.end(),
                                  [&](const DirWatch &w) { return w.locationId == location.id; });
        const bool watched = watch != m_watches.end();
        if (served.contains(location.id)) {
            if (watched)
                m_watches.erase(watch);
            continue;
        }
        if (watched)
            continue;
        const QString path = QDir::cleanPath(QDir::fromNativeSeparators(location.path));
        std::unique_ptr<DirectoryWatch> handle =
            m_system.openDirectoryWatch(QDir::toNativeSeparators(path));
        if (!handle) {
            // No watch is kept, so the attempt and the message repeat each cycle.
            emit m_monitor.failed(UsnMonitor::tr("无法监视目录 %1").arg(QDir::toNativeSeparators(path)));
            continue;
        }
        DirWatch added;
        added.locationId = location.id;
        added.path = path;
        added.handle = std::move(handle);
        m_watches.push_back(std::move(added));
        const QString name = volumeName(path);
        if (!m_startedVolumes.contains(name)) {
            m_startedVolumes.append(name);
            emit m_monitor.started(m_startedVolumes);
        }
    }
    for (auto it = m_watches.begin(); it != m_watches.end();) {
        if (present.contains(it->locationId)) {
            ++it;
            continue;
        }
        m_startedVolumes.removeAll(volumeName(it->path));
        it = m_watches.erase(it);
    }
}

bool DirectoryWatcher::process()
{
    if (m_watches.empty())
        return true;
    if (!m_db.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    Counters counters;
    bool overflow = false;
    for (DirWatch &watch : m_watches) {
        if (!watch.pending) {
            requestRead(watch, counters);
            continue;
        }
        if (!watch.handle->isSignalled())
            continue;
        std::vector<DirChange> changes;
        const DirectoryWatch::Fetch result = watch.handle->fetch(changes);
        watch.pending = false;
        if (result == DirectoryWatch::Fetch::Records) {
            QString oldName;
            for (const DirChange &change : changes)
                applyChange(watch, change, oldName, counters);
            writePending(counters);
            requestRead(watch, counters);
        } else if (result == DirectoryWatch::Fetch::Overflow) {
            overflow = true;
        }
    }
    if (m_db.exec(QStringLiteral("COMMIT"))) {
        if (counters.created > 0 || counters.modified > 0 || counters.renamed > 0
            || counters.deleted > 0)
            emit m_monitor.eventSummary(counters.created, counters.modified, counters.renamed,
                                        counters.deleted);
    } else {
        m_db.exec(QStringLiteral("ROLLBACK"));
    }
    if (overflow) {
        for (const DirWatch &watch : m_watches)
            emit m_monitor.reconcileNeeded(watch.path);
    }
    return true;
}

void DirectoryWatcher::closeAll()
{
    m_watches.clear();
}

void DirectoryWatcher::requestRead(DirWatch &watch, Counters &counters)
{
    const bool wasOpen = watch.handle->isOpen();
    if (watch.handle->requestRead()) {
        watch.pending = true;
        return;
    }
    if (!wasOpen)
        return;
    // The folder is gone (deleted, moved away, drive removed): so are its rows.
    if (m_db.deleteFilesUnder(watch.path))
        ++counters.deleted;
    watch.handle->close();
}

void DirectoryWatcher::applyChange(const DirWatch &watch, const DirChange &change,
                                   QString &oldName, Counters &counters)
{
    const QString relative = QDir::fromNativeSeparators(fromSystemUnits(change.name));
    if (relative.isEmpty())
        return;
    const QString full = joinChildPath(watch.path, relative);
    const qsizetype slash = relative.lastIndexOf(QLatin1Char('/'));
    const QString parent = slash < 0 ? watch.path : joinChildPath(watch.path, relative.left(slash));
    const QString name = relative.mid(slash + 1);
    if (change.action != DirAction::Added && change.action != DirAction::Modified)
        writePending(counters);
    switch (change.action) {
    case DirAction::Added:
    case DirAction::Modified:
        applyAdded(full, watch.locationId, parent, name, counters);
        break;
    case DirAction::Removed:
        if (m_db.deleteFilesUnder(full))
            ++counters.deleted;
        break;
    case DirAction::RenamedOldName:
        oldName = full;
        break;
    case DirAction::RenamedNewName:
        if (!oldName.isEmpty()) {
            applyRenamed(oldName, full, watch.locationId, parent, counters);
            oldName.clear();
        }
        break;
    default:
        break;
    }
}

bool DirectoryWatcher::buildEntry(const QString &full, qint64 locationId, const QString &parent,
                                  const QString &name, FileEntry &entry)
{
    if (!readEntryFacts(full, entry))
        return false;
    entry.locationId = locationId;
    entry.path = full;
    entry.parent = parent;
    entry.name = name;
    if (!entry.isDir) {
        bool ok = false;
        entry.fingerprint = fileFingerprint(full, entry.size, ok, &entry.frn);
    }
    return true;
}

void DirectoryWatcher::applyAdded(const QString &full, qint64 locationId, const QString &parent,
                                  const QString &name, Counters &counters)
{
    if (isCatalogueFile(full, m_catalogueFile))
        return;
    FileEntry entry;
    if (!buildEntry(full, locationId, parent, name, entry))
        return;
    const bool present = m_pending.paths.contains(full) || m_db.fileIdByPath(full) > 0;
    m_pending.entries.append(entry);
    m_pending.present.append(present);
    m_pending.paths.insert(full);
    if (m_pending.entries.size() >= kMaxPendingRows)
        writePending(counters);
}

void DirectoryWatcher::writePending(Counters &counters)
{
    if (m_pending.entries.isEmpty())
        return;
    const QList<bool> written = m_db.upsertFileRows(m_pending.entries);
    for (qsizetype i = 0; i < written.size(); ++i) {
        if (written.at(i))
            ++(m_pending.present.at(i) ? counters.modified : counters.created);
    }
    m_pending = {};
}

void DirectoryWatcher::applyRenamed(const QString &oldPath, const QString &newPath,
                                    qint64 locationId, const QString &parent, Counters &counters)
{
    const QString name = newPath.mid(newPath.lastIndexOf(QLatin1Char('/')) + 1);
    const qint64 id = m_db.fileIdByPath(oldPath);
    if (id <= 0) {
        applyAdded(newPath, locationId, parent, name, counters);
        return;
    }
    FileEntry entry;
    if (isCatalogueFile(newPath, m_catalogueFile)
        || !buildEntry(newPath, locationId, parent, name, entry)) {
        if (m_db.deleteFilesUnder(oldPath))
            ++counters.deleted;
        return;
    }
    if (entry.isDir && oldPath != newPath)
        m_db.renamePathPrefix(oldPath, newPath);
    const qint64 target = m_db.fileIdByPath(newPath);
    if (target > 0 && target != id) {
        // Renamed over a catalogued file (a "safe save" writes a temporary
        // file and renames it over the original). The original's row keeps
        // its identity, tags and folder memberships and takes the new
        // content; the temporary file's row goes.
        m_db.deleteFilesUnder(oldPath);
        if (m_db.upsertFile(entry))
            ++counters.renamed;
        return;
    }
    if (m_db.updateFile(id, entry))
        ++counters.renamed;
}
