/*
 * Drives a PlanView through its combo box, tree and table against a CatalogueFixture database and
 * compares what it shows with literal rows. Page hands the database to the view, and Page::open()
 * chooses the dimension the tree groups by. Making a tree item current then fills the file table,
 * so a test reads rows() after open() and listedNames() after setCurrentItem(). The tests share no
 * state: each builds its own fixture, and does so before the Page, so that the fixture's database
 * outlives the view.
 */
#include "views/planview.h"

#include "catalogue.h"
#include "views/filetablemodel.h"

#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

namespace {

struct Page {
    // The lookups run before setDatabase(), so the PlanView constructor has to have created the
    // widgets already. A renamed object gives a null pointer from findChild(), while first() needs
    // at least one label with the given name.
    explicit Page(Database *db)
        : tree(view.findChild<QTreeWidget *>(QStringLiteral("planTree")))
        , table(view.findChild<QTableView *>(QStringLiteral("planFiles")))
        , dimension(view.findChild<QComboBox *>(QStringLiteral("planDimension")))
        , status(view.findChildren<QLabel *>(QStringLiteral("dashMuted")).first())
    {
        view.setDatabase(db);
    }

    void open(PlanView::Dimension which)
    {
        // A combo box emits no change signal when it is set to the index it already has, so that
        // case needs an explicit reload(). The Dimension values serve directly as combo indexes.
        if (dimension->currentIndex() == which)
            view.reload();
        else
            dimension->setCurrentIndex(which);
    }

    // Top-level rows as "name | count | size", children indented below.
    QStringList rows() const
    {
        QStringList lines;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = tree->topLevelItem(i);
            lines.append(line(item));
            for (int c = 0; c < item->childCount(); ++c)
                lines.append(QStringLiteral("  ") + line(item->child(c)));
        }
        return lines;
    }

    static QString line(const QTreeWidgetItem *item)
    {
        return QStringLiteral("%1 | %2 | %3").arg(item->text(0), item->text(1), item->text(2));
    }

    QTreeWidgetItem *node(const QString &name) const
    {
        // Without MatchRecursive the search would see top-level items alone and miss rows such as
        // .psd. It looks at column 0, and with equal names the first match wins.
        const auto found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }

    QStringList listedNames() const
    {
        QStringList names;
        const auto *model = table->model();
        for (int row = 0; row < model->rowCount(); ++row)
            names.append(model->index(row, FileTableModel::NameColumn).data().toString());
        return names;
    }

    // Has to stay the first member: members are initialised in declaration order, and the pointers
    // below are looked up inside it.
    PlanView view;
    QTreeWidget *tree;
    QTableView *table;
    QComboBox *dimension;
    QLabel *status;
};

// An ordinary type, one without files and the catch-all type, as seeding
// makes them.
bool addFileTypes(Database &db)
{
    return db.createFileType(0, QStringLiteral("Audio"), QStringLiteral("mp3")) > 0
        && db.createFileType(0, QStringLiteral("Video"), QStringLiteral("mp4")) > 0
        && db.exec(QStringLiteral("INSERT INTO file_types(name, extensions, catch_all) VALUES('Others', '', 1)"));
}

qint64 yearStart(int year)
{
    // Noon UTC on 1 June is months away from either end of the year, so the file falls into the
    // same year in whatever time zone the grouping is done.
    return QDateTime(QDate(year, 6, 1), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
}

} // namespace

class TestPlanView : public QObject
{
    Q_OBJECT

private slots:
    void byTypeGroupsIntoCategories();
    void byTagDrillsDownByTheTag();
    void byAiClassMatchesWholeLabels();
    void byYearAndEmptyCatalogue();
    void drillDownShowsTheNewest500ByName();
    void dimensionChangeResetsTheSelection();
    void withoutCatalogueNothingChanges();
};

