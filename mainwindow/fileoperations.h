#pragma once

#include "store/database.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// What the file actions do to the disk and the catalogue, without any dialog:
// rename, move into the application trash and back, tag changes. Every
// change on disk is followed at once by the catalogue, so the lists are right
// before the live monitor reports the same change (which then finds nothing
// left to do). Nothing here overwrites or deletes a user's file.
//
// Works on the caller's Database (the user-interface thread's connection),
// which must outlive it.
class FileOperations final
{
    Q_DECLARE_TR_FUNCTIONS(FileOperations)

public:
    enum class RenameStatus {
        Unchanged,     // empty or the same name: nothing to do
        Separator,     // the name holds "/" or "\\"
        ForbiddenName, // a name the file system refuses (see nameRefusal)
        Exists,        // something is already there
        Failed,        // the disk refused (in use, gone, read-only folder)
        Renamed
    };
    struct RenameResult {
        RenameStatus status = RenameStatus::Unchanged;
        // Why a forbidden name is refused, or why a rename failed beyond
        // the disk (the catalogue); empty otherwise.
        QString reason;
        // The row as it is after a rename.
        FileRow renamed;
    };

    // One item moved into the trash, with what a restore needs to give back.
    struct TrashedItem {
        qint64 trashId = -1;
        QString path;
        FileLinks links;
    };
    struct TrashResult {
        QList<TrashedItem> moved;
        int attempted = 0;
        int movedCount = 0; // items gone with a trashed folder count too
    };

    explicit FileOperations(Database &db);

    // Empty text when the file systems our users work on accept `name` as
    // one path component; otherwise the reason, for the user.
    static QString nameRefusal(const QString &name);

    // Renames the row's file or folder to `requestedName` (trimmed) in its
    // folder, then its catalogue record and, for a folder, every record
    // below it. On any refusal or failure disk and catalogue are unchanged.
    RenameResult rename(const FileRow &row, const QString &requestedName);

    // Moves each row's item into the application trash and drops its
    // records, remembering their tags and virtual-folder memberships.
    TrashResult moveToTrash(const QList<FileRow> &rows);

    // Empty text when the item can be restored to where it was, else why
    // not; checks without changing anything.
    QString restoreRefusal(const TrashedItem &item);
    // Brings the item back from the trash with fresh records and its
    // remembered tags and memberships. False when it could not.
    bool restore(const TrashedItem &item);

    // Applies a tag change to the files: add the tags of `add`, remove those
    // of `remove` (one transaction). `before`, when given, receives what the
    // files held of these tags, for tagsBack.
    bool setTags(const QList<qint64> &fileIds, const QList<qint64> &add,
                 const QList<qint64> &remove, QList<TagLink> *before = nullptr);
    // Puts the files' assignments of the tags in add and remove back to
    // `before`.
    bool tagsBack(const QList<qint64> &fileIds, const QList<qint64> &add,
                  const QList<qint64> &remove, const QList<TagLink> &before);

    QString lastError() const { return m_db.lastError(); }

    // Whether anything (a file, folder or dangling link) is at `path`.
    static bool occupied(const QString &path);
    // The folder of a "/" path.
    static QString folderOf(const QString &path);

private:
    Database &m_db;
};
