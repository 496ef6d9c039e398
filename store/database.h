#pragma once

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QFileInfo;
class QLockFile;
struct sqlite3;

// Row records of the catalogue. Plain values, copied freely between threads.

struct LocationInfo {
    qint64 id = 0;
    QString path;
    qint64 fileCount = 0;
    qint64 totalSize = 0;
    // The live monitor last found the location unreadable (a drive unplugged,
    // a share gone); its rows are kept as they were.
    bool offline = false;
};

// What the scanner, the live monitor and a trash restore hand to the store for
// one file or folder. Paths use "/" separators; empty fingerprint/frn are
// stored as NULL.
struct FileEntry {
    qint64 locationId = 0;
    QString path;
    QString parent;
    QString name;
    QString extension;
    bool isDir = false;
    qint64 size = 0;
    qint64 mtime = 0;
    qint64 ctime = 0;
    QString fingerprint;
    QString frn;
};

// A file found by reference number, or a location in the longest-first list.
// id 0 means nothing was found.
struct FileRef {
    qint64 id = 0;
    QString path;
};

// One row of any file list.
struct FileRow {
    qint64 id = 0;
    QString name;
    QString extension;
    bool isDir = false;
    qint64 size = 0;
    qint64 mtime = 0;
    QString path;
    QString tags;
};

// One parameter of a compiled query: bound at ?index as text or as integer.
struct QueryBinding {
    int index = 0;
    QString text;
    qint64 intValue = 0;
    bool isInt = false;
};

struct TagInfo {
    qint64 id = 0;
    QString name;
    QString color;
    qint64 parentId = 0;
    qint64 fileCount = 0;
};

struct RuleInfo {
    qint64 id = 0;
    QString name;
    bool enabled = true;
    int priority = 0;
    QString matchType;
    QString pattern;
    qint64 targetTagId = 0;
    QString targetTagName;
};

struct CollectionInfo {
    qint64 id = 0;
    QString name;
    bool isDynamic = true;
    QString query;
};

struct RuleStats {
    int rulesApplied = 0;
    int tagsAssigned = 0;
    // The run was rolled back or could not take the write lock: nothing of
    // it is in the catalogue, and `error` says why (also lastError()).
    bool failed = false;
    QString error;
};

// Why a rule's pattern matches no file at all: rule application passes such a
// rule over.
enum class RulePatternProblem {
    None,
    Empty,        // nothing but blanks
    NoExtension,  // an extension list of separators only
    SizeNotRange, // a size pattern without exactly one ":"
    SizeNoBound,  // neither side of the size range is a size
    BadDays,      // not a whole number of days of 1 or more
    UnknownType,  // not one of the five match types
};

// What a rule would tag if rules were applied now.
struct RuleMatchPreview {
    RulePatternProblem problem = RulePatternProblem::None;
    // The statement failed (lastError() says why); count and files are empty.
    bool failed = false;
    // Non-directory files the pattern matches, and the first of them by name.
    qint64 count = 0;
    QList<FileRow> files;
    // Parts of a usable pattern that take no effect: a size bound that is no
    // size (that side stays open), an extension written with a dot.
    QStringList idleParts;
};

struct VirtualFolderInfo {
    qint64 id = 0;
    qint64 parentId = 0;
    QString name;
};

struct FileTypeInfo {
    qint64 id = 0;
    qint64 parentId = 0;
    QString name;
    QString extensions;
    bool catchAll = false;
};

// A file's tag assignment or virtual-folder membership as it was, to be
// written back later: onto the row now at `path` when a path is given (rows
// a restore brings back are new rows), else onto the row `fileId`.
struct TagLink {
    qint64 fileId = 0;
    QString path;
    qint64 tagId = 0;
    QString source;
};

struct FolderLink {
    qint64 fileId = 0;
    QString path;
    qint64 folderId = 0;
    qint64 addedAt = 0;
};

struct FileLinks {
    QList<TagLink> tags;
    QList<FolderLink> folders;
};

struct TrashEntry {
    qint64 id = 0;
    QString origPath;
    QString trashedName;
    bool isDir = false;
    qint64 size = 0;
    qint64 deletedAt = 0;
};

// What is known of a duplicate group beyond its shared fingerprint.
enum class DuplicateCheck {
    // Not compared in full (yet): the members share size and first 64 KiB.
    Fingerprint,
    // Compared in full: the members are copies of the same content.
    Confirmed,
    // Compared in full: every member is a name of one and the same file.
    HardLinks,
};

