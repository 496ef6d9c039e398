/*
 * Exercises RuleEditDialog, which collects one tagging rule, and RulesDialog, which lists the
 * stored rules, edits them and applies them, against an emptied fixture database. Input goes in
 * through widgets found by object name or through the dialogs' own slots, and results are read
 * back from the widgets and from the database. Message boxes, input prompts and nested modal
 * dialogs would stop a test, so their answerers or whenModal() callbacks are set up before the
 * call that opens them. The apply test also replaces the rule runner, to control when a run ends
 * and how it fails.
 */
#include "views/ruleeditdialog.h"
#include "views/rulesdialog.h"

#include "catalogue.h"
#include "inputanswerer.h"
#include "messageboxes.h"
#include "modaldialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPromise>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QtConcurrent>

class TestRuleDialogs final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refusals_data();
    void refusals();
    void noTagsThenTagCreatedOnTheSpot();
    void newTagColour_data();
    void newTagColour();
    void storedRuleOpens_data();
    void storedRuleOpens();
    void listShowsRulesAndEnablesEditing();
    void doubleClickEditsTheRule();
    void newRuleIsAdded();
    void applyRunsInBackgroundAndGroupsTheCount();
    void previewCountsAndExplains_data();
    void previewCountsAndExplains();
};

namespace {

// Without the default tags and rules, so that a test sees only its own.
bool emptied(CatalogueFixture &cat)
{
    return cat.isReady() && cat.db.exec(QStringLiteral("DELETE FROM rules"))
        && cat.db.exec(QStringLiteral("DELETE FROM tags"));
}

// Returns the id of the last tag, or 0 when count is 0. The names run from "tag 0" up to count -
// 1, which the row with an existing name in newTagColour_data() depends on.
qint64 addTags(Database &db, int count)
{
    qint64 last = 0;
    for (int i = 0; i < count; ++i)
        last = db.createTag(QStringLiteral("tag %1").arg(i), QStringLiteral("#111111"));
    return last;
}

QList<FileEntry> numberedFiles(CatalogueFixture &cat, int count, const QString &extension)
{
    QList<FileEntry> entries;
    // Five padded digits make name order equal to number order, so f00000 comes first in a sorted
    // list. The size of 1 byte matters to the size patterns in previewCountsAndExplains_data().
    for (int i = 0; i < count; ++i)
        entries.append(cat.entry(cat.filesRoot() + QStringLiteral("/f%1.%2").arg(i, 5, 10, QLatin1Char('0')).arg(extension), 1, 0));
    return entries;
}

} // namespace

void TestRuleDialogs::initTestCase()
{
    // The apply test expects 12,345 with a comma, so the grouping must not depend on the machine's
    // locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestRuleDialogs::refusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("withTag");
    // An empty warning means that the dialog accepts the input.
    QTest::addColumn<QString>("warning");

    QTest::newRow("blanks-only name") << "   " << "pdf" << true << "请填写规则名称。";
    QTest::newRow("blank pattern") << "Docs" << " \t" << true << "请填写匹配模式。";
    QTest::newRow("no tag at all") << "Docs" << "pdf" << false << "还没有可选的标签，请先新建一个。";
    // Name, pattern and tag are all missing here. One warning about the name shows that the checks
    // stop at the first failure and start with the name.
    QTest::newRow("name first of all") << "" << "" << false << "请填写规则名称。";
    QTest::newRow("accepted as typed, pattern trimmed") << "  Docs  " << "  pdf,docx " << true << "";
}

