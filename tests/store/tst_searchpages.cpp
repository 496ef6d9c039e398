#include "testcatalogue.h"

#include <QTest>

#include <sqlite3.h>

Q_DECLARE_METATYPE(FileSort)

// A search page is collected in one of several ways (the list order walked,
// the first files of the order tried, the matches collected through an index
// or one pass over the table and sorted). Whichever way a page is found, it
// must hold the rows of the compiled query in the list's order, files with
// equal keys ordered by id as the sort index holds them, so that paging never
// repeats or skips a file.

class TestSearchPages final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pagesMatchTheCompiledQuery_data();
    void pagesMatchTheCompiledQuery();
    void tagPagesMatchTheSubtree_data();
    void tagPagesMatchTheSubtree();

private:
    // Every id the compiled query matches, in the list's order.
    QList<qint64> reference(const QString &query, const QString &order);

    TestCatalogue m_c;
};

void TestSearchPages::initTestCase()
{
    QVERIFY2(m_c.setupError().isEmpty(), qPrintable(m_c.setupError()));
    // Many files share a modification time and a size, so ties decide most of
    // each order; the extension "txt" is common enough for a page to be found
    // by walking the order, "pdf" rare enough to be collected.
    for (int i = 0; i < 60; ++i) {
        const char *ext = i % 5 == 0 ? "pdf" : "txt";
        const QString name = i % 7 == 0 ? QStringLiteral("发票%1").arg(i)
                             : i % 3 == 0 ? QStringLiteral("report %1").arg(i)
                                          : QStringLiteral("note%1").arg(i);
        m_c.addFile(QStringLiteral("/lib/%1/%2.%3").arg(i % 4).arg(name, QLatin1String(ext)), (i % 6) * 1000,
                    1700000000 + (i % 4) * 100);
    }
    m_c.addFile(QStringLiteral("/lib/发票 folder"), 0, 1700000300, true);
    m_c.addFile(QStringLiteral("/lib/report folder"), 0, 1700000300, true);
    // A file with two tags of one subtree is one match.
    QVERIFY(m_c.db.exec(QStringLiteral(
        "INSERT INTO tags(id, name, parent_id, created_at) VALUES(1, 'Docs', NULL, 0), (2, 'Sheets', 1, 0);"
        "INSERT INTO file_tags(file_id, tag_id) SELECT id, 1 FROM files WHERE id % 2 = 0;"
        "INSERT INTO file_tags(file_id, tag_id) SELECT id, 2 FROM files WHERE id % 3 = 0")));
    // More files than a page is first looked for among, and more in a size
    // range than the size index is left to read.
    QList<FileEntry> bulk;
    for (int i = 0; i < 9000; ++i)
        bulk.append({m_c.locationId, QStringLiteral("/lib/bulk/b%1.bin").arg(i), QStringLiteral("/lib/bulk"),
                     QStringLiteral("b%1.bin").arg(i), QStringLiteral("bin"), false, 5000, 1690000000 + i % 50, 0, {},
                     {}});
    QVERIFY(m_c.db.insertFiles(bulk));
}

