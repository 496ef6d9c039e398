/*
 * Turns change journal records of one volume into inserts, updates and deletions of catalogue
 * rows. applyRecord sorts each record by its reason bits into an old name, a deletion or an
 * arrival. An old name waits in the buffer state, keyed by file reference, until an arrival with
 * the same reference picks it up. finishBuffer has to follow the last record of a buffer: it moves
 * unmatched old names to the volume state, where they last through one more buffer. The volume
 * state also keeps the cache of folder paths, which must lose entries whenever a folder is renamed
 * or deleted.
 */
#include "monitor/journalapply.h"

#include "indexing/fingerprint.h"
#include "monitor/monitorpaths.h"
#include "monitor/subtree.h"
#include "store/database.h"

#include <QFileInfo>

using namespace platform;

namespace {

constexpr uint32_t kQualifyingReasons = JournalReason::DataOverwrite | JournalReason::DataExtend
    | JournalReason::DataTruncation | JournalReason::FileCreate | JournalReason::FileDelete
    | JournalReason::RenameOldName | JournalReason::RenameNewName | JournalReason::BasicInfoChange;
// A folder's data and attribute changes are ignored; only its coming, going and renaming alter
// rows.
constexpr uint32_t kFolderReasons = JournalReason::FileCreate | JournalReason::FileDelete
    | JournalReason::RenameOldName | JournalReason::RenameNewName;
// Changes that count only in a record that also carries Close, so a file still being written is
// not read and fingerprinted at each step.
constexpr uint32_t kClosedChangeReasons = JournalReason::DataOverwrite | JournalReason::DataExtend
    | JournalReason::DataTruncation | JournalReason::BasicInfoChange;
constexpr int kMaxFinalPathLength = 32767;

bool insideAnyLocation(const QString &path, const VolumeState &volume)
{
    return containingLocation(path, volume.locations) != nullptr;
}

// Reference numbers are unique on one volume only: every lookup by number is
// confined to the rows of this volume's locations.
QList<qint64> locationIdsOf(const VolumeState &volume)
{
    QList<qint64> ids;
    ids.reserve(volume.locations.size());
    for (const FileRef &location : volume.locations)
        ids.append(location.id);
    return ids;
}

} // namespace

JournalApplier::JournalApplier(Database &db, const QString &catalogueFile, const std::atomic<bool> &stop)
    : m_db(db), m_catalogueFile(catalogueFile), m_stop(stop), m_chunk(db)
{
}

// The reason is a set of bits and several tests below can match one record, so their order
// decides: old name, then deletion, then arrival.
void JournalApplier::applyRecord(VolumeState &volume, const JournalRecord &record,
                                 JournalBufferState &buffer)
{
    const uint32_t reason = record.reason;
    const bool isDir = record.attributes & kAttributeDirectory;
    if (!(reason & kQualifyingReasons))
        return;
    if (isDir && !(reason & kFolderReasons))
        return;
    const QString frnText = referenceText(record.fileReference);
    const QString parentText = referenceText(record.parentReference);
    const QString name = fromSystemUnits(record.name);
    if (name.isEmpty())
        return;

    if (reason & JournalReason::RenameOldName) {
        const QString parent = resolveParentPath(volume, record.parentReference, parentText);
        if (parent.isEmpty())
            return;
        const QString oldPath = joinChildPath(parent, name);
        // Done before the location check, because the cache also holds folders outside the
        // locations, and a stale path there would misplace later records.
        if (isDir)
            dropCachedPaths(volume, oldPath);
        if (!insideAnyLocation(oldPath, volume))
            return;
        // Keeps the map at kMaxPendingRenames entries at most. A new name whose old name was
        // dropped here can still find its row by reference.
        if (buffer.pendingRenames.size() > kMaxPendingRenames - 1)
            buffer.pendingRenames.clear();
        buffer.pendingRenames.insert(frnText, oldPath);
        return;
    }
    // Tested before creation: a record with both FileCreate and FileDelete stands for a file that
    // is gone, so there is nothing to read.
    if (reason & JournalReason::FileDelete) {
        applyDeletion(volume, record, isDir, frnText, parentText, name, buffer);
        return;
    }
    if ((reason & JournalReason::FileCreate) || (reason & JournalReason::RenameNewName)
        || ((reason & JournalReason::Close) && (reason & kClosedChangeReasons))) {
        applyArrival(volume, record, frnText, parentText, name, buffer);
    }
    // Anything else is a change of a file that is still open; its close
    // record brings it in.
}

