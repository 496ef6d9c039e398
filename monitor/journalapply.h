#pragma once

#include "monitor/chunkedwrite.h"
#include "monitor/volumestate.h"

#include <QHash>
#include <QString>

class Database;

// What one journal buffer did, reported through eventSummary once it is
// committed.
struct JournalBufferState {
    qint64 created = 0;
    qint64 modified = 0;
    qint64 renamed = 0;
    qint64 deleted = 0;
    // A deletion could not be placed: the volume's locations need a re-index.
    bool unresolved = false;
    // File reference-number text -> old full path of a rename whose new name
    // has not been seen yet; bounded at kMaxPendingRenames.
    QHash<QString, QString> pendingRenames;
};

// Turns the records of one journal buffer into changes of the catalogue. Runs
// inside the buffer's transaction (chunk()), which the caller opens and
// commits; a folder arriving with its contents commits what is open, reads
// its tree and writes it in chunks of its own.
class JournalApplier final
{
    Q_DISABLE_COPY_MOVE(JournalApplier)

public:
    static constexpr int kMaxPendingRenames = 256;
    static constexpr int kMaxCachedParents = 4096;

    JournalApplier(Database &db, const QString &catalogueFile, const std::atomic<bool> &stop);

    ChunkedWrite &chunk() { return m_chunk; }

    void applyRecord(VolumeState &volume, const platform::JournalRecord &record,
                     JournalBufferState &buffer);
    // Renames whose new name never came. Those left from the buffer before:
    // the old path is gone, and so are its rows. Those of this buffer are
    // carried to the next one, whose first record may be their new name.
    void finishBuffer(VolumeState &volume, JournalBufferState &buffer);
    // The journal has nothing after the carried renames: their rows go where
    // the old path is gone.
    void settleCarriedRenames(VolumeState &volume, JournalBufferState &buffer);

    // Full path of a folder by its reference number, from the volume's cache
    // or by opening it on the volume; empty when it cannot be resolved.
    static QString resolveParentPath(VolumeState &volume, uint64_t parentReference,
                                     const QString &parentText);
    // Forgets cached folder paths at and below a folder that was renamed,
    // moved or deleted. Takes the path by value: callers may pass an entry of
    // the cache itself, which the erasing frees.
    static void dropCachedPaths(VolumeState &volume, QString folderPath);

private:
    void applyDeletion(VolumeState &volume, const platform::JournalRecord &record, bool isDir,
                       const QString &frnText, const QString &parentText, const QString &name,
                       JournalBufferState &buffer);
    void applyArrival(VolumeState &volume, const platform::JournalRecord &record,
                      const QString &frnText, const QString &parentText, const QString &name,
                      JournalBufferState &buffer);
    bool updateKnownRow(qint64 id, const FileEntry &entry);
    void indexArrivedFolder(const QString &folder, qint64 locationId, JournalBufferState &buffer);

    Database &m_db;
    const QString m_catalogueFile;
    const std::atomic<bool> &m_stop;
    ChunkedWrite m_chunk;
};
