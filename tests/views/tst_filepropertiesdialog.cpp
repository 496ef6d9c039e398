/*
 * Builds FileDetail records by hand, constructs a FilePropertiesDialog from each and reads the
 * result back out of its child widgets. Labels are found by object name or as label and value
 * pairs in form layouts, so those names and the form order are part of what is checked. One
 * table-driven test covers how the EXIF, tag and OCR strings turn into sections, rows and
 * placeholders. The other covers the plain file facts and the two ways to close the dialog.
 */
#include "views/filepropertiesdialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// "label=value" for every row of every form after the first (the file facts).
QStringList analysisRows(const QDialog &dialog)
{
    QStringList rows;
    const QList<QFormLayout *> forms = dialog.findChildren<QFormLayout *>();
    // Counting from 1 also copes with a dialog that has just the facts form: the loop body never
    // runs and the list stays empty, as the "never analysed" row expects.
    for (qsizetype f = 1; f < forms.size(); ++f) {
        for (int r = 0; r < forms.at(f)->rowCount(); ++r) {
            // Both cells of a row have to be plain QLabels, since the casts are used unchecked
            // when the texts are joined.
            const auto *label = qobject_cast<QLabel *>(
                forms.at(f)->itemAt(r, QFormLayout::LabelRole)->widget());
            const auto *value = qobject_cast<QLabel *>(
                forms.at(f)->itemAt(r, QFormLayout::FieldRole)->widget());
            rows.append(label->text() + QLatin1Char('=') + value->text());
        }
    }
    return rows;
}

// With the default objectName the filter is off and the text of every label in the dialog comes
// back.
QStringList labelTexts(const QDialog &dialog, const QString &objectName = QString())
{
    QStringList texts;
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        if (objectName.isEmpty() || label->objectName() == objectName)
            texts.append(label->text());
    }
    return texts;
}

} // namespace

class TestFilePropertiesDialog : public QObject
{
    Q_OBJECT

private slots:
    void showsAnalysis_data();
    void showsAnalysis();
    void factsAndClose();
};

void TestFilePropertiesDialog::showsAnalysis_data()
{
    QTest::addColumn<QString>("exif");
    QTest::addColumn<QString>("ai");
    QTest::addColumn<QString>("ocr");
    QTest::addColumn<QStringList>("sections");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("texts"); // among the dialog's labels
    QTest::addColumn<QString>("ocrText");
    QTest::addColumn<QString>("ocrPlaceholder");

    const QStringList analysed{"EXIF", "AI 分类", "OCR 文本"};
    // An empty EXIF string is what marks a file as not analysed: the EXIF and AI sections
    // disappear, the hint is shown, and the OCR view carries a placeholder instead of text.
    QTest::newRow("never analysed")
        << QString() << QString() << QString() << QStringList{"OCR 文本"} << QStringList()
        << QStringList{"尚未进行内容分析（工具栏 → 内容分析）。"} << QString() << "尚未分析";
    QTest::newRow("analysed image")
        << R"({"dateTime":"2024:05:01 10:00:00","height":3000,"make":"Canon","model":"EOS R5","orientation":1,"width":4000})"
        << R"(["tabby cat","laptop"])" << "Invoice 42" << analysed
        << QStringList{"设备=Canon EOS R5", "拍摄时间=2024:05:01 10:00:00", "尺寸=4000 × 3000", "方向=1"}
        << QStringList{"tabby cat、laptop"} << "Invoice 42" << QString();
    // No make, date or orientation key means no row for them, so the size is the single row left.
    // An empty tag array gives "无".
    QTest::newRow("size only")
        << R"({"height":20,"width":30})" << "[]" << QString() << analysed
        << QStringList{"尺寸=30 × 20"} << QStringList{"无"} << "（无识别文本）" << QString();
    // "{}" is a non-empty string, so this file counts as analysed although it yields no rows.
    QTest::newRow("nothing found")
        << "{}" << "[]" << QString() << analysed << QStringList()
        << QStringList{"无 EXIF 数据", "无"} << "（无识别文本）" << QString();
    // Orientation 0 produces no row, a make without a model stands alone, and tags that do not
    // parse read the same as an empty list.
    QTest::newRow("make alone, orientation 0")
        << R"({"make":"Canon","orientation":0})" << "not json" << QString() << analysed
        << QStringList{"设备=Canon"} << QStringList{"无"} << "（无识别文本）" << QString();
}

void TestFilePropertiesDialog::showsAnalysis()
{
    QFETCH(QString, exif);
    QFETCH(QString, ai);
    QFETCH(QString, ocr);
    QFETCH(QStringList, sections);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, texts);
    QFETCH(QString, ocrText);
    QFETCH(QString, ocrPlaceholder);

    FileDetail detail;
    detail.id = 7;
    detail.path = QStringLiteral("/srv/photos/a.jpg");
    detail.name = QStringLiteral("a.jpg");
    detail.exifJson = exif;
    detail.aiTags = ai;
    detail.ocrText = ocr;
    FilePropertiesDialog dialog(detail);

    QCOMPARE(labelTexts(dialog, QStringLiteral("propSection")), sections);
    QCOMPARE(analysisRows(dialog), rows);
    const QStringList shown = labelTexts(dialog);
    for (const QString &text : texts)
        QVERIFY2(shown.contains(text), qPrintable(text));
    // The hint has to be present exactly when the EXIF string is empty, whatever the other two
    // strings hold.
    QCOMPARE(labelTexts(dialog, QStringLiteral("propHint")).isEmpty(), !exif.isEmpty());
    auto *ocrView = dialog.findChild<QPlainTextEdit *>(QStringLiteral("ocrView"));
    QVERIFY(ocrView && ocrView->isReadOnly());
    QCOMPARE(ocrView->toPlainText(), ocrText);
    QCOMPARE(ocrView->placeholderText(), ocrPlaceholder);
}

void TestFilePropertiesDialog::factsAndClose()
{
    FileDetail detail;
    detail.path = QStringLiteral("/srv/work/report.pdf");
    detail.name = QStringLiteral("report.pdf");
    // 1536 / 1024 = 1.5, hence the "1.5 KB" looked for below.
    detail.size = 1536;
    detail.mtime = 1700000000;
    FilePropertiesDialog dialog(detail);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("文件属性"));
    QCOMPARE(labelTexts(dialog, QStringLiteral("propTitle")), QStringList{"report.pdf"});
    const QStringList shown = labelTexts(dialog);
    QVERIFY(shown.contains(QStringLiteral("1.5 KB")));
    // The expected text is formatted here in local time too, so the check holds in any time zone.
    QVERIFY(shown.contains(QDateTime::fromSecsSinceEpoch(1700000000).toString("yyyy-MM-dd HH:mm:ss")));

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    // Escape has hidden the dialog, so it is shown again to let the Close button prove that it
    // hides it as well.
    dialog.show();
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(TestFilePropertiesDialog)
#include "tst_filepropertiesdialog.moc"
