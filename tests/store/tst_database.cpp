/*
 * Runs the Database class against real SQLite files in temporary directories and checks what ends
 * up on disk as well as what its methods return. Expected tables, columns and index names are held
 * in constants, and helpers read the catalogue back through a separate SQLite connection, so
 * committed state is compared rather than the object's own view. The tests cover creation,
 * reopening, upgrades from older layouts, failures to open, calls without a connection, and
 * seeding and renaming of default names. Most tests build their own catalogue; the calls without a
 * connection share one object that initTestCase opens and closes beforehand. Names are seeded in
 * Chinese unless the English translator is installed while the catalogue is opened.
 */
#include "store/database.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <sqlite3.h>

#include <functional>
#include <future>
#include <thread>

using Probe = std::function<bool(Database &)>;
// Makes the std::function alias known to Qt's meta-type system, through which addColumn and QFETCH
// pass each probe from the data slot to the test.
Q_DECLARE_METATYPE(Probe)

namespace {

// Columns of every table of a current catalogue, in order.
const QList<QPair<QString, QStringList>> kTables = {
    {"meta", {"key", "value"}},
    {"locations", {"id", "path", "added_at"}},
    {"files", {"id", "location_id", "path", "parent", "name", "extension", "is_dir", "size", "mtime", "ctime",
               "fingerprint", "exif_json", "ocr_text", "ai_tags", "frn"}},
    {"tags", {"id", "name", "color", "parent_id", "created_at"}},
    {"file_tags", {"file_id", "tag_id", "source"}},
    {"collections", {"id", "name", "is_dynamic", "query", "created_at"}},
    {"collection_items", {"collection_id", "file_id"}},
    {"rules", {"id", "name", "enabled", "priority", "match_type", "pattern", "target_tag_id", "created_at"}},
    {"virtual_folders", {"id", "name", "parent_id", "created_at"}},
    {"virtual_folder_files", {"folder_id", "file_id", "added_at"}},
    {"file_types", {"id", "parent_id", "name", "extensions", "catch_all"}},
    {"trash", {"id", "orig_path", "trashed_name", "is_dir", "size", "deleted_at"}},
    {"content_checks", {"file_id", "size", "mtime", "content_key", "link_key"}},
};

// Kept in the order SQLite's ORDER BY name returns, since the comparison is positional. An
// underscore sorts before lower-case letters, so idx_files_loc_mtime precedes idx_files_location;
// a new index must be entered at its sorted place.
const QStringList kFilesIndexes = {
    "idx_files_dir_ext_mtime", "idx_files_dir_ext_size", "idx_files_dir_mtime", "idx_files_dir_name", "idx_files_dir_path", "idx_files_dir_size",
    "idx_files_dup_scan",  "idx_files_fingerprint", "idx_files_frn",   "idx_files_loc_mtime",
    "idx_files_location",  "idx_files_mtime",    "idx_files_parent",  "idx_files_size",
};

// Runs SQL on a connection of its own, as an older program version would
// have left the catalogue.
bool rawExec(const QString &path, const QString &sql)
{
    // Starts as null because sqlite3_close accepts null, so the close below can run whatever
    // happened before it.
    sqlite3 *db = nullptr;
    // The && keeps the SQL from running on a connection that failed to open. sqlite3_exec runs the
    // statements in turn and stops at the first error; statements already committed by then stay
    // in the file, and the caller learns only true or false.
    const bool ok = sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK
                    && sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // SQLite usually hands back a handle even when opening fails, so the close does not depend on
    // ok.
    sqlite3_close(db);
    return ok;
}

// First column of every row, read as text through a connection of its own.
QStringList column(const QString &path, const QString &sql)
{
    // Stays empty when opening or preparing fails, so a broken query looks the same as one without
    // rows. Compare against a non-empty expectation where that difference matters.
    QStringList values;
    sqlite3 *db = nullptr;
    sqlite3_stmt *st = nullptr;
    // Only the first statement of the SQL is prepared; text after its semicolon would be ignored.
    if (sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK
        && sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK) {
        // An SQL NULL comes back as a null pointer, which fromUtf8 turns into a null QString, so
        // the row still counts. An error while stepping ends the loop just as the last row does.
        while (sqlite3_step(st) == SQLITE_ROW)
            values.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))));
    }
    // Must come before the close: sqlite3_close refuses with SQLITE_BUSY while a statement is
    // unfinalized. Finalizing a null statement, left by a failed prepare, does nothing.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return values;
}

