#include "testcatalogue.h"

#include "store/transaction.h"

#include <QTest>

// The store's one way of writing several statements as a unit.
class TestTransaction final : public QObject
{
    Q_OBJECT

private slots:
    void outcome_data();
    void outcome();
    void joinedFailureFailsOuter();
    void savepointInsideHandBegun();
};

namespace {

qint64 metaRows(Database &db)
{
    return db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM meta WHERE key LIKE 't%'"));
}

} // namespace

void TestTransaction::outcome_data()
{
    QTest::addColumn<QString>("failing");   // a statement that fails inside, or none
    QTest::addColumn<bool>("callFail");     // the caller fails it for a reason of its own
    QTest::addColumn<bool>("commit");       // commit() is called (else scope exit)
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("message");

    QTest::newRow("committed") << QString() << false << true << true << QString();
    QTest::newRow("scope exit rolls back") << QString() << false << false << false << QString();
    QTest::newRow("failed exec") << "INSERT INTO nowhere VALUES(1)" << false << true << false << "nowhere";
    QTest::newRow("failed step") << "SELECT abs(-9223372036854775807 - 1)" << false << true << false
                                 << "integer overflow";
    QTest::newRow("failed prepare") << "SELEC 1" << false << true << false << "syntax";
    QTest::newRow("failed by caller") << QString() << true << true << false << "own reason";
}

// Whatever fails inside, commit() refuses, rolls back everything and keeps
// the first failure's message; the connection is free afterwards.
void TestTransaction::outcome()
{
    QFETCH(QString, failing);
    QFETCH(bool, callFail);
    QFETCH(bool, commit);
    QFETCH(bool, kept);
    QFETCH(QString, message);
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    {
        Transaction txn(c.db);
        QVERIFY(txn.isActive());
        QVERIFY(c.db.setMetaValue(QStringLiteral("t0"), QStringLiteral("x")));
        // Through the store's statements (prepared, stepped) or through exec.
        if (failing.startsWith(QLatin1String("SELEC")))
            QCOMPARE(c.db.queryInt64(failing), 0);
        else if (!failing.isEmpty())
            QVERIFY(!c.db.exec(failing));
        if (callFail)
            txn.fail(QStringLiteral("own reason"));
        QCOMPARE(txn.failed(), !failing.isEmpty() || callFail);
        // Later statements still run; they just cannot be kept.
        QVERIFY(c.db.setMetaValue(QStringLiteral("t2"), QStringLiteral("x")));
        if (commit)
            QCOMPARE(txn.commit(), kept);
        QCOMPARE(txn.isActive(), !commit);
    }
    QCOMPARE(metaRows(c.db), kept ? 2 : 0);
    if (!message.isEmpty())
        QVERIFY2(c.db.lastError().contains(message), qPrintable(c.db.lastError()));
    QVERIFY(c.db.exec(QStringLiteral("BEGIN")));
    QVERIFY(c.db.exec(QStringLiteral("ROLLBACK")));
}

// A writer called inside another's transaction joins it: its failure cannot
// be committed by the outer one.
void TestTransaction::joinedFailureFailsOuter()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    Transaction outer(c.db);
    QVERIFY(outer.isActive());
    QVERIFY(c.db.setMetaValue(QStringLiteral("t0"), QStringLiteral("x")));
    {
        Transaction inner(c.db);
        QVERIFY(inner.isActive());
        QVERIFY(!c.db.exec(QStringLiteral("INSERT INTO nowhere VALUES(1)")));
        QVERIFY(!inner.commit());
    }
    QVERIFY(outer.failed());
    QVERIFY(!outer.commit());
    QCOMPARE(metaRows(c.db), 0);
}

// Inside a transaction begun by hand it is a savepoint: undone alone, and the
// outer transaction goes on.
void TestTransaction::savepointInsideHandBegun()
{
    TestCatalogue c;
    QVERIFY2(c.setupError().isEmpty(), qPrintable(c.setupError()));
    QVERIFY(c.db.exec(QStringLiteral("BEGIN")));
    QVERIFY(c.db.setMetaValue(QStringLiteral("t0"), QStringLiteral("x")));
    {
        Transaction inner(c.db);
        QVERIFY(inner.isActive());
        QVERIFY(c.db.setMetaValue(QStringLiteral("t1"), QStringLiteral("x")));
        QVERIFY(!c.db.exec(QStringLiteral("INSERT INTO nowhere VALUES(1)")));
        QVERIFY(!inner.commit());
    }
    QVERIFY(c.db.exec(QStringLiteral("COMMIT")));
    QCOMPARE(metaRows(c.db), 1);
}

QTEST_GUILESS_MAIN(TestTransaction)
#include "tst_transaction.moc"
