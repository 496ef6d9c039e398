#pragma once

#include "store/database.h"

#include <QFuture>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <vector>

class QFileInfo;
class Scanner;

namespace platform {
struct EntryStatus;
}

// Takes the entries of one scan in the order they are found, whichever way
// the tree is traversed, and turns them into catalogue rows: it keeps the
// scanner's counters, reports progress every 256 entries and writes batches of
// 1,000 entries, one transaction each. Files are fingerprinted on a small pool
// of threads; a batch is written once its fingerprints are in, while the
// traversal goes on with the next one.
//
// A first scan inserts every entry. A rescan keeps the user's work: it writes
// only the entries that differ from their stored rows, keeping their ids and
// changing only the columns that differ (its batches are 1,000 such entries); it
// does not read a file whose size and modification time match its row (the
// stored fingerprint stays); and only after a complete traversal it removes
// the rows of what it no longer found. A traversal delivers each directory's
// entries after the directory itself (depth first), so the rows it is compared
// with are those of the directories on the current path, read one directory at
// a time.
//
// A first scan writes on a thread and connection of its own (`dbPath`), so
// that the traversal goes on meanwhile; a rescan, which reads stored rows as
// it goes, writes on `db`. A first scan turns into a bulk load
// (Database::beginBulkLoad) before the batch with which its written entries
// reach the scanner's floor and exceed a quarter of the rows the catalogue
// held before it: building the indexes again over the whole table then costs
// less than updating them with every further batch. The bulk load ends in
// `finish`, or at the latest when the recorder goes.
//
// Lives on the scanner's thread for one run.
class ScanRecorder final
{
    Q_DISABLE_COPY_MOVE(ScanRecorder)

public:
    ScanRecorder(Database &db, const QString &dbPath, qint64 locationId, bool rescan, Scanner &scanner);
    ~ScanRecorder();

    // Called once before the first entry: `rootParent` is the parent text of
    // the root's direct children.
    void begin(const QString &rootParent);
    // One entry found. A walk does not know an entry's reference number and
    // takes it from the fingerprint (`frnFromFingerprint`); the file table
    // gives it in `entry.frn`.
    void record(FileEntry entry, bool frnFromFingerprint);
    // Writes what is left and waits for the pool. Rows of what was not found
    // again are removed only when `complete` (the traversal ran to its end).
    void finish(bool complete);

    // An entry the traversal found but could not read or represent.
    void countError();

    // The counters the scanner reports.
    qint64 filesIndexed() const;
    qint64 dirsIndexed() const;
    qint64 errors() const;
    qint64 bytesSeen() const;

    // The fields of an entry that come from its file information: extension,
    // size, times. `entry.isDir` must be set.
    static void fillFromFileInfo(FileEntry &entry, const QFileInfo &info);
    // The same from the entry's file system status, read by the caller; the
    // file information gives only the name.
    static void fillFromStatus(FileEntry &entry, const QFileInfo &info, const platform::EntryStatus &status);

private:
    struct Batch;
    class Writer;
    struct OpenDir {
        QString path;
        QHash<QString, StoredFile> stored;
    };

    void closeBatch();
    void writeBatch(std::unique_ptr<Batch> batch);
    void startHashing(Batch &batch);
    OpenDir *openDirFor(const QString &parent);
    void openDir(const QString &path, bool hadRow);
    void closeDir();

    Database &m_db;
    const qint64 m_locationId;
    const bool m_rescan;
    Scanner &m_scanner;
    QThreadPool m_pool;

    qint64 m_filesIndexed = 0;
    qint64 m_dirsIndexed = 0;
    qint64 m_errors = 0;
    qint64 m_bytesSeen = 0;
    int m_sinceProgress = 0;
    int m_inBatch = 0;

    std::unique_ptr<Batch> m_current;
    std::unique_ptr<Batch> m_hashing;

    // First scan only.
    std::unique_ptr<Writer> m_writer;

    // Rescan only: the directories from the root down to the one whose
    // entries come now, with their stored rows not yet found again.
    std::vector<OpenDir> m_openDirs;
    bool m_lostTrack = false;
    QList<qint64> m_vanishedIds;
    QStringList m_vanishedFolders;
};
