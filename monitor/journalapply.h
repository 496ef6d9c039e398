#pragma once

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
// inside the buffer's transaction, which the caller opens and commits.
class JournalApplier final
{
    Q_DISABLE_COPY_MOVE(JournalApplier)

public:
    static constexpr int kMaxPendingRenames = 256;
    static constexpr int kMaxCachedParents = 4096;

    JournalApplier(Database &db, const QString &catalogueFile);

    void applyRecord(VolumeState &volume, const platform::JournalRecord &record,
                     JournalBufferState &buffer);
    // Renames whose new name never came: the old path is gone, and so are its rows.
    void finishBuffer(JournalBufferState &buffer);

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

    Database &m_db;
    const QString m_catalogueFile;
};
