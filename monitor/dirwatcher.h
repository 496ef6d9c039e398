#pragma once

#include "monitor/chunkedwrite.h"
#include "store/database.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class MonitorSystem;
class UsnMonitor;
namespace platform {
class DirectoryWatch;
struct DirChange;
}

// One location followed through directory notifications because the change
// journal does not serve it.
struct DirWatch {
    qint64 locationId = 0;
    // The location path, cleaned, with "/" separators.
    QString path;
    std::unique_ptr<platform::DirectoryWatch> handle;
    // A read request is outstanding.
    bool pending = false;
    // The folder could not be followed any more; the watch goes at the end
    // of the cycle and the location is tried again in the next.
    bool gone = false;
};

// The directory-watch half of a monitor cycle: keeps one watch per location
// that the journal did not serve and applies what the watches report.
class DirectoryWatcher final
{
    Q_DISABLE_COPY_MOVE(DirectoryWatcher)

public:
    DirectoryWatcher(UsnMonitor &monitor, Database &db, MonitorSystem &system,
                     const QString &catalogueFile, QStringList &startedVolumes);
    ~DirectoryWatcher();

    // Adds watches for the locations not in `served` and removes those of
    // served or vanished locations, in the order of the list.
    void reconcile(const QList<FileRef> &locations, const QSet<qint64> &served);
    // Polls every watch without waiting and applies its changes, in
    // transactions of bounded length (ChunkedWrite).
    void process();
    // Cancels and closes every watch.
    void closeAll();

private:
    struct Counters {
        qint64 created = 0;
        qint64 modified = 0;
        qint64 renamed = 0;
        qint64 deleted = 0;
    };

    // Added or modified entries not written yet. They are written together,
    // before any other change touches the catalogue, so the order of the
    // changes holds.
    struct PendingRows {
        QList<FileEntry> entries;
        // Per entry: its path already had a row, or an earlier entry.
        QList<bool> present;
        QSet<QString> paths;
    };

    void requestRead(DirWatch &watch);
    // A location that cannot be read is kept with all its rows and marked
    // offline; once it can be read again it is marked online and re-indexed.
    void setOffline(qint64 locationId, const QString &path, bool offline);
    // Begins the chunk a change is written in; a chunk that cannot begin
    // marks the cycle's changes as possibly lost.
    void openChunk();
    void writePending(Counters &counters);
    void applyChange(const DirWatch &watch, const platform::DirChange &change, QString &oldName,
                     Counters &counters);
    void applyAdded(const QString &full, qint64 locationId, const QString &parent,
                    const QString &name, Counters &counters);
    void addPending(FileEntry &&entry, Counters &counters);
    void applyRenamed(const QString &oldPath, const QString &newPath, qint64 locationId,
                      const QString &parent, Counters &counters);
    bool buildEntry(const QString &full, qint64 locationId, const QString &parent,
                    const QString &name, FileEntry &entry);
    static QString volumeName(const QString &path);

    UsnMonitor &m_monitor;
    Database &m_db;
    MonitorSystem &m_system;
    const QString m_catalogueFile;
    QStringList &m_startedVolumes;
    std::vector<DirWatch> m_watches;
    PendingRows m_pending;
    ChunkedWrite m_chunk;
};