struct DuplicateGroup {
    QString fingerprint;
    QList<FileRow> files;
    // Bytes freed by keeping one member; hard links to one file free nothing,
    // so a confirmed group counts each distinct file once.
    qint64 reclaimableBytes = 0;
    DuplicateCheck check = DuplicateCheck::Fingerprint;
    // Per member: the index of an earlier member that is the same file (a
    // hard link to it), or -1. All -1 unless the group was compared in full.
    QList<int> sameFileAs;
};

// One page of the duplicates page's groups: the groups formed from the next
// `fingerprintsRead` duplicate fingerprints, a fingerprint giving none (its
// members all differ), one, or several groups.
struct DuplicatePage {
    QList<DuplicateGroup> groups;
    int fingerprintsRead = 0;
};

// The duplicate figures once contents have been compared (contentChecked):
// confirmed groups with the bytes their surplus copies hold, groups made only
// of hard links to one file, and groups not compared since their members
// changed or arrived, with their fingerprint estimate of bytes.
struct DuplicateFigures {
    bool contentChecked = false;
    qint64 confirmedGroups = 0;
    qint64 confirmedBytes = 0;
    qint64 hardLinkGroups = 0;
    qint64 uncheckedGroups = 0;
    qint64 uncheckedBytes = 0;
};

// A member of a duplicate fingerprint with what the last comparison recorded
// for it; `checked` only while its size and modification time are still the
// ones compared.
struct DuplicateMember {
    qint64 id = 0;
    QString path;
    qint64 size = 0;
    qint64 mtime = 0;
    bool checked = false;
    // Equal keys: equal contents. Empty when the file could not be read.
    QString contentKey;
    // Equal keys: the same file (volume and file index). Empty when unknown.
    QString linkKey;
};

// What a comparison found for one file, for the size and modification time
// the catalogue had when it was read.
struct ContentCheck {
    qint64 fileId = 0;
    qint64 size = 0;
    qint64 mtime = 0;
    QString contentKey;
    QString linkKey;
};

struct LibraryStats {
    qint64 fileCount = 0;
    qint64 folderCount = 0;
    qint64 locationCount = 0;
    qint64 totalBytes = 0;
    qint64 taggedFileCount = 0;
    qint64 duplicateGroupTotal = 0;
    qint64 duplicateBytes = 0;
    qint64 imageCount = 0;
    qint64 exifDoneCount = 0;
    qint64 ocrDoneCount = 0;
    qint64 aiDoneCount = 0;
    qint64 ruleCount = 0;
    qint64 collectionCount = 0;
};

struct FileDetail {
    qint64 id = 0;
    QString path;
    QString name;
    qint64 size = 0;
    qint64 mtime = 0;
    QString exifJson;
    QString ocrText;
    QString aiTags;
};

struct ExtensionStat {
    QString extension;
    qint64 count = 0;
    qint64 bytes = 0;
};

struct LabelCount {
    QString label;
    qint64 count = 0;
};

struct YearStat {
    qint64 year = 0;
    qint64 count = 0;
    qint64 bytes = 0;
};

// A file list's sort request: the column the catalogue orders by and the
// direction. Default leaves a listing its own order. The store alone turns it
// into ORDER BY text, from a fixed table.
struct FileSort {
    enum Column { Default, Name, Size, Modified, Path };
    Column column = Default;
    bool descending = false;
    bool operator==(const FileSort &) const = default;
};

struct CompiledSearch;

// A text of the query language compiled once, for the count and every page of
// one search or collection list. Invalid for a text without terms (no rows).
class SearchQuery final
{
public:
    bool isValid() const { return m_search != nullptr; }
    const QString &text() const { return m_text; }

private:
    friend class Database;
    QString m_text;
    std::shared_ptr<const CompiledSearch> m_search;
};

// --- Rescans (scanstore.cpp) ---
// A stored file row as a rescan compares it with what it finds on disk.
struct StoredFile {
    qint64 id = 0;
    QString path;
    bool isDir = false;
    qint64 size = 0;
    qint64 mtime = 0;
    qint64 ctime = 0;
    QString fingerprint;
    QString frn;
};

// An entry a rescan writes, with the row it found at the entry's path
// (`stored.id` 0 when the path is new to the catalogue).
struct RescannedFile {
    FileEntry entry;
    StoredFile stored;
};

