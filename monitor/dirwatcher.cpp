#include "monitor/dirwatcher.h"

#include "indexing/fingerprint.h"
#include "monitor/monitorpaths.h"
#include "monitor/monitorsystem.h"
#include "monitor/subtree.h"
#include "monitor/usnmonitor.h"
#include "platform/dirwatch.h"

#include <QDir>

#include <algorithm>

using namespace platform;

namespace {

// Entries kept before they are written, so that a long burst does not hold
// all of its entries in memory; one chunk's worth.
constexpr qsizetype kMaxPendingRows = ChunkedWrite::kMaxRows;

} // namespace

DirectoryWatcher::DirectoryWatcher(UsnMonitor &monitor, Database &db, MonitorSystem &system,
                                   const QString &catalogueFile, QStringList &startedVolumes)
    : m_monitor(monitor), m_db(db), m_system(system), m_catalogueFile(catalogueFile),
      m_startedVolumes(startedVolumes), m_chunk(db)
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
            // The journal reads the volume: the location is there again.
            if (m_db.isLocationOffline(location.id))
                setOffline(location.id, location.path, false);
            continue;
        }
        if (watched)
            continue;
        const QString path = QDir::cleanPath(QDir::fromNativeSeparators(location.path));
        std::unique_ptr<DirectoryWatch> handle =
            m_system.openDirectoryWatch(QDir::toNativeSeparators(path));
        if (!handle) {
            // Unreadable (a drive unplugged, a share gone): kept offline with
            // its rows, said once, tried again every cycle.
            if (!m_db.isLocationOffline(location.id))
                setOffline(location.id, location.path, true);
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

void DirectoryWatcher::setOffline(qint64 locationId, const QString &path, bool offline)
{
    if (!m_db.setLocationOffline(locationId, offline))
        return;
    if (offline) {
        const QString native = QDir::toNativeSeparators(QDir::cleanPath(QDir::fromNativeSeparators(path)));
        emit m_monitor.failed(UsnMonitor::tr("无法监视目录 %1").arg(native));
    }
    emit m_monitor.locationOffline(locationId, offline);
    // What changed while nobody could read the location is only known to a
    // new scan of it.
    if (!offline)
        emit m_monitor.reconcileNeeded(path);
}

void DirectoryWatcher::process()
{
    if (m_watches.empty())
        return;
    Counters counters;
    bool overflow = false;
    for (DirWatch &watch : m_watches) {
        if (!watch.pending) {
            requestRead(watch);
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
            requestRead(watch);
        } else if (result == DirectoryWatch::Fetch::Overflow) {
            overflow = true;
        }
    }
    writePending(counters);
    m_chunk.commit();
    if (counters.created > 0 || counters.modified > 0 || counters.renamed > 0 || counters.deleted > 0)
        emit m_monitor.eventSummary(counters.created, counters.modified, counters.renamed,
                                    counters.deleted);
    // Changes that could not be written are known only to a new scan.
    if (overflow || m_chunk.lost()) {
        m_chunk.clearLost();
        for (const DirWatch &watch : m_watches) {
            if (!watch.gone)
                emit m_monitor.reconcileNeeded(watch.path);
        }
    }
    m_watches.erase(std::remove_if(m_watches.begin(), m_watches.end(),
                                   [](const DirWatch &watch) { return watch.gone; }),
                    m_watches.end());
}

void DirectoryWatcher::closeAll()
{
    m_watches.clear();
}

void DirectoryWatcher::openChunk()
{
    if (!m_chunk.open())
        m_chunk.markLost();
}

void DirectoryWatcher::requestRead(DirWatch &watch)
{
    if (watch.handle->requestRead()) {
        watch.pending = true;
        // Read again after an absence: back online, and re-indexed.
        if (m_db.isLocationOffline(watch.locationId))
            setOffline(watch.locationId, watch.path, false);
        return;
    }
    // The folder cannot be followed any more (a drive unplugged, a share
    // gone, the folder itself moved or deleted). Nothing says its files are
    // gone: the location keeps its rows, tags and folders and is marked
    // offline; the watch goes and the folder is tried again next cycle.
    watch.handle->close();
    watch.gone = true;
    if (!m_db.isLocationOffline(watch.locationId))
        setOffline(watch.locationId, watch.path, true);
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
        openChunk();
        if (m_db.deleteFilesUnder(full))
            ++counters.deleted;
        m_chunk.wrote(1);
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
    // Files are read next: no write lock is held meanwhile.
    m_chunk.commit();
    FileEntry entry;
    if (!buildEntry(full, locationId, parent, name, entry))
        return;
    const bool isDir = entry.isDir;
    addPending(std::move(entry), counters);
    // A folder may arrive with its contents (moved in, or created, filled
    // and renamed before this poll): its notification names the folder only.
    if (isDir) {
        forEachSubtreeEntry(full, locationId, m_catalogueFile, m_monitor.stopRequested,
                            [&](FileEntry &&child) { addPending(std::move(child), counters); });
    }
}

void DirectoryWatcher::addPending(FileEntry &&entry, Counters &counters)
{
    const bool present = m_pending.paths.contains(entry.path) || m_db.fileIdByPath(entry.path) > 0;
    m_pending.paths.insert(entry.path);
    m_pending.entries.append(std::move(entry));
    m_pending.present.append(present);
    if (m_pending.entries.size() >= kMaxPendingRows)
        writePending(counters);
}

void DirectoryWatcher::writePending(Counters &counters)
{
    if (m_pending.entries.isEmpty())
        return;
    openChunk();
    const QList<bool> written = m_db.upsertFileRows(m_pending.entries);
    for (qsizetype i = 0; i < written.size(); ++i) {
        if (written.at(i))
            ++(m_pending.present.at(i) ? counters.modified : counters.created);
    }
    m_chunk.wrote(written.size());
    m_pending = {};
}

void DirectoryWatcher::applyRenamed(const QString &oldPath, const QString &newPath,
                                    qint64 locationId, const QString &parent, Counters &counters)
{
    const QString name = newPath.mid(newPath.lastIndexOf(QLatin1Char('/')) + 1);
    const qint64 id = m_db.fileIdByPath(oldPath);
    if (id <= 0) {
        // Unknown under its old name (created and renamed within one poll,
        // or moved in): an arrival, with its contents if it is a folder.
        applyAdded(newPath, locationId, parent, name, counters);
        return;
    }
    FileEntry entry;
    const bool arrived = !isCatalogueFile(newPath, m_catalogueFile)
        && buildEntry(newPath, locationId, parent, name, entry);
    openChunk();
    if (!arrived) {
        if (m_db.deleteFilesUnder(oldPath))
            ++counters.deleted;
        m_chunk.wrote(1);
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
        m_chunk.wrote(1);
        return;
    }
    if (m_db.updateFile(id, entry))
        ++counters.renamed;
    m_chunk.wrote(1);
}
