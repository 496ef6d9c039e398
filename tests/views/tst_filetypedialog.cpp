/*
 * Drives FileTypeDialog against a catalogue whose types are replaced by a small known set, and
 * checks both the widgets and what ends up in the database. Each test seeds the types first and
 * opens the dialog afterwards, then selects a type and triggers an action by key press or by
 * calling the slot. Helper objects answer message boxes and input prompts and record them, and
 * they are set up before the action that raises one. A spy on the changed signal tells real
 * changes from refused ones.
 */
#include "views/filetypedialog.h"

#include "catalogue.h"
#include "inputanswerer.h"
#include "messageboxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

class TestFileTypeDialog final : public QObject
{
    Q_OBJECT

private slots:
    void addExtension_data();
    void addExtension();
    void removeSelectedExtensions();
    void catchAllType();
    void deleteKeepsSubcategoriesOneLevelUp();
    void renameToSameNameWritesNothing();
    void newSubcategoryBecomesCurrent();
};

namespace {

struct Types {
    qint64 images = 0;
    qint64 docs = 0;
    qint64 ebooks = 0; // below docs
    qint64 others = 0; // catch-all
};

// The only types of the catalogue.
Types addTypes(Database &db)
{
    Types t;
    db.exec(QStringLiteral("DELETE FROM file_types"));
    // A parent id of 0 puts the type at the top level.
    t.images = db.createFileType(0, QStringLiteral("Images"), QStringLiteral("png,gif"));
    t.docs = db.createFileType(0, QStringLiteral("Docs"), QStringLiteral("pdf"));
    t.ebooks = db.createFileType(t.docs, QStringLiteral("Ebooks"), QStringLiteral("epub"));
    // Only seeding makes a catch-all type.
    db.exec(QStringLiteral("INSERT INTO file_types(parent_id, name, extensions, catch_all) VALUES(NULL, 'Others', '', 1)"));
    t.others = db.queryInt64(QStringLiteral("SELECT id FROM file_types WHERE catch_all = 1"));
    return t;
}

// Returns null when no item carries the id, which the delete test uses as proof that a type is
// gone. Look items up again after an action instead of keeping the pointer, as the tree may have
// been rebuilt.
QTreeWidgetItem *itemOf(QTreeWidget *tree, qint64 id)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toLongLong() == id)
            return *it;
    }
    return nullptr;
}

QString extensionsOf(Database &db, qint64 id)
{
    for (const FileTypeInfo &type : db.listFileTypes()) {
        if (type.id == id)
            return type.extensions;
    }
    // Keeps a deleted type apart from one whose extension list is empty, as that of the catch-all
    // type is.
    return QStringLiteral("(gone)");
}

QStringList listed(QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

// Bundles the dialog with the child widgets the tests use. Members are initialised in the order of
// their declaration, so dialog has to stay first: the lookups and the spy need it. The widget
// pointers belong to the dialog.
struct Dialog {
    explicit Dialog(Database &db)
        : dialog(&db)
        , tree(dialog.findChild<QTreeWidget *>(QStringLiteral("fileTypeTree")))
        , caption(dialog.findChild<QLabel *>(QStringLiteral("extCaption")))
        , extensions(dialog.findChild<QListWidget *>(QStringLiteral("extList")))
        , edit(dialog.findChild<QLineEdit *>(QStringLiteral("extEdit")))
        , changed(&dialog, &FileTypeDialog::changed)
    {
    }
    void select(qint64 id) { tree->setCurrentItem(itemOf(tree, id)); }

    FileTypeDialog dialog;
    QTreeWidget *tree;
    QLabel *caption;
    QListWidget *extensions;
    QLineEdit *edit;
    QSignalSpy changed;
};

} // namespace

void TestFileTypeDialog::addExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("left"); // the line edit afterwards

    QTest::newRow("dot and capitals") << ".JPG" << "png,gif,jpg" << "" << "";
    // Surrounding blanks and then the leading dots are stripped before the text is put in lower
    // case.
    QTest::newRow("leading dots and blanks") << "  ..Tiff " << "png,gif,tiff" << "" << "";
    // A dot between two parts gets a warning that suggests "gz", and the typed text stays in the
    // box for correction.
    QTest::newRow("dot inside refused, last part named")
        << "tar.gz" << "png,gif" << "“tar.gz”含有点。文件的扩展名只是最后一个点之后的部分，请输入“gz”。" << "tar.gz";
    QTest::newRow("trailing dot is no dot inside") << "webp." << "png,gif,webp" << "" << "";
    QTest::newRow("hyphen ignored") << "jp-g" << "png,gif" << "" << "jp-g";
    QTest::newRow("13 characters ignored") << "abcdefghijklm" << "png,gif" << "" << "abcdefghijklm";
    // Twelve characters is the longest extension accepted; the row above is one longer and is
    // ignored with its text left in place.
    QTest::newRow("12 characters taken") << "abcdefghijkl" << "png,gif,abcdefghijkl" << "" << "";
    // The last part, "b-c", is itself no valid extension, so there is nothing to suggest and no
    // warning appears.
    QTest::newRow("dotted with an invalid last part ignored") << "a.b-c" << "png,gif" << "" << "a.b-c";
    // "GIF" becomes "gif", which is there already: nothing is written, but the box is cleared and
    // the existing entry is made current.
    QTest::newRow("already listed only selected") << "GIF" << "png,gif" << "" << "";
}

