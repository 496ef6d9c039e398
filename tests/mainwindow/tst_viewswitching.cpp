/*
 * Drives the window through its navigation trees, search box, menus and table header, and checks
 * the view, rows, page and log lines that result. Each test gets its own WindowFixture from
 * init(); build() fills the catalogue, and start() then opens the window on it. NorvaleTestAccess
 * wraps that window to reach its widgets and state. Log lines count the reloads: takeLog() also
 * removes what it returns, so a test empties the log before the step it measures.
 */
#include "modaldialog.h"
#include "windowfixture.h"

#include "views/detailpane.h"
#include "views/duplicatesview.h"
#include "views/fileicondelegate.h"
#include "views/formatsize.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMenuBar>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace {

// Asks the model for each row in turn, so a paged model has to deliver all its pages. A row it
// cannot deliver is left out, which makes the list shorter than rowCount(); entryShowsItsRows()
// compares the two.
QList<FileRow> shownRows(FileTableModel *model)
{
    QList<FileRow> rows;
    for (int r = 0; r < model->rowCount(); ++r) {
        if (const std::optional<FileRow> row = model->rowAt(r))
            rows << *row;
    }
    return rows;
}

// Searches the direct entries of one top-level menu and does not descend into submenus. Texts are
// compared exactly, including the mnemonic part such as "(&V)". The result is null if nothing
// matches.
QAction *menuAction(QMainWindow &window, const QString &menuTitle, const QString &text)
{
    for (QAction *menu : window.menuBar()->actions()) {
        if (menu->text() != menuTitle || !menu->menu())
            continue;
        for (QAction *a : menu->menu()->actions()) {
            if (a->text() == text)
                return a;
        }
    }
    return nullptr;
}

// Sets the current item by code, so the window need not be visible. The tree signals a change only
// if the item was not current already. A missing entry is recorded as a failure before
// setCurrentItem() could receive null, which would clear the current entry.
void select(QTreeWidget *tree, QTreeWidgetItem *item)
{
    QVERIFY(item);
    tree->setCurrentItem(item);
}

// The values of the detail pane's facts (name, type, size, …).
QStringList detailValues(Norvale &window)
{
    QStringList values;
    const auto *form = qobject_cast<QFormLayout *>(
        window.findChild<DetailPane *>()->findChild<QWidget *>(QStringLiteral("detailFacts"))->layout());
    for (int row = 0; row < form->rowCount(); ++row) {
        // A row without a field yields null here and is skipped. A pane showing no file gives an
        // empty list, which detailPaneFollowsTheShownView() relies on.
        if (QLayoutItem *field = form->itemAt(row, QFormLayout::FieldRole))
            values << qobject_cast<QLabel *>(field->widget())->text();
    }
    return values;
}

} // namespace

class TestViewSwitching final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void entryShowsItsRows_data();
    void entryShowsItsRows();
    void specialEntriesShowTheirPages();
    void idsComeFromTheEntry();
    void detailPaneFollowsTheShownView_data();
    void detailPaneFollowsTheShownView();
    void actionEntryKeepsTheView();
    void navigationKeepsItsStateAcrossRebuilds();
    void searchRunsOnceAfterTheLastKeystroke();
    void entryLeavesTheSearch();
    void headerClickFetchesInTheNewOrder();
    void orderByClause_data();
    void orderByClause();
    void viewMenuOpensNamedViews();
    void viewModeFromMenuIsStored();
    void statsLabelSumsTheCatalogue();
    void withoutStoreViewsStayEmpty();

private:
    // Owns the catalogue and window of the running test; valid between init() and cleanup().
    std::unique_ptr<WindowFixture> f;
};

void TestViewSwitching::init()
{
    f = std::make_unique<WindowFixture>();
}

void TestViewSwitching::cleanup()
{
    // Destroys the old fixture before the next init(). Assigning in init() alone would construct
    // the new one while the old one was still alive.
    f.reset();
}

