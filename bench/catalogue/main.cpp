// bench_catalogue <catalogue> [rounds] [prefix]: every page, count and
// summary operation of the store on a catalogue made by gen-catalogue, each as
// the store runs it and, beside it, SQL run raw on a second connection
// (prepare, bind, step, read the columns), so the store's own overhead shows
// as a ratio. Where the store picks its statements at run time (searches, tag
// pages) the raw side is written independently: the faster of the plans
// SQLite can take on the schema (an index collecting the matches, or the
// list's order walked), not the store's own statement. Medians of several
// runs; "BENCH <prefix>.<op> <ms> ms", "BENCH <prefix>.<op>.raw ...",
// "RATIO <prefix>.<op>.vs_raw ..."; the prefix defaults to "catalogue".

#include "bench/common/benchcommon.h"
#include "store/database.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QHash>
#include <QList>
#include <QStringList>

#include <sqlite3.h>

#include <functional>

namespace {

const QString kColumns = QStringLiteral(
    "SELECT f.id, f.name, f.extension, f.is_dir, f.size, f.mtime, f.path, (SELECT GROUP_CONCAT(t.name, ',') FROM "
    "file_tags ft   JOIN tags t ON t.id = ft.tag_id WHERE ft.file_id = f.id) ");
const QString kImages = QStringLiteral("('jpg','jpeg','png','bmp','webp','tif','tiff','gif')");
constexpr int kPage = 600; // the file list's page
// The first word of every figure's name.
QString g_prefix = QStringLiteral("catalogue");

// A parameter of a raw statement.
struct Param {
    QString text;
    qint64 number = 0;
    bool isText = false;
};
Param num(qint64 v)
{
    return {QString(), v, false};
}
Param txt(const QString &v)
{
    return {v, 0, true};
}

// The raw side: one statement prepared, bound, stepped to the end with every
// column read as SQLite gives it.
class Raw
{
public:
    explicit Raw(const QString &path)
    {
        sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        // The connection settings of Database::open, so that the ratio shows
        // the store's own work and nothing else.
        for (const char *pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", "PRAGMA foreign_keys=ON",
                                   "PRAGMA busy_timeout=5000", "PRAGMA mmap_size=1073741824",
                                   "PRAGMA cache_size=-32768"})
            sqlite3_exec(m_db, pragma, nullptr, nullptr, nullptr);
    }
    ~Raw() { sqlite3_close(m_db); }
    Raw(const Raw &) = delete;
    Raw &operator=(const Raw &) = delete;

    qint64 run(const QString &sql, const QList<Param> &params = {})
    {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
            benchSay(QStringLiteral("raw SQL failed: %1 in %2")
                         .arg(QString::fromUtf8(sqlite3_errmsg(m_db)), sql.left(200)));
            return -1;
        }
        for (int i = 0; i < params.size(); ++i) {
            if (params[i].isText) {
                const QByteArray utf8 = params[i].text.toUtf8();
                sqlite3_bind_text(st, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_int64(st, i + 1, params[i].number);
            }
        }
        qint64 rows = 0;
        volatile qint64 sink = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                if (sqlite3_column_type(st, c) == SQLITE_TEXT)
                    sink = sink + sqlite3_column_bytes(st, c);
                else
                    sink = sink + sqlite3_column_int64(st, c);
            }
        }
        sqlite3_finalize(st);
        return rows;
    }

private:
    sqlite3 *m_db = nullptr;
};

class Bench
{
public:
    Bench(Database &db, Raw &raw, int rounds)
        : m_db(db)
        , m_raw(raw)
        , m_rounds(rounds)
    {
    }

    // The store operation alone.
    double store(const QString &name, const std::function<void()> &op)
    {
        const double ms = medianMs(op, m_rounds, 4000);
        benchReport(g_prefix + QLatin1Char('.') + name, ms, QStringLiteral("ms"));
        return ms;
    }

    // The store operation and its SQL run raw.
    double pair(const QString &name, const std::function<void()> &op, const QString &sql,
                const QList<Param> &params = {})
    {
        const double rawMs = medianMs([&] { m_raw.run(sql, params); }, m_rounds, 4000);
        const double ms = store(name, op);
        benchReport(QStringLiteral("%1.%2.raw").arg(g_prefix, name), rawMs, QStringLiteral("ms"));
        ratioReport(QStringLiteral("%1.%2.vs_raw").arg(g_prefix, name), ms / std::max(rawMs, 0.001));
        return ms;
    }