// Keeps the English catalogue installed for one scope, also when a check fails.
class EnglishCatalogue final
{
public:
    // Installs the translator only if the compiled-in resource loaded. Once installed it serves
    // tr() lookups across the whole application, which is why its lifetime is tied to a scope.
    EnglishCatalogue() { m_loaded = m_translator.load(QStringLiteral(":/i18n/norvale_en.qm"))
                                    && QCoreApplication::installTranslator(&m_translator); }
    ~EnglishCatalogue() { QCoreApplication::removeTranslator(&m_translator); }
    // To be checked before relying on the English names; without the translator the Chinese source
    // texts would be seeded and later comparisons would fail for a misleading reason.
    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

// Orders by cid, the position in the table, so the result can be compared directly with a kTables
// entry. The table name is pasted into the SQL unescaped and must be a plain identifier; an
// unknown table gives an empty list.
QStringList columnsOf(const QString &db, const QString &table)
{
    return column(db, QStringLiteral("SELECT name AS v FROM pragma_table_info('%1') ORDER BY cid").arg(table));
}

// Tables, columns (with type, constraint and default), indexes and triggers
// in a form that does not depend on how the DDL was written or in which
// order columns were added.
QStringList schemaOf(const QString &db)
{
    QStringList schema;
    for (const auto &table : kTables) {
        // One string per column: name, type, not-null flag, default or '-', and primary-key
        // position. A column declared "path TEXT NOT NULL" without a default becomes "path TEXT 1
        // - 0". COALESCE is needed because joining a NULL default would turn the whole string into
        // NULL. The word notnull is quoted because it is also an SQL keyword.
        QStringList columns = column(
            db, QStringLiteral("SELECT name || ' ' || type || ' ' || \"notnull\" || ' ' || COALESCE(dflt_value, '-') "
                               "|| ' ' || pk AS v FROM pragma_table_info('%1')")
                    .arg(table.first));
        columns.sort();
        schema.append(table.first + QLatin1String(": ") + columns.join(QLatin1String(", ")));
    }
    // Indexes that SQLite creates itself for UNIQUE constraints have a NULL sql text. COALESCE
    // keeps them in the list by name, so a lost UNIQUE still shows up as a difference. The
    // full-text table is asked for by name because its type is 'table', which the IN list leaves
    // out.
    const QStringList objects = column(
        db, QStringLiteral("SELECT type || ' ' || name || ' ' || COALESCE(sql, '') AS v FROM sqlite_master "
                           "WHERE type IN ('index', 'trigger') OR name = 'file_fts' ORDER BY name"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Iterates by copy, since the text is edited in place and the list is const.
    for (QString object : objects) {
        object.remove(QStringLiteral("IF NOT EXISTS "));
        // Runs of white space shrink to one blank first, and only then is the blank after a
        // bracket dropped: "(\n    id" becomes "( id" and then "(id". In the reverse order a
        // bracket followed by a line break would keep its blank.
        schema.append(object.replace(blanks, QStringLiteral(" ")).replace(QStringLiteral("( "), QStringLiteral("(")));
    }
    return schema;
}

} // namespace

// The private slots are the tests, which Qt Test finds through the meta-object and calls in the
// order of their declaration; initTestCase runs before them, and a slot ending in _data supplies
// the rows for the slot of the same name. The temporary directory is declared before the database,
// so it is destroyed after it.
class TestDatabase final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Opened and closed again by initTestCase, then used by each row of withoutConnection. It must
    // stay closed between rows.
    Database m_closed;

private slots:
    void initTestCase();
    void freshCatalogueHasCurrentSchema();
    void reopeningChangesNothing();
    void migratesVersion1();
    void migratesVersion3WithDefaultTree();
    void newerVersionIsLeftAlone();
    void openFailureLeavesObjectClosed();
    void failingPragmaStillOpens();
    void secondOpenClosesFirstConnection();
    void metaAndGenericQueries();
    void withoutConnection_data();
    void withoutConnection();

    void seedsInEnglish();
    void renamesDefaultNamesBothWays();
    void reseedsOnlyFileTypes();
};

// Opens a path where no file exists and compares the result with the constants: tables and columns
// in order, index and trigger names, connection settings and the seeded counts. A schema change
// therefore has to be repeated in kTables, kFilesIndexes or the trigger list below, along with the
// expected version.
void TestDatabase::freshCatalogueHasCurrentSchema()
{
    // Declared before the Database so that, in reverse order of destruction, the object goes
    // before the directory is deleted.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("norvale.db"));
    Database db;
    QVERIFY2(db.open(path), qPrintable(db.lastError()));
    QVERIFY(db.isOpen());
    QCOMPARE(db.dataDir(), dir.path());
    QCOMPARE(db.metaValue(QStringLiteral("schema_version")), QStringLiteral("8"));
    for (const auto &table : kTables)
        QCOMPARE(columnsOf(path, table.first), table.second);
    // The 'idx%' filter leaves out SQLite's automatic indexes, whose names begin with
    // sqlite_autoindex.
    QCOMPARE(column(path, QStringLiteral("SELECT name AS v FROM sqlite_master WHERE type = 'index' AND tbl_name = "
                                       "'files' AND name LIKE 'idx%' ORDER BY name")),
             kFilesIndexes);
    // Sorted by name like the index list, so a new trigger belongs at its alphabetical place.
    QCOMPARE(column(path, QStringLiteral("SELECT name AS v FROM sqlite_master WHERE type = 'trigger' ORDER BY name")),
             QStringList({"file_tags_sets_ad", "file_tags_sets_ai", "file_tags_sets_au", "files_ad", "files_ai",
                          "files_au", "files_cjk_ad", "files_cjk_ai", "files_cjk_au", "files_counts_ad",
                          "files_counts_ai", "files_counts_au", "files_dups_ad", "files_dups_ai", "files_dups_au_new",
                          "files_dups_au_old", "files_tag_sets_ai", "files_tag_sets_au", "files_tag_sets_bd",
                          "tag_set_counts_zero"}));
    QCOMPARE(columnsOf(path, QStringLiteral("file_fts")), QStringList({"name", "path", "ocr_text"}));
    // foreign_keys and busy_timeout belong to a connection, not to the file, so they are read
    // through db; column() would report the defaults of its own connection.
    QCOMPARE(db.queryInt64(QStringLiteral("PRAGMA foreign_keys")), 1);
    QCOMPARE(db.queryInt64(QStringLiteral("PRAGMA busy_timeout")), 5000);
    // WAL mode, by contrast, is recorded in the file, so a second connection sees it.
    QCOMPARE(column(path, QStringLiteral("SELECT journal_mode AS v FROM pragma_journal_mode")), QStringList("wal"));

    // The default tag tree arrives with the migration, before any start-up seeding.
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM tags")), 18);
    // With 16 rules and one target tag per rule, at least two of the 18 tags have no rule of their
    // own.
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM rules")), 16);
    // Checked apart from the result of open, which can be true although a step recorded an error.
    QVERIFY(db.lastError().isEmpty());
}

// Takes the schema after the first session and expects the same text after a second open. The
// unchanged tag and rule counts show that opening again does not seed a second tree.
void TestDatabase::reopeningChangesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("norvale.db"));
    QStringList before;
    {
        Database db;
        QVERIFY(db.open(path));
        db.seedFileTypes();
        // Read while db is still open; the extra connection sees what has been committed so far.
        before = schemaOf(path);
    }
    Database db;
    QVERIFY(db.open(path));
    QCOMPARE(schemaOf(path), before);
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM tags")), 18);
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM rules")), 16);
    QVERIFY(db.lastError().isEmpty());
}