// One connection to the catalogue. A Database belongs to the thread that
// opened it; every thread that touches the catalogue opens its own.
//
// Nothing throws and nothing is logged here. Failures come back as the
// operation's failure value (false, -1 for a created id, 0 for lookups and
// counts, an empty list); where documented the SQLite message is kept as
// lastError(), which the caller shows. Without a connection every operation
// returns its failure value, except insertFiles and renamePathPrefix, which
// have nothing to do and return true.
class Statement;

class Database final
{
    Q_DECLARE_TR_FUNCTIONS(Database)
    Q_DISABLE_COPY_MOVE(Database)

public:
    Database();
    ~Database();

    // Connection, schema, migrations and meta (database.cpp).
    bool open(const QString &path);
    void close();
    bool isOpen() const;
    QString lastError() const;
    QString dataDir() const;
    // The catalogue file this connection opened; empty without a connection
    // and for an in-memory catalogue, which no other connection can open.
    QString filePath() const;
    bool exec(const QString &sql);
    qint64 queryInt64(const QString &sql);
    QString metaValue(const QString &key, const QString &defaultValue = QString());
    bool setMetaValue(const QString &key, const QString &value);
    bool hasColumn(const QString &table, const QString &column);

    // Default content (seeding.cpp).
    bool hasSeededDefaults();
    // Records that the default hierarchy was seeded ("seeded_defaults").
    bool markSeededDefaults();
    void seedFileTypes();
    void seedHierarchy();
    // The text a default name (a source text of the context "Database") has in
    // a language, or an empty text when that language's names are unknown.
    using SeededNameLookup = std::function<QString(const QString &languageCode, const char *sourceText)>;
    // Renames the default tags, file types and rules that still carry their
    // default name in the language of the last renaming ("seeded_lang", absent:
    // Chinese) to their names in languageCode, and stores languageCode there.
    // Chinese names are the source texts; any other language's come from
    // namesIn. Nothing changes while either language's names are unknown.
    void renameSeededNames(const QString &languageCode, const SeededNameLookup &namesIn = {});

    // Locations and file records (files.cpp).
    QList<LocationInfo> listLocations();
    qint64 addLocation(const QString &path);
    bool removeLocation(qint64 locationId);
    // Marks a location as unreadable (kept with all its rows) or readable again.
    bool setLocationOffline(qint64 locationId, bool offline);
    bool isLocationOffline(qint64 locationId);
    bool clearLocationFiles(qint64 locationId);
    bool insertFiles(const QList<FileEntry> &entries);
    bool upsertFile(const FileEntry &entry);
    bool updateFile(qint64 id, const FileEntry &entry);
    bool renamePathPrefix(const QString &oldPath, const QString &newPath);
    bool deleteFilesUnder(const QString &path);
    // Reference numbers repeat across volumes, so these see only the rows of
    // the given locations (those on the record's volume); none given, none seen.
    bool deleteFileByFrn(const QString &frn, const QList<qint64> &locationIds);
    FileRef fileByFrn(const QString &frn, const QList<qint64> &locationIds);
    qint64 fileIdByPath(const QString &path);
    qint64 locationIdOfFile(qint64 fileId);
    QList<FileRef> locationsLongestFirst();
    void indexDirectoryTree(const QString &folder, qint64 locationId);
    static QString escapeLike(const QString &text);
    static QString normalizeLocationPath(const QString &path);

    // File listings and counts (listing.cpp). orderBy is one of the fixed
    // sort texts ("f.name COLLATE NOCASE ASC", ...) or empty for the view's
    // default order.
    QList<FileRow> recentFiles();
    QList<FileRow> allFiles(int limit, int offset, const QString &orderBy = QString());
    qint64 allFileCount();
    qint64 totalFileBytes();
    QList<FileRow> locationFiles(qint64 locationId, int limit, int offset,
                                 const QString &orderBy = QString());
    qint64 locationFileCount(qint64 locationId);
    QList<FileRow> tagFiles(qint64 tagId, int limit, int offset, const QString &orderBy = QString());
    qint64 tagFileCount(qint64 tagId);
    QList<FileRow> queryFiles(const QString &query, int limit, int offset,
                              const QString &orderBy = QString());
    qint64 queryFileCount(const QString &query);
    QList<FileRow> collectionFiles(qint64 collectionId, int limit, int offset,
                                   const QString &orderBy = QString());
    qint64 collectionFileCount(qint64 collectionId);
    QList<qint64> navCounts();
    QMap<QString, qint64> extensionCounts();
    // The same listings for a typed sort request, and a search compiled once
    // (compileSearchQuery) for its count and pages.
    static QString orderByText(FileSort sort);
    QList<FileRow> allFiles(int limit, int offset, FileSort sort);
    QList<FileRow> locationFiles(qint64 locationId, int limit, int offset, FileSort sort);
    QList<FileRow> tagFiles(qint64 tagId, int limit, int offset, FileSort sort);
    QList<FileRow> virtualFolderFiles(qint64 folderId, int limit, int offset, FileSort sort);
    QList<FileRow> fileTypeFiles(qint64 typeId, int limit, int offset, FileSort sort);
    SearchQuery compileSearchQuery(const QString &query);
    QList<FileRow> queryFiles(const SearchQuery &query, int limit, int offset, FileSort sort);
    qint64 queryFileCount(const SearchQuery &query);
    // The stored query of a dynamic collection, empty when there is none.
    QString collectionQuery(qint64 collectionId);