    // The store operation and the fastest of independent raw statements for
    // the same result.
    double best(const QString &name, const std::function<void()> &op, const QStringList &alternatives,
                const QList<Param> &params)
    {
        double rawMs = -1;
        for (const QString &sql : alternatives) {
            const double ms = medianMs([&] { m_raw.run(sql, params); }, m_rounds, 4000);
            if (rawMs < 0 || ms < rawMs)
                rawMs = ms;
        }
        const double ms = store(name, op);
        benchReport(QStringLiteral("%1.%2.raw").arg(g_prefix, name), rawMs, QStringLiteral("ms"));
        ratioReport(QStringLiteral("%1.%2.vs_raw").arg(g_prefix, name), ms / std::max(rawMs, 0.001));
        return ms;
    }

    // The store operation and, raw, every statement it ran, in turn, each with
    // the parameters it takes from `params`.
    double pair(const QString &name, const std::function<void()> &op, const QStringList &statements,
                const QList<Param> &params)
    {
        const double rawMs = medianMs([&] {
            for (const QString &sql : statements)
                m_raw.run(sql, params);
        }, m_rounds, 4000);
        const double ms = store(name, op);
        benchReport(QStringLiteral("%1.%2.raw").arg(g_prefix, name), rawMs, QStringLiteral("ms"));
        ratioReport(QStringLiteral("%1.%2.vs_raw").arg(g_prefix, name), ms / std::max(rawMs, 0.001));
        return ms;
    }

    // A page query and its raw twin: `from` follows the column list.
    double page(const QString &name, const std::function<QList<FileRow>()> &op, const QString &from,
                const QList<Param> &params)
    {
        return pair(name, [&] { op(); }, kColumns + from, params);
    }

private:
    Database &m_db;
    Raw &m_raw;
    int m_rounds;
};

