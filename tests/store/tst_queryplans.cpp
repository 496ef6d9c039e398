#include "testcatalogue.h"

#include "store/filerows.h"

#include <QRegularExpression>
#include <QTest>

#include <sqlite3.h>

#include <functional>

// The page and duplicate queries must stay index-driven on millions of rows.
// Every statement the store prepares is recorded through a trace installed on
// each new connection; its plan is then read on a fresh catalogue, without
// statistics, the way a new library meets them.

using Operation = std::function<void(Database &)>;
Q_DECLARE_METATYPE(Operation)

namespace {

QStringList g_prepared;

int recordStatement(unsigned type, void *, void *statement, void *)
{
    if (type == SQLITE_TRACE_STMT) {
        const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(statement));
        if (sql)
            g_prepared.append(QString::fromUtf8(sql));
    }
    return 0;
}

int traceConnection(sqlite3 *db, char **, const sqlite3_api_routines *)
{
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, recordStatement, nullptr);
    return SQLITE_OK;
}

QStringList planOf(const QString &path, const QString &sql)
{
    QStringList lines;
    sqlite3 *db = nullptr;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + sql).toUtf8().constData(), -1, &st, nullptr)
               == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW)
            lines.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 3))));
    } else {
        lines.append(QStringLiteral("cannot explain: ") + QString::fromUtf8(sqlite3_errmsg(db)));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return lines;
}

} // namespace

class TestQueryPlans final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void indexDriven_data();
    void indexDriven();
};

void TestQueryPlans::initTestCase()
{
    // The "void (*)(void)" type is the registration's own way of taking any entry point.
    QCOMPARE(sqlite3_auto_extension(reinterpret_cast<void (*)(void)>(traceConnection)), SQLITE_OK);
}