// Writes a version-1 catalogue by hand and lets open upgrade it. The yardstick is the schema of a
// newly created catalogue, so the upgrade path and the creation path must lead to the same tables,
// indexes and triggers.
void TestDatabase::migratesVersion1()
{
    QTemporaryDir dir;
    QStringList current;
    {
        Database fresh;
        QVERIFY(fresh.open(dir.filePath(QStringLiteral("fresh.db"))));
        current = schemaOf(dir.filePath(QStringLiteral("fresh.db")));
    }
    const QString path = dir.filePath(QStringLiteral("old.db"));
    // The old layout has no parent_id on tags, no exif_json, ocr_text, ai_tags or frn on files, a
    // full-text table over name and path only, and a single trigger. Of the two rules, one bears a
    // default rule's name and one is the user's, so the checks below can tell which of them
    // survives.
    QVERIFY(rawExec(path, QStringLiteral(R"(
        CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);
        INSERT INTO meta VALUES('schema_version', '1');
        CREATE TABLE locations (id INTEGER PRIMARY KEY, path TEXT NOT NULL UNIQUE, added_at INTEGER NOT NULL);
        CREATE TABLE files (id INTEGER PRIMARY KEY,
            location_id INTEGER NOT NULL REFERENCES locations(id) ON DELETE CASCADE,
            path TEXT NOT NULL UNIQUE, parent TEXT NOT NULL DEFAULT '', name TEXT NOT NULL,
            extension TEXT NOT NULL DEFAULT '', is_dir INTEGER NOT NULL DEFAULT 0,
            size INTEGER NOT NULL DEFAULT 0, mtime INTEGER NOT NULL DEFAULT 0,
            ctime INTEGER NOT NULL DEFAULT 0, fingerprint TEXT);
        CREATE VIRTUAL TABLE file_fts USING fts5(name, path, content='files', content_rowid='id');
        CREATE TRIGGER files_ai AFTER INSERT ON files BEGIN
            INSERT INTO file_fts(rowid, name, path) VALUES (new.id, new.name, new.path); END;
        CREATE TABLE tags (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, color TEXT,
            created_at INTEGER NOT NULL);
        CREATE TABLE file_tags (file_id INTEGER NOT NULL REFERENCES files(id) ON DELETE CASCADE,
            tag_id INTEGER NOT NULL REFERENCES tags(id) ON DELETE CASCADE,
            source TEXT NOT NULL DEFAULT 'manual', PRIMARY KEY(file_id, tag_id));
        CREATE TABLE rules (id INTEGER PRIMARY KEY, name TEXT NOT NULL, enabled INTEGER NOT NULL DEFAULT 1,
            priority INTEGER NOT NULL DEFAULT 0, match_type TEXT NOT NULL, pattern TEXT NOT NULL,
            target_tag_id INTEGER REFERENCES tags(id) ON DELETE SET NULL, created_at INTEGER NOT NULL);
        INSERT INTO rules(name, match_type, pattern, created_at) VALUES('自动归类：图片', 'extension', 'jpg', 0);
        INSERT INTO rules(name, match_type, pattern, created_at) VALUES('Mine', 'extension', 'raw', 0);
        INSERT INTO locations VALUES(1, '/old', 0);
        INSERT INTO files(location_id, path, parent, name, extension) VALUES(1, '/old/holiday.jpg', '/old',
            'holiday.jpg', 'jpg');
    )")));

    Database db;
    QVERIFY2(db.open(path), qPrintable(db.lastError()));
    // open may return true with an error recorded, as failingPragmaStillOpens shows, so a
    // migration step that failed quietly would surface here.
    QVERIFY2(db.lastError().isEmpty(), qPrintable(db.lastError()));
    QCOMPARE(db.metaValue(QStringLiteral("schema_version")), QStringLiteral("8"));
    QCOMPARE(schemaOf(path), current);
    // schemaOf sorts the columns and would hide a different order, so the order in files is
    // checked separately. Index 2 is the files entry of kTables; inserting a table before it would
    // break this line.
    QCOMPARE(columnsOf(path, QStringLiteral("files")), kTables.at(2).second);

    // The rebuilt full-text table holds the rows written before the upgrade,
    // and the new triggers index recognised text.
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM file_fts WHERE file_fts MATCH '\"holiday\"*'")), 1);
    // The one file inserted above got id 1, the first value SQLite assigns in an empty table with
    // an INTEGER PRIMARY KEY. The full-text row shares that id, hence the rowid 1 expected next.
    QVERIFY(db.setOcrText(1, QStringLiteral("boarding pass")));
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT rowid FROM file_fts WHERE file_fts MATCH 'boarding'")), 1);

    // The old default rule gives way to the new tree; the user's rule stays.
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM rules WHERE name = 'Mine'")), 1);
    // 16 default rules plus 'Mine'. Had the old '自动归类：图片' rule stayed beside its successor, the
    // count would be 18.
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM rules")), 17);
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM tags")), 18);
}

// Builds the old state by opening a current catalogue and taking parts away, then reopens it. The
// point of interest is the user's own '图片' tag, whose name collides with one of the default tags
// that the upgrade brings in.
void TestDatabase::migratesVersion3WithDefaultTree()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("v3.db"));
    {
        // A version-3 catalogue: current files table, tags without a tree,
        // none of the later tables. The user already has an Images tag.
        Database db;
        QVERIFY(db.open(path));
        // Tables that refer to others are dropped first, virtual_folder_files before
        // virtual_folders and file_tags before tags, because foreign keys are enforced on this
        // connection. Emptying meta also removes the seeded_hierarchy mark; otherwise the tree
        // would count as already present.
        QVERIFY(db.exec(QStringLiteral(
            "DROP TABLE virtual_folder_files; DROP TABLE virtual_folders; DROP TABLE file_types; DROP TABLE trash;"
            "DROP TABLE content_checks;"
            "DELETE FROM rules; DROP TABLE file_tags; DROP TABLE tags;"
            "CREATE TABLE tags (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, color TEXT, "
            "created_at INTEGER NOT NULL);"
            "INSERT INTO tags(name, color, created_at) VALUES('图片', '#000000', 0);"
            "DELETE FROM meta; INSERT INTO meta VALUES('schema_version', '3');")));
    }
    Database db;
    QVERIFY2(db.open(path), qPrintable(db.lastError()));
    QVERIFY2(db.lastError().isEmpty(), qPrintable(db.lastError()));
    QCOMPARE(db.metaValue(QStringLiteral("schema_version")), QStringLiteral("8"));
    QVERIFY(db.hasColumn(QStringLiteral("tags"), QStringLiteral("parent_id")));
    // The iterator is dereferenced without a test against end(), so each name listed here must
    // also be in kTables.
    for (const char *table : {"virtual_folders", "virtual_folder_files", "file_types", "trash", "content_checks"})
        QCOMPARE(columnsOf(path, QLatin1String(table)), std::find_if(kTables.begin(), kTables.end(), [&](auto &t) {
                                                           return t.first == QLatin1String(table);
                                                       })->second);
    // The mark that the default tree is in place; it keeps a later seedHierarchy from adding the
    // tree again.
    QCOMPARE(db.metaValue(QStringLiteral("seeded_hierarchy")), QStringLiteral("1"));
    // 17 new tags plus the existing '图片'. The name is unique in the table, so the tree has to take
    // that tag over rather than add its own.
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM tags")), 18);
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM rules")), 16);
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM tags t JOIN tags p ON p.id = t.parent_id "
                                          "WHERE t.name = '表格' AND p.name = '文档'")),
             1);
    // The existing tag is reused: it keeps its colour and gets the rule.
    QCOMPARE(column(path, QStringLiteral("SELECT color AS v FROM tags WHERE name = '图片'")), QStringList("#000000"));
    // The join through target_tag_id shows that the default rule points at the user's tag, and the
    // pattern test that its extension list starts with jpg.
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM rules r JOIN tags t ON t.id = r.target_tag_id "
                                          "WHERE t.name = '图片' AND r.name = '自动归类：图片' AND r.pattern LIKE "
                                          "'jpg,%' AND r.enabled = 1 AND r.priority = 1")),
             1);
}