void TestFileTypeDialog::addExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, warning);
    QFETCH(QString, left);

    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    const Types t = addTypes(cat.db);
    Dialog d(cat.db);
    d.select(t.images);
    QCOMPARE(d.caption->text(), QStringLiteral("Images 的扩展名"));
    QCOMPARE(listed(d.extensions), QStringList({"png", "gif"}));

    MessageBoxAnswerer boxes;
    // The dialog has to be visible for the check after the key press to mean anything: Enter could
    // otherwise trigger a default button and close it.
    d.dialog.show();
    d.edit->setFocus();
    d.edit->setText(typed);
    QTest::keyClick(d.edit, Qt::Key_Return);
    QVERIFY2(d.dialog.isVisible(), "Enter in the extension box adds, it does not close the dialog");

    QCOMPARE(extensionsOf(cat.db, t.images), stored);
    QCOMPARE(listed(d.extensions), stored.split(QLatin1Char(',')));
    QCOMPARE(d.edit->text(), left);
    // An unchanged list must not emit the signal; an added extension emits it once.
    QCOMPARE(d.changed.size(), stored == QLatin1String("png,gif") ? 0 : 1);
    QCOMPARE(boxes.seen.size(), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty()) {
        QCOMPARE(boxes.seen.first().title, QStringLiteral("文件类型配置"));
        QCOMPARE(boxes.seen.first().text, warning);
    }
    if (typed == QLatin1String("GIF"))
        QCOMPARE(d.extensions->currentItem()->text(), QStringLiteral("gif"));
    QCOMPARE(d.tree->currentItem(), itemOf(d.tree, t.images));
}

void TestFileTypeDialog::removeSelectedExtensions()
{
    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    const Types t = addTypes(cat.db);
    // Written before the dialog is opened, so the list shows all four entries from the start.
    cat.db.updateFileType(t.images, QStringLiteral("Images"), QStringLiteral("png,gif,jpg,bmp"));
    Dialog d(cat.db);
    d.select(t.images);
    // Rows 1 and 3 are gif and bmp. Taking two entries that are not adjacent shows that removing
    // one does not shift the other out of the selection, and both go in a single change.
    d.extensions->item(1)->setSelected(true);
    d.extensions->item(3)->setSelected(true);
    d.dialog.onRemoveExts();
    QCOMPARE(extensionsOf(cat.db, t.images), QStringLiteral("png,jpg"));
    QCOMPARE(listed(d.extensions), QStringList({"png", "jpg"}));
    QCOMPARE(d.changed.size(), 1);
}

void TestFileTypeDialog::catchAllType()
{
    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    const Types t = addTypes(cat.db);
    Dialog d(cat.db);
    // Nothing is selected yet, so the caption is generic and no extension can be entered.
    QCOMPARE(d.caption->text(), QStringLiteral("扩展名"));
    QVERIFY(!d.edit->isEnabled());

    QTreeWidgetItem *item = itemOf(d.tree, t.others);
    QCOMPARE(item->text(0), QStringLiteral("Others（未归类文件）"));
    d.select(t.others);
    QCOMPARE(d.caption->text(), QStringLiteral("「Others」为兜底分类：未归入任何类型的文件自动计入"));
    QCOMPARE(d.extensions->count(), 0);
    const QList<QPushButton *> buttons = d.dialog.findChildren<QPushButton *>();
    for (QPushButton *b : buttons) {
        if (b->text() == QStringLiteral("添加") || b->text() == QStringLiteral("删除所选"))
            QVERIFY(!b->isEnabled());
    }
    QVERIFY(!d.edit->isEnabled() && !d.extensions->isEnabled());
    d.edit->setText(QStringLiteral("dat"));
    // Calls the slot directly, past the disabled widgets, to show that it refuses the catch-all
    // type by itself.
    d.dialog.onAddExt();
    QCOMPARE(extensionsOf(cat.db, t.others), QString());

    // Still a category like the others for names and subcategories.
    InputAnswerer input;
    input.type(QStringLiteral("Misc"));
    d.dialog.onAddSubLevel();
    // One signal in total, from the new subcategory; the refused extension added none.
    QCOMPARE(d.changed.size(), 1);
    QCOMPARE(d.tree->currentItem()->text(0), QStringLiteral("Misc"));
    QCOMPARE(d.tree->currentItem()->parent(), itemOf(d.tree, t.others));
}

