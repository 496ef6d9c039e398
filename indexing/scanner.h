#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

namespace platform {
class VolumeEnumeration;
}

// Indexes one location into the catalogue, on a thread of its own: from the
// volume's master file table where the process may read it, otherwise by
// walking the directory tree. Answers only through its signals; the one thing
// shared with other threads is `stopRequested`.
//
// The first scan of a location fills it from scratch. A rescan keeps the rows
// of the paths it finds again, with their ids (and so their tags and
// virtual-folder memberships); it removes the rows of paths no longer there
// only after a complete traversal, never after a stop.
//
// A first scan that has written many entries goes on as a bulk load: the
// catalogue's secondary indexes of `files` and its full-text triggers are
// dropped and built again once, before `finished`, instead of being updated
// by every batch.
class Scanner final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Scanner)

public:
    explicit Scanner(QObject *parent = nullptr);
    // Scans through the given volume services instead of the system's.
    explicit Scanner(std::unique_ptr<platform::VolumeEnumeration> volumes, QObject *parent = nullptr);
    ~Scanner() override;

    // Set from any thread to end a running scan at its next entry. A worker
    // runs once: a stop set before `run` starts (Stop pressed while the
    // thread was still starting) ends the scan at its first entry.
    std::atomic<bool> stopRequested{false};

    // The entries, counting the batch at hand, with which a first scan may
    // turn into a bulk load (see ScanRecorder). Set before `run`.
    void setBulkLoadFloor(qint64 entries);
    qint64 bulkLoadFloor() const;

public slots:
    void run(qlonglong locationId, QString rootPath, QString dbPath);

signals:
    void progress(qlonglong filesDone, qlonglong bytesSeen, QString currentPath);
    void finished(qlonglong locationId, qlonglong filesIndexed, qlonglong dirsIndexed, qlonglong errors,
                  qlonglong elapsedMs, bool viaMft);
    void failed(QString message);

private:
    std::unique_ptr<platform::VolumeEnumeration> m_volumes;
    qint64 m_bulkLoadFloor;
};
