#include "store/database.h"

#include "store/duplicategroups.h"
#include "store/pageanchors.h"
#include "store/statement.h"
#include "store/tagsets.h"
#include "store/transaction.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <sqlite3.h>

namespace {

// Version 1 of the catalogue, put together by baseSchemaScript(). Every
// statement is idempotent so that the script also runs against an existing
// catalogue before it is migrated.
const char *const kBaseTables = R"SQL(
CREATE TABLE IF NOT EXISTS meta (
    key TEXT PRIMARY KEY,
    value TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS locations (
    id INTEGER PRIMARY KEY,
    path TEXT NOT NULL UNIQUE,
    added_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS files (
    id INTEGER PRIMARY KEY,
    location_id INTEGER NOT NULL REFERENCES locations(id) ON DELETE CASCADE,
    path TEXT NOT NULL UNIQUE,
    parent TEXT NOT NULL DEFAULT '',
    name TEXT NOT NULL,
    extension TEXT NOT NULL DEFAULT '',
    is_dir INTEGER NOT NULL DEFAULT 0,
    size INTEGER NOT NULL DEFAULT 0,
    mtime INTEGER NOT NULL DEFAULT 0,
    ctime INTEGER NOT NULL DEFAULT 0,
    fingerprint TEXT,
    exif_json TEXT,
    ocr_text TEXT,
    ai_tags TEXT
);
CREATE VIRTUAL TABLE IF NOT EXISTS file_fts USING fts5(name, path, ocr_text, content='files', content_rowid='id');
)SQL";

// The secondary indexes of `files`: everything but the UNIQUE path index. A
// bulk load drops them and builds them again from these same definitions.
// The two led by extension came later and need no migration step, the script
// being idempotent: extension rules and "ext:" searches would otherwise read
// the whole table, and with the time or the size as their third key an
// extension within a year or above a size ("ext:jpg year:2023", "ext:mp4
// bigger:100MB") is counted from one range of the index: at five million
// files 8 ms against 2 to 20 s of table reads, for 5 MB per million files each.
// They replace idx_files_dir_ext (is_dir, extension), dropped on open.
struct IndexDef {
    const char *name;
    const char *definition;
};
const IndexDef kFilesIndexes[] = {
    {"idx_files_location", "ON files(location_id)"},
    {"idx_files_parent", "ON files(parent)"},
    {"idx_files_fingerprint", "ON files(fingerprint) WHERE fingerprint IS NOT NULL"},
    {"idx_files_size", "ON files(size)"},
    {"idx_files_mtime", "ON files(mtime)"},
    {"idx_files_dir_mtime", "ON files(is_dir, mtime)"},
    {"idx_files_dir_name", "ON files(is_dir, name COLLATE NOCASE)"},
    {"idx_files_dir_size", "ON files(is_dir, size)"},
    {"idx_files_dir_path", "ON files(is_dir, path COLLATE NOCASE)"},
    {"idx_files_loc_mtime", "ON files(location_id, mtime)"},
    {"idx_files_dup_scan", "ON files(fingerprint) WHERE fingerprint IS NOT NULL AND fingerprint != '' AND is_dir = 0"},
    {"idx_files_dir_ext_mtime", "ON files(is_dir, extension, mtime)"},
    {"idx_files_dir_ext_size", "ON files(is_dir, extension, size)"},
};
// Not in the base script: it needs the frn column of version 3.
const IndexDef kFrnIndex = {"idx_files_frn", "ON files(frn) WHERE frn IS NOT NULL"};

// Set in `meta` while a bulk load has the indexes above and the triggers below
// dropped.
constexpr char kBulkLoadKey[] = "bulk_load";

// The triggers that keep file_fts in step with `files`.
struct TriggerDef {
    const char *name;
    const char *definition;
};
const TriggerDef kFtsTriggers[] = {
    {"files_ai", "AFTER INSERT ON files BEGIN\n"
                 "    INSERT INTO file_fts(rowid, name, path, ocr_text) VALUES (new.id, new.name, new.path, new.ocr_text);\n"
                 "END"},
    {"files_ad", "AFTER DELETE ON files BEGIN\n"
                 "    INSERT INTO file_fts(file_fts, rowid, name, path, ocr_text) VALUES('delete', old.id, old.name, old.path, old.ocr_text);\n"
                 "END"},
    {"files_au", "AFTER UPDATE ON files BEGIN\n"
                 "    INSERT INTO file_fts(file_fts, rowid, name, path, ocr_text) VALUES('delete', old.id, old.name, old.path, old.ocr_text);\n"
                 "    INSERT INTO file_fts(rowid, name, path, ocr_text) VALUES (new.id, new.name, new.path, new.ocr_text);\n"
                 "END"},
};

// Text in scripts the full-text index does not split into words (the same
// code unit ranges the query language tests free text for), as a GLOB class.
#define CJK_GLOB "'*[\u2E80-\u9FFF\uF900-\uFAFF\uFF00-\uFFEF]*'"

// The substring index of such text: FTS5's trigram tokenizer over the files,
// not folders, that hold some in their name, path or recognised text, and
// only over the columns that do (the name only where the path does not already
// hold it). Text goes in through lower(), the same ASCII-only folding as LIKE,
// so that a phrase of trigrams finds exactly what LIKE '%term%' finds; two
// trailing U+0001 make every character start a trigram, so that a one- or
// two-character term is the range of trigrams it begins (file_cjk_terms).
// Built from SQL alone: the stock sqlite3 shell can read and write the
// catalogue, the triggers keeping the index.
QString cjkColumns(const char *row)
{
    const QString r = QLatin1String(row);
    const auto cased = [&r](const QString &column, const QString &extra) {
        return QStringLiteral("CASE WHEN %1%2 GLOB " CJK_GLOB "%3 THEN lower(%1%2) || char(1, 1) END")
            .arg(r, column, extra);
    };
    return cased(QStringLiteral("name"), QStringLiteral(" AND instr(%1path, %1name) = 0").arg(r)) + QLatin1String(", ")
           + cased(QStringLiteral("path"), QString()) + QLatin1String(", ") + cased(QStringLiteral("ocr_text"), QString());
}

QString cjkRowFilter(const char *row)
{
    return QStringLiteral("%1is_dir = 0 AND (%1name GLOB " CJK_GLOB " OR %1path GLOB " CJK_GLOB
                          " OR %1ocr_text GLOB " CJK_GLOB ")")
        .arg(QLatin1String(row));
}

QString cjkTableScript()
{
    return QStringLiteral("CREATE VIEW IF NOT EXISTS file_cjk_src(id, name, path, ocr_text) AS SELECT id, %1 "
                          "FROM files WHERE %2;\n"
                          "CREATE VIRTUAL TABLE IF NOT EXISTS file_cjk USING fts5(name, path, ocr_text, "
                          "content='file_cjk_src', content_rowid='id', tokenize='trigram case_sensitive 1');\n"
                          "CREATE VIRTUAL TABLE IF NOT EXISTS file_cjk_terms USING fts5vocab(file_cjk, 'instance');\n")
        .arg(cjkColumns(""), cjkRowFilter(""));
}

// Per location, kind and extension: how many rows and bytes `files` holds,
// kept by triggers (in plain SQL, so that the sqlite3 shell keeps it too) for
// the counts every view and the navigation open with, which would otherwise
// read millions of index entries. One small row per extension and location
// takes a write per file written; a bulk load drops the triggers and counts
// the table afresh at its end.
const char *const kCountsTable = R"SQL(
CREATE TABLE file_counts (
    location_id INTEGER NOT NULL,
    is_dir INTEGER NOT NULL,
    extension TEXT NOT NULL,
    files INTEGER NOT NULL,
    bytes INTEGER NOT NULL,
    PRIMARY KEY(location_id, is_dir, extension)
) WITHOUT ROWID;
)SQL";

const char *const kCountsAdd =
    "    INSERT INTO file_counts(location_id, is_dir, extension, files, bytes) "
    "VALUES(new.location_id, new.is_dir, new.extension, 1, new.size) "
    "ON CONFLICT DO UPDATE SET files = files + 1, bytes = bytes + excluded.bytes;\n";
const char *const kCountsRemove =
    "    UPDATE file_counts SET files = files - 1, bytes = bytes - old.size "
    "WHERE location_id = old.location_id AND is_dir = old.is_dir AND extension = old.extension;\n";

const TriggerDef kCountsTriggers[] = {
    {"files_counts_ai", "AFTER INSERT ON files BEGIN\n%1END"},
    {"files_counts_ad", "AFTER DELETE ON files BEGIN\n%2END"},
    {"files_counts_au", "AFTER UPDATE OF location_id, is_dir, extension, size ON files BEGIN\n%2%1END"},
};

QString countsTriggerDdl(const TriggerDef &trigger)
{
    QString definition = QString::fromLatin1(trigger.definition);
    definition.replace(QLatin1String("%1"), QLatin1String(kCountsAdd));
    definition.replace(QLatin1String("%2"), QLatin1String(kCountsRemove));
    return QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 %2").arg(QLatin1String(trigger.name), definition);
}

QString indexDdl(const IndexDef &index)
{
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1 %2")
        .arg(QLatin1String(index.name), QLatin1String(index.definition));
}

QString triggerDdl(const QString &name, const QString &definition, bool ifNotExists)
{
    return QStringLiteral("CREATE TRIGGER %1%2 %3")
        .arg(ifNotExists ? QStringLiteral("IF NOT EXISTS ") : QString(), name, definition);
}

QString triggerDdl(const TriggerDef &trigger, bool ifNotExists)
{
    return triggerDdl(QLatin1String(trigger.name), QLatin1String(trigger.definition), ifNotExists);
}

// The triggers that keep file_cjk in step with `files`. A row's entry is
// removed with exactly the values it was added with, which the same
// expressions of the old row give; rows without such text have no entry.
const char *const kCjkTriggerNames[] = {"files_cjk_ai", "files_cjk_ad", "files_cjk_au"};

QString cjkTriggerDdl(int which, bool ifNotExists)
{
    const QString insert = QStringLiteral("    INSERT INTO file_cjk(rowid, name, path, ocr_text) SELECT new.id, %1 WHERE %2;\n")
                               .arg(cjkColumns("new."), cjkRowFilter("new."));
    const QString remove =
        QStringLiteral("    INSERT INTO file_cjk(file_cjk, rowid, name, path, ocr_text) SELECT 'delete', old.id, %1 WHERE %2;\n")
            .arg(cjkColumns("old."), cjkRowFilter("old."));
    QString definition;
    switch (which) {
    case 0:
        definition = QStringLiteral("AFTER INSERT ON files BEGIN\n") + insert;
        break;
    case 1:
        definition = QStringLiteral("AFTER DELETE ON files BEGIN\n") + remove;
        break;
    default:
        definition = QStringLiteral("AFTER UPDATE OF id, name, path, ocr_text, is_dir ON files BEGIN\n") + remove + insert;
        break;
    }
    return triggerDdl(QLatin1String(kCjkTriggerNames[which]), definition + QLatin1String("END"), ifNotExists);
}

const char *const kBaseTablesAfterFiles = R"SQL(
CREATE TABLE IF NOT EXISTS tags (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL UNIQUE,
    color TEXT,
    parent_id INTEGER REFERENCES tags(id),
    created_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS file_tags (
    file_id INTEGER NOT NULL REFERENCES files(id) ON DELETE CASCADE,
    tag_id INTEGER NOT NULL REFERENCES tags(id) ON DELETE CASCADE,
    source TEXT NOT NULL DEFAULT 'manual',
    PRIMARY KEY(file_id, tag_id)
);
CREATE TABLE IF NOT EXISTS collections (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL UNIQUE,
    is_dynamic INTEGER NOT NULL DEFAULT 0,
    query TEXT,
    created_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS collection_items (
    collection_id INTEGER NOT NULL REFERENCES collections(id) ON DELETE CASCADE,
    file_id INTEGER NOT NULL REFERENCES files(id) ON DELETE CASCADE,
    PRIMARY KEY(collection_id, file_id)
);
CREATE TABLE IF NOT EXISTS rules (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    enabled INTEGER NOT NULL DEFAULT 1,
    priority INTEGER NOT NULL DEFAULT 0,
    match_type TEXT NOT NULL,
    pattern TEXT NOT NULL,
    target_tag_id INTEGER REFERENCES tags(id) ON DELETE SET NULL,
    created_at INTEGER NOT NULL
);
)SQL";

// Without `bulkLoaded` the objects a bulk load drops are left out.
QByteArray baseSchemaScript(bool bulkLoaded)
{
    QString script = QString::fromLatin1(kBaseTables);
    if (bulkLoaded) {
        script += QLatin1String("DROP INDEX IF EXISTS idx_files_dir_ext;\n");
        for (const IndexDef &index : kFilesIndexes)
            script += indexDdl(index) + QLatin1String(";\n");
        for (const TriggerDef &trigger : kFtsTriggers)
            script += triggerDdl(trigger, true) + QLatin1String(";\n");
    }
    script += cjkTableScript();
    if (bulkLoaded) {
        for (int i = 0; i < 3; ++i)
            script += cjkTriggerDdl(i, true) + QLatin1String(";\n");
    }
    script += QLatin1String(kBaseTablesAfterFiles);
    return script.toUtf8();
}

// How long beginBulkLoad waits for the lock: an open holds it for its schema
// script, a few milliseconds, and a scan asks only once.
constexpr int kBulkLockWaitMs = 500;

// The catalogue's bulk-load lock, or null when it cannot be taken within
// `timeoutMs`; `heldByOther` then tells whether a live holder has it (rather
// than the file being impossible to create).
std::unique_ptr<QLockFile> takeBulkLock(const QString &path, int timeoutMs, bool *heldByOther = nullptr)
{
    auto lock = std::make_unique<QLockFile>(path);
    // A load may hold it for any time: stale only once its process is gone.
    lock->setStaleLockTime(0);
    const bool taken = lock->tryLock(timeoutMs);
    if (heldByOther)
        *heldByOther = !taken && lock->error() == QLockFile::LockFailedError;
    if (!taken)
        lock.reset();
    return lock;
}

const char *const kVirtualFoldersTables = R"SQL(
CREATE TABLE IF NOT EXISTS virtual_folders (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL,
    parent_id INTEGER REFERENCES virtual_folders(id) ON DELETE CASCADE,
    created_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS virtual_folder_files (
    folder_id INTEGER NOT NULL REFERENCES virtual_folders(id) ON DELETE CASCADE,
    file_id INTEGER NOT NULL REFERENCES files(id) ON DELETE CASCADE,
    added_at INTEGER NOT NULL,
    PRIMARY KEY(folder_id, file_id)
);
)SQL";

const char *const kFileTypesTable = R"SQL(
CREATE TABLE IF NOT EXISTS file_types (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    parent_id INTEGER REFERENCES file_types(id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    extensions TEXT NOT NULL DEFAULT '',
    catch_all INTEGER NOT NULL DEFAULT 0
);
)SQL";

const char *const kTrashTable = R"SQL(
CREATE TABLE IF NOT EXISTS trash (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    orig_path TEXT NOT NULL,
    trashed_name TEXT NOT NULL,
    is_dir INTEGER NOT NULL DEFAULT 0,
    size INTEGER NOT NULL DEFAULT 0,
    deleted_at INTEGER NOT NULL
);
)SQL";

// One row per file compared in full for the duplicates page, valid while the
// file's size and modification time are the ones recorded.
const char *const kContentChecksTable = R"SQL(
CREATE TABLE IF NOT EXISTS content_checks (
    file_id INTEGER PRIMARY KEY REFERENCES files(id) ON DELETE CASCADE,
    size INTEGER NOT NULL,
    mtime INTEGER NOT NULL,
    content_key TEXT,
    link_key TEXT
);
)SQL";

