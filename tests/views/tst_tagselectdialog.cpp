/*
 * Tests the tag dialog on a catalogue database with three files and three tags. Each test builds a
 * Tagged first, which fills the database, and then opens a dialog on it with some or all of the
 * files. From there the tests follow one path: the check state each tag starts in, how keyboard
 * and mouse change it, and how a tag created inside the dialog reaches both its list and the
 * database. The states() helper condenses the dialog's choices into one string, so a single
 * comparison covers names, order and states.
 */
#include "views/tagselectdialog.h"

#include "catalogue.h"
#include "messageboxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Three catalogued files; tag "A" on the first `aCarriers` of them, "B" on
// none, "C" on all three.
struct Tagged {
    // A tag's state in the dialog follows from how many selected files carry it, so aCarriers
    // decides how A starts: 2 of 3 gives partial, 3 of 3 gives checked.
    explicit Tagged(int aCarriers)
    {
        // Only the three tags below, not the seeded hierarchy.
        cat.db.exec(QStringLiteral("DELETE FROM tags"));
        // The ids are appended in creation order. The loops below and files.mid() in the tests
        // rely on the carriers of A coming first.
        for (int i = 0; i < 3; ++i) {
            const QString path = cat.filesRoot() + QStringLiteral("/f%1.txt").arg(i);
            cat.db.upsertFile(cat.entry(path, 1, 1700000000));
            files.append(cat.db.fileIdByPath(path));
        }
        a = cat.db.createTag(QStringLiteral("A"), QStringLiteral("#3B82C4"));
        b = cat.db.createTag(QStringLiteral("B"), QString());
        c = cat.db.createTag(QStringLiteral("C"), QStringLiteral("#3FA66A"));
        for (int i = 0; i < aCarriers; ++i)
            cat.db.setFileTag(files.at(i), a, true);
        for (const qint64 f : files)
            cat.db.setFileTag(f, c, true);
    }

    CatalogueFixture cat;
    QList<qint64> files;
    qint64 a = 0, b = 0, c = 0;
};

// Keeps the order in which the dialog returns its choices, so a wrong sort order fails the
// comparison as well as a wrong state.
QString states(const TagSelectDialog &dialog)
{
    QString text;
    for (const TagSelectDialog::Choice &c : dialog.choices())
        text += c.name + QLatin1Char("-+~"[c.state == Qt::Checked ? 1 : c.state == Qt::Unchecked ? 0 : 2]);
    return text;
}

// The lookup goes by object name and gives null when no child has it, so the name "tagList" must
// stay in step with the dialog.
QListWidget *tagList(const TagSelectDialog &dialog)
{
    return dialog.findChild<QListWidget *>(QStringLiteral("tagList"));
}

} // namespace

class TestTagSelectDialog : public QObject
{
    Q_OBJECT

private slots:
    void initialStates_data();
    void initialStates();
    void partialRowTogglesOnlyBetweenCheckedAndUnchecked();
    void newTag();
};

// "-" unchecked, "+" checked, "~" partially checked; tags by name.
void TestTagSelectDialog::initialStates_data()
{
    QTest::addColumn<int>("aCarriers");
    QTest::addColumn<int>("selected"); // the first n files
    QTest::addColumn<QString>("expected");
    QTest::newRow("two of three carry A") << 2 << 3 << "A~B-C+";
    QTest::newRow("all three carry A") << 3 << 3 << "A+B-C+";
    // The selection alone counts: the other two files lack A, but they are not selected, so A is
    // checked and not partial.
    QTest::newRow("one file with A") << 1 << 1 << "A+B-C+";
    QTest::newRow("the untagged file alone") << 0 << 1 << "A-B-C+";
}

void TestTagSelectDialog::initialStates()
{
    QFETCH(int, aCarriers);
    QFETCH(int, selected);
    QFETCH(QString, expected);
    Tagged t(aCarriers);
    QVERIFY(t.cat.isReady());
    // The dialog works on a pointer into the fixture, so the fixture is declared first and is
    // destroyed last.
    TagSelectDialog dialog(&t.cat.db, t.files.mid(0, selected));
    QCOMPARE(states(dialog), expected);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("设置标签"));
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("tagNote"))->text().startsWith(
        QStringLiteral("为选中的 %1 个文件设置标签").arg(selected)));
    // The row carries the tag's id beside its name; A sorts first and so sits in row 0.
    QCOMPARE(tagList(dialog)->item(0)->data(Qt::UserRole).toLongLong(), t.a);
}

void TestTagSelectDialog::partialRowTogglesOnlyBetweenCheckedAndUnchecked()
{
    Tagged t(2);
    TagSelectDialog dialog(&t.cat.db, t.files);
    dialog.show();
    // Focus, key presses and the item rectangles used below need a window that is really on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidget *list = tagList(dialog);
    list->setFocus();
    list->setCurrentRow(0);
    QCOMPARE(states(dialog), QStringLiteral("A~B-C+"));

    // Space as the keyboard user toggles, a click on the check box as the
    // mouse user does: neither ever brings the partial state back.
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(states(dialog), QStringLiteral("A+B-C+"));
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(states(dialog), QStringLiteral("A-B-C+"));
    // The place of the check box depends on the style, so the style is asked for it. Without
    // HasCheckIndicator in the features it would reserve no room for the box.
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.rect = list->visualItemRect(list->item(0));
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    // The item rectangle is in viewport coordinates, so the click goes to the viewport and not to
    // the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
    QCOMPARE(states(dialog), QStringLiteral("A+B-C+"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
    QCOMPARE(states(dialog), QStringLiteral("A-B-C+"));
}

void TestTagSelectDialog::newTag()
{
    Tagged t(2);
    MessageBoxAnswerer answerer;
    TagSelectDialog dialog(&t.cat.db, t.files);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("newTagEdit"));
    QCOMPARE(edit->placeholderText(), QStringLiteral("新建标签…"));

    // Enter adds the tag, checked, and leaves the dialog open.
    edit->setText(QStringLiteral("  Archive "));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    // The new tag is sorted in between A and B, and A keeps its partial state: adding a tag must
    // not reset the other rows.
    QCOMPARE(states(dialog), QStringLiteral("A~Archive+B-C+"));
    QCOMPARE(edit->text(), QString());
    const QList<TagInfo> tags = t.cat.db.listTags();
    QCOMPARE(tags.size(), 4);
    QCOMPARE(tags.at(1).name, QStringLiteral("Archive"));
    QCOMPARE(tags.at(1).color, QStringLiteral("#A85FC8")); // the 4th colour: 3 tags existed

    // An existing name warns and keeps the text; the list is untouched.
    edit->setText(QStringLiteral("B"));
    dialog.findChild<QPushButton *>(QStringLiteral("newTagButton"))->click();
    // Retries while events are processed, so the check also holds when the box is answered after
    // click() has returned.
    QTRY_COMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.at(0).title, QStringLiteral("新建标签"));
    QCOMPARE(answerer.seen.at(0).text, QStringLiteral("标签已存在或创建失败。"));
    QCOMPARE(edit->text(), QStringLiteral("B"));
    QCOMPARE(t.cat.db.listTags().size(), 4);

    // Blanks only: nothing happens.
    edit->setText(QStringLiteral("   "));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(t.cat.db.listTags().size(), 4);
    QVERIFY(dialog.isVisible());
}

QTEST_MAIN(TestTagSelectDialog)
#include "tst_tagselectdialog.moc"