void TestRuleDialogs::refusals()
{
    QFETCH(QString, name);
    QFETCH(QString, pattern);
    QFETCH(bool, withTag);
    QFETCH(QString, warning);

    CatalogueFixture cat;
    QVERIFY(emptied(cat));
    const qint64 tag = withTag ? addTags(cat.db, 1) : 0;
    // Rule id 0 opens the dialog for a new rule, as the title checked below confirms.
    RuleEditDialog dialog(&cat.db, 0, nullptr);
    dialog.findChild<QLineEdit *>(QStringLiteral("ruleNameEdit"))->setText(name);
    dialog.findChild<QLineEdit *>(QStringLiteral("rulePatternEdit"))->setText(pattern);
    // Created before onAccept(), since a warning box would otherwise wait for a user.
    MessageBoxAnswerer boxes;
    dialog.show();
    dialog.onAccept();

    if (warning.isEmpty()) {
        QVERIFY(boxes.seen.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // name() still has its outer blanks, while pattern() is trimmed. The blanks are gone from
        // the stored name in newRuleIsAdded().
        QCOMPARE(dialog.name(), name);
        QCOMPARE(dialog.pattern(), pattern.trimmed());
        QCOMPARE(dialog.targetTagId(), tag);
        QCOMPARE(dialog.matchType(), QStringLiteral("extension"));
        QVERIFY(dialog.ruleEnabled());
        return;
    }
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen.first().icon, QMessageBox::Warning);
    QCOMPARE(boxes.seen.first().title, QStringLiteral("新建规则"));
    QCOMPARE(boxes.seen.first().text, warning);
    QVERIFY(dialog.isVisible());
}

void TestRuleDialogs::noTagsThenTagCreatedOnTheSpot()
{
    CatalogueFixture cat;
    QVERIFY(emptied(cat));
    RuleEditDialog dialog(&cat.db, 0, nullptr);
    dialog.findChild<QLineEdit *>(QStringLiteral("ruleNameEdit"))->setText(QStringLiteral("Reports"));
    dialog.findChild<QLineEdit *>(QStringLiteral("rulePatternEdit"))->setText(QStringLiteral("report"));
    dialog.show();
    MessageBoxAnswerer boxes;
    dialog.onAccept();
    QCOMPARE(boxes.seen.size(), 1);
    QVERIFY(dialog.isVisible());

    InputAnswerer input;
    // The reply is queued before the click, as click() returns after the prompt has been answered.
    // Its blanks must not reach the stored tag.
    input.type(QStringLiteral("  Reports  "));
    dialog.findChild<QPushButton *>(QStringLiteral("ruleNewTagButton"))->click();
    QCOMPARE(input.asked.size(), 1);
    QCOMPARE(input.asked.first().title, QStringLiteral("新建标签"));
    QCOMPARE(input.asked.first().label, QStringLiteral("标签名称："));

    const QList<TagInfo> tags = cat.db.listTags();
    QCOMPARE(tags.size(), 1);
    QCOMPARE(tags.first().name, QStringLiteral("Reports"));
    QCOMPARE(dialog.targetTagId(), tags.first().id);
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("ruleTagCombo"))->currentText(), QStringLiteral("Reports"));
    dialog.onAccept();
    // boxes collects over the whole test, so a count still at 1 means that the second onAccept()
    // raised no warning.
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestRuleDialogs::newTagColour_data()
{
    QTest::addColumn<int>("existing");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("colour"); // empty: refused, nothing created

    // The three accepted rows use the same name and differ in the number of tags already there, so
    // the expected colour follows from that number.
    QTest::newRow("first tag") << 0 << "new" << "#3B82C4";
    QTest::newRow("eighth tag") << 7 << "new" << "#B8B42D";
    QTest::newRow("after nine tags") << 9 << "new" << "#3FA66A";
    // Three tags exist, named tag 0 to tag 2, so tag 1 is a duplicate.
    QTest::newRow("existing name refused") << 3 << "tag 1" << "";
}

void TestRuleDialogs::newTagColour()
{
    QFETCH(int, existing);
    QFETCH(QString, name);
    QFETCH(QString, colour);

    CatalogueFixture cat;
    QVERIFY(emptied(cat));
    const qint64 last = addTags(cat.db, existing);
    RuleEditDialog dialog(&cat.db, 0, nullptr);
    auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("ruleTagCombo"));
    const qint64 before = dialog.targetTagId();
    QCOMPARE(combo->count(), existing);
    Q_UNUSED(last);

    MessageBoxAnswerer boxes;
    InputAnswerer input;
    input.type(name);
    dialog.onNewTag();

    const QList<TagInfo> tags = cat.db.listTags();
    if (colour.isEmpty()) {
        QCOMPARE(tags.size(), existing);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.first().title, QStringLiteral("新建标签"));
        QCOMPARE(boxes.seen.first().text, QStringLiteral("标签已存在或创建失败。"));
        QCOMPARE(combo->count(), existing);
        QCOMPARE(dialog.targetTagId(), before);
        return;
    }
    QCOMPARE(tags.size(), existing + 1);
    QCOMPARE(combo->count(), existing + 1);
    QCOMPARE(combo->currentText(), name);
    for (const TagInfo &tag : tags) {
        if (tag.name == name)
            QCOMPARE(tag.color, colour);
    }
}