QList<qint64> TestSearchPages::reference(const QString &query, const QString &order)
{
    QList<qint64> ids;
    QString sql;
    QList<QueryBinding> bindings;
    if (!Database::compileQuery(query, sql, bindings))
        return ids;
    sql += QStringLiteral(" ORDER BY %1, f.id %2").arg(order, order.endsWith(QLatin1String("ASC")) ? "ASC" : "DESC");
    sqlite3 *db = nullptr;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_open_v2((m_c.folder() + QStringLiteral("/norvale.db")).toUtf8().constData(), &db,
                        SQLITE_OPEN_READONLY, nullptr)
            == SQLITE_OK
        && sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK) {
        for (const QueryBinding &b : bindings) {
            if (b.isInt) {
                sqlite3_bind_int64(st, b.index, b.intValue);
            } else {
                const QByteArray text = b.text.toUtf8();
                sqlite3_bind_text(st, b.index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            }
        }
        while (sqlite3_step(st) == SQLITE_ROW)
            ids.append(sqlite3_column_int64(st, 0));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return ids;
}

void TestSearchPages::pagesMatchTheCompiledQuery_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("order");
    QTest::addColumn<FileSort>("sort");

    const struct {
        const char *name;
        const char *query;
    } queries[] = {
        {"full text", "report"},
        {"full text and extension", "report ext:txt"},
        {"common extension", "ext:txt"},
        {"rare extension", "ext:pdf"},
        {"extension and size", "ext:pdf bigger:1kb"},
        {"chinese word", "发票"},
        {"name pattern", "name:*.txt"},
        {"tag subtree", "tag:Docs"},
        {"tag and size", "tag:Docs smaller:3kb"},
        {"nothing", "ext:doc"},
        {"newest files, chinese word", "发票 newer:99999"},
    };
    const struct {
        const char *name;
        const char *order;
        FileSort sort;
    } orders[] = {
        {"newest", "f.mtime DESC", {FileSort::Modified, true}},
        {"name", "f.name COLLATE NOCASE ASC", {FileSort::Name, false}},
        {"size", "f.size DESC", {FileSort::Size, true}},
        {"path", "f.path COLLATE NOCASE DESC", {FileSort::Path, true}},
    };
    for (const auto &q : queries) {
        for (const auto &o : orders)
            QTest::addRow("%s, %s", q.name, o.name)
                << QString::fromUtf8(q.query) << QString::fromLatin1(o.order) << o.sort;
    }
}

void TestSearchPages::pagesMatchTheCompiledQuery()
{
    QFETCH(QString, query);
    QFETCH(QString, order);

    const QList<qint64> all = reference(query, order);
    if (query != QLatin1String("ext:doc"))
        QVERIFY(all.size() > 3);
    QCOMPARE(m_c.db.queryFileCount(query), all.size());
    QCOMPARE(rowIds(m_c.db.queryFiles(query, 1000, 0, order)), all);
    for (int offset = 0; offset <= all.size(); offset += 4)
        QCOMPARE(rowIds(m_c.db.queryFiles(query, 4, offset, order)), all.mid(offset, 4));

    // Compiled once, with the typed sort key: the same count and pages.
    QFETCH(FileSort, sort);
    QCOMPARE(Database::orderByText(sort), order);
    const SearchQuery compiled = m_c.db.compileSearchQuery(query);
    QCOMPARE(m_c.db.queryFileCount(compiled), all.size());
    for (int offset = 0; offset <= all.size(); offset += 4)
        QCOMPARE(rowIds(m_c.db.queryFiles(compiled, 4, offset, sort)), all.mid(offset, 4));
}

void TestSearchPages::tagPagesMatchTheSubtree_data()
{
    QTest::addColumn<QString>("order");
    QTest::newRow("default") << QString();
    QTest::newRow("name") << "f.name COLLATE NOCASE DESC";
    QTest::newRow("size") << "f.size ASC";
}

// A tag page is walked for or collected from the assignments; both list the
// subtree's files once each, folders never, in the list's order.
void TestSearchPages::tagPagesMatchTheSubtree()
{
    QFETCH(QString, order);
    const QList<qint64> all = reference(QStringLiteral("tag:Docs"), order.isEmpty() ? QStringLiteral("f.mtime DESC") : order);
    QVERIFY(all.size() > 3);
    QCOMPARE(m_c.db.tagFileCount(1), all.size());
    QCOMPARE(rowIds(m_c.db.tagFiles(1, 1000, 0, order)), all);
    for (int offset = 0; offset <= all.size(); offset += 4)
        QCOMPARE(rowIds(m_c.db.tagFiles(1, 4, offset, order)), all.mid(offset, 4));
}

QTEST_GUILESS_MAIN(TestSearchPages)
#include "tst_searchpages.moc"
