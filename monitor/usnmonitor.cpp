/*
 * Runs the monitor's loop on the thread that calls run(). Each cycle reads the locations afresh,
 * groups them by drive letter, reads one journal buffer per volume and leaves the locations that
 * were not served to the directory watcher. A buffer is applied in chunks, and the stored cursor
 * moves only after the last commit, so a buffer that failed is read again instead of being
 * skipped. A volume whose journal cannot be used stays in the table and is tried again in the next
 * cycle.
 */
#include "monitor/usnmonitor.h"

#include "monitor/dirwatcher.h"
#include "monitor/journalapply.h"
#include "monitor/monitorpaths.h"
#include "monitor/monitorsystem.h"
#include "monitor/volumestate.h"
#include "store/database.h"

#include <QMap>
#include <QSet>

#include <map>

using namespace platform;

namespace {

// 32 MiB, grown in steps of 1 MiB; used only when a volume has no journal that can be queried and
// one has to be created.
constexpr uint64_t kJournalMaximumSize = 0x2000000;
constexpr uint64_t kJournalAllocationDelta = 0x100000;
// Ten steps of 100 ms make the pause of about one second, while a stop request is noticed within
// one step.
constexpr int kPauseSteps = 10;
constexpr int kPauseStepMs = 100;

// Keyed by volume serial and not by letter, so the cursor stays with the volume if its letter
// changes. Serial 1234 gives "usn_cursor_1234".
QString cursorKey(uint32_t serial)
{
    return QStringLiteral("usn_cursor_%1").arg(serial);
}

// The drive letter a location lies on, or 0 for a location on no drive letter.
char driveLetterOf(const QString &path)
{
    if (path.size() < 2 || path.at(1) != QLatin1Char(':'))
        return 0;
    // Upper case puts "d:/x" and "D:/y" under the same volume entry.
    const QChar letter = path.at(0).toUpper();
    if (!letter.isLetter())
        return 0;
    return letter.toLatin1();
}

// One run of the monitor on its thread: the volume table, the watches and the
// cycle loop.
class MonitorRun final
{
    Q_DISABLE_COPY_MOVE(MonitorRun)

public:
    MonitorRun(UsnMonitor &monitor, Database &db, MonitorSystem &system, const QString &catalogueFile)
        : m_monitor(monitor), m_db(db), m_system(system), m_applier(db, catalogueFile, monitor.stopRequested),
          m_watcher(monitor, db, system, catalogueFile, m_startedVolumes)
    {
    }

    void exec()
    {
        while (!m_monitor.stopRequested)
            cycle();
        // Volume handles and watches are released here, while the database is still open.
        m_volumes.clear();
        m_watcher.closeAll();
    }

private:
    void cycle()
    {
        // Read anew in each cycle, so locations added or removed meanwhile take effect without a
        // restart. Appending in this order keeps every per-letter list longest path first.
        const QList<FileRef> locations = m_db.locationsLongestFirst();
        QMap<char, QList<FileRef>> byLetter;
        for (const FileRef &location : locations) {
            if (const char letter = driveLetterOf(location.path))
                byLetter[letter].append(location);
        }
        // A letter that no longer holds a location loses its entry. Erasing destroys the
        // VolumeState and with it the journal handle, the parent cache and the carried renames.
        for (auto it = m_volumes.begin(); it != m_volumes.end();) {
            if (byLetter.contains(it->first)) {
                ++it;
                continue;
            }
            m_startedVolumes.removeAll(QString(QLatin1Char(it->first)) + QLatin1Char(':'));
            it = m_volumes.erase(it);
        }
        // Only missing letters are added; an existing entry keeps its journal position, cache and
        // carried renames.
        for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it) {
            if (!m_volumes.count(it.key()))
                m_volumes[it.key()].letter = it.key();
        }

        QSet<qint64> served;
        for (auto &[letter, volume] : m_volumes) {
            volume.locations = byLetter.value(letter);
            // A volume that could not be opened, or was dropped by readBuffer(), gets a new
            // attempt in each cycle.
            if (!volume.ready)
                initialise(volume);
            // A volume that fails here adds nothing to the set, so its locations go to the
            // directory watcher in this same cycle.
            if (volume.ready && readBuffer(volume)) {
                for (const FileRef &location : volume.locations)
                    served.insert(location.id);
            }
        }

        // Must follow the volume loop, since the set of served locations is complete only then.
        m_watcher.reconcile(locations, served);
        m_watcher.process();
        pause();
    }

    void pause()
    {
        for (int i = 0; i < kPauseSteps && !m_monitor.stopRequested; ++i)
            m_system.sleep(kPauseStepMs);
    }