    // Query language (query.cpp).
    static bool compileQuery(const QString &query, QString &sql, QList<QueryBinding> &bindings);
    static bool parseSize(const QString &text, qint64 &bytes);
    static QString likePattern(const QString &text);
    static QString ftsTerm(const QString &text);

    // Tags, collections and rules (tags.cpp).
    QList<TagInfo> listTags();
    qint64 createTag(const QString &name, const QString &color);
    bool renameTag(qint64 tagId, const QString &name);
    bool deleteTag(qint64 tagId);
    QStringList tagNamesOfFile(qint64 fileId);
    bool setFileTag(qint64 fileId, qint64 tagId, bool on);
    // Gives every file the tag as a manual assignment (one already there
    // keeps its source); all or nothing, false when a file or the tag is gone.
    bool addTagToFiles(qint64 tagId, const QList<qint64> &fileIds);
    QList<RuleInfo> listRules();
    qint64 addRule(const QString &name, bool enabled, int priority, const QString &matchType,
                   const QString &pattern, qint64 targetTagId);
    bool updateRule(const RuleInfo &rule);
    bool deleteRule(qint64 ruleId);
    QList<CollectionInfo> listCollections();
    qint64 createCollection(const QString &name, const QString &query);
    bool updateCollection(qint64 collectionId, const QString &name, const QString &query);
    bool deleteCollection(qint64 collectionId);

    // What users attached to files, read out and written back (filelinks.cpp).
    // The tags and virtual-folder memberships of the row at `path` and of
    // every row below it, with their paths.
    FileLinks linksUnder(const QString &path);
    // The assignments the files hold of these tags.
    QList<TagLink> tagLinksOf(const QList<qint64> &fileIds, const QList<qint64> &tagIds);
    // Adds each tag of `addTagIds` to every file (as a manual assignment; one
    // already there keeps its source) and removes those of `removeTagIds`,
    // in one transaction. Files or tags gone meanwhile are skipped.
    bool setFileTags(const QList<qint64> &fileIds, const QList<qint64> &addTagIds,
                     const QList<qint64> &removeTagIds);
    // Sets the files' assignments of these tags back to `links` (as
    // tagLinksOf read them), in one transaction.
    bool replaceTagLinks(const QList<qint64> &fileIds, const QList<qint64> &tagIds,
                         const QList<TagLink> &links);
    // Writes the links back where their files, tags and folders still
    // exist, in one transaction; links already present stay as they are.
    bool restoreLinks(const FileLinks &links);
    // The record of a renamed file or folder: for a folder every record
    // below `oldPath` follows (renamePathPrefix), then the row itself is
    // rewritten (updateFile); both or neither.
    bool renameFileRecord(qint64 id, const QString &oldPath, const FileEntry &entry);

    // Rule application (rules.cpp).
    RuleStats applyRules();
    // Read only, with the same matching as applyRules (rulematch.cpp): the
    // files a rule of that type and pattern tags now, whatever its target
    // tag, and the first `limit` of them.
    RuleMatchPreview previewRule(const QString &matchType, const QString &pattern, int limit);