void TestPlanView::byTypeGroupsIntoCategories()
{
    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    QVERIFY(addFileTypes(cat.db));
    const QString root = cat.filesRoot();
    // Sizes are summed per group and shown in units of 1024 bytes: 3000 gives 2.9 KB, the two .psd
    // files 6000 and thus 5.9 KB, and Others 6010, also 5.9 KB. LICENSE counts in Others but gets
    // no child row.
    QVERIFY(cat.db.insertFiles({cat.entry(root + "/song.mp3", 3000, 100), cat.entry(root + "/art.psd", 5000, 100),
                                cat.entry(root + "/art2.psd", 1000, 100), cat.entry(root + "/LICENSE", 10, 100)}));
    Page page(&cat.db);
    page.open(PlanView::ByType);

    // The groups are the file types; one without files is left out; the
    // catch-all takes the unclaimed extensions and the files without one.
    QCOMPARE(page.rows(), QStringList({"Audio | 1 | 2.9 KB", "  .mp3 | 1 | 2.9 KB", "Others | 3 | 5.9 KB",
                                       "  .psd | 2 | 5.9 KB"}));
    QCOMPARE(page.status->text(), QStringLiteral("共 2 个方案分组，点击节点下钻查看文件（最多显示 500 条）"));

    QTreeWidgetItem *psd = page.node(".psd");
    QCOMPARE(psd->data(0, Qt::UserRole).toString(), QStringLiteral("ext:psd"));
    page.tree->setCurrentItem(psd);
    QCOMPARE(page.listedNames(), QStringList({"art.psd", "art2.psd"}));
    // A type lists what its navigation entry lists.
    page.tree->setCurrentItem(page.node("Others"));
    // The order ignores case; by character code LICENSE would come before art.psd.
    QCOMPARE(page.listedNames(), QStringList({"art.psd", "art2.psd", "LICENSE"}));
}

void TestPlanView::byTagDrillsDownByTheTag()
{
    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    const QString root = cat.filesRoot();
    // The third file has Docs in its name and gets the tag Work, so it is the one a split query
    // would find.
    QVERIFY(cat.db.insertFiles({cat.entry(root + "/plan.doc", 10, 100), cat.entry(root + "/memo.doc", 10, 100),
                                cat.entry(root + "/Docs list.txt", 10, 100)}));
    const qint64 work = cat.db.createTag("Work Docs", "#00ff00");
    const qint64 child = cat.db.createTag("Drafts", "#0000ff");
    const qint64 plain = cat.db.createTag("Work", "#ff0000");
    QVERIFY(work > 0 && child > 0 && plain > 0);
    QVERIFY(cat.db.exec(QStringLiteral("UPDATE tags SET parent_id = %1 WHERE id = %2").arg(work).arg(child)));
    QVERIFY(cat.db.setFileTag(cat.db.fileIdByPath(root + "/plan.doc"), work, true));
    QVERIFY(cat.db.setFileTag(cat.db.fileIdByPath(root + "/memo.doc"), child, true));
    QVERIFY(cat.db.setFileTag(cat.db.fileIdByPath(root + "/Docs list.txt"), plain, true));

    Page page(&cat.db);
    page.open(PlanView::ByTag);
    QTreeWidgetItem *node = page.node("Work Docs");
    QVERIFY(node);
    QCOMPARE(PlanView::TagIdRole, Qt::UserRole + 1);
    // The count of 2 is plan.doc, tagged directly, plus memo.doc, tagged through the child Drafts.
    QCOMPARE(Page::line(node), QStringLiteral("Work Docs | 2 | —"));
    QCOMPARE(node->data(0, Qt::UserRole).toString(), QStringLiteral("tag:Work Docs"));

    // As a query the blank would split the name into "tag:Work" and the word
    // "Docs", which lists the wrong file; the tag's own files and those of the
    // tags below it are meant.
    page.tree->setCurrentItem(node);
    QCOMPARE(page.listedNames(), QStringList({"memo.doc", "plan.doc"}));
}

void TestPlanView::byAiClassMatchesWholeLabels()
{
    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    const QString root = cat.filesRoot();
    // dog.jpg carries two labels and is counted under both, so the counts add up to 4 for three
    // files.
    QVERIFY(cat.db.insertFiles({cat.entry(root + "/dog.jpg", 10, 100), cat.entry(root + "/dog2.jpg", 10, 100),
                                cat.entry(root + "/gold.jpg", 10, 100)}));
    QVERIFY(cat.db.setAiTags(cat.db.fileIdByPath(root + "/dog.jpg"), R"(["golden retriever","sofa"])"));
    QVERIFY(cat.db.setAiTags(cat.db.fileIdByPath(root + "/dog2.jpg"), R"(["golden retriever"])"));
    QVERIFY(cat.db.setAiTags(cat.db.fileIdByPath(root + "/gold.jpg"), R"(["goldfish"])"));

    Page page(&cat.db);
    page.open(PlanView::ByAiClass);
    QStringList rows = page.rows();
    // The largest group comes first. The other two tie at one file, so they are sorted before the
    // comparison and their order in the tree is left open.
    QCOMPARE(rows.takeFirst(), QStringLiteral("golden retriever | 2 | —"));
    rows.sort();
    QCOMPARE(rows, QStringList({"goldfish | 1 | —", "sofa | 1 | —"}));
    page.tree->setCurrentItem(page.node("golden retriever"));
    QCOMPARE(page.listedNames(), QStringList({"dog.jpg", "dog2.jpg"}));
    page.tree->setCurrentItem(page.node("sofa"));
    QCOMPARE(page.node("sofa")->data(0, Qt::UserRole).toString(), QStringLiteral("ai:sofa"));
    QCOMPARE(page.listedNames(), QStringList({"dog.jpg"}));
}