    void reconcileLocations(const VolumeState &volume)
    {
        for (const FileRef &location : volume.locations)
            emit m_monitor.reconcileNeeded(location.path);
    }

    // Opens the volume, makes sure it has a journal and picks the position to start from. On
    // failure it leaves ready false and the handle null.
    void initialise(VolumeState &volume)
    {
        const QString letter = QString(QLatin1Char(volume.letter));
        // A writable handle is tried first; a read-only one may still do where the journal already
        // exists.
        volume.handle = m_system.openVolume(volume.letter, true);
        if (!volume.handle)
            volume.handle = m_system.openVolume(volume.letter, false);
        if (!volume.handle) {
            // The attempt is repeated every cycle, but the message goes out once for each volume
            // entry.
            if (!volume.warned) {
                volume.warned = true;
                emit m_monitor.failed(UsnMonitor::tr(
                    "卷 %1: 需要管理员权限读取 USN 日志，已自动回退为目录监视").arg(letter));
            }
            return;
        }
        uint32_t serial = 0;
        volume.handle->serialNumber(serial);
        volume.volumeSerial = serial;

        JournalInfo info;
        // Reads as: query; if that fails, create a journal and query again. Only when creating or
        // the second query fails is the volume given up for this cycle.
        if (!volume.handle->queryJournal(info)
            && (!volume.handle->createJournal(kJournalMaximumSize, kJournalAllocationDelta)
                || !volume.handle->queryJournal(info))) {
            volume.handle.reset();
            if (!volume.warned) {
                volume.warned = true;
                emit m_monitor.failed(UsnMonitor::tr(
                    "卷 %1: 的 USN 日志不可用，已自动回退为目录监视").arg(letter));
            }
            return;
        }
        volume.journalId = info.journalId;
        // The default start is the journal's current end; a usable stored cursor replaces it
        // below.
        volume.nextUsn = info.nextUsn;

        // The value has the form "journalId,position": "77,4096" means journal 77 at position
        // 4096. With no value or a malformed one, both flags are not set together and the default
        // start stays.
        const QStringList cursor = m_db.metaValue(cursorKey(volume.volumeSerial)).split(QLatin1Char(','));
        bool idOk = false;
        bool positionOk = false;
        const quint64 storedId = cursor.size() == 2 ? cursor.at(0).toULongLong(&idOk) : 0;
        const quint64 storedPosition = cursor.size() == 2 ? cursor.at(1).toULongLong(&positionOk) : 0;
        if (idOk && positionOk) {
            if (storedId != volume.journalId) {
                // The journal was replaced while nobody followed it.
                reconcileLocations(volume);
            } else if (storedPosition >= quint64(info.lowestValidUsn)
                       && storedPosition <= quint64(info.nextUsn)) {
                volume.nextUsn = qint64(storedPosition);
            }
        }

        volume.ready = true;
        const QString name = letter + QLatin1Char(':');
        if (!m_startedVolumes.contains(name))
            m_startedVolumes.append(name);
        // Sent after every successful opening, also when the volume was reopened and its name was
        // already in the list.
        emit m_monitor.started(m_startedVolumes);
    }