// A catalogue marked with a version above the current 8 must open without being migrated, seeded
// or marked down.
void TestDatabase::newerVersionIsLeftAlone()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("norvale.db"));
    {
        Database db;
        QVERIFY(db.open(path));
        QVERIFY(db.setMetaValue(QStringLiteral("schema_version"), QStringLiteral("9")));
        // Takes away both the tags and the mark that they were seeded. Were any seeding to run on
        // the next open, tags would reappear and the count of 0 below would fail.
        QVERIFY(db.exec(QStringLiteral("DELETE FROM meta WHERE key = 'seeded_hierarchy'; DELETE FROM tags")));
    }
    Database db;
    QVERIFY(db.open(path));
    QCOMPARE(db.metaValue(QStringLiteral("schema_version")), QStringLiteral("9"));
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM tags")), 0);
}

// Covers two points of failure: SQLite cannot open the path, or it opens the file but the schema
// cannot be set up. Either way isOpen must be false and lastError must name the cause.
void TestDatabase::openFailureLeavesObjectClosed()
{
    QTemporaryDir dir;
    Database db;
    // SQLite creates a missing file but not a missing directory, so this path cannot be opened.
    QVERIFY(!db.open(dir.filePath(QStringLiteral("missing/norvale.db"))));
    QVERIFY(!db.isOpen());
    QCOMPARE(db.lastError(), QStringLiteral("unable to open database file"));

    // A file that is no catalogue fails at the schema, with the reason.
    const QString junk = dir.filePath(QStringLiteral("junk.db"));
    QFile file(junk);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // SQLite does not read the header when opening, so 4096 bytes of 'x' are noticed only once a
    // statement touches the file. That is why the error comes from the schema step.
    file.write(QByteArray(4096, 'x'));
    file.close();
    QVERIFY(!db.open(junk));
    QVERIFY(!db.isOpen());
    // Only the prefix is compared; what follows it is the detailed reason. The prefix is the
    // Chinese source text because no translator is installed here.
    QVERIFY2(db.lastError().startsWith(QStringLiteral("初始化表结构失败：")), qPrintable(db.lastError()));
}