void TestQueryPlans::indexDriven_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("statementStart");
    QTest::addColumn<QStringList>("required"); // plan lines, repeated when needed more than once
    QTest::addColumn<QString>("allowedSort");   // the one temporary B-tree the statement may use

    const auto page = [](const QString &order) {
        return Operation([order](Database &db) { db.allFiles(600, 1200, order); });
    };
    const QString pageStart = QStringLiteral("SELECT f.id, f.name");
    const struct {
        const char *column;
        const char *index;
    } orders[] = {
        {"f.name COLLATE NOCASE", "idx_files_dir_name"},
        {"f.size", "idx_files_dir_size"},
        {"f.mtime", "idx_files_dir_mtime"},
        {"f.path COLLATE NOCASE", "idx_files_dir_path"},
    };
    QTest::newRow("all files, default order")
        << page(QString()) << pageStart << QStringList("SEARCH f USING INDEX idx_files_dir_name (is_dir=?)")
        << QString();
    for (const auto &order : orders) {
        for (const char *direction : {" ASC", " DESC"}) {
            const QString text = QLatin1String(order.column) + QLatin1String(direction);
            QTest::addRow("all files, %s", qPrintable(text))
                << page(text) << pageStart
                << QStringList(QStringLiteral("SEARCH f USING INDEX %1 (is_dir=?)").arg(order.index)) << QString();
        }
    }
    QTest::newRow("location, default order")
        << Operation([](Database &db) { db.locationFiles(1, 600, 0); }) << pageStart
        << QStringList("SEARCH f USING INDEX idx_files_loc_mtime (location_id=?)") << QString();
    QTest::newRow("recent files") << Operation([](Database &db) { db.recentFiles(); }) << pageStart
                                  << QStringList("SEARCH f USING INDEX idx_files_dir_mtime (is_dir=?)") << QString();

    // Counts of locations, extensions and the catalogue add up the kept
    // per-extension rows, never the files.
    QTest::newRow("extension counts")
        << Operation([](Database &db) { db.extensionCounts(); }) << QStringLiteral("SELECT extension, SUM(files)")
        << QStringList("SCAN file_counts") << QStringLiteral("USE TEMP B-TREE FOR GROUP BY");
    QTest::newRow("location count")
        << Operation([](Database &db) { db.locationFileCount(1); }) << QStringLiteral("SELECT COALESCE(SUM(files)")
        << QStringList("SEARCH file_counts USING PRIMARY KEY (location_id=? AND is_dir=?)") << QString();

    // The duplicate groups are kept in a table of their own: counted and
    // paged in its order.
    QTest::newRow("duplicate group count")
        << Operation([](Database &db) { db.duplicateGroupCount(); })
        << QStringLiteral("SELECT COUNT(*) FROM duplicate_groups") << QStringList("SCAN duplicate_groups") << QString();
    // Driven by the assignments, grouped by file from the primary key; the
    // other order probes file_tags once for every file of the catalogue.
    // Tag counts are sums of the kept counts per tag set, one small table.
    QTest::newRow("tag list counts")
        << Operation([](Database &db) { db.listTags(); }) << QStringLiteral("SELECT tag_set, files")
        << QStringList("SCAN tag_set_counts") << QString();
    QTest::newRow("duplicate group page")
        << Operation([](Database &db) { db.duplicateGroups(0); }) << QStringLiteral("SELECT fingerprint")
        << QStringList("SCAN duplicate_groups") << QString();
    // Members are looked up per fingerprint; only each group's few rows are sorted.
    QTest::newRow("duplicate group members")
        << Operation([](Database &db) { db.duplicateGroups(0); })
        << QStringLiteral("SELECT f.id, f.name, f.extension, f.is_dir, f.size, f.mtime, f.path, ''")
        << QStringList("SEARCH f USING INDEX idx_files_dup_scan (fingerprint=?)")
        << QStringLiteral("USE TEMP B-TREE FOR RIGHT PART OF ORDER BY");
    QTest::newRow("library statistics")
        << Operation([](Database &db) { db.libraryStats(); }) << QStringLiteral("SELECT plain.n")
        << QStringList({"SCAN duplicate_groups", "SCAN ft USING COVERING INDEX sqlite_autoindex_file_tags_1",
                        "SEARCH f2 USING INTEGER PRIMARY KEY (rowid=?)",
                        "SEARCH files USING INDEX idx_files_dir_ext_size (is_dir=? AND extension=?)", "SCAN file_counts"})
        << QString();
    // Tag pages and tag searches test each file with one seek on its id, not
    // one per tag of the subtree (the tag column of the row is the other seek).
    // "SCAN s" is the recursion over the tag tree.
    const QString seekById = QStringLiteral("SEARCH ft USING COVERING INDEX sqlite_autoindex_file_tags_1 (file_id=?)");
    // A tag page walks the order's first files and looks up the matches by id;
    // failing that, it reads the subtree's assignments in file order.
    QTest::newRow("tag page")
        << Operation([](Database &db) { db.tagFiles(1, 600, 0); })
        << fileRowColumns() + QStringLiteral("FROM files f WHERE f.id IN")
        << QStringList({"SEARCH f USING COVERING INDEX idx_files_dir_mtime (is_dir=?)",
                        "SEARCH f USING INTEGER PRIMARY KEY (rowid=?)", seekById, seekById, "SCAN s"})
        << QStringLiteral("USE TEMP B-TREE FOR ORDER BY");
    QTest::newRow("tag page, assignments")
        << Operation([](Database &db) { db.tagFiles(1, 600, 0); }) << fileRowColumns() + QStringLiteral("FROM (SELECT")
        << QStringList({"SCAN ft USING COVERING INDEX sqlite_autoindex_file_tags_1",
                        "SEARCH f USING INTEGER PRIMARY KEY (rowid=?)", "SCAN s"})
        << QStringLiteral("USE TEMP B-TREE FOR ORDER BY");
    QTest::newRow("tag count")
        << Operation([](Database &db) { db.tagFileCount(1); }) << QStringLiteral("SELECT tag_set, files")
        << QStringList("SCAN tag_set_counts") << QString();
    QTest::newRow("search page, tag and year")
        << Operation([](Database &db) { db.queryFiles(QStringLiteral("tag:Docs year:2023"), 600, 0); }) << pageStart
        << QStringList({"SEARCH f USING INDEX idx_files_dir_mtime (is_dir=? AND mtime>? AND mtime<?)",
                        "SEARCH ft2 USING COVERING INDEX sqlite_autoindex_file_tags_1 (file_id=?)", "SCAN s"})
        << QString();
    // An extension collects its rows through its index and sorts the matches;
    // the size must not take the size index instead.
    // The size range is read from the index led by extension as well.
    const QString byExtension =
        QStringLiteral("SEARCH f USING INDEX idx_files_dir_ext_size (is_dir=? AND extension=? AND size>?)");
    // (Only a size range that many files fall in leaves the size index.)
    const auto manyLargeFiles = [](Database &db) {
        return db.exec(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 9000) INSERT INTO "
            "files(location_id, path, name, extension, size) SELECT (SELECT MIN(id) FROM locations), '/lib/big' || i, "
            "'big' || i, 'bin', 2097152 FROM n"));
    };
    QTest::newRow("search page, extension and size")
        << Operation([manyLargeFiles](Database &db) {
               QVERIFY(manyLargeFiles(db));
               db.queryFiles(QStringLiteral("ext:pdf bigger:1mb"), 600, 0);
           })
        << pageStart << QStringList(byExtension) << QStringLiteral("USE TEMP B-TREE FOR ORDER BY");
    QTest::newRow("search count, extension and size")
        << Operation([manyLargeFiles](Database &db) {
               QVERIFY(manyLargeFiles(db));
               db.queryFileCount(QStringLiteral("ext:pdf bigger:1mb"));
           })
        << QStringLiteral("SELECT COUNT(*) FROM files")
        << QStringList("SEARCH f USING COVERING INDEX idx_files_dir_ext_size (is_dir=? AND extension=? AND size>?)")
        << QString();
    // An extension within a year is one range of its index, counted or walked
    // in the list's order.
    QTest::newRow("search count, extension and year")
        << Operation([](Database &db) { db.queryFileCount(QStringLiteral("ext:jpg year:2023")); })
        << QStringLiteral("SELECT COUNT(*) FROM files")
        << QStringList("SEARCH f USING COVERING INDEX idx_files_dir_ext_mtime (is_dir=? AND extension=? AND mtime>? "
                       "AND mtime<?)")
        << QString();
    QTest::newRow("search page, extension and year")
        << Operation([](Database &db) { db.queryFiles(QStringLiteral("ext:jpg year:2023"), 600, 0); }) << pageStart
        << QStringList("SEARCH f USING INDEX idx_files_dir_ext_mtime (is_dir=? AND extension=? AND mtime>? AND mtime<?)")
        << QString();
    // One full-text term is counted in its index, the folders' ids taken
    // from an index led by is_dir; with another condition its matches are
    // looked up by id, never tested on every file.
    QTest::newRow("search count, full text")
        << Operation([](Database &db) { db.queryFileCount(QStringLiteral("report")); })
        << QStringLiteral("SELECT COUNT(*) FROM file_fts")
        << QStringList({"SCAN file_fts VIRTUAL TABLE INDEX 0:M3", "MULTI-INDEX OR"}) << QString();
    QTest::newRow("search count, full text and extension")
        << Operation([](Database &db) { db.queryFileCount(QStringLiteral("report ext:pdf")); })
        << QStringLiteral("SELECT COUNT(*) FROM files")
        << QStringList({"SCAN file_fts VIRTUAL TABLE INDEX 0:M3", "SEARCH f USING INTEGER PRIMARY KEY (rowid=?)"})
        << QString();
    // Its page is first looked for among the first files of the order, their
    // ids read from the order's index alone.
    QTest::newRow("search page, full text, trial")
        << Operation([](Database &db) { db.queryFiles(QStringLiteral("report"), 600, 0); })
        << fileRowColumns() + QStringLiteral("FROM files f WHERE f.id IN (SELECT w.id")
        << QStringList({"SEARCH f USING COVERING INDEX idx_files_dir_mtime (is_dir=?)",
                        "SCAN file_fts VIRTUAL TABLE INDEX 0:M3", "SEARCH f USING INTEGER PRIMARY KEY (rowid=?)"})
        << QStringLiteral("USE TEMP B-TREE FOR ORDER BY");
    // A LIKE no index serves: the first files of the order are tried, then
    // the table is read once in its own order, never file by file in the
    // list's order.
    QTest::newRow("search page, name pattern, trial")
        << Operation([](Database &db) { db.queryFiles(QStringLiteral("name:发票"), 600, 0); })
        << fileRowColumns() + QStringLiteral("FROM (SELECT")
        << QStringList({"SEARCH f USING COVERING INDEX idx_files_dir_mtime (is_dir=?)",
                        "SEARCH f USING INTEGER PRIMARY KEY (rowid=?)"})
        << QStringLiteral("USE TEMP B-TREE FOR ORDER BY");
    QTest::newRow("search page, name pattern")
        << Operation([](Database &db) { db.queryFiles(QStringLiteral("name:发票"), 600, 0); })
        << fileRowColumns() + QStringLiteral("FROM files f WHERE +f.is_dir")
        << QStringList("SCAN f") << QStringLiteral("USE TEMP B-TREE FOR ORDER BY");
    QTest::newRow("search count, name pattern")
        << Operation([](Database &db) { db.queryFileCount(QStringLiteral("name:发票")); })
        << QStringLiteral("SELECT COUNT(*)") << QStringList("SCAN f USING COVERING INDEX idx_files_dir_name")
        << QString();
    // Chinese, Japanese and Korean text is found through its substring index:
    // the trigrams a short term begins, the phrase of a longer one's trigrams.
    QTest::newRow("search page, Chinese word")
        << Operation([](Database &db) { db.queryFiles(QStringLiteral("发票"), 600, 0); })
        << fileRowColumns() + QStringLiteral("FROM files f WHERE +f.is_dir")
        << QStringList({"SCAN file_cjk_terms VIRTUAL TABLE INDEX 6:", "SEARCH f USING INTEGER PRIMARY KEY (rowid=?)"})
        << QStringLiteral("USE TEMP B-TREE FOR ORDER BY");
    // Alone, such a term is counted in the index, which holds files only.
    QTest::newRow("search count, Chinese word")
        << Operation([](Database &db) { db.queryFileCount(QStringLiteral("发票")); })
        << QStringLiteral("SELECT COUNT(DISTINCT doc)") << QStringList("SCAN file_cjk_terms VIRTUAL TABLE INDEX 6:")
        << QStringLiteral("USE TEMP B-TREE FOR count(DISTINCT)");
    QTest::newRow("search count, Chinese phrase")
        << Operation([](Database &db) { db.queryFileCount(QStringLiteral("增值税发票")); })
        << QStringLiteral("SELECT COUNT(*) FROM (SELECT rowid FROM file_cjk")
        << QStringList("SCAN file_cjk VIRTUAL TABLE INDEX 0:M3") << QString();
    QTest::newRow("search count, Chinese word and year")
        << Operation([](Database &db) { db.queryFileCount(QStringLiteral("发票 year:2023")); })
        << QStringLiteral("SELECT COUNT(*) FROM files")
        << QStringList({"SCAN file_cjk_terms VIRTUAL TABLE INDEX 6:", "SEARCH f USING INTEGER PRIMARY KEY (rowid=?)"})
        << QString();

    // A rule run reads each rule's matches from an index and the assignments
    // in one pass over their table (it sorts and merges them in memory).
    const Operation ruleRun([](Database &db) {
        const qint64 tag = db.createTag(QStringLiteral("t"), QString());
        db.addRule(QStringLiteral("pictures"), true, 0, QStringLiteral("extension"), QStringLiteral("jpg,png"), tag);
        db.addRule(QStringLiteral("big"), true, 1, QStringLiteral("size"), QStringLiteral("1mb:"), tag);
        db.applyRules();
    });
    QTest::newRow("rule run, extension matches")
        << ruleRun << QStringLiteral("SELECT f.id FROM files f WHERE f.is_dir = 0 AND (f.extension")
        << QStringList("SEARCH f USING COVERING INDEX idx_files_dir_ext_size (is_dir=? AND extension=?)") << QString();
    QTest::newRow("rule run, size matches")
        << ruleRun << QStringLiteral("SELECT f.id FROM files f WHERE f.is_dir = 0 AND (f.size")
        << QStringList("SEARCH f USING COVERING INDEX idx_files_dir_size (is_dir=? AND size>?)") << QString();
    QTest::newRow("rule run, assignments")
        << ruleRun << QStringLiteral("SELECT file_id, tag_id, source") << QStringList("SCAN file_tags") << QString();
}