void TestViewSwitching::entryShowsItsRows_data()
{
    using Check = std::function<bool(const FileRow &)>;
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("idRole");
    // The entry is given by name because Qt Test runs this function before init(), when there is
    // neither a fixture nor an id. The test looks the name up after build().
    QTest::addColumn<QString>("idName");
    QTest::addColumn<int>("rows");
    // QFETCH checks the type of a column, so the test has to declare the same Check alias to read
    // the predicate back.
    QTest::addColumn<Check>("belongs");

    auto under = [](const char *prefix) {
        return Check([prefix](const FileRow &r) { return r.path.startsWith(QLatin1String(prefix)); });
    };
    auto withExtension = [](QStringList exts) {
        return Check([exts](const FileRow &r) { return exts.contains(r.extension); });
    };
    // The complete list has no narrower property to test than that no folder appears among its
    // rows.
    auto any = Check([](const FileRow &r) { return !r.isDir; });

    // The empty name is not in the test's id table, so it resolves to id 0.
    QTest::newRow("all files") << int(ViewAllFiles) << 0 << "" << WindowFixture::kFileCount << any;
    QTest::newRow("location") << int(ViewLocation) << int(LocationIdRole) << "photos"
                              << WindowFixture::kPhotoCount << under("/srv/photos/");
    // Choosing a tag includes its children: the 50 rows cover Holiday and Beach together, while
    // Beach alone shows 10 in the tests below.
    QTest::newRow("tag and its child") << int(ViewTag) << int(TagIdRole) << "holiday" << 50
                                       << Check([](const FileRow &r) {
                                              return r.tags.contains(QLatin1String("Holiday"))
                                                  || r.tags.contains(QLatin1String("Beach"));
                                          });
    QTest::newRow("collection") << int(ViewCollection) << int(CollectionIdRole) << "pdfCollection"
                                << WindowFixture::kPdfCount << withExtension({QStringLiteral("pdf")});
    // The prefix has no closing slash, so it accepts names that begin with img_10 inside the 2024
    // folder.
    QTest::newRow("folder") << int(ViewVirtualFolder) << int(FolderIdRole) << "projects" << 5
                            << under("/srv/photos/2024/img_10");
    QTest::newRow("type with subtype") << int(ViewFileType) << int(FileTypeIdRole) << "documents"
                                       << WindowFixture::kPdfCount + WindowFixture::kTxtCount + WindowFixture::kEpubCount
                                       << withExtension({QStringLiteral("pdf"), QStringLiteral("txt"),
                                                         QStringLiteral("epub")});
    // Its list holds the unclaimed extensions and the files without one.
    QTest::newRow("catch-all type") << int(ViewFileType) << int(FileTypeIdRole) << "others"
                                    << WindowFixture::kUnclaimedCount + WindowFixture::kNoExtensionCount
                                    << withExtension({QStringLiteral("dat"), QString()});
}

void TestViewSwitching::entryShowsItsRows()
{
    QFETCH(int, kind);
    QFETCH(int, idRole);
    QFETCH(QString, idName);
    QFETCH(int, rows);
    using Check = std::function<bool(const FileRow &)>;
    QFETCH(Check, belongs);

    // build() reports trouble as text, and an empty text means success. Comparing instead of
    // testing for emptiness puts the error into the failure output.
    QCOMPARE(f->build(), QString());
    const QHash<QString, qint64> ids = {
        {QStringLiteral("photos"), f->ids.photos},         {QStringLiteral("holiday"), f->ids.holiday},
        {QStringLiteral("pdfCollection"), f->ids.pdfCollection}, {QStringLiteral("projects"), f->ids.projects},
        {QStringLiteral("documents"), f->ids.documents},   {QStringLiteral("others"), f->ids.others}};
    NorvaleTestAccess w(f->start());
    // Virtual folders are entries of the second tree; the other kinds in the table are found in
    // the main one.
    QTreeWidget *tree = kind == ViewVirtualFolder ? w.vfsNavTree() : w.navTree();
    select(tree, findNavEntry(tree, kind, idRole, ids.value(idName)));

    QCOMPARE(w.curView(), kind);
    QCOMPARE(w.mainStack()->currentWidget(), w.fileStack());
    QVERIFY(w.model()->isPaged());
    QCOMPARE(w.model()->rowCount(), rows);
    const QList<FileRow> shown = shownRows(w.model());
    QCOMPARE(shown.size(), rows);
    // The line above the list says how many files it holds.
    const QString summary = f->window->findChild<QLabel *>(QStringLiteral("listSummary"))->text();
    // The number is formatted with the same locale rules as the label, as a bare digit string
    // would miss a group separator.
    QVERIFY2(summary.contains(QLocale().toString(rows)), qPrintable(summary));
    for (const FileRow &r : shown)
        QVERIFY2(belongs(r), qPrintable(r.path));

    const QStringList perf = f->takeLog(QStringLiteral("[perf] refreshView virtual"));
    // One choice must cause one reload. The line has to end in the kind and row count of this
    // case, such as "view=3 total=50" for kind 3 and 50 rows; only the milliseconds are left open.
    QCOMPARE(perf.size(), 1);
    QVERIFY2(perf.first().contains(QRegularExpression(
                 QStringLiteral(R"(^\[perf\] refreshView virtual \d+ ms view=%1 total=%2$)").arg(kind).arg(rows))),
             qPrintable(perf.first()));
}