void TestRuleDialogs::storedRuleOpens_data()
{
    QTest::addColumn<QString>("matchType");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("listed");

    QTest::newRow("extension shows its hint at once")
        << "extension" << 0 << "逗号分隔的扩展名，如：pdf,docx,txt（不含点，忽略大小写）" << "扩展名";
    QTest::newRow("size") << "size" << 2
                          << "字节区间 min:max，如：100MB:1GB、1GB:、:10KB（单位 B/KB/MB/GB/TB）" << "大小区间";
    QTest::newRow("path") << "path" << 4 << "路径中包含的子串，如：下载" << "路径包含";
    // The capital E makes the key unknown, as keys are compared with case. The list shows the raw
    // key, while the editor falls back to the first type.
    QTest::newRow("unknown key listed as itself, opened as type 0")
        << "Extension" << 0 << "逗号分隔的扩展名，如：pdf,docx,txt（不含点，忽略大小写）" << "Extension";
}

void TestRuleDialogs::storedRuleOpens()
{
    QFETCH(QString, matchType);
    QFETCH(int, index);
    QFETCH(QString, hint);
    QFETCH(QString, listed);

    CatalogueFixture cat;
    QVERIFY(emptied(cat));
    addTags(cat.db, 2);
    // The third tag, so that a dialog which simply kept the first entry would fail the check
    // below.
    const qint64 tag = cat.db.createTag(QStringLiteral("target"), QString());
    // Disabled with priority 7, so that the editor's values must come from the stored rule; a new
    // rule starts enabled.
    const qint64 id = cat.db.addRule(QStringLiteral("r"), false, 7, matchType, QStringLiteral("x"), tag);

    RuleEditDialog dialog(&cat.db, id, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("编辑规则"));
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("ruleTypeCombo"))->currentIndex(), index);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("ruleHintLabel"))->text(), hint);
    QCOMPARE(dialog.targetTagId(), tag);
    QCOMPARE(dialog.priority(), 7);
    QVERIFY(!dialog.ruleEnabled());

    RulesDialog rules(&cat.db, nullptr);
    auto *list = rules.findChild<QTreeWidget *>(QStringLiteral("rulesList"));
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(list->topLevelItem(0)->text(2), listed);
}