void TestQueryPlans::indexDriven()
{
    QFETCH(Operation, operation);
    QFETCH(QString, statementStart);
    QFETCH(QStringList, required);
    QFETCH(QString, allowedSort);

    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    // One duplicate pair, so that the members of a group are read at all.
    QVERIFY(c.db.exec(QStringLiteral("INSERT INTO files(location_id, path, name, fingerprint) VALUES "
                                     "(%1, '/lib/a', 'a', 'xxh3:1:aa'), (%1, '/lib/b', 'b', 'xxh3:1:aa')")
                          .arg(c.locationId)));
    QCOMPARE(c.db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'sqlite_stat1'")), 0);

    g_prepared.clear();
    operation(c.db);
    const QStringList statements = g_prepared.filter(QRegularExpression(
        QStringLiteral("^") + QRegularExpression::escape(statementStart)));
    QCOMPARE(statements.size(), 1);

    const QStringList plan = planOf(c.folder() + QStringLiteral("/norvale.db"), statements.first());
    const QString shown = QLatin1Char('\n') + plan.join(QLatin1Char('\n'));
    for (const QString &line : std::as_const(required))
        QVERIFY2(plan.count(line) >= required.count(line), qPrintable(line + QStringLiteral(" missing in:") + shown));
    static const QRegularExpression tableScan(QStringLiteral("^SCAN (f|files|s)$"));
    for (const QString &line : plan) {
        QVERIFY2(!line.startsWith(QLatin1String("USE TEMP B-TREE")) || line == allowedSort,
                 qPrintable(line + shown));
        QVERIFY2(!tableScan.match(line).hasMatch() || required.contains(line), qPrintable(line + shown));
    }
}

QTEST_GUILESS_MAIN(TestQueryPlans)
#include "tst_queryplans.moc"