void TestDatabase::failingPragmaStillOpens()
{
    // Another connection holds an exclusive lock on a rollback-journal
    // catalogue: switching to WAL fails at once (no busy timeout yet), the
    // schema waits under the busy timeout until the lock goes.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("norvale.db"));
    // Creates a real database file in SQLite's default rollback-journal mode, so that the switch
    // to WAL has something to change.
    QVERIFY(rawExec(path, QStringLiteral("CREATE TABLE early(x)")));

    // Tells the main thread that the lock is held. Without it db.open could run before BEGIN
    // EXCLUSIVE and meet no lock at all.
    std::promise<void> locked;
    std::thread holder([&path, &locked] {
        sqlite3 *other = nullptr;
        sqlite3_open(path.toUtf8().constData(), &other);
        sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        locked.set_value();
        // Long enough for open to run into the lock, yet far below the 5000 ms busy timeout, so
        // the schema step gets its turn in time.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    });
    locked.get_future().wait();
    Database db;
    const bool opened = db.open(path);
    // Must come before the first QVERIFY. A failing check returns from the function, and
    // destroying a std::thread that is still joinable ends the whole process.
    holder.join();

    QVERIFY2(opened, qPrintable(db.lastError()));
    // Left over from the failed switch to WAL: open succeeded, but the message stays for the
    // caller to see.
    QCOMPARE(db.lastError(), QStringLiteral("database is locked"));
    QCOMPARE(db.metaValue(QStringLiteral("schema_version")), QStringLiteral("8"));
    QCOMPARE(db.queryInt64(QStringLiteral("PRAGMA foreign_keys")), 1);
}

// Opens a second catalogue on the same object and checks that the first connection is really gone:
// directory and metadata come from the new file, and the first file's log has disappeared.
void TestDatabase::secondOpenClosesFirstConnection()
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.db"));
    Database db;
    QVERIFY(db.open(first));
    QVERIFY(db.setMetaValue(QStringLiteral("marker"), QStringLiteral("first")));
    // Confirms that the log exists while the first connection is open; without this its absence at
    // the end would prove nothing.
    QVERIFY(QFile::exists(first + QStringLiteral("-wal")));

    QTemporaryDir other;
    QVERIFY(db.open(other.filePath(QStringLiteral("second.db"))));
    QCOMPARE(db.dataDir(), other.path());
    // The fallback 'none' shows that the key is missing in the second catalogue; 'first' would
    // mean that the old connection was still answering.
    QCOMPARE(db.metaValue(QStringLiteral("marker"), QStringLiteral("none")), QStringLiteral("none"));
    // The last connection to a WAL catalogue removes its log on close.
    QVERIFY(!QFile::exists(first + QStringLiteral("-wal")));
}

// Fixes the conventions of the small query methods: when a fallback applies, how values convert to
// integers, and which failures leave a message in lastError.
void TestDatabase::metaAndGenericQueries()
{
    QTemporaryDir dir;
    Database db;
    QVERIFY(db.open(dir.filePath(QStringLiteral("norvale.db"))));

    QCOMPARE(db.metaValue(QStringLiteral("absent"), QStringLiteral("fallback")), QStringLiteral("fallback"));
    QVERIFY(db.setMetaValue(QStringLiteral("blank"), QString()));
    // A stored blank value counts as present, so the fallback is not used. QString treats null and
    // empty as equal, so the comparison does not depend on which of the two comes back.
    QCOMPARE(db.metaValue(QStringLiteral("blank"), QStringLiteral("fallback")), QString());
    QVERIFY(db.setMetaValue(QStringLiteral("theme"), QStringLiteral("dark")));
    // Setting an existing key replaces its value instead of failing on the duplicate.
    QVERIFY(db.setMetaValue(QStringLiteral("theme"), QStringLiteral("light")));
    QCOMPARE(db.metaValue(QStringLiteral("theme")), QStringLiteral("light"));

    // queryInt64 answers 0 for no row, for NULL and for SQL that does not parse, and 2.9 is cut to
    // 2 rather than rounded. Callers cannot tell a real 0 from a failure by the result.
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT 1 FROM meta WHERE key = 'absent'")), 0);
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT '42'")), 42);
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT 2.9")), 2);
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT NULL")), 0);
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT FROM")), 0);
    // Even the malformed SELECT above left no message, unlike a failing exec further down.
    QVERIFY(db.lastError().isEmpty());

    // Column names match without regard to case, as in SQLite itself; an unknown table gives false
    // rather than an error.
    QVERIFY(db.hasColumn(QStringLiteral("files"), QStringLiteral("OCR_TEXT")));
    QVERIFY(!db.hasColumn(QStringLiteral("files"), QStringLiteral("colour")));
    QVERIFY(!db.hasColumn(QStringLiteral("nowhere"), QStringLiteral("id")));

    // Two statements in one call: exec runs the whole text, not just the first statement. The DROP
    // of a below relies on it having been created here.
    QVERIFY(db.exec(QStringLiteral("CREATE TABLE a(x); CREATE TABLE b(y)")));
    QVERIFY(!db.exec(QStringLiteral("INSERT INTO nowhere VALUES(1)")));
    QCOMPARE(db.lastError(), QStringLiteral("no such table: nowhere"));
    // A later success does not clear the message.
    QVERIFY(db.exec(QStringLiteral("DROP TABLE a")));
    QCOMPARE(db.lastError(), QStringLiteral("no such table: nowhere"));
}

// Each row holds a probe that returns true when the call gives its expected answer without a
// connection. For most rows that is false, 0 or an empty list. A new Database method can be
// covered by adding one row.
void TestDatabase::withoutConnection_data()
{
    QTest::addColumn<Probe>("failed");
    // Captured by value in the probes that use it, because they run in withoutConnection after
    // this function has returned.
    const FileEntry entry{1, "/a/b.txt", "/a", "b.txt", "txt", false, 1, 1, 1, "fp", "7"};
    QTest::newRow("exec") << Probe([](Database &db) { return !db.exec("SELECT 1"); });
    // With a connection the result would be 5, so 0 shows that the query did not run.
    QTest::newRow("queryInt64") << Probe([](Database &db) { return db.queryInt64("SELECT 5") == 0; });
    QTest::newRow("metaValue") << Probe([](Database &db) { return db.metaValue("k", "d") == "d"; });
    QTest::newRow("setMetaValue") << Probe([](Database &db) { return !db.setMetaValue("k", "v"); });
    QTest::newRow("hasColumn") << Probe([](Database &db) { return !db.hasColumn("files", "id"); });
    QTest::newRow("hasSeededDefaults") << Probe([](Database &db) { return !db.hasSeededDefaults(); });
    // These three methods give no result to check, so the probe passes if they return at all;
    // withoutConnection then checks that a never-opened object has no error recorded.
    QTest::newRow("seeding") << Probe([](Database &db) {
        db.seedFileTypes();
        db.seedHierarchy();
        db.renameSeededNames("en");
        return true;
    });
    QTest::newRow("listLocations") << Probe([](Database &db) { return db.listLocations().isEmpty(); });
    // Failure is -1 here, whereas the id lookups further down answer 0.
    QTest::newRow("addLocation") << Probe([](Database &db) { return db.addLocation("/x") == -1; });
    QTest::newRow("removeLocation") << Probe([](Database &db) { return !db.removeLocation(1); });
    QTest::newRow("clearLocationFiles") << Probe([](Database &db) { return !db.clearLocationFiles(1); });
    QTest::newRow("insertFiles is nothing to do")
        << Probe([entry](Database &db) { return db.insertFiles({entry}); });
    QTest::newRow("upsertFile") << Probe([entry](Database &db) { return !db.upsertFile(entry); });
    QTest::newRow("updateFile") << Probe([entry](Database &db) { return !db.updateFile(1, entry); });
    QTest::newRow("renamePathPrefix is nothing to do")
        << Probe([](Database &db) { return db.renamePathPrefix("/a", "/b"); });
    QTest::newRow("deleteFilesUnder") << Probe([](Database &db) { return !db.deleteFilesUnder("/a"); });
    QTest::newRow("deleteFileByFrn") << Probe([](Database &db) { return !db.deleteFileByFrn("7", {1}); });
    QTest::newRow("fileByFrn") << Probe([](Database &db) { return db.fileByFrn("7", {1}).id == 0; });
    QTest::newRow("fileIdByPath") << Probe([](Database &db) { return db.fileIdByPath("/a") == 0; });
    QTest::newRow("locationIdOfFile") << Probe([](Database &db) { return db.locationIdOfFile(1) == 0; });
    QTest::newRow("locationsLongestFirst") << Probe([](Database &db) { return db.locationsLongestFirst().isEmpty(); });
    QTest::newRow("recentFiles") << Probe([](Database &db) { return db.recentFiles().isEmpty(); });
    QTest::newRow("allFiles") << Probe([](Database &db) { return db.allFiles(10, 0).isEmpty(); });
    QTest::newRow("allFileCount") << Probe([](Database &db) { return db.allFileCount() == 0; });
    QTest::newRow("totalFileBytes") << Probe([](Database &db) { return db.totalFileBytes() == 0; });
    QTest::newRow("locationFiles") << Probe([](Database &db) { return db.locationFiles(1, 10, 0).isEmpty(); });
    QTest::newRow("locationFileCount") << Probe([](Database &db) { return db.locationFileCount(1) == 0; });
    QTest::newRow("tagFiles") << Probe([](Database &db) { return db.tagFiles(1, 10, 0).isEmpty(); });
    QTest::newRow("tagFileCount") << Probe([](Database &db) { return db.tagFileCount(1) == 0; });
    QTest::newRow("queryFiles") << Probe([](Database &db) { return db.queryFiles("x", 10, 0).isEmpty(); });
    QTest::newRow("queryFileCount") << Probe([](Database &db) { return db.queryFileCount("x") == 0; });
    QTest::newRow("collectionFiles") << Probe([](Database &db) { return db.collectionFiles(1, 10, 0).isEmpty(); });
    QTest::newRow("collectionFileCount") << Probe([](Database &db) { return db.collectionFileCount(1) == 0; });
    // Reports -1 for each of its three counts, unlike the single-count methods, which answer 0.
    QTest::newRow("navCounts") << Probe([](Database &db) { return db.navCounts() == QList<qint64>{-1, -1, -1}; });
    QTest::newRow("extensionCounts") << Probe([](Database &db) { return db.extensionCounts().isEmpty(); });
    QTest::newRow("duplicateGroupCount") << Probe([](Database &db) { return db.duplicateGroupCount() == 0; });
    QTest::newRow("duplicateGroups") << Probe([](Database &db) { return db.duplicateGroups(0).isEmpty(); });
    QTest::newRow("libraryStats") << Probe([](Database &db) { return db.libraryStats().fileCount == 0; });
    QTest::newRow("topExtensionsBySize") << Probe([](Database &db) { return db.topExtensionsBySize(8).isEmpty(); });
    QTest::newRow("topAiLabels") << Probe([](Database &db) { return db.topAiLabels(8).isEmpty(); });
    QTest::newRow("yearStats") << Probe([](Database &db) { return db.yearStats().isEmpty(); });
    QTest::newRow("largestFiles") << Probe([](Database &db) { return db.largestFiles().isEmpty(); });
    QTest::newRow("pendingAnalysisFiles")
        << Probe([](Database &db) { return db.pendingAnalysisFiles(true, true).isEmpty(); });
    QTest::newRow("fileDetail") << Probe([](Database &db) { return db.fileDetail(1).id == 0; });
    QTest::newRow("setExifJson") << Probe([](Database &db) { return !db.setExifJson(1, "{}"); });
    QTest::newRow("setOcrText") << Probe([](Database &db) { return !db.setOcrText(1, "x"); });
    QTest::newRow("setAiTags") << Probe([](Database &db) { return !db.setAiTags(1, "[]"); });
}

// Prepares m_closed once for the whole run. Opening it first matters: it gives an object that has
// been through a connection, as opposed to one that never had any.
void TestDatabase::initTestCase()
{
    QVERIFY(m_closed.open(m_dir.filePath(QStringLiteral("closed.db"))));
    m_closed.close();
    QVERIFY(!m_closed.isOpen());
}

// Runs each probe twice, on an object that was never opened and on one that was closed again,
// since leftovers of the first connection could make the second behave differently.
void TestDatabase::withoutConnection()
{
    QFETCH(Probe, failed);
    Database never;
    QVERIFY(failed(never));
    // A call without a connection must not record an error. The object is new for each row, so a
    // message could only come from this row's probe.
    QVERIFY(never.lastError().isEmpty());
    QVERIFY(failed(m_closed));
}

// Seeds with the English translator installed and checks the stored names after it has been
// removed, which shows that the translated text itself is saved in the catalogue.
void TestDatabase::seedsInEnglish()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("norvale.db"));
    Database db;
    {
        // Must be in place before open, because the migration run by open already writes the tags
        // and rules; installing it afterwards would leave those names in Chinese.
        EnglishCatalogue english;
        QVERIFY(english.loaded());
        QVERIFY(db.open(path));
        db.seedFileTypes();
        // The migration seeds the tree and marks it as seeded_hierarchy, but seeded_defaults is a
        // separate mark. It is still unset here and is written by hand two statements later.
        QVERIFY(!db.hasSeededDefaults());
        db.seedHierarchy(); // already seeded by the migration: no second tree
        QVERIFY(db.exec(QStringLiteral("INSERT OR REPLACE INTO meta(key, value) VALUES('seeded_defaults', '1')")));
    }
    QVERIFY(db.hasSeededDefaults());

    QCOMPARE(column(path, QStringLiteral("SELECT name AS v FROM tags ORDER BY id")),
             QStringList({"Documents", "Spreadsheets", "Presentations", "Diagrams", "Code", "Scripts",
                          "Executables", "Libraries", "Images", "Audio & Video", "Videos", "Audio", "Archives",
                          "Databases", "Email", "Windows", "Shortcuts", "Fonts"}));
    // Written as child<parent colour. The inner join drops tags without a parent, so ten of the 18
    // tags appear and the other eight are at the top level.
    QCOMPARE(column(path, QStringLiteral("SELECT t.name || '<' || p.name || ' ' || t.color AS v FROM tags t JOIN tags "
                                       "p ON p.id = t.parent_id ORDER BY t.id")),
             QStringList({"Spreadsheets<Documents #3B82C4", "Presentations<Documents #3B82C4",
                          "Diagrams<Documents #3B82C4", "Scripts<Code #5B8DEF", "Executables<Code #8A96A5",
                          "Libraries<Code #8A96A5", "Videos<Audio & Video #A85FC8", "Audio<Audio & Video #D6923B",
                          "Shortcuts<Windows #7A8A99", "Fonts<Windows #7A8A99"}));
    // Ties each rule to its tag by name as well as by id: a rule for 'Fonts' has to be called
    // 'Auto-tag: Fonts'. The 16 equals the number of default rules, so none of them falls outside
    // the conditions.
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM rules r JOIN tags t ON t.id = r.target_tag_id WHERE "
                                          "r.name = 'Auto-tag: ' || t.name AND r.match_type = 'extension' AND "
                                          "r.enabled = 1 AND r.priority = 1")),
             16);
    QCOMPARE(column(path, QStringLiteral("SELECT pattern AS v FROM rules r JOIN tags t ON t.id = r.target_tag_id "
                                       "WHERE t.name = 'Fonts'")),
             QStringList("ttf,otf,woff,woff2,fon"));
    // Only top-level types are listed, and 'Others' alone is the catch-all.
    QCOMPARE(column(path, QStringLiteral("SELECT name || ' ' || catch_all AS v FROM file_types WHERE parent_id IS NULL "
                                       "ORDER BY id")),
             QStringList({"Images 0", "Videos 0", "Audio 0", "Documents 0", "Programs & Code 0", "Archives 0",
                          "Others 1"}));
}