void TestRuleDialogs::listShowsRulesAndEnablesEditing()
{
    CatalogueFixture cat;
    QVERIFY(emptied(cat));
    const qint64 tag = cat.db.createTag(QStringLiteral("Docs"), QString());
    // Added first but with priority 5, so it must come below the rule with -3: the list runs from
    // the lowest number to the highest.
    cat.db.addRule(QStringLiteral("late"), true, 5, QStringLiteral("name"), QStringLiteral("*.pdf"), tag);
    // Target tag 0 stands for no tag and leaves column 4 blank.
    const qint64 early = cat.db.addRule(QStringLiteral("early"), false, -3, QStringLiteral("mtime"), QStringLiteral("7"), 0);

    RulesDialog dialog(&cat.db, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("自动打标签规则"));
    auto *list = dialog.findChild<QTreeWidget *>(QStringLiteral("rulesList"));
    QCOMPARE(list->topLevelItemCount(), 2);
    const QTreeWidgetItem *first = list->topLevelItem(0);
    QCOMPARE(QStringList({first->text(0), first->text(1), first->text(2), first->text(3), first->text(4),
                          first->text(5)}),
             QStringList({"否", "early", "修改时间", "7", "", "-3"}));
    QCOMPARE(first->foreground(0).color(), QColor(138, 150, 165));
    QCOMPARE(first->data(0, Qt::UserRole + 1).toLongLong(), early);
    QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("是"));
    QCOMPARE(list->topLevelItem(1)->foreground(0).color(), QColor(63, 166, 106));
    QCOMPARE(list->topLevelItem(1)->text(4), QStringLiteral("Docs"));

    QPushButton *edit = nullptr;
    QPushButton *remove = nullptr;
    for (QPushButton *b : dialog.findChildren<QPushButton *>()) {
        if (b->text() == QStringLiteral("编辑…"))
            edit = b;
        else if (b->text() == QStringLiteral("删除"))
            remove = b;
    }
    QVERIFY(edit && remove);
    QVERIFY(!edit->isEnabled() && !remove->isEnabled());
    list->setCurrentItem(list->topLevelItem(1));
    QVERIFY(edit->isEnabled() && remove->isEnabled());

    MessageBoxAnswerer boxes(QMessageBox::No);
    dialog.onRemove();
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(boxes.seen.last().text, QStringLiteral("确定删除该规则？文件上的标签不会被删除。"));
    QCOMPARE(boxes.seen.last().defaultButton, QMessageBox::No);
    boxes.setAnswer(QMessageBox::Yes);
    dialog.onRemove();
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(cat.db.listRules().size(), 1);
    // One rule is left, but removing the current one leaves nothing selected, so editing is
    // disabled again.
    QVERIFY(!edit->isEnabled());
}

void TestRuleDialogs::doubleClickEditsTheRule()
{
    CatalogueFixture cat;
    QVERIFY(emptied(cat));
    const qint64 tag = cat.db.createTag(QStringLiteral("Docs"), QString());
    const qint64 id = cat.db.addRule(QStringLiteral("old"), true, 0, QStringLiteral("name"), QStringLiteral("a"), tag);
    RulesDialog dialog(&cat.db, nullptr);
    dialog.show();
    auto *list = dialog.findChild<QTreeWidget *>(QStringLiteral("rulesList"));

    QString seenTitle;
    const QRect row = list->visualItemRect(list->topLevelItem(0));
    // Registered before the double click, because the editor runs its own event loop and the click
    // returns after it has closed. If the callback never ran, seenTitle would stay empty and fail
    // the check.
    whenModal("RuleEditDialog", [&seenTitle](QWidget *widget) {
        auto *editor = qobject_cast<RuleEditDialog *>(widget);
        seenTitle = editor->windowTitle();
        editor->findChild<QLineEdit *>(QStringLiteral("ruleNameEdit"))->setText(QStringLiteral("renamed"));
        editor->findChild<QComboBox *>(QStringLiteral("ruleTypeCombo"))->setCurrentIndex(4);
        editor->findChild<QLineEdit *>(QStringLiteral("rulePatternEdit"))->setText(QStringLiteral(" docs "));
        editor->onAccept();
    });
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(row.isValid());
    // Mouse events go to the viewport, whose coordinates visualItemRect() uses. The single click
    // makes the row current before the double click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());

    QCOMPARE(seenTitle, QStringLiteral("编辑规则"));
    const QList<RuleInfo> rules = cat.db.listRules();
    QCOMPARE(rules.size(), 1);
    QCOMPARE(rules.first().id, id);
    QCOMPARE(rules.first().name, QStringLiteral("renamed"));
    QCOMPARE(rules.first().matchType, QStringLiteral("path"));
    QCOMPARE(rules.first().pattern, QStringLiteral("docs"));
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("renamed"));
}

