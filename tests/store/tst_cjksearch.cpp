#include "catalogueschema.h"
#include "testcatalogue.h"

#include <QTest>

#include <sqlite3.h>

#include <algorithm>

// Free text in CJK scripts is searched as a substring through an index of
// trigrams; the statement that compileQuery writes (LIKE over name, path and
// recognised text, the word index for everything else) is the reference. Both
// must give the same files for every query, through inserts, changes and
// deletions written by a plain SQLite connection (as the sqlite3 shell would),
// and on a catalogue that had no such index before it was opened.
class TestCjkSearch final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void indexFindsWhatLikeFinds_data();
    void indexFindsWhatLikeFinds();
    void olderCatalogueIsFilledOnOpen();
    void bulkLoadRebuildsTheIndex();

private:
    // Every id the plain statement of compileQuery matches, ascending.
    QList<qint64> reference(Database &db, const QString &query);
    static QList<qint64> sorted(QList<qint64> ids);
    void compareAll(Database &db);

    TestCatalogue m_c;
};

namespace {

const char *const kQueries[][2] = {
    {"chinese, two characters", "发票"},
    {"chinese, one character", "票"},
    {"chinese, one character at the end of the text", "计"},
    {"chinese, three and more", "增值税发票"},
    {"chinese, with latin and a dot", "年增值税发票.pdf"},
    {"chinese and latin, other case", "发票PDF"},
    {"chinese, only in the folder", "纪要"},
    {"chinese, in recognised text", "金额"},
    {"chinese, nowhere", "合同"},
    {"chinese, a text of one character", "表"},
    {"japanese kanji", "請求書"},
    {"japanese hiragana, two", "るい"},
    {"japanese katakana", "カタカナ"},
    {"korean jamo", "ㅎㄱ"},
    {"korean syllables (word index)", "영수증"},
    {"korean syllables, inside a word (word index)", "수증"},
    {"full-width latin", "ＡＢＣ"},
    {"full-width latin, other case is not folded", "ａｂｃ报告"},
    {"non-ASCII case is not folded", "ä发票"},
    {"LIKE wildcard, one character", "发_"},
    {"LIKE wildcards around", "2023%发票"},
    {"LIKE wildcard only beside", "_增值"},
    {"double quote", "发\"票"},
    {"chinese and extension", "发票 ext:pdf"},
    {"chinese and latin word", "发票 invoice"},
    {"two chinese terms", "发票 金额"},
    {"latin word", "invoice"},
    {"latin prefix", "rep"},
};

} // namespace

void TestCjkSearch::initTestCase()
{
    QVERIFY2(m_c.setupError().isEmpty(), qPrintable(m_c.setupError()));
    const char *const paths[] = {
        "/docs/2023年增值税发票.pdf", "/docs/invoice 发票.pdf", "/docs/发票PDF版.txt", "/docs/会议纪要/第三季度.docx",
        "/docs/会议纪要/notes.txt",    "/docs/Ä发票.txt",        "/docs/ＡＢＣ报告.txt",  "/docs/report.txt",
        "/jp/請求書_2024.pdf",         "/jp/しょるい.txt",       "/jp/カタカナ.txt",      "/kr/영수증 2023.pdf",
        "/kr/ㅎㄱ.txt",                "/表",                    "/photos/IMG_1.jpg",     "/photos/IMG_2.jpg",
        "/docs/rename-me.txt",         "/docs/发票 gone.txt",
    };
    for (const char *path : paths)
        QVERIFY(m_c.addFile(QString::fromUtf8(path)) > 0);
    // Folders hold the same words and are never listed.
    QVERIFY(m_c.addFile(QStringLiteral("/docs/发票夹"), 0, 0, true) > 0);
    QVERIFY(m_c.addFile(QStringLiteral("/docs/会议纪要"), 0, 0, true) > 0);

    // Changes and deletions through a plain connection: the triggers alone
    // keep the index.
    sqlite3 *raw = nullptr;
    QCOMPARE(sqlite3_open_v2(QString(m_c.folder() + QStringLiteral("/norvale.db")).toUtf8().constData(), &raw,
                             SQLITE_OPEN_READWRITE, nullptr),
             SQLITE_OK);
    const char *const changes = R"sql(
        UPDATE files SET ocr_text = '发票 金额 合计' WHERE name = 'IMG_1.jpg';
        UPDATE files SET ocr_text = 'Receipt' WHERE name = 'IMG_2.jpg';
        UPDATE files SET name = '合同.txt', path = '/docs/合同.txt' WHERE name = 'rename-me.txt';
        UPDATE files SET name = 'agreement.txt', path = '/docs/agreement.txt' WHERE name = '合同.txt';
        UPDATE files SET size = 7 WHERE name LIKE '%.pdf';
        DELETE FROM files WHERE name = '发票 gone.txt';
    )sql";
    char *message = nullptr;
    const int rc = sqlite3_exec(raw, changes, nullptr, nullptr, &message);
    const QString error = QString::fromUtf8(message ? message : "");
    sqlite3_free(message);
    sqlite3_close(raw);
    QVERIFY2(rc == SQLITE_OK, qPrintable(error));
    QVERIFY(catalogueIntact(m_c.db));
}