const char *const kCountAllFiles =
    "INSERT INTO file_counts(location_id, is_dir, extension, files, bytes) "
    "SELECT location_id, is_dir, extension, COUNT(*), SUM(size) FROM files "
    "GROUP BY location_id, is_dir, extension";

// Created and filled in one transaction with its triggers, so that no row
// written meanwhile by another connection is counted twice or not at all. A
// failure leaves the catalogue without it (its counts read 0) for the next
// open to try again, its message in lastError. While another connection bulk
// loads (`loading`) its triggers are that load's to create.
void ensureFileCounts(Database &db, bool loading)
{
    if (db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'file_counts'")) > 0) {
        if (loading)
            return;
        for (const TriggerDef &trigger : kCountsTriggers)
            db.exec(countsTriggerDdl(trigger));
        return;
    }
    Transaction txn(db);
    if (!txn.isActive())
        return;
    db.exec(QString::fromLatin1(kCountsTable));
    for (const TriggerDef &trigger : kCountsTriggers)
        db.exec(countsTriggerDdl(trigger));
    db.exec(QLatin1String(kCountAllFiles));
    txn.commit();
}

constexpr qint64 kSchemaVersion = 8;

} // namespace

Database::Database() = default;

Database::~Database()
{
    close();
}

bool Database::open(const QString &path)
{
    close();

    const QByteArray nativePath = QDir::toNativeSeparators(path).toUtf8();
    sqlite3 *handle = nullptr;
    if (sqlite3_open_v2(nativePath.constData(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        m_lastError = handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : tr("无法打开数据库");
        sqlite3_close_v2(handle);
        return false;
    }
    m_db = handle;

    // Statement journals keep SQLite's default spill size on purpose: a
    // larger in-memory journal is flushed to its temporary file in writes
    // longer than the Unix file layer performs at once (128 KiB), and large
    // transactions (index builds, rule runs) then fail as "database or disk
    // is full" with the disk far from full.
    //
    // A pragma that cannot be applied leaves the connection usable; its
    // message stays in lastError() for the caller to notice.
    exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    exec(QStringLiteral("PRAGMA busy_timeout=5000"));
    // A row that INSERT OR REPLACE removes (insertFiles writes so) has its
    // delete triggers run like any other deletion; without this its full-text
    // entry, substring-index entry and counts would stay behind.
    exec(QStringLiteral("PRAGMA recursive_triggers=ON"));
    // A large catalogue is read, not written, most of the time, and its
    // listings and counts hop through the table in index order: through the
    // memory map such a hop costs no read call, and the page cache holds the
    // indexes they walk. Neither setting changes what is stored.
    exec(QStringLiteral("PRAGMA mmap_size=1073741824"));
    exec(QStringLiteral("PRAGMA cache_size=-32768"));

    m_dataDir = QFileInfo(path).absolutePath();
    // An in-memory catalogue has no other connections to keep out, and no
    // folder of its own for a lock file.
    const char *file = sqlite3_db_filename(m_db, "main");
    m_bulkLockPath = file && *file ? QFileInfo(path).absoluteFilePath() + QLatin1String("-bulkload.lock")
                                   : QString();

    // While a bulk load is live its loader alone drops and builds the
    // indexes and triggers: building them here would hold the write lock for
    // seconds and fail the loader's batches. Held through the schema script,
    // so that a load cannot begin halfway through it.
    bool loading = false;
    const std::unique_ptr<QLockFile> schemaLock =
        m_bulkLockPath.isEmpty() ? nullptr : takeBulkLock(m_bulkLockPath, 0, &loading);
    // A bulk load whose process died left `files` without its secondary
    // indexes and file_fts without the rows written meanwhile: restored before
    // anything reads them.
    if (!loading && metaValue(QLatin1String(kBulkLoadKey)) == QLatin1String("1"))
        restoreBulkLoaded();

    // Catalogues from before the substring index get it filled here, once.
    const bool hadCjkIndex =
        queryInt64(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'file_cjk'")) > 0;
    char *message = nullptr;
    if (sqlite3_exec(m_db, baseSchemaScript(!loading).constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        m_lastError = tr("初始化表结构失败：")
                      + (message ? QString::fromUtf8(message) : tr("SQL 执行失败"));
        sqlite3_free(message);
        close();
        return false;
    }

    exec(QStringLiteral("INSERT OR IGNORE INTO meta(key, value) VALUES('schema_version', '1')"));
    migrate();
    ensureFileCounts(*this, loading);
    ensureTagSetCounts(*this);
    duplicategroups::ensure(*this, loading);
    // Once the migration has added the columns it reads. A live bulk load
    // fills it when it ends.
    if (!hadCjkIndex && !loading)
        exec(QStringLiteral("INSERT INTO file_cjk(file_cjk) VALUES('rebuild')"));
    return true;
}

void Database::migrate()
{
    const qint64 version =
        queryInt64(QStringLiteral("SELECT value FROM meta WHERE key = 'schema_version'"));
    if (version >= kSchemaVersion)
        return;

    if (version < 2) {
        for (const char *column : {"exif_json", "ocr_text", "ai_tags"}) {
            if (!hasColumn(QStringLiteral("files"), QLatin1String(column)))
                exec(QStringLiteral("ALTER TABLE files ADD COLUMN %1 TEXT").arg(QLatin1String(column)));
        }
        // Catalogues from before recognised text indexed only name and path.
        if (!hasColumn(QStringLiteral("file_fts"), QStringLiteral("ocr_text"))) {
            exec(QStringLiteral("DROP TRIGGER IF EXISTS files_ai"));
            exec(QStringLiteral("DROP TRIGGER IF EXISTS files_ad"));
            exec(QStringLiteral("DROP TRIGGER IF EXISTS files_au"));
            exec(QStringLiteral("DROP TABLE IF EXISTS file_fts"));
            exec(QStringLiteral(R"sql(
                CREATE VIRTUAL TABLE file_fts USING fts5(
                  name, path, ocr_text, content='files', content_rowid='id'))sql"));
            for (const TriggerDef &trigger : kFtsTriggers)
                exec(triggerDdl(trigger, false));
            exec(QStringLiteral("INSERT INTO file_fts(file_fts) VALUES('rebuild')"));
        }
    }
    if (version < 3) {
        if (!hasColumn(QStringLiteral("files"), QStringLiteral("frn")))
            exec(QStringLiteral("ALTER TABLE files ADD COLUMN frn TEXT"));
        exec(indexDdl(kFrnIndex));
    }
    if (version < 4) {
        if (!hasColumn(QStringLiteral("tags"), QStringLiteral("parent_id")))
            exec(QStringLiteral("ALTER TABLE tags ADD COLUMN parent_id INTEGER REFERENCES tags(id)"));
        seedHierarchy();
    }
    if (version < 5)
        exec(QString::fromLatin1(kVirtualFoldersTables));
    if (version < 6)
        exec(QString::fromLatin1(kFileTypesTable));
    if (version < 7)
        exec(QString::fromLatin1(kTrashTable));
    if (version < 8)
        exec(QString::fromLatin1(kContentChecksTable));

    exec(QStringLiteral("INSERT OR REPLACE INTO meta(key, value) VALUES('schema_version', '%1')")
             .arg(kSchemaVersion));
}

bool Database::beginBulkLoad()
{
    if (!m_db)
        return false;
    const bool tookLock = !m_bulkLock && !m_bulkLockPath.isEmpty();
    if (tookLock) {
        m_bulkLock = takeBulkLock(m_bulkLockPath, kBulkLockWaitMs);
        if (!m_bulkLock)
            return false;
    }
    bool committed = false;
    {
        Transaction txn(*this);
        if (txn.isActive()) {
            exec(QStringLiteral("INSERT OR REPLACE INTO meta(key, value) VALUES('%1', '1')")
                     .arg(QLatin1String(kBulkLoadKey)));
            for (const IndexDef &index : kFilesIndexes)
                exec(QStringLiteral("DROP INDEX IF EXISTS %1").arg(QLatin1String(index.name)));
            exec(QStringLiteral("DROP INDEX IF EXISTS %1").arg(QLatin1String(kFrnIndex.name)));
            for (const TriggerDef &trigger : kFtsTriggers)
                exec(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(QLatin1String(trigger.name)));
            // Each trigger program run per row costs more than the row: with
            // these two families a first scan's inserts took three times as
            // long. Their tables are filled afresh at the end.
            for (const char *name : kCjkTriggerNames)
                exec(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(QLatin1String(name)));
            for (const TriggerDef &trigger : kCountsTriggers)
                exec(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(QLatin1String(trigger.name)));
            duplicategroups::dropTriggers(*this);
            committed = txn.commit();
        }
    }
    if (!committed && tookLock)
        m_bulkLock.reset();
    return committed;
}

bool Database::endBulkLoad()
{
    if (!m_db)
        return false;
    // Released whatever the outcome: a mark left behind is the next open's
    // to clear.
    std::unique_ptr<QLockFile> lock = std::move(m_bulkLock);
    if (!lock && !m_bulkLockPath.isEmpty()) {
        lock = takeBulkLock(m_bulkLockPath, 0);
        if (!lock)
            return false;
    }
    return restoreBulkLoaded();
}

bool Database::bulkLoadByOther()
{
    if (!m_db || m_bulkLock || m_bulkLockPath.isEmpty())
        return false;
    bool held = false;
    takeBulkLock(m_bulkLockPath, 0, &held);
    return held;
}

bool Database::restoreBulkLoaded()
{
    Transaction txn(*this);
    if (!txn.isActive())
        return false;
    // Nothing left to do: no bulk load, or one ended already.
    if (metaValue(QLatin1String(kBulkLoadKey)).isEmpty())
        return txn.commit();
    for (const IndexDef &index : kFilesIndexes)
        exec(indexDdl(index));
    exec(indexDdl(kFrnIndex));
    for (const TriggerDef &trigger : kFtsTriggers)
        exec(triggerDdl(trigger, true));
    for (int i = 0; i < 3; ++i)
        exec(cjkTriggerDdl(i, true));
    for (const TriggerDef &trigger : kCountsTriggers)
        exec(countsTriggerDdl(trigger));
    // Rows written meanwhile, by the load and by any other connection, are
    // not in the full-text and substring indexes nor counted, and rows
    // deleted or changed are still there as they were: all three are made
    // again from `files` as a whole. A failed statement above fails the
    // transaction, so the mark stays for the next open.
    exec(QStringLiteral("INSERT INTO file_fts(file_fts) VALUES('rebuild')"));
    exec(QStringLiteral("DELETE FROM file_counts"));
    exec(QLatin1String(kCountAllFiles));
    // As 'rebuild' would, but the source view's pattern tests run only on
    // rows that can hold such text: a name or path of ASCII alone (as many
    // bytes as characters) holds none.
    exec(QStringLiteral("INSERT INTO file_cjk(file_cjk) VALUES('delete-all')"));
    exec(QStringLiteral("INSERT INTO file_cjk(rowid, name, path, ocr_text) SELECT id, name, path, ocr_text "
                        "FROM file_cjk_src WHERE id IN (SELECT id FROM files WHERE is_dir = 0 AND "
                        "(length(CAST(name AS BLOB)) > length(name) OR length(CAST(path AS BLOB)) > length(path) "
                        "OR ocr_text IS NOT NULL))"));
    // Likewise the kept duplicate groups, grouped once from the new index.
    duplicategroups::restore(*this);
    exec(QStringLiteral("DELETE FROM meta WHERE key = '%1'").arg(QLatin1String(kBulkLoadKey)));
    return txn.commit();
}

void Database::close()
{
    // A bulk load not ended stays marked for the next open to restore.
    m_bulkLock.reset();
    if (!m_db)
        return;
    forgetPageAnchors(m_db);
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

bool Database::isOpen() const
{
    return m_db != nullptr;
}

QString Database::lastError() const
{
    return m_lastError;
}

QString Database::dataDir() const
{
    return m_dataDir;
}

QString Database::filePath() const
{
    return m_db ? QString::fromUtf8(sqlite3_db_filename(m_db, "main")) : QString();
}

void Database::recordError()
{
    if (m_db)
        m_lastError = QString::fromUtf8(sqlite3_errmsg(m_db));
}

bool Database::execRecorded(Statement &st)
{
    if (st.exec())
        return true;
    recordError();
    return false;
}

bool Database::exec(const QString &sql)
{
    if (!m_db)
        return false;
    char *message = nullptr;
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    m_lastError = message ? QString::fromUtf8(message) : tr("SQL 执行失败");
    sqlite3_free(message);
    Transaction::noteFailure(m_db, m_lastError);
    return false;
}

qint64 Database::queryInt64(const QString &sql)
{
    Statement st(m_db, sql);
    return st.next() ? st.int64(0) : 0;
}

QString Database::metaValue(const QString &key, const QString &defaultValue)
{
    Statement st(m_db, QStringLiteral("SELECT value FROM meta WHERE key = ?1"));
    st.bindText(1, key);
    return st.next() ? st.text(0) : defaultValue;
}

bool Database::setMetaValue(const QString &key, const QString &value)
{
    Statement st(m_db, QStringLiteral("INSERT OR REPLACE INTO meta(key, value) VALUES(?1, ?2)"));
    st.bindText(1, key);
    st.bindText(2, value);
    return execRecorded(st);
}

bool Database::hasColumn(const QString &table, const QString &column)
{
    Statement st(m_db, QStringLiteral("PRAGMA table_info(%1)").arg(table));
    while (st.next()) {
        if (st.text(1).compare(column, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