void TestRuleDialogs::newRuleIsAdded()
{
    CatalogueFixture cat;
    QVERIFY(emptied(cat));
    const qint64 tag = cat.db.createTag(QStringLiteral("Big"), QString());
    RulesDialog dialog(&cat.db, nullptr);
    dialog.show();

    QString seenTitle;
    whenModal("RuleEditDialog", [&seenTitle](QWidget *widget) {
        auto *editor = qobject_cast<RuleEditDialog *>(widget);
        seenTitle = editor->windowTitle();
        editor->findChild<QLineEdit *>(QStringLiteral("ruleNameEdit"))->setText(QStringLiteral(" big files "));
        // Index 2 is the size type, and 1GB: with nothing after the colon is a range without an
        // upper bound.
        editor->findChild<QComboBox *>(QStringLiteral("ruleTypeCombo"))->setCurrentIndex(2);
        editor->findChild<QLineEdit *>(QStringLiteral("rulePatternEdit"))->setText(QStringLiteral(" 1GB: "));
        editor->onAccept();
    });
    dialog.onAdd();

    QCOMPARE(seenTitle, QStringLiteral("新建规则"));
    const QList<RuleInfo> rules = cat.db.listRules();
    QCOMPARE(rules.size(), 1);
    QCOMPARE(rules.first().name, QStringLiteral("big files"));
    QCOMPARE(rules.first().matchType, QStringLiteral("size"));
    QCOMPARE(rules.first().pattern, QStringLiteral("1GB:"));
    // The test never picks a tag: the new rule takes the one that exists.
    QCOMPARE(rules.first().targetTagId, tag);
    QVERIFY(rules.first().enabled);
    auto *list = dialog.findChild<QTreeWidget *>(QStringLiteral("rulesList"));
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("大小区间"));
}