// Tries the reference number first, which needs no path, and falls back to parent path plus name
// for rows not found by it.
void JournalApplier::applyDeletion(VolumeState &volume, const JournalRecord &record, bool isDir,
                                   const QString &frnText, const QString &parentText,
                                   const QString &name, JournalBufferState &buffer)
{
    if (m_db.deleteFileByFrn(frnText, locationIdsOf(volume))) {
        ++buffer.deleted;
        // A folder is cached under its own reference, the same key its children use for their
        // parent, so its path is known here without resolving anything.
        const auto cached = volume.parentCache.constFind(frnText);
        if (isDir && cached != volume.parentCache.constEnd())
            dropCachedPaths(volume, *cached);
        return;
    }
    const QString parent = resolveParentPath(volume, record.parentReference, parentText);
    if (parent.isEmpty()) {
        // The path cannot be built, so the deletion is not applied; the flag tells the owner of
        // the buffer state.
        buffer.unresolved = true;
        return;
    }
    const QString path = joinChildPath(parent, name);
    if (!insideAnyLocation(path, volume))
        return;
    if (m_db.deleteFilesUnder(path))
        ++buffer.deleted;
    if (isDir)
        dropCachedPaths(volume, path);
}

// Looks for an existing row by reference, then by the old name from this buffer, then by one
// carried from the buffer before. A known row is updated in place and keeps its id; otherwise the
// entry is written by path.
void JournalApplier::applyArrival(VolumeState &volume, const JournalRecord &record,
                                  const QString &frnText, const QString &parentText,
                                  const QString &name, JournalBufferState &buffer)
{
    qint64 known = 0;
    QString oldPath;
    const FileRef byReference = m_db.fileByFrn(frnText, locationIdsOf(volume));
    if (byReference.id > 0) {
        known = byReference.id;
        oldPath = byReference.path;
    } else if (buffer.pendingRenames.contains(frnText)) {
        oldPath = buffer.pendingRenames.value(frnText);
        known = qMax<qint64>(0, m_db.fileIdByPath(oldPath));
    } else if (volume.carriedRenames.contains(frnText)) {
        // The old name ended the buffer before.
        oldPath = volume.carriedRenames.value(frnText);
        known = qMax<qint64>(0, m_db.fileIdByPath(oldPath));
    }

    const QString parent = resolveParentPath(volume, record.parentReference, parentText);
    if (parent.isEmpty()) {
        if (known > 0 && m_db.deleteFileByFrn(frnText, locationIdsOf(volume)))
            ++buffer.deleted;
        return;
    }
    const QString newPath = joinChildPath(parent, name);
    if (isCatalogueFile(newPath, m_catalogueFile) || !insideAnyLocation(newPath, volume)) {
        // The file left the monitored locations, or it is the catalogue itself.
        if (known > 0 && m_db.deleteFileByFrn(frnText, locationIdsOf(volume)))
            ++buffer.deleted;
        return;
    }

    FileEntry entry;
    // Returning here leaves a pending old name in the map, so finishBuffer still decides about its
    // rows.
    if (!readEntryFacts(newPath, entry))
        return;
    const FileRef *location = containingLocation(newPath, volume.locations);
    if (!location)
        return;
    entry.locationId = location->id;
    entry.path = newPath;
    entry.parent = parent;
    entry.name = name;
    entry.frn = frnText;

    if (known > 0) {
        // The rows below the folder are moved along with it, and cached paths under the old name
        // are dropped so that later records resolve to the new one.
        if (entry.isDir && oldPath != newPath) {
            m_db.renamePathPrefix(oldPath, newPath);
            dropCachedPaths(volume, oldPath);
        }
        if (updateKnownRow(known, entry))
            ++buffer.renamed;
    } else {
        if (!entry.isDir) {
            bool ok = false;
            entry.fingerprint = fileFingerprint(newPath, entry.size, ok);
        }
        // Asked before the upsert, since afterwards the path has a row in either case and created
        // could not be told from modified.
        const bool present = m_db.fileIdByPath(newPath) > 0;
        if (m_db.upsertFile(entry))
            ++(present ? buffer.modified : buffer.created);
        // A folder unknown until now that arrives under a new name may bring
        // its contents (moved in from an unmonitored place): the journal
        // names the folder only. A created folder's children have records
        // of their own.
        if (entry.isDir && (record.reason & JournalReason::RenameNewName))
            indexArrivedFolder(newPath, location->id, buffer);
    }
    // The rename is settled. Left in the maps, the old name would be taken for a vanished file at
    // the end of a buffer.
    buffer.pendingRenames.remove(frnText);
    volume.carriedRenames.remove(frnText);
}

void JournalApplier::indexArrivedFolder(const QString &folder, qint64 locationId,
                                        JournalBufferState &buffer)
{
    // The tree is read with no write lock held, and written in chunks.
    const bool wasOpen = m_chunk.isOpen();
    m_chunk.commit();
    QList<FileEntry> batch;
    QList<bool> present;
    const auto write = [&] {
        if (batch.isEmpty())
            return;
        if (!m_chunk.open())
            m_chunk.markLost();
        const QList<bool> written = m_db.upsertFileRows(batch);
        for (qsizetype i = 0; i < written.size(); ++i) {
            if (written.at(i))
                ++(present.at(i) ? buffer.modified : buffer.created);
            else
                m_chunk.markLost();
        }
        m_chunk.commit();
        batch.clear();
        present.clear();
    };
    forEachSubtreeEntry(folder, locationId, m_catalogueFile, m_stop, [&](FileEntry &&entry) {
        // The path is looked up before the entry is moved into the batch; both lists grow
        // together, so one index serves both.
        present.append(m_db.fileIdByPath(entry.path) > 0);
        batch.append(std::move(entry));
        if (batch.size() >= ChunkedWrite::kMaxRows)
            write();
    });
    // Writes the remainder: 2500 entries go out as 1000 and 1000 during the walk and 500 here.
    write();
    // A caller that had a chunk open gets one back, so its next statements are again grouped.
    if (wasOpen && !m_chunk.open())
        m_chunk.markLost();
}