void TestFileTypeDialog::deleteKeepsSubcategoriesOneLevelUp()
{
    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    const Types t = addTypes(cat.db);
    Dialog d(cat.db);
    QCOMPARE(itemOf(d.tree, t.ebooks)->parent(), itemOf(d.tree, t.docs));
    d.select(t.docs);

    // The first round answers No, so the type must survive and no change may be signalled. No is
    // also the default button, which keeps a hasty Enter from deleting.
    MessageBoxAnswerer boxes(QMessageBox::No);
    d.dialog.onRemoveType();
    QVERIFY(itemOf(d.tree, t.docs));
    QCOMPARE(d.changed.size(), 0);
    QCOMPARE(boxes.seen.first().title, QStringLiteral("删除类型"));
    QCOMPARE(boxes.seen.first().defaultButton, QMessageBox::No);

    boxes.setAnswer(QMessageBox::Yes);
    d.dialog.onRemoveType();
    QCOMPARE(d.changed.size(), 1);
    QVERIFY(!itemOf(d.tree, t.docs));
    QTreeWidgetItem *ebooks = itemOf(d.tree, t.ebooks);
    QVERIFY(ebooks && !ebooks->parent());
    // Images, Others and Ebooks, which has moved up from below Docs.
    QCOMPARE(d.tree->topLevelItemCount(), 3);
    QCOMPARE(d.tree->currentItem(), nullptr);
}

void TestFileTypeDialog::renameToSameNameWritesNothing()
{
    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    const Types t = addTypes(cat.db);
    Dialog d(cat.db);
    d.select(t.images);
    // SQLite's total_changes() counts the rows written through this connection, so an equal value
    // afterwards proves that not even an identical update was run.
    const qint64 changesBefore = cat.db.queryInt64(QStringLiteral("SELECT total_changes()"));

    InputAnswerer input;
    // The blanks are trimmed before the comparison, so this counts as the unchanged name.
    input.type(QStringLiteral("  Images "));
    d.dialog.onRenameType();
    QCOMPARE(input.asked.size(), 1);
    QCOMPARE(input.asked.first().prefilled, QStringLiteral("Images"));
    QCOMPARE(d.changed.size(), 0);
    QCOMPARE(cat.db.queryInt64(QStringLiteral("SELECT total_changes()")), changesBefore);

    // A sibling's name is refused, and the tree is rebuilt anyway.
    MessageBoxAnswerer boxes;
    input.type(QStringLiteral("Docs"));
    d.dialog.onRenameType();
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen.first().text, QStringLiteral("重命名失败：名称可能与同级重复。"));
    QCOMPARE(d.tree->currentItem()->text(0), QStringLiteral("Images"));

    input.type(QStringLiteral("Pictures"));
    d.dialog.onRenameType();
    QCOMPARE(d.tree->currentItem()->text(0), QStringLiteral("Pictures"));
    // The unchanged name added nothing; the two signals cover the refused "Docs" and the accepted
    // "Pictures".
    QCOMPARE(d.changed.size(), 2);
}

void TestFileTypeDialog::newSubcategoryBecomesCurrent()
{
    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    const Types t = addTypes(cat.db);
    Dialog d(cat.db);

    MessageBoxAnswerer boxes;
    // Without a current item there is no parent to add to, so a message appears instead of a
    // prompt.
    d.dialog.onAddSubLevel();
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen.first().text, QStringLiteral("请先选择一个分类。"));

    d.select(t.images);
    // Docs is collapsed on purpose, so the later isExpanded() check shows that adding opened the
    // parent to reveal the new item.
    itemOf(d.tree, t.docs)->setExpanded(false);
    InputAnswerer input;
    input.type(QStringLiteral("Raw"));
    d.select(t.docs);
    d.dialog.onAddSubLevel();
    QCOMPARE(input.asked.first().title, QStringLiteral("新建子分类"));
    QTreeWidgetItem *current = d.tree->currentItem();
    QCOMPARE(current->text(0), QStringLiteral("Raw"));
    QCOMPARE(current->parent(), itemOf(d.tree, t.docs));
    QVERIFY(current->parent()->isExpanded());
    QCOMPARE(d.caption->text(), QStringLiteral("Raw 的扩展名"));

    // A sibling of the same name is refused.
    d.select(t.docs);
    input.type(QStringLiteral("Raw"));
    d.dialog.onAddSubLevel();
    QCOMPARE(boxes.seen.last().text, QStringLiteral("创建失败：名称可能与同级重复。"));
}

QTEST_MAIN(TestFileTypeDialog)
#include "tst_filetypedialog.moc"