// Follows the default names through Chinese, English, a made-up language, Chinese and English
// again. A name is changed only if it still equals the default name in the language being left,
// and a tag is skipped if its new name is already taken.
void TestDatabase::renamesDefaultNamesBothWays()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("norvale.db"));
    Database db;
    QVERIFY(db.open(path));
    db.seedFileTypes();
    // English from its catalogue; "xx" a made-up language whose names are the
    // source texts marked "xx "; every other language unknown.
    QTranslator english;
    // Loaded but not installed, so the names reach renameSeededNames only through the lookup below
    // and the rest of the application stays in Chinese.
    QVERIFY(english.load(QStringLiteral(":/i18n/norvale_en.qm")));
    const Database::SeededNameLookup names = [&english](const QString &code, const char *source) {
        if (code == QLatin1String("en"))
            return english.translate("Database", source);
        if (code == QLatin1String("xx"))
            return QStringLiteral("xx ") + QString::fromUtf8(source);
        // An empty result means that the language's names are unknown.
        return QString();
    };
    db.renameSeededNames(QStringLiteral("zh"), names); // seeded in Chinese: nothing to do
    // No seeded_lang entry stands for Chinese, the language of the source texts, and a switch to
    // the same language does not write one.
    QCOMPARE(db.metaValue(QStringLiteral("seeded_lang"), QStringLiteral("absent")), QStringLiteral("absent"));

    // The user renamed one default tag and took one English name for a tag of his own.
    QVERIFY(db.exec(QStringLiteral("UPDATE tags SET name = 'Docs' WHERE name = '文档';"
                                   "INSERT INTO tags(name, created_at) VALUES('Fonts', 0)")));
    db.renameSeededNames(QStringLiteral("en"), names);
    QCOMPARE(db.metaValue(QStringLiteral("seeded_lang")), QStringLiteral("en"));
    const auto namesOf = [&path](const QString &table) {
        return column(path, QStringLiteral("SELECT name AS v FROM %1 ORDER BY id").arg(table));
    };
    // 'Docs' stays because it is no longer a default name. '字体' stays because its English name
    // 'Fonts' now belongs to the user's tag, which comes last by id.
    QStringList englishTags = {"Docs", "Spreadsheets", "Presentations", "Diagrams", "Code", "Scripts",
                               "Executables", "Libraries", "Images", "Audio & Video", "Videos", "Audio",
                               "Archives", "Databases", "Email", "Windows", "Shortcuts", "字体", "Fonts"};
    QCOMPARE(namesOf("tags"), englishTags);
    QCOMPARE(namesOf("file_types"), QStringList({"Images", "Videos", "Audio", "Documents", "Programs & Code",
                                                 "Archives", "Others"}));
    // Rule names follow the default texts, not the current tag names: the tag is now 'Docs' and
    // another is still '字体', yet their rules become 'Auto-tag: Documents' and 'Auto-tag: Fonts'.
    QCOMPARE(namesOf("rules").first(), QStringLiteral("Auto-tag: Documents"));
    QCOMPARE(namesOf("rules").last(), QStringLiteral("Auto-tag: Fonts"));

    // The user's own tag goes; the default one keeps its Chinese name, which
    // is not a name of the language switched from.
    QVERIFY(db.exec(QStringLiteral("DELETE FROM tags WHERE name = 'Fonts'")));
    // Brings the expectation in line with the deletion, so the list now ends with '字体'.
    englishTags.removeLast();

    // A language whose names are unknown (its catalogue not compiled in)
    // renames nothing and leaves the switch due.
    db.renameSeededNames(QStringLiteral("de"), names);
    QCOMPARE(db.metaValue(QStringLiteral("seeded_lang")), QStringLiteral("en"));
    QCOMPARE(namesOf("tags"), englishTags);

    // From one translated language straight into another.
    db.renameSeededNames(QStringLiteral("xx"), names);
    QCOMPARE(db.metaValue(QStringLiteral("seeded_lang")), QStringLiteral("xx"));
    QCOMPARE(namesOf("tags").mid(0, 3), QStringList({"Docs", "xx 表格", "xx 演示"}));
    // Positions 16 and 17 are the last two default tags. The switch from English looks for
    // 'Fonts', and '字体' does not match it, so that tag is passed over.
    QCOMPARE(namesOf("tags").mid(16), QStringList({"xx 快捷方式", "字体"}));
    QCOMPARE(namesOf("file_types").last(), QStringLiteral("xx 其他"));
    // The prefix and the tag name are looked up separately, hence the marker 'xx ' twice.
    QCOMPARE(namesOf("rules").first(), QStringLiteral("xx 自动归类：xx 文档"));

    // And back to Chinese, the source texts.
    db.renameSeededNames(QStringLiteral("zh"), names);
    QCOMPARE(namesOf("tags").mid(0, 3), QStringList({"Docs", "表格", "演示"}));
    QCOMPARE(namesOf("tags").mid(16), QStringList({"快捷方式", "字体"}));
    QCOMPARE(namesOf("file_types").last(), QStringLiteral("其他"));
    QCOMPARE(namesOf("rules").first(), QStringLiteral("自动归类：文档"));
    db.renameSeededNames(QStringLiteral("en"), names);
    // On the way out of Chinese '字体' is again a default name of the language being left, and
    // 'Fonts' is free since the user's tag was deleted, so this time the rename goes through.
    englishTags.last() = QStringLiteral("Fonts");
    QCOMPARE(namesOf("tags"), englishTags);
}

// Separates the two kinds of seeding: file types are filled in again whenever their table is
// empty, while the tag tree is seeded once and a default tag the user deleted stays deleted.
void TestDatabase::reseedsOnlyFileTypes()
{
    QTemporaryDir dir;
    Database db;
    QVERIFY(db.open(dir.filePath(QStringLiteral("norvale.db"))));
    db.seedFileTypes();
    // A second call on a filled table must not add the types again; the count stays at 7.
    db.seedFileTypes();
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM file_types")), 7);

    QVERIFY(db.exec(QStringLiteral("DELETE FROM file_types; DELETE FROM tags WHERE name = '字体'")));
    db.seedFileTypes();
    // The seeded_hierarchy mark is still set, so nothing is added: 18 tags less the deleted '字体'
    // leave 17.
    db.seedHierarchy();
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM file_types")), 7);
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM tags")), 17);
    // Deleting a tag does not delete the rule that pointed at it, so the count is still 16.
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM rules")), 16);
}

// Supplies main() with a QCoreApplication, which installing translators needs, but without a GUI.
// The moc output is included after it because the class with Q_OBJECT is defined in a source file
// rather than a header.
QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