    // Reads one buffer from the journal and applies it in one transaction.
    // True when the volume serves its locations in this cycle.
    bool readBuffer(VolumeState &volume)
    {
        // The journal id goes with the position because a position has a meaning only within its
        // own journal.
        JournalReadRequest request;
        request.startUsn = volume.nextUsn;
        request.journalId = volume.journalId;
        uint32_t bytes = 0;
        bool ok = volume.handle->readJournal(JournalVolume::ReadControl::Unprivileged, request,
                                             m_buffer, bytes);
        if (!ok && volume.handle->lastError() == kErrorInvalidParameter)
            ok = volume.handle->readJournal(JournalVolume::ReadControl::Ordinary, request,
                                            m_buffer, bytes);
        if (!ok) {
            const uint32_t error = volume.handle->lastError();
            // With these errors the handle or the journal is no longer usable, so the volume is
            // closed and initialise() opens it again next cycle. Any other error leaves it open
            // for another read at the same position.
            if (error == kErrorInvalidHandle || error == kErrorInvalidParameter
                || error == kErrorJournalDeleteInProgress || error == kErrorJournalNotActive
                || error == kErrorJournalEntryDeleted) {
                volume.handle.reset();
                volume.ready = false;
                // Folder renames may go unseen until the volume is read again, so cached paths can
                // no longer be relied on.
                volume.parentCache.clear();
                if (error != kErrorInvalidHandle)
                    reconcileLocations(volume);
            }
            return false;
        }
        bytes = std::min<uint32_t>(bytes, uint32_t(m_buffer.size()));
        // A buffer starts with the 8-byte position of the next read; with fewer than 9 bytes there
        // is no record behind it.
        if (bytes < 9) {
            settleCarriedRenames(volume);
            return true;
        }
        const int64_t bufferNextUsn = int64_t(readLe64(m_buffer.data()));
        // The position did not advance, so the journal has nothing new.
        if (bufferNextUsn == volume.nextUsn) {
            settleCarriedRenames(volume);
            return true;
        }

        // The buffer's changes go in chunks of bounded length; the cursor
        // moves only once all of them are in.
        ChunkedWrite &chunk = m_applier.chunk();
        chunk.clearLost();
        if (!chunk.open())
            return false;
        JournalBufferState state;
        // Where the cursor will go: past the whole buffer, unless a stop request ends the loop
        // earlier.
        int64_t reached = bufferNextUsn;
        std::size_t offset = 8;
        while (offset + 4 <= bytes) {
            const uint32_t length = readLe32(m_buffer.data() + offset);
            // A length below the fixed record size, zero included, would keep the loop from
            // advancing properly; one that runs past the buffer would read beyond its bytes.
            if (length < usnRecordV2::kFixedSize || offset + length > bytes)
                break;
            JournalRecord record;
            parseJournalRecord(m_buffer.data() + offset, length, record);
            if (m_monitor.stopRequested) {
                // The next run starts at the first record not applied.
                reached = record.usn;
                break;
            }
            if (record.majorVersion == 2) {
                // Applying a record may have committed the open chunk, so each record makes sure
                // of one. A failed opening marks the work as lost, which makes the whole buffer
                // count as failed at the end.
                if (!chunk.open())
                    chunk.markLost();
                m_applier.applyRecord(volume, record, state);
                chunk.wrote(1);
            }
            offset += length;
        }
        if (!chunk.open())
            chunk.markLost();
        // Has to run before the commit, because settling renames changes rows too.
        m_applier.finishBuffer(volume, state);
        if (!chunk.commit() || chunk.lost()) {
            // Read again next cycle; what was written meanwhile is written
            // again alike.
            chunk.clearLost();
            return false;
        }
        // Position and stored cursor change only after the commit. If the run dies between the
        // two, the next one repeats records already applied instead of missing some.
        volume.nextUsn = reached;
        m_db.setMetaValue(cursorKey(volume.volumeSerial),
                          QStringLiteral("%1,%2").arg(volume.journalId).arg(quint64(volume.nextUsn)));
        if (state.unresolved)
            reconcileLocations(volume);
        emitSummary(state);
        return true;
    }

    // The journal has nothing after a rename's old name: its new name is not
    // coming, and the rows of an old path that is gone go.
    void settleCarriedRenames(VolumeState &volume)
    {
        // Keeps idle cycles from opening a transaction for nothing.
        if (volume.carriedRenames.isEmpty())
            return;
        ChunkedWrite &chunk = m_applier.chunk();
        if (!chunk.open())
            return;
        JournalBufferState state;
        m_applier.settleCarriedRenames(volume, state);
        if (chunk.commit())
            emitSummary(state);
    }

    void emitSummary(const JournalBufferState &state)
    {
        if (state.created > 0 || state.modified > 0 || state.renamed > 0 || state.deleted > 0)
            emit m_monitor.eventSummary(state.created, state.modified, state.renamed, state.deleted);
    }

    UsnMonitor &m_monitor;
    Database &m_db;
    MonitorSystem &m_system;
    JournalApplier m_applier;
    // Declared before m_watcher, which takes a reference to it in the constructor; members are
    // built in declaration order.
    QStringList m_startedVolumes;
    DirectoryWatcher m_watcher;
    // A std::map, since VolumeState owns its handle through a unique_ptr and cannot be copied.
    std::map<char, VolumeState> m_volumes;
    std::vector<uint8_t> m_buffer;
};

} // namespace

UsnMonitor::UsnMonitor(QObject *parent)
    : UsnMonitor(std::make_shared<MonitorSystem>(), parent)
{
}

UsnMonitor::UsnMonitor(std::shared_ptr<MonitorSystem> system, QObject *parent)
    : QObject(parent), m_system(std::move(system))
{
}

UsnMonitor::~UsnMonitor() = default;

void UsnMonitor::run(const QString &dbPath)
{
    Database db;
    if (!db.open(dbPath)) {
        emit failed(tr("实时监控打开本地库失败：%1").arg(db.lastError()));
        return;
    }
    {
        // The inner scope destroys the run, which holds references to db, before db is closed.
        MonitorRun monitorRun(*this, db, *m_system, catalogueFileOf(dbPath));
        monitorRun.exec();
    }
    db.close();
}