void TestViewSwitching::specialEntriesShowTheirPages()
{
    QCOMPARE(f->build(), QString());
    Norvale &window = f->start();
    NorvaleTestAccess w(window);
    // These entries have pages of their own in the main stack, unlike the file views, which share
    // fileStack().
    for (int kind : {ViewDashboard, ViewPlan, ViewDuplicates, ViewTrash}) {
        select(w.navTree(), findNavEntry(w.navTree(), kind));
        QCOMPARE(w.curView(), kind);
        QCOMPARE(w.mainStack()->currentWidget(), w.page(kind));
    }
    auto *duplicates = qobject_cast<DuplicatesView *>(w.page(ViewDuplicates));
    QVERIFY(duplicates);
    // Read after the loop has moved on to the trash, so the page keeps its groups while another
    // one is on top.
    QCOMPARE(duplicates->loadedGroupCount(), 10);
    // The root is not selectable; a click still opens the overview.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidgetItem *root = findNavEntry(w.vfsNavTree(), NavVirtualFileSystemRoot);
    // select() would bypass the mouse handling that this step is about. The click needs the root's
    // position on screen, hence the shown and exposed window.
    QTest::mouseClick(w.vfsNavTree()->viewport(), Qt::LeftButton, {},
                      w.vfsNavTree()->visualItemRect(root).center());
    QCOMPARE(w.curView(), int(ViewVfsOverview));
    QCOMPARE(w.mainStack()->currentWidget(), w.page(ViewVfsOverview));
    QVERIFY2(!w.navTree()->currentItem(), "one current entry across both trees");

    select(w.navTree(), findNavEntry(w.navTree(), ViewRecent));
    QVERIFY(!w.vfsNavTree()->currentItem());
    QCOMPARE(w.mainStack()->currentWidget(), w.fileStack());
    QVERIFY(!w.model()->isPaged());
    // The recent files are a plain list, not a paged one, and must be as long as what the store
    // returns for them.
    QCOMPARE(w.model()->rowCount(), w.db().recentFiles().size());
}

void TestViewSwitching::idsComeFromTheEntry()
{
    QCOMPARE(f->build(), QString());
    NorvaleTestAccess w(f->start());
    QTreeWidget *nav = w.navTree();
    select(nav, findNavEntry(nav, ViewLocation, LocationIdRole, f->ids.work));
    const int workRows = w.model()->rowCount();
    // Work and photos together make up the catalogue, so a view that ignored the id or used the
    // wrong one would give another count.
    QCOMPARE(workRows, WindowFixture::kFileCount - WindowFixture::kPhotoCount);
    // Recent lies in between so that choosing work again is a real change of the current entry.
    // Its id then has to be read from the entry once more.
    select(nav, findNavEntry(nav, ViewRecent));
    select(nav, findNavEntry(nav, ViewLocation, LocationIdRole, f->ids.work));
    QCOMPARE(w.curView(), int(ViewLocation));
    QCOMPARE(w.model()->rowCount(), workRows);
}

void TestViewSwitching::detailPaneFollowsTheShownView_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("dashboard") << int(ViewDashboard);
    QTest::newRow("plan") << int(ViewPlan);
    QTest::newRow("trash") << int(ViewTrash);
    QTest::newRow("duplicates") << int(ViewDuplicates);
    // This case stays on the file list and only swaps its content, so the pane cannot rely on a
    // change of page to be cleared.
    QTest::newRow("another list") << int(ViewLocation);
}

