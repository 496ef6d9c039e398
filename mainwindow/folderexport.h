#pragma once

#include "store/database.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <atomic>
#include <functional>

// Copies a virtual folder into a real folder tree: every member file becomes
// a copy, every member folder an empty folder, every subfolder a real folder,
// recursively. Sources are only read; nothing at the destination is ever
// replaced. Runs on whatever thread calls it, with that thread's catalogue
// connection.
class FolderExport final
{
public:
    // How one file copy ended.
    enum class CopyResult { Copied, Failed, Cancelled, NameTaken };

    // `stop` is read between chunks of every copy; `onFile` (may be empty)
    // hears the native source path of each file before it is copied.
    FolderExport(Database &db, const std::atomic_bool &stop,
                 std::function<void(const QString &)> onFile = {});

    // Exports the members and subfolders of `folderId` into `target`, an
    // existing folder. Counters add up over several calls.
    void exportFolder(qint64 folderId, const QString &target);

    // Files copied plus member folders created; members and subfolders that
    // could not be exported. A file whose copy was cancelled counts in neither.
    int copied() const { return m_copied; }
    int failed() const { return m_failed; }
    bool cancelled() const { return m_stop.load(); }

    // Creates `wanted` (with its parents) or, when that name exists,
    // "wanted (2)" … "wanted (999)", whichever is free first; `created` is the
    // folder made. False when every name is taken or creating fails.
    static bool makeUniqueDir(const QString &wanted, QString &created);

    // A virtual folder's name as one real folder level: a separator or a
    // "." / ".." name would place the copy elsewhere, outside the destination
    // even, so such a name is made harmless ("_" for them).
    static QString safeFolderName(const QString &name);

    // Copies `source` to `dest` in chunks, creating `dest` exclusively: an
    // existing `dest` is left alone (NameTaken). A copy that fails or is
    // cancelled half-way is removed, so `dest` is either complete or absent.
    // The copy keeps the source's permissions and modification time.
    static CopyResult copyFile(const QString &source, const QString &dest,
                               const std::atomic_bool &stop);

    // Members are read this many at a time.
    static constexpr int kPageSize = 1000;

private:
    void exportMembers(qint64 folderId, const QString &target);
    void exportMember(const QString &path, bool isDir, const QString &target);

    Database &m_db;
    const std::atomic_bool &m_stop;
    std::function<void(const QString &)> m_onFile;
    // Folders already exported in this run: a damaged catalogue whose parent
    // links form a cycle must not recurse forever.
    QSet<qint64> m_visited;
    // Read once per run: every level looks up its subfolders here.
    QList<VirtualFolderInfo> m_folders;
    int m_copied = 0;
    int m_failed = 0;
};

// Runs one export on a thread of its own with its own catalogue connection.
class FolderExportWorker final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FolderExportWorker)

public:
    FolderExportWorker(const QString &dbPath, qint64 folderId, const QString &root);

    std::atomic_bool stopRequested{false};

public slots:
    void run();

signals:
    // The file being copied, at most every 100 ms.
    void progress(const QString &nativePath);
    void finished(int copied, int failed, bool cancelled);
    void failed(const QString &message);

private:
    QString m_dbPath;
    qint64 m_folderId = 0;
    QString m_root;
};
