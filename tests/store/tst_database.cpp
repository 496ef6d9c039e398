#include "store/database.h"

#include <QTemporaryDir>
#include <QTest>

class TestDatabase final : public QObject
{
    Q_OBJECT

private slots:
    void freshCatalogue();
};

void TestDatabase::freshCatalogue()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Database db;
    QVERIFY2(db.open(dir.filePath(QStringLiteral("norvale.db"))), qPrintable(db.lastError()));
    QCOMPARE(db.metaValue(QStringLiteral("schema_version")), QStringLiteral("7"));
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM tags")), 18);
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM rules")), 16);
    QVERIFY(db.lastError().isEmpty());
}

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