    // Virtual folders (virtualfolders.cpp).
    QList<VirtualFolderInfo> listVirtualFolders();
    qint64 createVirtualFolder(qint64 parentId, const QString &name);
    bool renameVirtualFolder(qint64 folderId, const QString &name);
    bool moveVirtualFolder(qint64 folderId, qint64 newParentId);
    bool deleteVirtualFolder(qint64 folderId);
    bool addFilesToVirtualFolder(qint64 folderId, const QList<qint64> &fileIds);
    QList<FileRow> virtualFolderFiles(qint64 folderId, int limit, int offset,
                                      const QString &orderBy = QString());
    // Up to `limit` members with a file id above `afterFileId`, in file-id
    // order: a whole folder read page by page, each page continuing after the
    // last id of the one before, sees every member exactly once even when
    // members come and go meanwhile.
    QList<FileRow> virtualFolderMembersAfter(qint64 folderId, qint64 afterFileId, int limit);
    qint64 virtualFolderFileCount(qint64 folderId);
    QMap<qint64, qint64> virtualFolderFileCounts();
    QMap<qint64, qint64> virtualFolderTreeCounts();

    // File types (filetypes.cpp).
    QList<FileTypeInfo> listFileTypes();
    qint64 createFileType(qint64 parentId, const QString &name, const QString &extensions);
    bool updateFileType(qint64 typeId, const QString &name, const QString &extensions);
    bool deleteFileType(qint64 typeId);
    static QString normalizeExtensions(const QString &text);
    QList<FileRow> fileTypeFiles(qint64 typeId, int limit, int offset,
                                 const QString &orderBy = QString());
    qint64 fileTypeFileCount(qint64 typeId);

    // Application trash (trash.cpp). Links (symbolic links, junctions) are
    // trashed, restored and purged as the links themselves. An item on
    // another volume than the trash moves by a verified copy, its source
    // removed only after. Every failure records lastError.
    //
    // moveToTrash refuses the data folder, everything in it (the catalogue,
    // its -wal and -shm, the trash) and every folder that holds it.
    qint64 moveToTrash(const QString &path);
    QList<TrashEntry> listTrash();
    bool restoreFromTrash(qint64 trashId);
    // Restores into `folder` under the trashed name: for recovered entries,
    // whose former place is unknown (an empty origPath).
    bool restoreFromTrashTo(qint64 trashId, const QString &folder);
    // An item that is already gone counts as purged. A purge that cannot
    // remove everything returns false and keeps the entry with what is left.
    bool purgeTrashEntry(qint64 trashId);
    // Items in the trash folder without a row (a move cut short by a crash)
    // become recovered entries: an empty origPath, restorable with
    // restoreFromTrashTo or purged. Returns how many were taken in.
    int recoverTrashOrphans();

    // Statistics, duplicates and content analysis (stats.cpp).
    qint64 duplicateGroupCount();
    QList<DuplicateGroup> duplicateGroups(int offset);
    LibraryStats libraryStats();
    QList<ExtensionStat> topExtensionsBySize(int limit);
    QList<LabelCount> topAiLabels(int limit);
    QList<YearStat> yearStats();
    QList<FileRow> largestFiles();
    QList<FileRef> pendingAnalysisFiles(bool wantOcr, bool wantAi);
    FileDetail fileDetail(qint64 fileId);
    bool setExifJson(qint64 fileId, const QString &text);
    bool setOcrText(qint64 fileId, const QString &text);
    bool setAiTags(qint64 fileId, const QString &text);

    // Duplicates compared in full (contentchecks.cpp). Before any comparison
    // the groups are the fingerprint groups above, unchanged.
    // Up to `limit` duplicate fingerprints after `after`, in order.
    QStringList duplicateFingerprintsAfter(const QString &after, int limit);
    // The members of one duplicate fingerprint, newest first, then by name.
    QList<DuplicateMember> duplicateMembers(const QString &fingerprint);
    // Records comparisons, all or nothing; records last error.
    bool recordContentChecks(const QList<ContentCheck> &checks);
    // Whether any comparison is recorded.
    bool hasContentChecks();
    // The groups of the next 50 duplicate fingerprints from `fingerprintOffset`:
    // a fingerprint whose members were all compared gives one group per set
    // of equal contents with at least two members (none for empty files),
    // one whose members were not all compared its fingerprint group.
    DuplicatePage checkedDuplicateGroups(int fingerprintOffset);
    DuplicateFigures duplicateFigures();