bool JournalApplier::updateKnownRow(qint64 id, const FileEntry &entry)
{
    // A row found by its reference number may stand for changed content: then
    // its fingerprint and the analysis results of the old content must go, as
    // a path upsert does. A pure rename keeps them.
    if (!entry.isDir) {
        const FileDetail stored = m_db.fileDetail(id);
        // Equal size and modification time count as unchanged content, which spares a pure rename
        // the reading of the file.
        if (stored.id > 0 && (stored.size != entry.size || stored.mtime != entry.mtime)) {
            FileEntry changed = entry;
            bool ok = false;
            changed.fingerprint = fileFingerprint(entry.path, entry.size, ok);
            return m_db.updateChangedFile(id, changed);
        }
    }
    return m_db.updateFile(id, entry);
}

void JournalApplier::finishBuffer(VolumeState &volume, JournalBufferState &buffer)
{
    // Must come first: names carried below would otherwise be settled at once, without waiting for
    // the next buffer.
    settleCarriedRenames(volume, buffer);
    // An old name whose new name did not come in this buffer: the rename may
    // be split across two buffers, and its rows (a whole folder's tree, with
    // tags) must not go while the folder is only waiting for its new name.
    for (auto it = buffer.pendingRenames.cbegin(); it != buffer.pendingRenames.cend(); ++it) {
        const QFileInfo info(it.value());
        // exists() follows a link and is false when its target is missing, so the link itself is
        // asked about too.
        if (info.exists() || info.isSymLink())
            continue;
        // With the carried map full, the rows go now instead of one buffer later.
        if (volume.carriedRenames.size() < kMaxPendingRenames)
            volume.carriedRenames.insert(it.key(), it.value());
        else if (m_db.deleteFilesUnder(it.value()))
            ++buffer.deleted;
    }
    buffer.pendingRenames.clear();
}

// Ends the wait of names carried from the previous buffer: arrivals have removed the matched ones,
// and those whose path no longer exists lose their rows.
void JournalApplier::settleCarriedRenames(VolumeState &volume, JournalBufferState &buffer)
{
    for (auto it = volume.carriedRenames.cbegin(); it != volume.carriedRenames.cend(); ++it) {
        const QFileInfo info(it.value());
        if (info.exists() || info.isSymLink())
            continue;
        if (m_db.deleteFilesUnder(it.value()))
            ++buffer.deleted;
    }
    volume.carriedRenames.clear();
}

// Returns an empty string when the folder cannot be resolved. Failures are not cached, so the next
// record with this parent asks the system again.
QString JournalApplier::resolveParentPath(VolumeState &volume, uint64_t parentReference,
                                          const QString &parentText)
{
    const auto cached = volume.parentCache.constFind(parentText);
    if (cached != volume.parentCache.constEnd())
        return *cached;
    std::u16string finalPath;
    if (!volume.handle || !volume.handle->finalPathByReference(parentReference, finalPath))
        return QString();
    if (finalPath.empty() || finalPath.size() > std::size_t(kMaxFinalPathLength))
        return QString();
    QString path = fromSystemUnits(finalPath);
    // For example "\\?\C:\Data\Photos" becomes "C:\Data\Photos" here and "C:/Data/Photos" below.
    if (path.startsWith(QLatin1String("\\\\?\\")))
        path.remove(0, 4);
    // Final path names use the system's "\" whatever the build's native form.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.isEmpty())
        return QString();
    if (volume.parentCache.size() > kMaxCachedParents - 1)
        volume.parentCache.clear();
    volume.parentCache.insert(parentText, path);
    return path;
}

// Takes the path by value, because a caller passes a string that lives in the cache and may be
// erased by the loop.
void JournalApplier::dropCachedPaths(VolumeState &volume, QString folderPath)
{
    // The closing slash keeps siblings apart: dropping "C:/a" removes "C:/a/b" but not "C:/ab".
    const QString below = folderPath.endsWith(QLatin1Char('/')) ? folderPath
                                                                 : folderPath + QLatin1Char('/');
    for (auto it = volume.parentCache.begin(); it != volume.parentCache.end();) {
        if (it->compare(folderPath, Qt::CaseInsensitive) == 0
            || it->startsWith(below, Qt::CaseInsensitive))
            it = volume.parentCache.erase(it);
        else
            ++it;
    }
}
