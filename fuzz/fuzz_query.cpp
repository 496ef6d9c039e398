// The query compiler on arbitrary queries, against a small catalogue: the
// compiled statement (compileQuery, the reference), the page (queryFiles) and
// the count (queryFileCount) must agree on which files match, in the list's
// order, whichever way the page is collected.
//
// The input's first byte picks the order and the page size; the rest is the
// query as UTF-8.

#include "testcatalogue.h"

#include <QCoreApplication>
#include <QDir>

#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

TestCatalogue *catalogue = nullptr;
sqlite3 *reader = nullptr;

[[noreturn]] void fail(const char *what, const QString &query, const QString &order)
{
    std::fprintf(stderr, "fuzz_query: %s for \"%s\" in the order \"%s\"\n", what, query.toUtf8().constData(),
                 order.toUtf8().constData());
    std::abort();
}

void setUp()
{
    catalogue = new TestCatalogue;
    if (!catalogue->setupError().isEmpty()) {
        std::fprintf(stderr, "fuzz_query: %s\n", catalogue->setupError().toUtf8().constData());
        std::abort();
    }
    // Names in Latin and Chinese script, shared sizes and times (ties decide
    // much of each order), two tag levels, a few folders.
    static const char *const words[] = {"report", "note", "发票", "photo", "Invoice", "a_b", "100%", "x\"y"};
    static const char *const extensions[] = {"txt", "pdf", "jpg", "", "TXT", "tar.gz"};
    for (int i = 0; i < 240; ++i) {
        const QString extension = QString::fromUtf8(extensions[i % 6]);
        const QString name = QStringLiteral("%1 %2").arg(QString::fromUtf8(words[i % 8])).arg(i)
            + (extension.isEmpty() ? QString() : QLatin1Char('.') + extension);
        catalogue->addFile(QStringLiteral("/lib/%1/%2").arg(i % 5).arg(name), qint64(i % 7) * 1024 * (i % 3 + 1),
                           1600000000 + qint64(i % 9) * 86400 * 200, false);
    }
    for (int i = 0; i < 5; ++i)
        catalogue->addFile(QStringLiteral("/lib/%1").arg(i), 0, 1600000000, true);
    catalogue->addFile(QStringLiteral("/lib/report folder"), 0, 1600000000, true);
    if (!catalogue->db.exec(QStringLiteral(
            "INSERT INTO tags(id, name, parent_id, created_at) VALUES(1, 'Docs', NULL, 0), (2, 'Sheets', 1, 0),"
            " (3, '发票', NULL, 0);"
            "INSERT INTO file_tags(file_id, tag_id) SELECT id, 1 FROM files WHERE id % 2 = 0;"
            "INSERT INTO file_tags(file_id, tag_id) SELECT id, 2 FROM files WHERE id % 3 = 0;"
            "INSERT INTO file_tags(file_id, tag_id) SELECT id, 3 FROM files WHERE id % 11 = 0;"
            "UPDATE files SET ai_tags = '[\"cat\",\"dog\"]' WHERE id % 4 = 0;"
            "UPDATE files SET ocr_text = '文字 text' WHERE id % 6 = 0"))) {
        std::fprintf(stderr, "fuzz_query: %s\n", catalogue->db.lastError().toUtf8().constData());
        std::abort();
    }
    const QByteArray path = QDir(catalogue->folder()).filePath(QStringLiteral("norvale.db")).toUtf8();
    if (sqlite3_open_v2(path.constData(), &reader, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "fuzz_query: cannot open the catalogue to read\n");
        std::abort();
    }
}

// Every id the compiled statement matches, in the list's order; false when
// the statement fails.
bool reference(const QString &query, const QString &order, QList<qint64> &ids)
{
    QString sql;
    QList<QueryBinding> bindings;
    if (!Database::compileQuery(query, sql, bindings))
        return true;
    sql += QStringLiteral(" ORDER BY %1, f.id %2").arg(order, order.endsWith(QLatin1String("ASC")) ? "ASC" : "DESC");
    sqlite3_stmt *st = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(reader, text.constData(), int(text.size()), &st, nullptr) != SQLITE_OK) {
        fail("the compiled statement does not prepare", query, order);
    }
    for (const QueryBinding &b : bindings) {
        if (b.isInt) {
            sqlite3_bind_int64(st, b.index, b.intValue);
        } else {
            const QByteArray value = b.text.toUtf8();
            sqlite3_bind_text(st, b.index, value.constData(), int(value.size()), SQLITE_TRANSIENT);
        }
    }
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        ids.append(sqlite3_column_int64(st, 0));
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    setUp();
    // The fuzzer ends with exit(): the temporary catalogue goes with it.
    std::atexit([] {
        sqlite3_close(reader);
        delete catalogue;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 512)
        return 0;
    static const char *const orders[] = {"f.mtime DESC", "f.name COLLATE NOCASE ASC", "f.size DESC",
                                         "f.path COLLATE NOCASE DESC"};
    const QString order = QString::fromLatin1(orders[data[0] % 4]);
    const int pageSize = 1 + (data[0] >> 2) % 8;
    const QString query = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    QList<qint64> all;
    if (!reference(query, order, all)) {
        // A statement that fails (a full-text term it cannot read) must find
        // nothing anywhere rather than something.
        if (catalogue->db.queryFileCount(query) != 0 || !catalogue->db.queryFiles(query, 1000, 0, order).isEmpty())
            fail("the page or count found files where the compiled statement failed", query, order);
        return 0;
    }
    if (catalogue->db.queryFileCount(query) != all.size())
        fail("the count differs from the compiled statement", query, order);
    if (rowIds(catalogue->db.queryFiles(query, 1000, 0, order)) != all)
        fail("the whole list differs from the compiled statement", query, order);
    // The first pages, the last one and the empty one behind it.
    QList<qsizetype> offsets;
    for (qsizetype offset = 0; offset < all.size() && offset < 4 * pageSize; offset += pageSize)
        offsets.append(offset);
    offsets.append(qMax<qsizetype>(0, all.size() - pageSize));
    offsets.append(all.size());
    for (const qsizetype offset : offsets) {
        if (rowIds(catalogue->db.queryFiles(query, pageSize, int(offset), order)) != all.mid(offset, pageSize))
            fail("a page differs from the compiled statement", query, order);
    }
    return 0;
}