void TestViewSwitching::detailPaneFollowsTheShownView()
{
    QFETCH(int, kind);
    QCOMPARE(f->build(), QString());
    Norvale &window = f->start();
    NorvaleTestAccess w(window);
    select(w.navTree(), findNavEntry(w.navTree(), ViewAllFiles));
    w.fileTable()->setCurrentIndex(w.model()->index(0, FileTableModel::NameColumn));
    const std::optional<FileRow> first = w.model()->rowAt(0);
    QVERIFY(first);
    // The pane must be filled first; otherwise finding it empty at the end would prove nothing.
    QVERIFY2(detailValues(window).contains(first->name), qPrintable(detailValues(window).join(u'|')));

    // There is more than one location, so that case needs an id as well; the other kinds are found
    // by kind alone.
    select(w.navTree(), kind == ViewLocation
                            ? findNavEntry(w.navTree(), kind, LocationIdRole, f->ids.work)
                            : findNavEntry(w.navTree(), kind));
    QVERIFY2(detailValues(window).isEmpty(), qPrintable(detailValues(window).join(u'|')));
}

void TestViewSwitching::actionEntryKeepsTheView()
{
    QCOMPARE(f->build(), QString());
    NorvaleTestAccess w(f->start());
    QTreeWidget *nav = w.navTree();
    // Looked up anew at each use, because a rebuild of the navigation may replace the items and
    // leave a kept pointer dangling.
    const auto beach = [&] { return findNavEntry(nav, ViewTag, TagIdRole, f->ids.beach); };
    select(nav, beach());
    // Its question cancelled, a new tag changes nothing, even when a rule run
    // ends and rebuilds the navigation while the question is open.
    bool rebuilt = false;
    // Armed before the entry is chosen, since choosing it opens the question and does not return
    // until the question is closed. The handler waits for the rule run inside the open dialog and
    // only then rejects it.
    whenModal("QInputDialog", [&](QWidget *question) {
        w.applyRulesInBackground();
        QTRY_VERIFY(!w.rulesRunning());
        rebuilt = true;
        static_cast<QDialog *>(question)->reject();
    });
    select(nav, findNavEntry(nav, NavNewTag));
    // Proves that the handler really ran; without it the checks below could pass although no
    // question had been asked.
    QVERIFY(rebuilt);
    QCOMPARE(w.curView(), int(ViewTag));
    QCOMPARE(w.model()->rowCount(), 10);
    QCOMPARE(nav->currentItem(), beach());

    // A cancelled folder chooser leaves the entry free to be chosen again.
    int asked = 0;
    // An empty path is how the chooser reports that the user cancelled.
    f->window->setFolderChooser([&asked](QWidget *) {
        ++asked;
        return QString();
    });
    // The second choice asks again only if the first one put the current entry back to the tag. If
    // the action entry had stayed current, setting it again would be no change and asked would
    // remain 1.
    select(nav, findNavEntry(nav, NavAddLocation));
    select(nav, findNavEntry(nav, NavAddLocation));
    QCOMPARE(asked, 2);
    QCOMPARE(nav->currentItem(), beach());
    QCOMPARE(w.curView(), int(ViewTag));
}