QList<qint64> TestCjkSearch::sorted(QList<qint64> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

QList<qint64> TestCjkSearch::reference(Database &db, const QString &query)
{
    QList<qint64> ids;
    QString sql;
    QList<QueryBinding> bindings;
    if (!Database::compileQuery(query, sql, bindings))
        return ids;
    sqlite3 *raw = nullptr;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_open_v2(db.filePath().toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(raw, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK) {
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
    sqlite3_close(raw);
    return sorted(ids);
}

void TestCjkSearch::indexFindsWhatLikeFinds_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("expected");
    // How many files the plain statement finds, so that the fixture keeps
    // testing what each row is named for.
    const int expected[] = {5, 5, 1, 1, 1, 1, 2, 1, 0, 1, 1, 1, 1, 1, 1, 0, 1, 0, 0, 5, 1, 1, 0, 2, 1, 1, 1, 1};
    static_assert(std::size(expected) == std::size(kQueries));
    for (size_t i = 0; i < std::size(kQueries); ++i)
        QTest::newRow(kQueries[i][0]) << QString::fromUtf8(kQueries[i][1]) << expected[i];
}

void TestCjkSearch::indexFindsWhatLikeFinds()
{
    QFETCH(QString, query);
    QFETCH(int, expected);
    const QList<qint64> plain = reference(m_c.db, query);
    QCOMPARE(plain.size(), expected);
    QCOMPARE(sorted(rowIds(m_c.db.queryFiles(query, 1000, 0))), plain);
    QCOMPARE(m_c.db.queryFileCount(query), plain.size());
    // A small page is found in the list's order, through the index as well.
    if (!plain.isEmpty())
        QVERIFY(plain.contains(m_c.db.queryFiles(query, 1, 0).value(0).id));
}

void TestCjkSearch::compareAll(Database &db)
{
    for (const auto &q : kQueries) {
        const QString query = QString::fromUtf8(q[1]);
        QVERIFY2(sorted(rowIds(db.queryFiles(query, 1000, 0))) == reference(db, query), q[0]);
    }
}

// A catalogue written before the index existed has none of its objects; the
// first open builds and fills them, and a second open leaves them be.
void TestCjkSearch::olderCatalogueIsFilledOnOpen()
{
    TestCatalogue c;
    QVERIFY(c.addFile(QStringLiteral("/docs/2023年增值税发票.pdf")) > 0);
    QVERIFY(c.addFile(QStringLiteral("/docs/会议纪要/notes.txt")) > 0);
    QVERIFY(c.db.exec(QStringLiteral("UPDATE files SET ocr_text = '发票 金额' WHERE name = 'notes.txt'")));
    const QString path = c.db.filePath();
    QVERIFY(c.db.exec(QStringLiteral("DROP TRIGGER files_cjk_ai; DROP TRIGGER files_cjk_ad; DROP TRIGGER files_cjk_au;"
                                     "DROP TABLE file_cjk_terms; DROP TABLE file_cjk; DROP VIEW file_cjk_src")));
    QVERIFY(c.addFile(QStringLiteral("/docs/发票 late.txt")) > 0);
    c.db.close();

    Database db;
    QVERIFY2(db.open(path), qPrintable(db.lastError()));
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM file_cjk_src")), 3);
    QVERIFY(catalogueIntact(db));
    compareAll(db);
    QCOMPARE(db.queryFileCount(QStringLiteral("发票")), 3);
    db.close();
    QVERIFY(db.open(path));
    QCOMPARE(db.queryFileCount(QStringLiteral("发票")), 3);
}

// A bulk load drops the index's triggers with the others and fills the
// index again at its end, testing the pattern only on rows whose name, path
// or recognised text is not ASCII alone: rows written, changed and deleted
// meanwhile are found as the plain statement finds them, also where the
// text is in the name alone or in the recognised text alone.
void TestCjkSearch::bulkLoadRebuildsTheIndex()
{
    TestCatalogue c;
    QVERIFY(c.addFile(QStringLiteral("/docs/发票 one.txt")) > 0);
    QVERIFY(c.addFile(QStringLiteral("/docs/renamed.txt")) > 0);
    QVERIFY(c.db.beginBulkLoad());
    QVERIFY(c.addFile(QStringLiteral("/docs/发票 two.txt")) > 0);
    QVERIFY(c.db.exec(QStringLiteral("DELETE FROM files WHERE name = '发票 one.txt'")));
    QVERIFY(c.db.exec(QStringLiteral("UPDATE files SET name = '会议发票.txt' WHERE name = 'renamed.txt'")));
    const qint64 scanned = c.addFile(QStringLiteral("/docs/scan.png"));
    QVERIFY(scanned > 0);
    QVERIFY(c.db.exec(QStringLiteral("UPDATE files SET ocr_text = '增值税发票 total' WHERE id = %1").arg(scanned)));
    QVERIFY(c.addFile(QStringLiteral("/docs/café.txt")) > 0);
    QVERIFY(c.db.endBulkLoad());
    QVERIFY(catalogueIntact(c.db));
    compareAll(c.db);
    QStringList found = rowNames(c.db.queryFiles(QStringLiteral("发票"), 10, 0));
    found.sort();
    QCOMPARE(found, QStringList({QStringLiteral("scan.png"), QStringLiteral("会议发票.txt"),
                                 QStringLiteral("发票 two.txt")}));
}

QTEST_GUILESS_MAIN(TestCjkSearch)
#include "tst_cjksearch.moc"