    // --- Rescans (scanstore.cpp) ---
    // A rescan keeps the rows of the paths it finds again, so that their ids,
    // and with them tags and virtual-folder memberships, survive.
    // True when the location has at least one file or folder row.
    bool locationHasFiles(qint64 locationId);
    // Rows of `files`, folders included, of every location.
    qint64 fileRowCount();
    // The location's rows whose parent is `parent` (records last error).
    QList<StoredFile> storedChildren(qint64 locationId, const QString &parent);
    // Writes the entries as upsertFile does, all in one transaction; all or
    // nothing like insertFiles, true without a connection or entries. A row
    // that still holds what `stored` says is updated only in the columns
    // that change, so that the indexes of the others are left alone.
    bool writeRescannedFiles(const QList<RescannedFile> &files);
    // Removes, in one transaction, the location's rows `fileIds` and every
    // row of the location below each of `folders`. Records last error.
    bool deleteVanishedFiles(qint64 locationId, const QList<qint64> &fileIds,
                             const QStringList &folders);

    // Bulk loading (database.cpp). Many rows go into `files` far faster
    // without its secondary indexes and the triggers that keep the full-text
    // index, the substring index and file_counts. beginBulkLoad drops them
    // and marks the catalogue in `meta`; endBulkLoad builds them again from
    // the schema's own definitions, fills file_fts, file_cjk and file_counts
    // afresh from `files` and clears the mark, and does nothing once the mark
    // is gone. Each is one transaction and records last error.
    //
    // The connection that begins a bulk load holds a lock file beside the
    // catalogue until it ends it or closes. Meanwhile no other connection
    // drops or builds these objects: another beginBulkLoad returns false
    // (lastError untouched) and the caller writes as it would with the
    // indexes; another endBulkLoad returns false; open() leaves the indexes,
    // the triggers and the mark to the loader and works without them. open()
    // ends a bulk load it finds marked once nobody holds the lock: the
    // process that began it died or closed without ending it.
    bool beginBulkLoad();
    bool endBulkLoad();
    // Whether another connection, here or in another process, holds the
    // catalogue's bulk-load lock: loading, or building the indexes again, which
    // can keep the catalogue's write lock far longer than the busy timeout.
    bool bulkLoadByOther();

    // Live monitor (monitorstore.cpp). A row found by its reference number
    // whose size or modification time changed: rewritten as updateFile does,
    // with the fingerprint of the new content, and the analysis results of
    // the old content cleared. Two statements: the caller's transaction keeps
    // them together.
    bool updateChangedFile(qint64 id, const FileEntry &entry);
    // Writes the entries in order as upsertFile does, inside the caller's
    // transaction, many rows to a statement: a statement of its own per row
    // would copy every index page it touches into the statement journal.
    // Per entry, whether its row was written.
    QList<bool> upsertFileRows(const QList<FileEntry> &entries);

private:
    // Begins, commits and rolls back through the connection and keeps the
    // first failure's message as lastError().
    friend class Transaction;

    // Private helpers may be added here by the units that need them.
    void migrate();
    // Keeps the connection's SQLite message as lastError().
    void recordError();
    // Runs a statement that returns no rows; a failure (the catalogue busy
    // past its timeout, a constraint) leaves SQLite's message as lastError().
    bool execRecorded(Statement &st);
    // Builds what a bulk load dropped when the catalogue is marked, as one
    // transaction; the caller holds the bulk-load lock.
    bool restoreBulkLoaded();
    QList<FileRow> searchPage(const CompiledSearch &search, int limit, int offset, const QString &orderBy);
    qint64 searchCount(const CompiledSearch &search);
    // Writes one analysis column (a fixed column name, never caller text).
    bool setAnalysisText(const QString &column, qint64 fileId, const QString &text);
    // The record of one file or folder found on disk (no fingerprint, no
    // reference number), as a folder re-index and a trash restore write it.
    static FileEntry fileEntryFromInfo(const QFileInfo &info, qint64 locationId);
    // Inserts links inside the caller's transaction (filelinks.cpp).
    bool writeLinks(const QList<TagLink> &tags, const QList<FolderLink> &folders);
    // Trash helpers (trash.cpp).
    bool isApplicationData(const QString &path) const;
    QString freeTrashName(const QString &folder, const QString &name);
    qint64 insertTrashRow(const QString &origPath, const QString &name, bool isDir, qint64 size,
                          qint64 deletedAt);
    bool deleteTrashRow(qint64 trashId);
    void reindexRestored(const QString &path);

    sqlite3 *m_db = nullptr;
    QString m_lastError;
    QString m_dataDir;
    // Beside the catalogue; held from beginBulkLoad until endBulkLoad or close.
    QString m_bulkLockPath;
    std::unique_ptr<QLockFile> m_bulkLock;
};