void TestViewSwitching::navigationKeepsItsStateAcrossRebuilds()
{
    QCOMPARE(f->build(), QString());
    Norvale &window = f->start();
    NorvaleTestAccess w(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget *nav = w.navTree();
    QTreeWidget *vfs = w.vfsNavTree();
    // Short enough to scroll.
    nav->setFixedHeight(nav->sizeHintForRow(0) * 8);
    QTreeWidgetItem *holiday = findNavEntry(nav, ViewTag, TagIdRole, f->ids.holiday);
    QVERIFY(holiday && holiday->childCount() > 0);
    // Each of the states set from here on differs from what the tree would show by itself or from
    // its neighbour, so a rebuild that merely applied its defaults would be noticed.
    holiday->setExpanded(true);
    nav->topLevelItem(0)->setExpanded(false); // the views section, closed by the user
    select(nav, findNavEntry(nav, ViewTag, TagIdRole, f->ids.beach));
    QTreeWidgetItem *projects = findNavEntry(vfs, ViewVirtualFolder, FolderIdRole, f->ids.projects);
    QVERIFY(projects && projects->isExpanded());
    projects->setExpanded(false);
    // Lets the pending layout run, so that the scroll bar's range matches the new height and the
    // expanded rows.
    QCoreApplication::processEvents();
    QScrollBar *scroll = nav->verticalScrollBar();
    QVERIFY(scroll->maximum() > 2);
    // One step before the end: a rebuild that jumped to the top or to the bottom would both be
    // caught. With a maximum of at least 3 the position is at least 2, so it can't be mistaken for
    // the top.
    scroll->setValue(scroll->maximum() - 1);
    const int position = scroll->value();
    QVERIFY(position != 0);
    // Drops the lines of the preparation; those found after the rebuild are its own.
    f->takeLog();

    w.rebuildNav();

    QTreeWidgetItem *current = nav->currentItem();
    QVERIFY(current);
    QCOMPARE(current->data(0, TagIdRole).toLongLong(), f->ids.beach);
    QVERIFY(findNavEntry(nav, ViewTag, TagIdRole, f->ids.holiday)->isExpanded());
    QVERIFY(!nav->topLevelItem(0)->isExpanded());
    // The section nobody touched stays open, so the closed one above is not just the result of
    // everything being collapsed.
    QVERIFY(nav->topLevelItem(1)->isExpanded());
    QCOMPARE(scroll->value(), position);
    QVERIFY(!findNavEntry(vfs, ViewVirtualFolder, FolderIdRole, f->ids.projects)->isExpanded());
    QVERIFY(!vfs->currentItem());
    // Putting the entry back is no new choice: the view is not reloaded.
    QCOMPARE(f->takeLog(QStringLiteral("[perf] refreshView")).size(), 0);
    QCOMPARE(w.curView(), int(ViewTag));

    // The same in the folder tree, whose current entry is a subfolder.
    select(vfs, findNavEntry(vfs, ViewVirtualFolder, FolderIdRole, f->ids.projects2024));
    QVERIFY(!nav->currentItem());
    w.rebuildNav();
    QCOMPARE(vfs->currentItem(),
             findNavEntry(vfs, ViewVirtualFolder, FolderIdRole, f->ids.projects2024));
    QVERIFY(!nav->currentItem());
    QCOMPARE(w.curView(), int(ViewVirtualFolder));
}

void TestViewSwitching::searchRunsOnceAfterTheLastKeystroke()
{
    QCOMPARE(f->build(), QString());
    NorvaleTestAccess w(f->start());
    f->takeLog();
    QTest::keyClicks(w.searchEdit(), QStringLiteral("report"));
    // The keys are sent without a pause, so the search is still waiting at this point and the
    // start view remains.
    QVERIFY(w.searchPending());
    QCOMPARE(w.curView(), int(ViewRecent));
    QTRY_COMPARE_WITH_TIMEOUT(w.curView(), int(ViewSearch), 2000);
    QVERIFY(!w.searchPending());
    // Six keystrokes, one query: each key puts the search off again instead of starting one of its
    // own.
    QCOMPARE(f->takeLog(QStringLiteral("view=6")).size(), 1);
    const qint64 expected = w.db().queryFileCount(QStringLiteral("report"));
    // Guards the comparison below, which would also hold for a search that found nothing on both
    // sides.
    QVERIFY(expected > 0);
    QCOMPARE(w.model()->rowCount(), int(expected));
    // A search has no navigation entry, and says how much it found.
    QVERIFY(!w.navTree()->currentItem() && !w.vfsNavTree()->currentItem());
    QCOMPARE(f->window->findChild<QLabel *>(QStringLiteral("listSummary"))->text(),
             QStringLiteral("搜索“report”：找到 %1 个文件").arg(QLocale().toString(expected)));

    // Emptying the box goes back to the recent files at once.
    w.searchEdit()->clear();
    // Compared without waiting, since clearing the box must not go through the delay that typing
    // does.
    QCOMPARE(w.curView(), int(ViewRecent));
    QCOMPARE(w.navTree()->currentItem(), findNavEntry(w.navTree(), ViewRecent));
    QVERIFY(!w.model()->isPaged());
    // Gives a search that was still queued the time to run, so that the empty log means it was
    // dropped.
    QTest::qWait(400);
    QCOMPARE(f->takeLog(QStringLiteral("view=6")).size(), 0);

    // Only white space is no search either.
    QTest::keyClicks(w.searchEdit(), QStringLiteral("   "));
    QVERIFY(!w.searchPending());
    QCOMPARE(w.curView(), int(ViewRecent));
}

void TestViewSwitching::entryLeavesTheSearch()
{
    QCOMPARE(f->build(), QString());
    NorvaleTestAccess w(f->start());
    QTest::keyClicks(w.searchEdit(), QStringLiteral("abc"));
    // Chosen while the typed search is still pending. The entry has to empty the box and cancel
    // the delayed query.
    select(w.navTree(), findNavEntry(w.navTree(), ViewTag, TagIdRole, f->ids.beach));
    QVERIFY(w.searchEdit()->text().isEmpty());
    QVERIFY(!w.searchPending());
    QCOMPARE(w.curView(), int(ViewTag));
    QCOMPARE(w.model()->rowCount(), 10);
    // A query that had survived would run during this wait and replace the tag's view.
    QTest::qWait(400);
    QCOMPARE(w.curView(), int(ViewTag));
}

void TestViewSwitching::headerClickFetchesInTheNewOrder()
{
    QCOMPARE(f->build(), QString());
    Norvale &window = f->start();
    NorvaleTestAccess w(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    select(w.navTree(), findNavEntry(w.navTree(), ViewAllFiles));
    // The first pages come newest first.
    QList<FileRow> rows = shownRows(w.model());
    QVERIFY(rows.size() > 2);
    // Samples the first two rows and the last one, which lies on the final page if there are
    // several.
    QVERIFY(rows[0].mtime >= rows[1].mtime && rows[1].mtime >= rows.last().mtime);
    f->takeLog();

    QHeaderView *header = w.fileTable()->horizontalHeader();
    // Ten pixels into the size column. The viewport position takes horizontal scrolling into
    // account, and the window must be shown for the sections to have their real places.
    const int x = header->sectionViewportPosition(FileTableModel::SizeColumn) + 10;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    QCOMPARE(w.model()->sortColumn(), int(FileTableModel::SizeColumn));
    // The click asks the store again instead of sorting the rows already loaded, which would order
    // only the fetched pages.
    QCOMPARE(f->takeLog(QStringLiteral("[perf] refreshView virtual")).size(), 1);
    rows = shownRows(w.model());
    QCOMPARE(rows.size(), WindowFixture::kFileCount);
    // Goes through all rows, across the page borders, and follows whichever direction the click
    // chose. Equal sizes may be neighbours, so the comparison is not strict.
    for (int i = 1; i < rows.size(); ++i) {
        if (w.model()->sortOrder() == Qt::AscendingOrder)
            QVERIFY(rows[i - 1].size <= rows[i].size);
        else
            QVERIFY(rows[i - 1].size >= rows[i].size);
    }
}

void TestViewSwitching::orderByClause_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QString>("clause");
    // Texts sort without regard to case, numbers do not need that. An empty clause means the
    // column asks for no order of its own: 0, 2 and 5 fall back to the default in either
    // direction.
    QTest::newRow("name") << 1 << false << "f.name COLLATE NOCASE ASC";
    QTest::newRow("size") << 3 << true << "f.size DESC";
    QTest::newRow("modified") << 4 << true << "f.mtime DESC";
    QTest::newRow("path") << 6 << false << "f.path COLLATE NOCASE ASC";
    QTest::newRow("type keeps the default") << 2 << true << "";
    QTest::newRow("tags keep the default") << 5 << false << "";
    QTest::newRow("row number") << 0 << false << "";
}

void TestViewSwitching::orderByClause()
{
    QFETCH(int, column);
    QFETCH(bool, descending);
    QFETCH(QString, clause);
    // The model's request becomes a typed key, which the store alone turns
    // into its fixed ORDER BY text.
    const FileSort sort =
        FileListSource::sortFor(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    // For example, column 3 with descending true becomes a size key and then "f.size DESC". Both
    // calls are static, so neither a catalogue nor a window is needed.
    QCOMPARE(Database::orderByText(sort), clause);
}

void TestViewSwitching::viewMenuOpensNamedViews()
{
    QCOMPARE(f->build(), QString());
    Norvale &window = f->start();
    NorvaleTestAccess w(window);
    // Recent comes last because the window starts there: each trigger, the first included, then
    // leads to a view other than the one shown.
    const std::pair<const char *, int> entries[] = {
        {"所有文件", ViewAllFiles}, {"回收站", ViewTrash}, {"重复文件", ViewDuplicates},
        {"虚拟文件系统总览", ViewVfsOverview}, {"仪表盘", ViewDashboard}, {"最近文件", ViewRecent}};
    for (const auto &[text, kind] : entries) {
        QAction *a = menuAction(window, QStringLiteral("视图(&V)"), QString::fromUtf8(text));
        QVERIFY2(a, text);
        a->trigger();
        QCOMPARE(w.curView(), kind);
        QCOMPARE(w.mainStack()->currentWidget(), w.page(kind));
        // The navigation marks the entry of the view shown; the overview's
        // root is not selectable, so nothing is marked for it.
        QTreeWidgetItem *entry = kind == ViewVfsOverview ? nullptr : findNavEntry(w.navTree(), kind);
        // Choosing from the menu must move the mark too. For the overview the expected value is
        // null, so the mark of the view before it has to be removed.
        QCOMPARE(w.navTree()->currentItem(), entry);
        QVERIFY(!w.vfsNavTree()->currentItem());
    }
}

void TestViewSwitching::viewModeFromMenuIsStored()
{
    QCOMPARE(f->build(), QString());
    Norvale &window = f->start();
    NorvaleTestAccess w(window);
    QCOMPARE(w.fileStack()->currentWidget(), w.fileTable());

    menuAction(window, QStringLiteral("视图(&V)"), QStringLiteral("大图标"))->trigger();
    // The menu and the combo box are two controls for one mode, so a choice in the menu has to
    // show in the combo box as well.
    QCOMPARE(w.viewModeCombo()->currentIndex(), 2);
    QCOMPARE(w.fileStack()->currentWidget(), w.fileList());
    QCOMPARE(w.fileList()->iconSize(), QSize(96, 96));
    // The grid cell fits the icon and two lines of name.
    QCOMPARE(w.fileList()->gridSize(), FileIconDelegate::cellSize(96, w.fileList()->font()));
    QCOMPARE(w.db().metaValue(QStringLiteral("view_mode")), QStringLiteral("2"));

    menuAction(window, QStringLiteral("视图(&V)"), QStringLiteral("详情视图"))->trigger();
    QCOMPARE(w.fileStack()->currentWidget(), w.fileTable());
    // The details view uses the table, so the list keeps the icon size of the mode before it.
    QCOMPARE(w.fileList()->iconSize(), QSize(96, 96));
    QCOMPARE(w.db().metaValue(QStringLiteral("view_mode")), QStringLiteral("0"));

    // A stored mode out of range is clamped at the next start.
    w.db().setMetaValue(QStringLiteral("view_mode"), QStringLiteral("7"));
    NorvaleTestAccess again(f->start());
    // 7 ends up as 3, the last mode, with its 192 pixel icons, instead of falling back to the
    // table of mode 0.
    QCOMPARE(again.viewModeCombo()->currentIndex(), 3);
    QCOMPARE(again.fileList()->iconSize(), QSize(192, 192));
}

void TestViewSwitching::statsLabelSumsTheCatalogue()
{
    QCOMPARE(f->build(), QString());
    Norvale &window = f->start();
    NorvaleTestAccess w(window);
    auto *label = window.findChild<QLabel *>(QStringLiteral("statsLabel"));
    QVERIFY(label);
    // The last figure is the size of the database file on disk, not a sum from the catalogue. The
    // label was filled earlier, so the file must not have grown noticeably since.
    QCOMPARE(label->text(), QStringLiteral("文件 %1 · 总计 %2 · 库 %3")
                                .arg(QLocale().toString(WindowFixture::kFileCount),
                                     formatSize(w.db().totalFileBytes()),
                                     formatSize(QFileInfo(f->dbPath()).size())));
}

void TestViewSwitching::withoutStoreViewsStayEmpty()
{
    // A folder where the catalogue file should be: the store cannot open.
    QVERIFY(QDir().mkpath(f->dbPath()));
    // Queued before start(), because the failed open shows a modal box that blocks start(). The
    // timer fires inside that box's own event loop and closes it. With no box open it does
    // nothing.
    QTimer::singleShot(0, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
    Norvale &window = f->start();
    NorvaleTestAccess w(window);
    // Without a store the system language applies.
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("statsLabel"))->text(),
             QCoreApplication::translate("Norvale", "本地库不可用"));
    select(w.navTree(), findNavEntry(w.navTree(), ViewAllFiles));
    QCOMPARE(w.model()->rowCount(), 0);
    // The navigation is still built without a store, with its action entries in place.
    QVERIFY(findNavEntry(w.navTree(), NavAddLocation));
}

// Supplies main() with a QApplication, which the widgets need. The include after it brings in the
// meta-object code for the class, required because Q_OBJECT is used in a source file and not in a
// header.
QTEST_MAIN(TestViewSwitching)
#include "tst_viewswitching.moc"