void TestPlanView::byYearAndEmptyCatalogue()
{
    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    Page page(&cat.db);

    struct Empty {
        PlanView::Dimension dimension;
        QString placeholder;
    };
    const QList<Empty> empties = {{PlanView::ByType, "暂无文件，请先建立索引"},
                                  {PlanView::ByAiClass, "尚无 AI 分类结果，先运行“内容分析”"},
                                  {PlanView::ByYear, "暂无文件，请先建立索引"}};
    for (const Empty &empty : empties) {
        page.open(empty.dimension);
        // An empty dimension shows one placeholder row whose count and size columns are blank. The
        // status still counts it as a group, and selecting it must list no files.
        QCOMPARE(page.rows(), QStringList({empty.placeholder + " |  | "}));
        QCOMPARE(page.status->text(), QStringLiteral("共 1 个方案分组，点击节点下钻查看文件（最多显示 500 条）"));
        page.tree->setCurrentItem(page.tree->topLevelItem(0));
        QVERIFY(page.listedNames().isEmpty());
    }

    const QString root = cat.filesRoot();
    QVERIFY(cat.db.insertFiles({cat.entry(root + "/old.txt", 100, yearStart(2019)),
                                cat.entry(root + "/new.txt", 2048, yearStart(2023)),
                                cat.entry(root + "/new2.txt", 2048, yearStart(2023))}));
    // The loop ended on ByYear, so open() takes the reload() path here and has to pick up the
    // files inserted since. Years run newest first, and 2 x 2048 bytes make 4.0 KB.
    page.open(PlanView::ByYear);
    QCOMPARE(page.rows(), QStringList({"2023 年 | 2 | 4.0 KB", "2019 年 | 1 | 100 B"}));
    page.tree->setCurrentItem(page.node("2019 年"));
    QCOMPARE(page.node("2019 年")->data(0, Qt::UserRole).toString(), QStringLiteral("year:2019"));
    QCOMPARE(page.listedNames(), QStringList({"old.txt"}));
}

void TestPlanView::drillDownShowsTheNewest500ByName()
{
    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    QList<FileEntry> entries;
    // Names run against modification times, so "newest" and "by name" differ.
    for (int i = 0; i < 2000; ++i)
        entries.append(cat.entry(cat.filesRoot() + QStringLiteral("/f%1.log").arg(1999 - i, 4, 10, QChar('0')),
                                 10, 1000 + i));
    QVERIFY(cat.db.insertFiles(entries));
    QVERIFY(addFileTypes(cat.db));

    Page page(&cat.db);
    page.open(PlanView::ByType);
    page.tree->setCurrentItem(page.node(".log"));
    const QStringList names = page.listedNames();
    QCOMPARE(names.size(), PlanView::DrillDownLimit);
    QCOMPARE(names.first(), QStringLiteral("f0000.log"));
    QCOMPARE(names.last(), QStringLiteral("f0499.log"));
}

void TestPlanView::dimensionChangeResetsTheSelection()
{
    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    QVERIFY(cat.db.insertFiles({cat.entry(cat.filesRoot() + "/a.txt", 10, yearStart(2022))}));
    QVERIFY(addFileTypes(cat.db));
    Page page(&cat.db);
    page.open(PlanView::ByType);
    page.tree->setCurrentItem(page.node(".txt"));
    QCOMPARE(page.listedNames(), QStringList({"a.txt"}));

    // The old selection belongs to a tree that is rebuilt. The table has to be emptied with it, or
    // it would go on listing a.txt although no year is selected.
    page.dimension->setCurrentIndex(PlanView::ByYear);
    QCOMPARE(page.rows(), QStringList({"2022 年 | 1 | 10 B"}));
    QVERIFY(!page.tree->currentItem());
    QVERIFY(page.listedNames().isEmpty());
}

void TestPlanView::withoutCatalogueNothingChanges()
{
    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    QVERIFY(cat.db.insertFiles({cat.entry(cat.filesRoot() + "/a.txt", 10, 100)}));
    Page page(&cat.db);
    page.open(PlanView::ByType);
    const QString status = page.status->text();

    Database closed;
    page.view.setDatabase(&closed);
    page.view.reload();
    QCOMPARE(page.tree->topLevelItemCount(), 0);
    QCOMPARE(page.status->text(), status);
    // closed is declared after page and so destroyed before it; setting null here also leaves the
    // view without a pointer to it.
    page.view.setDatabase(nullptr);
    page.view.reload();
    QCOMPARE(page.tree->topLevelItemCount(), 0);
}

QTEST_MAIN(TestPlanView)
#include "tst_planview.moc"
