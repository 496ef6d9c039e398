/*
 * Drives the collection dialog against one shared catalogue of 1200 PDF files, one text file and a
 * saved collection. initTestCase fills it before the other tests run, and the expected counts of
 * 1200 and 1 rest on that content. Each test then opens its own dialog, sets or types into its
 * fields and reads back the preview, the result or the recorded warning.
 */
#include "catalogue.h"
#include "messageboxes.h"

#include "views/collectiondialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class TestCollectionDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void opensExistingOrNew();
    void previewCountsOnceAfterTyping();
    void accept_data();
    void accept();

private:
    CatalogueFixture fx;
    // Id of the saved collection, above 0 once created. Passing 0 to the dialog instead opens it
    // for a new collection.
    qint64 pdfCollection = 0;
};

void TestCollectionDialog::initTestCase()
{
    QVERIFY(fx.isReady());
    QList<FileEntry> entries;
    // A four-digit count lets the preview show its digit grouping in locales that use one.
    for (int i = 0; i < 1200; ++i)
        entries.append(fx.entry(fx.filesRoot() + QStringLiteral("/doc%1.pdf").arg(i), 10, 1000));
    entries.append(fx.entry(fx.filesRoot() + QStringLiteral("/a.txt"), 10, 1000));
    QVERIFY(fx.db.insertFiles(entries));
    pdfCollection = fx.db.createCollection(QStringLiteral("PDFs"), QStringLiteral("ext:pdf"));
    QVERIFY(pdfCollection > 0);
}

void TestCollectionDialog::opensExistingOrNew()
{
    CollectionDialog edit(&fx.db, pdfCollection);
    QCOMPARE(edit.windowTitle(), QStringLiteral("编辑集合"));
    QCOMPARE(edit.nameEdit()->text(), QStringLiteral("PDFs"));
    QCOMPARE(edit.queryEdit()->text(), QStringLiteral("ext:pdf"));
    // Counted at once on opening, digits grouped by the locale.
    QCOMPARE(edit.previewLabel()->text(),
             QStringLiteral("当前匹配 %1 个文件。").arg(QLocale().toString(1200)));

    CollectionDialog fresh(&fx.db, 0);
    QCOMPARE(fresh.windowTitle(), QStringLiteral("新建集合"));
    QVERIFY(fresh.nameEdit()->text().isEmpty());
    QCOMPARE(fresh.previewLabel()->text(), QStringLiteral("请输入查询。"));
    QVERIFY(fresh.minimumWidth() >= 520);
}

void TestCollectionDialog::previewCountsOnceAfterTyping()
{
    CollectionDialog dialog(&fx.db, 0);
    auto *timer = dialog.findChild<QTimer *>();
    QVERIFY(timer);
    // Attached before the typing, so that all timeouts are seen: the seven keystrokes of "ext:txt"
    // must end in a single one.
    QSignalSpy fired(timer, &QTimer::timeout);
    QTest::keyClicks(dialog.queryEdit(), QStringLiteral("ext:txt"));
    // Nothing counted while typing.
    QCOMPARE(dialog.previewLabel()->text(), QStringLiteral("请输入查询。"));
    QTRY_COMPARE(dialog.previewLabel()->text(), QStringLiteral("当前匹配 1 个文件。"));
    QCOMPARE(fired.size(), 1);

    // Unknown keys are not refused; what does not compile counts 0.
    dialog.queryEdit()->setText(QStringLiteral("colour:blue"));
    dialog.onPreview();
    QVERIFY(dialog.previewLabel()->text().startsWith(QStringLiteral("当前匹配 ")));
    dialog.queryEdit()->setText(QStringLiteral("   "));
    dialog.onPreview();
    QCOMPARE(dialog.previewLabel()->text(), QStringLiteral("请输入查询。"));
}

void TestCollectionDialog::accept_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("warning"); // empty: accepted

    QTest::newRow("ok") << QStringLiteral(" Big ") << QStringLiteral("  bigger:1MB ") << QString();
    QTest::newRow("blank name") << QStringLiteral("  ") << QStringLiteral("ext:pdf")
                                << QStringLiteral("请填写集合名称。");
    QTest::newRow("blank query") << QStringLiteral("Big") << QStringLiteral("   ")
                                 << QStringLiteral("请填写查询。");
}

void TestCollectionDialog::accept()
{
    QFETCH(QString, name);
    QFETCH(QString, query);
    QFETCH(QString, warning);
    CollectionDialog dialog(&fx.db, 0);
    // Shown first, because the visibility check below could not tell an open dialog from a closed
    // one otherwise.
    dialog.show();
    dialog.nameEdit()->setText(name);
    dialog.queryEdit()->setText(query);
    // Must exist before onAccept, which blocks in the warning box until its button is pressed.
    MessageBoxAnswerer answerer;
    dialog.onAccept();
    if (warning.isEmpty()) {
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(answerer.seen.size(), 0);
        // The name as typed, the query trimmed.
        QCOMPARE(dialog.name(), name);
        QCOMPARE(dialog.query(), query.trimmed());
        return;
    }
    // The warning keeps the dialog open.
    QVERIFY(dialog.isVisible());
    // Rejected is 0, which is also the result of a dialog not yet closed, so the visibility check
    // is what proves it stayed open.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("新建集合"));
    QCOMPARE(answerer.seen.first().text, warning);
    QCOMPARE(answerer.seen.first().icon, QMessageBox::Warning);
}

QTEST_MAIN(TestCollectionDialog)
#include "tst_collectiondialog.moc"
