#include "testcatalogue.h"

#include <QTest>

#include <sqlite3.h>

// Deep pages of the all-files list start from sort keys kept every few
// thousand files instead of skipping every file above them. Whatever the
// order, ties of the key (names equal but for case, equal sizes and times)
// and changes to the catalogue between pages, a page must hold exactly the
// files the plain LIMIT/OFFSET statement gives.
class TestDeepPages final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pagesMatchPlainOffsets_data();
    void pagesMatchPlainOffsets();

private:
    QList<qint64> plain(const QString &order, int limit, int offset);

    TestCatalogue m_c;
};

void TestDeepPages::initTestCase()
{
    QVERIFY2(m_c.setupError().isEmpty(), qPrintable(m_c.setupError()));
    // Runs of equal keys longer than the spacing of the kept keys, and names
    // that differ in case only.
    QList<FileEntry> files;
    for (int i = 0; i < 20000; ++i) {
        const QString name = (i % 3 == 0 ? QStringLiteral("Photo%1.jpg") : QStringLiteral("photo%1.jpg")).arg(i / 7);
        const QString path = QStringLiteral("/lib/%1/%2").arg(i % 11).arg(name);
        files.append({m_c.locationId, path, QStringLiteral("/lib/%1").arg(i % 11), name, QStringLiteral("jpg"), false,
                      i < 9000 ? 100 : i, 1700000000 + (i / 5000) * 10, 0, {}, {}});
    }
    QVERIFY(m_c.db.insertFiles(files));
}

QList<qint64> TestDeepPages::plain(const QString &order, int limit, int offset)
{
    QList<qint64> ids;
    sqlite3 *raw = nullptr;
    sqlite3_stmt *st = nullptr;
    const QString sql =
        QStringLiteral("SELECT f.id FROM files f WHERE f.is_dir = 0 ORDER BY %1 LIMIT %2 OFFSET %3").arg(order).arg(limit).arg(offset);
    if (sqlite3_open_v2(m_c.db.filePath().toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(raw, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW)
            ids.append(sqlite3_column_int64(st, 0));
    }
    sqlite3_finalize(st);
    sqlite3_close(raw);
    return ids;
}

void TestDeepPages::pagesMatchPlainOffsets_data()
{
    QTest::addColumn<QString>("order");
    for (const char *column : {"f.name COLLATE NOCASE", "f.size", "f.mtime", "f.path COLLATE NOCASE"}) {
        for (const char *direction : {" ASC", " DESC"})
            QTest::newRow(qPrintable(QLatin1String(column) + QLatin1String(direction)))
                << QString(QLatin1String(column) + QLatin1String(direction));
    }
}

void TestDeepPages::pagesMatchPlainOffsets()
{
    QFETCH(QString, order);
    // Jumps back and forth, as a user drags the scroll bar, over page edges
    // and the end of the list.
    for (const int offset : {15000, 9000, 19990, 8192, 12287, 4096, 16385, 20000})
        QCOMPARE(rowIds(m_c.db.allFiles(600, offset, order)), plain(order, 600, offset));
    // A change drops the kept keys: the next deep page still matches.
    const qint64 id = m_c.addFile(QStringLiteral("/lib/0/Photo1000.jpg"), 100, 1700000010);
    QVERIFY(id > 0);
    QCOMPARE(rowIds(m_c.db.allFiles(600, 14000, order)), plain(order, 600, 14000));
    QVERIFY(m_c.db.exec(QStringLiteral("DELETE FROM files WHERE id = %1").arg(id)));
    QCOMPARE(rowIds(m_c.db.allFiles(600, 14000, order)), plain(order, 600, 14000));
}

QTEST_GUILESS_MAIN(TestDeepPages)
#include "tst_deeppages.moc"