void TestRuleDialogs::applyRunsInBackgroundAndGroupsTheCount()
{
    CatalogueFixture cat;
    QVERIFY(emptied(cat));
    QVERIFY(cat.db.insertFiles(numberedFiles(cat, 12345, QStringLiteral("txt"))));
    const qint64 tag = cat.db.createTag(QStringLiteral("Text"), QString());
    cat.db.addRule(QStringLiteral("txt"), true, 0, QStringLiteral("extension"), QStringLiteral("txt"), tag);

    RulesDialog dialog(&cat.db, nullptr);
    dialog.show();
    auto *apply = dialog.findChild<QPushButton *>(QStringLiteral("rulesApplyButton"));
    auto *busy = dialog.findChild<QProgressBar *>(QStringLiteral("rulesBusy"));

    // A run the test holds open shows the dialog busy until it ends.
    QPromise<RuleStats> held;
    // held.future() is not finished until held.finish(), so the test decides how long the dialog
    // is busy. The lambda refers to held, and a new runner replaces it before the next click.
    dialog.setRuleRunner([&held] { return held.future(); });
    MessageBoxAnswerer boxes;
    apply->click();
    QVERIFY(dialog.isApplying());
    QVERIFY(!apply->isEnabled());
    QVERIFY(busy->isVisible());
    // reject() must have no effect while a run is going on, so the dialog stays visible.
    dialog.reject();
    QVERIFY(dialog.isVisible());
    QTest::qWait(50);
    QVERIFY(boxes.seen.isEmpty());
    // A promise takes results after start() and before finish(). The dialog hears of the end
    // through the event loop, hence the polling QTRY_COMPARE.
    held.start();
    held.addResult(RuleStats{1, 3, false, QString()});
    held.finish();
    QTRY_COMPARE(boxes.seen.size(), 1);
    QVERIFY(apply->isEnabled());
    QVERIFY(!busy->isVisible());

    // A real run on a connection of its own.
    const QString path = cat.db.filePath();
    dialog.setRuleRunner([path] {
        return QtConcurrent::run([path] {
            Database db;
            return db.open(path) ? db.applyRules() : RuleStats();
        });
    });
    apply->click();
    QTRY_COMPARE(boxes.seen.size(), 2);
    QCOMPARE(boxes.seen.last().title, QStringLiteral("应用规则"));
    QCOMPARE(boxes.seen.last().text, QStringLiteral("已应用 1 条规则，当前规则标签共 12,345 处。"));
    QCOMPARE(cat.db.tagFileCount(tag), 12345);

    // A run that fails says why, and claims nothing applied; so does one that
    // never started.
    const qint64 more = cat.db.createTag(QStringLiteral("More"), QString());
    cat.db.addRule(QStringLiteral("more"), true, 0, QStringLiteral("extension"), QStringLiteral("txt"), more);
    // The trigger aborts inserts for the tag More alone. Both rules match the 12,345 files, so the
    // run fails on More, and the counts below show that the first tag's result is still whole.
    QVERIFY(cat.db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON file_tags "
                                       "WHEN NEW.tag_id = %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                            .arg(more)));
    apply->click();
    QTRY_COMPARE(boxes.seen.size(), 3);
    QCOMPARE(boxes.seen.last().icon, QMessageBox::Warning);
    QVERIFY2(boxes.seen.last().text.startsWith(QStringLiteral("规则应用失败：")), qPrintable(boxes.seen.last().text));
    QVERIFY(boxes.seen.last().text.contains(QStringLiteral("refused")));
    QCOMPARE(cat.db.tagFileCount(tag), 12345);
    QCOMPARE(cat.db.tagFileCount(more), 0);
    // A default-constructed QFuture counts as cancelled and holds no result, so the dialog has to
    // report this case with a text of its own.
    dialog.setRuleRunner([] { return QFuture<RuleStats>(); });
    apply->click();
    QTRY_COMPARE(boxes.seen.size(), 4);
    QCOMPARE(boxes.seen.last().text, QStringLiteral("规则应用失败：规则运行未能开始。"));
    QVERIFY(apply->isEnabled());
}

void TestRuleDialogs::previewCountsAndExplains_data()
{
    // type is the index in the type combo box: 0 extension, 1 name, 2 size, 3 modification time, 4
    // path.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("listed");

    // The pattern ignores case. All 30 files match, but the list is capped at 20 and the text says
    // so.
    QTest::newRow("more than twenty") << 0 << "TXT" << "现在应用将标记 30 个文件（下面列出前 20 个）。" << 20;
    // The question mark stands for one character, so f00000 to f00009 match, which makes 10.
    QTest::newRow("a few") << 1 << "f0000?.*" << "现在应用将标记 10 个文件。" << 10;
    QTest::newRow("none") << 4 << "nowhere" << "现在应用不会标记任何文件。" << 0;
    QTest::newRow("size without colon") << 2 << "10mb"
                                        << "大小区间需要恰好一个冒号，如 100MB:1GB、1GB: 或 :10KB。" << 0;
    QTest::newRow("days not a number") << 3 << "soon"
                                       << "天数应为不小于 1 的整数，如 7 或 30d；该规则不会匹配任何文件。" << 0;
    // big cannot be read as a size, so the lower bound drops out and is named on the second line.
    // The upper bound of 1k stays, and all 30 files of 1 byte lie below it.
    QTest::newRow("unreadable bound named") << 2 << "big:1k"
                                            << "现在应用将标记 30 个文件（下面列出前 20 个）。\n不起作用的部分：big"
                                            << 20;
}

void TestRuleDialogs::previewCountsAndExplains()
{
    QFETCH(int, type);
    QFETCH(QString, pattern);
    QFETCH(QString, line);
    QFETCH(int, listed);

    CatalogueFixture cat;
    QVERIFY(emptied(cat));
    QVERIFY(cat.db.insertFiles(numberedFiles(cat, 30, QStringLiteral("txt"))));
    RuleEditDialog dialog(&cat.db, 0, nullptr);
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("rulePreviewLabel"));
    auto *list = dialog.findChild<QTreeWidget *>(QStringLiteral("rulePreviewList"));
    // The catalogue has no tags here, so the preview has to work without one. The text is polled
    // because it need not be there at once.
    QTRY_COMPARE(label->text(), QStringLiteral("填写匹配模式后，这里会显示将被标记的文件。"));

    dialog.findChild<QComboBox *>(QStringLiteral("ruleTypeCombo"))->setCurrentIndex(type);
    dialog.findChild<QLineEdit *>(QStringLiteral("rulePatternEdit"))->setText(pattern);
    // Changing the type and then the pattern passes through intermediate states, so the test waits
    // for the final text. The list is compared without a wait and must be filled by then.
    QTRY_COMPARE(label->text(), line);
    QCOMPARE(list->topLevelItemCount(), listed);
    if (listed > 0) {
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("f00000.txt"));
        QCOMPARE(list->topLevelItem(0)->text(1), QDir::toNativeSeparators(cat.filesRoot()));
    }
}

QTEST_MAIN(TestRuleDialogs)
#include "tst_ruledialogs.moc"