QString label(QString text)
{
    for (QChar &c : text) {
        if (!c.isLetterOrNumber() || c.unicode() > 127)
            c = QLatin1Char('_');
    }
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        benchSay(QStringLiteral("usage: bench_catalogue <catalogue made by gen-catalogue> [rounds]"));
        return 2;
    }
    const QString path = args.at(1);
    const int rounds = args.size() > 2 ? args.at(2).toInt() : 5;
    if (args.size() > 3)
        g_prefix = args.at(3);
    Database db;
    // The first open of a catalogue written before the substring index and
    // the kept counts fills them: that one-off cost shows here.
    const double openStart = nowMs();
    const bool opened = db.open(path);
    const double openMs = nowMs() - openStart;
    if (!opened) {
        benchSay(QStringLiteral("cannot open %1: %2").arg(path, db.lastError()));
        return 1;
    }
    Raw raw(path);
    Bench b(db, raw, rounds);

    const qint64 files = db.allFileCount();
    const int deep = int(files / 2);
    benchReport(g_prefix + QStringLiteral(".rows"), double(files), QStringLiteral("files"));
    benchReport(g_prefix + QStringLiteral(".first_open"), openMs, QStringLiteral("ms"));
    // What the structures cost on disk (one pass over the pages).
    {
        QHash<QString, double> mib;
        sqlite3 *handle = nullptr;
        if (sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt *st = nullptr;
            if (sqlite3_prepare_v2(handle, "SELECT name, SUM(pgsize) FROM dbstat GROUP BY name", -1, &st, nullptr)
                == SQLITE_OK) {
                while (sqlite3_step(st) == SQLITE_ROW) {
                    QString name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
                    for (const char *table : {"file_cjk", "file_fts"}) {
                        if (name.startsWith(QLatin1String(table) + QLatin1Char('_')))
                            name = QLatin1String(table);
                    }
                    mib[name] += double(sqlite3_column_int64(st, 1)) / 1048576.0;
                }
            }
            sqlite3_finalize(st);
        }
        sqlite3_close(handle);
        for (const char *name : {"files", "file_fts", "file_cjk", "file_counts", "file_tags"})
            benchReport(QStringLiteral("%1.size.%2").arg(g_prefix, QLatin1String(name)), mib.value(QLatin1String(name)),
                        QStringLiteral("MiB"));
    }
    benchReport(g_prefix + QStringLiteral(".cjk_rows"),
                double(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM file_cjk_src"))), QStringLiteral("files"));
    benchSay(QStringLiteral("catalogue: %1 files; deep pages at offset %2").arg(files).arg(deep));

    // All files in the four orders, at the top and half way down.
    const QList<std::pair<QString, QString>> orders = {{QStringLiteral("name"), QStringLiteral("f.name COLLATE NOCASE ASC")},
                                                       {QStringLiteral("size"), QStringLiteral("f.size DESC")},
                                                       {QStringLiteral("mtime"), QStringLiteral("f.mtime DESC")},
                                                       {QStringLiteral("path"), QStringLiteral("f.path COLLATE NOCASE ASC")}};
    for (const auto &[key, order] : orders) {
        for (const int offset : {0, deep}) {
            b.page(QStringLiteral("all_files.%1.offset%2").arg(key, offset ? QStringLiteral("_deep") : QStringLiteral("0")),
                   [&] { return db.allFiles(kPage, offset, order); },
                   QStringLiteral("FROM files f WHERE f.is_dir = 0 ORDER BY %1 LIMIT ?1 OFFSET ?2").arg(order),
                   {num(kPage), num(offset)});
        }
    }
    b.page(QStringLiteral("recent_files"), [&] { return db.recentFiles(); },
           QStringLiteral("FROM files f WHERE f.is_dir = 0 ORDER BY f.mtime DESC LIMIT ?"), {num(20000)});

    // Location, tag and collection views.
    const QList<LocationInfo> locations = db.listLocations();
    const qint64 location = locations.isEmpty() ? 1 : locations.first().id;
    for (const int offset : {0, deep / 4}) {
        b.page(QStringLiteral("location.offset%1").arg(offset ? QStringLiteral("_deep") : QStringLiteral("0")),
               [&] { return db.locationFiles(location, kPage, offset); },
               QStringLiteral("FROM files f WHERE f.is_dir = 0 AND f.location_id = ?1 ORDER BY f.mtime DESC LIMIT ?2 "
                              "OFFSET ?3"),
               {num(location), num(kPage), num(offset)});
    }
    b.pair(QStringLiteral("count.location"), [&] { db.locationFileCount(location); },
           QStringLiteral("SELECT COUNT(*) FROM files f WHERE f.is_dir = 0 AND f.location_id = ?1"), {num(location)});

    QList<TagInfo> tags;
    b.pair(QStringLiteral("list_tags"), [&] { tags = db.listTags(); },
           QStringLiteral("SELECT ft.file_id, ft.tag_id FROM file_tags ft CROSS JOIN files f ON f.id = ft.file_id AND "
                          "f.is_dir = 0 ORDER BY ft.file_id"));
    // The root tag with the most files under it, the busiest leaf, and the
    // least used tag that has files.
    TagInfo root, leaf, sparse;
    for (const TagInfo &t : tags) {
        if (t.parentId == 0 && t.fileCount > root.fileCount)
            root = t;
        if (t.parentId != 0 && t.fileCount > leaf.fileCount)
            leaf = t;
        if (t.fileCount > 0 && (sparse.fileCount == 0 || t.fileCount < sparse.fileCount))
            sparse = t;
    }
    benchSay(QStringLiteral("tags: %1 (root \"%2\" %3 files, leaf \"%4\" %5 files, sparse \"%6\" %7 files)")
                 .arg(tags.size())
                 .arg(root.name)
                 .arg(root.fileCount)
                 .arg(leaf.name)
                 .arg(leaf.fileCount)
                 .arg(sparse.name)
                 .arg(sparse.fileCount));
    // A tag's subtree as a literal id list, for the raw statements.
    const auto subtreeIds = [&tags](qint64 top) {
        QList<qint64> ids{top};
        for (int i = 0; i < ids.size(); ++i) {
            for (const TagInfo &t : tags) {
                if (t.parentId == ids.at(i) && !ids.contains(t.id))
                    ids.append(t.id);
            }
        }
        QStringList text;
        for (const qint64 id : ids)
            text.append(QString::number(id));
        return QLatin1Char('(') + text.join(QLatin1Char(',')) + QLatin1Char(')');
    };
    // Raw: the list's order walked with one probe of the file's assignments,
    // or the subtree's assignments collected and their files sorted.
    const QList<std::pair<QString, TagInfo>> tagViews = {
        {QStringLiteral("root"), root}, {QStringLiteral("leaf"), leaf}, {QStringLiteral("sparse"), sparse}};
    for (const auto &[which, tag] : tagViews) {
        const QString ids = subtreeIds(tag.id);
        b.best(QStringLiteral("tag_%1.offset0").arg(which), [&] { db.tagFiles(tag.id, kPage, 0); },
               {kColumns + QStringLiteral("FROM files f WHERE f.is_dir = 0 AND EXISTS(SELECT 1 FROM file_tags ft WHERE "
                                          "ft.file_id = f.id AND +ft.tag_id IN %1) ORDER BY f.mtime DESC LIMIT ?1")
                               .arg(ids),
                kColumns + QStringLiteral("FROM files f WHERE f.id IN (SELECT file_id FROM file_tags WHERE tag_id IN %1) "
                                          "AND +f.is_dir = 0 ORDER BY f.mtime DESC LIMIT ?1")
                               .arg(ids)},
               {num(kPage)});
        b.best(QStringLiteral("count.tag_%1").arg(which), [&] { db.tagFileCount(tag.id); },
               {QStringLiteral("SELECT COUNT(*) FROM files f WHERE f.id IN (SELECT file_id FROM file_tags WHERE tag_id "
                               "IN %1) AND +f.is_dir = 0")
                    .arg(ids)},
               {});
    }

    // Searches, each with raw statements written for it by hand: its matches
    // collected through the index that serves its condition and sorted, or the
    // list's order walked with the condition tested per file.
    const qint64 y2023 = QDateTime(QDate(2023, 1, 1), QTime(0, 0)).toSecsSinceEpoch();
    const qint64 y2024 = QDateTime(QDate(2024, 1, 1), QTime(0, 0)).toSecsSinceEpoch();
    const QString order = QStringLiteral(" ORDER BY f.mtime DESC LIMIT 600");
    struct Search {
        QString key;
        QString query;
        QString collect; // " AND ..." conditions after "WHERE", collecting through an index
        QString walk;    // the same conditions for walking the mtime order
        QList<Param> params;
    };
    const QString cjkIds = QStringLiteral(
        "f.id IN (SELECT doc FROM file_cjk_terms WHERE term >= ?1 AND term <= ?1 || char(1114111, 1114111))");
    const QString tagCondition = QStringLiteral("EXISTS(SELECT 1 FROM file_tags ft WHERE ft.file_id = f.id AND "
                                                "+ft.tag_id IN %1)")
                                     .arg(subtreeIds(root.id));
    const QList<Search> searches = {
        {QStringLiteral("report"), QStringLiteral("report"), QStringLiteral("f.id IN (SELECT rowid FROM file_fts WHERE file_fts MATCH ?1) AND +f.is_dir = 0"),
         QStringLiteral("f.is_dir = 0 AND f.id IN (SELECT rowid FROM file_fts WHERE file_fts MATCH ?1)"),
         {txt(QStringLiteral("\"report\"*"))}},
        {QStringLiteral("ext_pdf_bigger_1mb"), QStringLiteral("ext:pdf bigger:1mb"), QStringLiteral("f.is_dir = 0 AND f.extension = ?1 AND +f.size > ?2"),
         QStringLiteral("f.is_dir = 0 AND +f.extension = ?1 AND +f.size > ?2"), {txt(QStringLiteral("pdf")), num(1048576)}},
        {QStringLiteral("tag_year_2023"), QStringLiteral("tag:%1 year:2023").arg(root.name),
         QStringLiteral("f.is_dir = 0 AND f.mtime >= ?1 AND f.mtime < ?2 AND ") + tagCondition,
         QStringLiteral("f.is_dir = 0 AND +f.mtime >= ?1 AND +f.mtime < ?2 AND ") + tagCondition, {num(y2023), num(y2024)}},
        {QStringLiteral("cjk_two_characters"), QStringLiteral("发票"), cjkIds + QStringLiteral(" AND +f.is_dir = 0"),
         QStringLiteral("f.is_dir = 0 AND ") + cjkIds, {txt(QStringLiteral("发票"))}},
        {QStringLiteral("cjk_five_characters"), QStringLiteral("增值税发票"),
         QStringLiteral("f.id IN (SELECT rowid FROM file_cjk WHERE file_cjk MATCH ?1) AND +f.is_dir = 0"),
         QStringLiteral("f.is_dir = 0 AND f.id IN (SELECT rowid FROM file_cjk WHERE file_cjk MATCH ?1)"),
         {txt(QStringLiteral("\"增值税发票\""))}},
    };
    for (const Search &s : searches) {
        const QString name = QStringLiteral("search_%1").arg(s.key);
        benchSay(QStringLiteral("%1 = \"%2\": %3 hits").arg(name, s.query).arg(db.queryFileCount(s.query)));
        const QString walkIndex = s.query.startsWith(QLatin1String("tag:"))
                                      ? QString()
                                      : QStringLiteral(" INDEXED BY idx_files_dir_mtime");
        b.best(name + QStringLiteral(".offset0"), [&] { db.queryFiles(s.query, kPage, 0); },
               {kColumns + QStringLiteral("FROM files f WHERE ") + s.collect + order,
                kColumns + QStringLiteral("FROM files f") + walkIndex + QStringLiteral(" WHERE ") + s.walk + order},
               s.params);
        b.best(QStringLiteral("count.") + name, [&] { db.queryFileCount(s.query); },
               {QStringLiteral("SELECT COUNT(*) FROM files f WHERE ") + s.collect}, s.params);
    }
    // Opening a view: its count and its first page, as the file list does.
    b.store(QStringLiteral("open.all_files"), [&] {
        db.allFileCount();
        db.allFiles(kPage, 0, FileSort{FileSort::Name, false});
    });
    b.store(QStringLiteral("open.location"), [&] {
        db.locationFileCount(location);
        db.locationFiles(location, kPage, 0, FileSort{});
    });
    b.store(QStringLiteral("open.tag_root"), [&] {
        db.tagFileCount(root.id);
        db.tagFiles(root.id, kPage, 0, FileSort{});
    });
    b.store(QStringLiteral("open.search_cjk"), [&] {
        const SearchQuery q = db.compileSearchQuery(QStringLiteral("发票"));
        db.queryFileCount(q);
        db.queryFiles(q, kPage, 0, FileSort{});
    });
    // Every stored collection: count and first page.
    for (const CollectionInfo &c : db.listCollections()) {
        if (!c.isDynamic)
            continue;
        const QString name = label(c.query);
        benchSay(QStringLiteral("collection \"%1\": %2 files").arg(c.query).arg(db.collectionFileCount(c.id)));
        b.store(QStringLiteral("count.collection_%1").arg(name), [&] { db.collectionFileCount(c.id); });
        b.store(QStringLiteral("collection_%1.offset0").arg(name), [&] { db.collectionFiles(c.id, kPage, 0); });
    }
    b.pair(QStringLiteral("list_locations"), [&] { db.listLocations(); },
           QStringLiteral("SELECT l.id, l.path, (SELECT COUNT(*) FROM files f WHERE f.location_id = l.id AND f.is_dir "
                          "= 0), (SELECT COALESCE(SUM(f.size), 0) FROM files f WHERE f.location_id = l.id) FROM "
                          "locations l ORDER BY l.path"));

    // Counts and summaries.
    b.pair(QStringLiteral("count.all_files"), [&] { db.allFileCount(); },
           QStringLiteral("SELECT COUNT(*) FROM files WHERE is_dir = 0"));
    b.pair(QStringLiteral("count.total_bytes"), [&] { db.totalFileBytes(); },
           QStringLiteral("SELECT COALESCE(SUM(size), 0) FROM files WHERE is_dir = 0"));
    b.pair(QStringLiteral("count.extensions"), [&] { db.extensionCounts(); },
           QStringLiteral("WITH RECURSIVE e(x) AS (SELECT (SELECT MIN(extension) FROM files WHERE is_dir = 0 AND "
                          "extension > '') UNION ALL SELECT (SELECT MIN(extension) FROM files WHERE is_dir = 0 AND "
                          "extension > e.x) FROM e WHERE e.x IS NOT NULL) SELECT x, (SELECT COUNT(*) FROM files "
                          "WHERE is_dir = 0 AND extension = e.x) FROM e WHERE x IS NOT NULL"));
    // The grouping the counts were first written as, for comparison.
    b.pair(QStringLiteral("count.extensions_grouped"), [&] { db.extensionCounts(); },
           QStringLiteral("SELECT extension, COUNT(*) FROM files WHERE is_dir = 0 AND extension <> '' GROUP BY extension"));
    b.pair(QStringLiteral("nav_counts"), [&] { db.navCounts(); },
           QStringLiteral("SELECT (SELECT COUNT(*) FROM files WHERE is_dir = 0),       (SELECT COUNT(*) FROM "
                          "file_tags),       (SELECT COUNT(*) FROM virtual_folder_files)"));
    b.pair(QStringLiteral("count.virtual_folders"), [&] { db.virtualFolderFileCounts(); },
           QStringLiteral("SELECT folder_id, COUNT(*) FROM virtual_folder_files GROUP BY folder_id"));
    // The duplicate groups are kept in a table; raw beside the count, the
    // walk over every fingerprint that counting them from the files takes.
    b.pair(QStringLiteral("duplicate_group_count"), [&] { db.duplicateGroupCount(); },
           QStringLiteral("SELECT fingerprint FROM files INDEXED BY idx_files_dup_scan WHERE fingerprint IS NOT NULL "
                          "AND fingerprint != '' AND is_dir = 0 ORDER BY fingerprint"));
    b.pair(QStringLiteral("duplicate_groups_page"), [&] { db.duplicateGroups(0); },
           QStringLiteral("SELECT f.fingerprint, f.id, f.name, f.extension, f.is_dir, f.size, f.mtime, f.path FROM "
                          "(SELECT fingerprint FROM duplicate_groups ORDER BY fingerprint LIMIT ? OFFSET "
                          "?) d CROSS JOIN files f ON f.fingerprint = d.fingerprint WHERE +f.is_dir = 0 ORDER BY "
                          "f.fingerprint, f.mtime DESC, f.name"),
           {num(50), num(0)});
    b.pair(QStringLiteral("duplicate_groups_page_deep"), [&] { db.duplicateGroups(int(db.duplicateGroupCount() / 2)); },
           QStringLiteral("SELECT f.fingerprint, f.id, f.name, f.extension, f.is_dir, f.size, f.mtime, f.path FROM "
                          "(SELECT fingerprint FROM duplicate_groups ORDER BY fingerprint LIMIT ? OFFSET "
                          "?) d CROSS JOIN files f ON f.fingerprint = d.fingerprint WHERE +f.is_dir = 0 ORDER BY "
                          "f.fingerprint, f.mtime DESC, f.name"),
           {num(50), num(db.duplicateGroupCount() / 2)});
    b.pair(QStringLiteral("library_stats"), [&] { db.libraryStats(); },
           QStringLiteral(
               "SELECT plain.n, (SELECT COUNT(*) FROM files WHERE is_dir=1), (SELECT COUNT(*) FROM locations), "
               "plain.bytes, (SELECT COUNT(DISTINCT ft.file_id) FROM file_tags ft CROSS JOIN files f2 ON "
               "f2.id=ft.file_id AND f2.is_dir=0), dup.groups, dup.bytes, img.total, img.exif, img.ocr, img.ai, "
               "(SELECT COUNT(*) FROM rules), (SELECT COUNT(*) FROM collections) FROM (SELECT COUNT(*) AS n, "
               "COALESCE(SUM(size),0) AS bytes FROM files WHERE is_dir=0) plain, (SELECT COUNT(*) AS total, "
               "COUNT(exif_json) AS exif, COUNT(ocr_text) AS ocr, COUNT(ai_tags) AS ai FROM files WHERE is_dir=0 AND "
               "extension IN %1) img, (SELECT COUNT(*) AS groups, COALESCE(SUM((files - 1) * size), 0) AS bytes FROM "
               "duplicate_groups) dup")
               .arg(kImages));

    // The navigation's whole recount, as the main window does it after a
    // change: the signature (whose first number is the file count),
    // extensions, duplicate groups, virtual folders, every dynamic
    // collection, tags.
    const double recount = b.store(QStringLiteral("nav_recount"), [&] {
        db.navCounts();
        db.extensionCounts();
        db.duplicateGroupCount();
        db.virtualFolderFileCounts();
        for (const CollectionInfo &c : db.listCollections()) {
            if (c.isDynamic)
                db.queryFileCount(c.query);
        }
        db.listTags();
    });
    Q_UNUSED(recount);
    // What every rebuild of the navigation reads fresh besides the counts.
    b.store(QStringLiteral("nav_lists"), [&] {
        db.listTrash();
        db.listFileTypes();
        db.listCollections();
        db.listLocations();
        db.listVirtualFolders();
    });

    // Once contents were compared: every member of every duplicate group gets
    // the record a comparison leaves (here: equal contents, each file its
    // own), written in one statement so that its cost is the kept groups'
    // (each record recomputes its group); then the figures read with them.
    {
        const double w0 = nowMs();
        if (!db.exec(QStringLiteral("INSERT OR REPLACE INTO content_checks(file_id, size, mtime, content_key, link_key) "
                                    "SELECT f.id, f.size, f.mtime, f.fingerprint, f.id FROM duplicate_groups d JOIN "
                                    "files f ON f.fingerprint = d.fingerprint AND f.is_dir = 0"))) {
            benchSay(QStringLiteral("recording comparisons failed: %1").arg(db.lastError()));
            return 1;
        }
        benchReport(g_prefix + QStringLiteral(".content_checks_write"), nowMs() - w0, QStringLiteral("ms"));
        benchReport(g_prefix + QStringLiteral(".content_checks"),
                    double(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM content_checks"))), QStringLiteral("files"));
        const DuplicateFigures figures = db.duplicateFigures();
        benchSay(QStringLiteral("compared: %1 confirmed groups, %2 unchecked")
                     .arg(figures.confirmedGroups)
                     .arg(figures.uncheckedGroups));
        if (!figures.contentChecked || figures.uncheckedGroups != 0 || figures.confirmedGroups == 0) {
            benchSay(QStringLiteral("compared figures disagree with the groups"));
            return 1;
        }
        b.store(QStringLiteral("count.duplicate_figures"), [&] { db.duplicateFigures(); });
        b.store(QStringLiteral("checked_duplicate_groups_page"), [&] { db.checkedDuplicateGroups(0); });
    }

    // The rule editor's preview of one rule of each match type: the count and
    // the first 20 by name; raw, the same count and page written out by hand.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    struct Preview {
        QString type;
        QString pattern;
        QString where;
        QList<Param> params;
    };
    const QList<Preview> previews = {
        {QStringLiteral("extension"), QStringLiteral("jpg,png"), QStringLiteral("f.extension IN (?1, ?2)"),
         {txt(QStringLiteral("jpg")), txt(QStringLiteral("png"))}},
        {QStringLiteral("name"), QStringLiteral("*report*"), QStringLiteral("lower(f.name) LIKE ?1"),
         {txt(QStringLiteral("%report%"))}},
        {QStringLiteral("size"), QStringLiteral("10MB:"), QStringLiteral("f.size >= ?1"), {num(10485760)}},
        {QStringLiteral("mtime"), QStringLiteral("400"), QStringLiteral("f.mtime >= ?1"), {num(now - 400 * 86400)}},
        {QStringLiteral("path"), QStringLiteral("Documents"), QStringLiteral("lower(f.path) LIKE ?1"),
         {txt(QStringLiteral("%documents%"))}},
    };
    for (const Preview &p : previews) {
        benchSay(QStringLiteral("rule_preview.%1 \"%2\": %3 files")
                     .arg(p.type, p.pattern)
                     .arg(db.previewRule(p.type, p.pattern, 20).count));
        // The page's limit follows the pattern's own parameters; the count
        // leaves it unbound.
        const QString page = kColumns
            + QStringLiteral("FROM files f WHERE f.is_dir = 0 AND (%1) ORDER BY f.name COLLATE NOCASE, f.id LIMIT ?%2")
                  .arg(p.where)
                  .arg(p.params.size() + 1);
        b.pair(QStringLiteral("rule_preview.%1").arg(p.type), [&] { db.previewRule(p.type, p.pattern, 20); },
               QStringList{QStringLiteral("SELECT COUNT(*) FROM files f WHERE f.is_dir = 0 AND (%1)").arg(p.where), page},
               p.params + QList<Param>{num(20)});
    }

    // Rules with the default rule set: once, as after a scan.
    const double t0 = nowMs();
    const RuleStats stats = db.applyRules();
    benchReport(g_prefix + QStringLiteral(".apply_rules"), nowMs() - t0, QStringLiteral("ms"));
    benchSay(QStringLiteral("applyRules: %1 rules, %2 tags assigned").arg(stats.rulesApplied).arg(stats.tagsAssigned));
    // Again over the unchanged catalogue, as the run after live changes or a
    // rescan mostly finds it.
    const double t1 = nowMs();
    db.applyRules();
    benchReport(g_prefix + QStringLiteral(".apply_rules_rerun"), nowMs() - t1, QStringLiteral("ms"));
    return 0;
}
