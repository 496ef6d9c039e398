/*
 * Starts a window on a prepared catalogue and compares the entries and counts of its two
 * navigation trees with the database, the file list and the plan page. The window tests share an
 * order: build() or buildEmpty() must succeed, changes that the window should find at its start
 * are written through a separate Database, then start() yields the window and NorvaleTestAccess
 * reaches into it. Entries are found by kind, role and id through findNavEntry(), and shownCount()
 * reads the number beside them. The pill tests need no window: they call static functions of the
 * delegate with chosen cells and palettes.
 */
#include "windowfixture.h"

#include "app/theme.h"
#include "mainwindow/navcountdelegate.h"
#include "views/planview.h"

#include <QApplication>
#include <QHeaderView>
#include <QLocale>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>

#include <cmath>

// Qt Test runs the private slots in the order of declaration and takes a slot ending in _data as
// the row source of its namesake. The class has no fields: a test that needs a window builds a
// local fixture, so no test relies on edits made by an earlier one.
class TestNavigation final : public QObject
{
    Q_OBJECT

private slots:
    void countsShownBesideEntries();
    void emptyCatalogueShowsSectionsAndActions();
    void countsRecomputedOnlyWhenSomethingMoved();
    void catchAllTypeNeverNegative();
    void catchAllAgreesWithItsListAndThePlan();
    void fileTypeCycleStaysInTheTree();
    void folderExpansionSurvivesRebuild();
    void countColumnFitsMillions();
    void pillFitsItsCell_data();
    void pillFitsItsCell();
    void pillReadsInBothThemes_data();
    void pillReadsInBothThemes();
    void offlineLocationStaysListed();
};

void TestNavigation::countsShownBesideEntries()
{
    // The fixture is declared before the accessor and so is destroyed after it; the accessor
    // refers to the window that the fixture started.
    WindowFixture f;
    QCOMPARE(f.build(), QString());
    NorvaleTestAccess w(f.start());
    QTreeWidget *nav = w.navTree();
    const FixtureIds &ids = f.ids;

    // One expected entry. Role and id stay 0 where the kind alone identifies the entry, and a
    // count of -1 means that no number is shown, which differs from a shown 0.
    struct Expect {
        const char *what;
        QTreeWidget *tree;
        int kind;
        int role;
        qint64 id;
        qint64 count;
    };
    // A type's figure includes its subtypes: documents is the PDF, text and e-book files together,
    // while its subtype shows the e-books alone. Folders work differently: Projects shows its own
    // 5 members without the 3 in its subfolder.
    const Expect expected[] = {
        {"all files", nav, ViewAllFiles, 0, 0, WindowFixture::kFileCount},
        {"duplicate groups", nav, ViewDuplicates, 0, 0, 10},
        {"empty trash", nav, ViewTrash, 0, 0, 0},
        {"dashboard has none", nav, ViewDashboard, 0, 0, -1},
        {"location", nav, ViewLocation, LocationIdRole, ids.photos, WindowFixture::kPhotoCount + 0},
        {"tag with its child tag", nav, ViewTag, TagIdRole, ids.holiday, 50},
        {"child tag", nav, ViewTag, TagIdRole, ids.beach, 10},
        {"collection", nav, ViewCollection, CollectionIdRole, ids.pdfCollection, WindowFixture::kPdfCount},
        {"type", nav, ViewFileType, FileTypeIdRole, ids.images, WindowFixture::kPhotoCount},
        {"type with subtype", nav, ViewFileType, FileTypeIdRole, ids.documents,
         WindowFixture::kPdfCount + WindowFixture::kTxtCount + WindowFixture::kEpubCount},
        {"subtype", nav, ViewFileType, FileTypeIdRole, ids.ebooks, WindowFixture::kEpubCount},
        {"catch-all type counts the unclaimed files and those without an extension", nav,
         ViewFileType, FileTypeIdRole, ids.others,
         WindowFixture::kUnclaimedCount + WindowFixture::kNoExtensionCount},
        {"folder, direct members only", w.vfsNavTree(), ViewVirtualFolder, FolderIdRole, ids.projects, 5},
        {"subfolder", w.vfsNavTree(), ViewVirtualFolder, FolderIdRole, ids.projects2024, 3},
    };
    // The checks return at the first failure, and the source line is the same for the whole table,
    // so the row's name goes into the message.
    for (const Expect &e : expected) {
        QTreeWidgetItem *item = findNavEntry(e.tree, e.kind, e.role, e.id);
        QVERIFY2(item, e.what);
        QVERIFY2(shownCount(item) == e.count,
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(e.what)).arg(shownCount(item))));
    }

    // Nesting follows the parent links.
    QCOMPARE(findNavEntry(nav, ViewTag, TagIdRole, ids.beach)->parent(),
             findNavEntry(nav, ViewTag, TagIdRole, ids.holiday));
    QCOMPARE(findNavEntry(nav, ViewFileType, FileTypeIdRole, ids.ebooks)->parent(),
             findNavEntry(nav, ViewFileType, FileTypeIdRole, ids.documents));
    QCOMPARE(findNavEntry(w.vfsNavTree(), ViewVirtualFolder, FolderIdRole, ids.projects2024)->parent(),
             findNavEntry(w.vfsNavTree(), ViewVirtualFolder, FolderIdRole, ids.projects));
}

void TestNavigation::emptyCatalogueShowsSectionsAndActions()
{
    WindowFixture f;
    QCOMPARE(f.buildEmpty(), QString());
    NorvaleTestAccess w(f.start());
    QTreeWidget *nav = w.navTree();

    QStringList sections;
    for (int i = 0; i < nav->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = nav->topLevelItem(i);
        // Section headers are told from action entries by having no kind stored. The test is
        // isValid(), because a missing value and a stored 0 would both convert to 0.
        if (!top->data(0, KindRole).isValid()) {
            sections << top->text(0);
            QVERIFY(!(top->flags() & Qt::ItemIsSelectable));
            QVERIFY(top->isExpanded());
        }
    }
    // Comparing whole lists fixes the order of the sections too, and an extra top-level entry
    // without a kind would fail here.
    QCOMPARE(sections, (QStringList{QStringLiteral("视图"), QStringLiteral("文件类型"),
                                    QStringLiteral("标签"), QStringLiteral("集合"),
                                    QStringLiteral("位置")}));
    for (int action : {NavConfigureFileTypes, NavNewTag, NavNewCollection, NavAddLocation})
        QVERIFY2(findNavEntry(nav, action), qPrintable(QString::number(action)));
    QVERIFY(findNavEntry(w.vfsNavTree(), NavNewVirtualFolder));
    QVERIFY(findNavEntry(w.vfsNavTree(), NavVirtualFileSystemRoot));
    // The add-location action stands after the Locations section, not in it.
    QVERIFY(!findNavEntry(nav, NavAddLocation)->parent());

    // An empty catalogue still shows the number 0; a result of -1 would mean that the count is
    // missing.
    QCOMPARE(shownCount(findNavEntry(nav, ViewAllFiles)), 0);
    QCOMPARE(shownCount(findNavEntry(nav, ViewDuplicates)), 0);
    QVERIFY(!findNavEntry(nav, ViewLocation));
    QVERIFY(!findNavEntry(nav, ViewCollection));
}

void TestNavigation::countsRecomputedOnlyWhenSomethingMoved()
{
    WindowFixture f;
    QCOMPARE(f.build(), QString());
    Norvale &window = f.start();
    NorvaleTestAccess w(window);
    // The log line serves as the probe for a recount. takeLog() has to remove what it returns,
    // otherwise the line from the start would be found again after the two refreshes below.
    const QString recompute = QStringLiteral("[perf] navCounts recompute");
    QCOMPARE(f.takeLog(recompute).size(), 1);

    window.refreshNav();
    window.refreshNav();
    QCOMPARE(f.takeLog(recompute).size(), 0);

    // A tag assignment made by another connection (a rule run, say) moves
    // the signature.
    {
        // The block ends the second connection before the window refreshes, so the window learns
        // of the change from the database and not through its own connection.
        Database other;
        QVERIFY(other.open(f.dbPath()));
        QVERIFY(other.setFileTag(other.fileIdByPath(QStringLiteral("/srv/work/notes/notes_1.txt")),
                                 f.ids.beach, true));
    }
    window.refreshNav();
    const QStringList lines = f.takeLog(recompute);
    QCOMPARE(lines.size(), 1);
    // The pattern is anchored at both ends, so an added, dropped or reordered field fails. Timings
    // vary and match as digits; the file total at the end must be exact.
    QVERIFY2(lines.first().contains(QRegularExpression(
                 QStringLiteral(R"(^\[perf\] navCounts recompute \d+ ms \| fileCount \d+ \| ext \d+ )"
                                R"(\| dup \d+ \| vf \d+ \| coll \d+ \| tags \d+ files=%1$)")
                     .arg(WindowFixture::kFileCount))),
             qPrintable(lines.first()));
    // The fixture gives this tag 10 files, and the assignment above adds one more.
    QCOMPARE(shownCount(findNavEntry(w.navTree(), ViewTag, TagIdRole, f.ids.beach)), 11);

    // A rename is not in the signature: the edit clears the cache.
    QVERIFY(w.db().renameTag(f.ids.beach, QStringLiteral("Seaside")));
    w.invalidateCounts();
    window.refreshNav();
    QCOMPARE(f.takeLog(recompute).size(), 1);
    QCOMPARE(findNavEntry(w.navTree(), ViewTag, TagIdRole, f.ids.beach)->text(0),
             QStringLiteral("Seaside"));
}

// Guards against getting the catch-all by subtracting the other types' sums from the total. With
// two types claiming the same extension, such a sum would take those files off twice and could
// fall below zero.
void TestNavigation::catchAllTypeNeverNegative()
{
    WindowFixture f;
    QCOMPARE(f.build(), QString());
    {
        // A second top-level type claiming "jpg" assigns the photos twice; the
        // catch-all still shows exactly the files of its own list.
        Database db;
        QVERIFY(db.open(f.dbPath()));
        // The 0 stands for no parent, which makes this a top-level type. Besides the photos it
        // also claims the text and e-book files, so three groups of files are claimed twice.
        QVERIFY(db.createFileType(0, QStringLiteral("Camera"), QStringLiteral("jpg,txt,epub")) > 0);
    }
    NorvaleTestAccess w(f.start());
    const qint64 shown = shownCount(findNavEntry(w.navTree(), ViewFileType, FileTypeIdRole, f.ids.others));
    QCOMPARE(shown, qint64(WindowFixture::kUnclaimedCount + WindowFixture::kNoExtensionCount));
    // The shown number is checked twice, against the fixture's constants and against the
    // database's own count, read over a fresh connection.
    Database db;
    QVERIFY(db.open(f.dbPath()));
    QCOMPARE(shown, db.fileTypeFileCount(f.ids.others));
}

void TestNavigation::catchAllAgreesWithItsListAndThePlan()
{
    WindowFixture f;
    QCOMPARE(f.build(), QString());
    NorvaleTestAccess w(f.start());
    QTreeWidget *nav = w.navTree();
    const qint64 expected = WindowFixture::kUnclaimedCount + WindowFixture::kNoExtensionCount;
    QCOMPARE(shownCount(findNavEntry(nav, ViewFileType, FileTypeIdRole, f.ids.others)), expected);

    // Making the entry current opens its view, so the model's rows are now the files of the
    // catch-all.
    nav->setCurrentItem(findNavEntry(nav, ViewFileType, FileTypeIdRole, f.ids.others));
    QCOMPARE(qint64(w.model()->rowCount()), expected);
    // The row total could be right with the wrong files in it; counting the rows without an
    // extension checks the mix as well.
    int withoutExtension = 0;
    for (int row = 0; row < w.model()->rowCount(); ++row)
        withoutExtension += w.model()->rowAt(row)->extension.isEmpty() ? 1 : 0;
    QCOMPARE(withoutExtension, WindowFixture::kNoExtensionCount);

    nav->setCurrentItem(findNavEntry(nav, ViewPlan));
    // The tree is reached by its object name, so renaming that object breaks this lookup.
    const auto *plan = w.page(ViewPlan)->findChild<QTreeWidget *>(QStringLiteral("planTree"));
    QTreeWidgetItem *group = nullptr;
    for (int i = 0; i < plan->topLevelItemCount(); ++i) {
        if (plan->topLevelItem(i)->data(0, PlanView::FileTypeIdRole).toLongLong() == f.ids.others)
            group = plan->topLevelItem(i);
    }
    QVERIFY(group);
    // The plan holds formatted text, so the expected number goes through the same locale
    // formatting, which may insert group separators.
    QCOMPARE(group->text(1), QLocale().toString(expected));
    // Every top-level type of the navigation shows the plan's figure.
    for (int i = 0; i < plan->topLevelItemCount(); ++i) {
        QTreeWidgetItem *node = plan->topLevelItem(i);
        const qint64 typeId = node->data(0, PlanView::FileTypeIdRole).toLongLong();
        QCOMPARE(node->text(1),
                 QLocale().toString(shownCount(findNavEntry(nav, ViewFileType, FileTypeIdRole, typeId))));
    }
}

void TestNavigation::fileTypeCycleStaysInTheTree()
{
    WindowFixture f;
    QCOMPARE(f.build(), QString());
    {
        // Damaged catalogue: Documents and its subtype name each other.
        Database db;
        QVERIFY(db.open(f.dbPath()));
        // The subtype already names Documents as its parent, so this one update closes the loop.
        // Neither type can then be reached from a top-level type, and a tree built from the roots
        // down would lose both.
        QVERIFY(db.exec(QStringLiteral("UPDATE file_types SET parent_id = %1 WHERE id = %2")
                            .arg(f.ids.ebooks)
                            .arg(f.ids.documents)));
    }
    NorvaleTestAccess w(f.start());
    QTreeWidgetItem *documents = findNavEntry(w.navTree(), ViewFileType, FileTypeIdRole, f.ids.documents);
    QTreeWidgetItem *ebooks = findNavEntry(w.navTree(), ViewFileType, FileTypeIdRole, f.ids.ebooks);
    QVERIFY(documents);
    QVERIFY(ebooks);
    // An item that was not put into a tree has no tree widget, so this shows that both are really
    // attached and not just linked to one another.
    QVERIFY(documents->treeWidget() == w.navTree() && ebooks->treeWidget() == w.navTree());
    // One of the two had to give up its link; the other still nests.
    QVERIFY((documents->parent() == ebooks) != (ebooks->parent() == documents));
    // A count of -1 would mean that none is shown; the loop must neither suppress the numbers nor
    // make them negative.
    QVERIFY(shownCount(documents) >= 0 && shownCount(ebooks) >= 0);
}

void TestNavigation::folderExpansionSurvivesRebuild()
{
    WindowFixture f;
    QCOMPARE(f.build(), QString());
    Norvale &window = f.start();
    NorvaleTestAccess w(window);
    // Looks the folder up anew on each call, because a refresh rebuilds the tree and a pointer
    // kept from before it could refer to a deleted item.
    auto folder = [&](qint64 id) {
        return findNavEntry(w.vfsNavTree(), ViewVirtualFolder, FolderIdRole, id);
    };
    // A folder with a subfolder starts open, one without starts closed. The rest of the test
    // changes these two states.
    QVERIFY(folder(f.ids.projects)->isExpanded());
    QVERIFY(!folder(f.ids.leafFolder)->isExpanded());

    // What the user closed stays closed, what was open stays open.
    folder(f.ids.projects)->setExpanded(false);
    window.refreshVfsNav();
    QVERIFY(!folder(f.ids.projects)->isExpanded());
    folder(f.ids.projects)->setExpanded(true);
    window.refreshVfsNav();
    QVERIFY(folder(f.ids.projects)->isExpanded());
    QVERIFY(!folder(f.ids.leafFolder)->isExpanded());
    // A folder that gains its first subfolder opens, so that it shows.
    QVERIFY(w.db().createVirtualFolder(f.ids.leafFolder, QStringLiteral("Inner")) > 0);
    window.refreshVfsNav();
    QVERIFY(folder(f.ids.leafFolder)->isExpanded());
    // The action for a new folder must remain the last child of the first top-level entry after
    // the rebuild.
    QCOMPARE(w.vfsNavTree()->topLevelItem(0)->child(w.vfsNavTree()->topLevelItem(0)->childCount() - 1)
                 ->data(0, KindRole).toInt(),
             int(NavNewVirtualFolder));
}

// A location the monitor found unreadable keeps its entry and its count,
// marked as offline.
void TestNavigation::offlineLocationStaysListed()
{
    WindowFixture f;
    QCOMPARE(f.build(), QString());
    {
        Database db;
        QVERIFY(db.open(f.dbPath()));
        // The flag is written straight into the catalogue before the start, so the test needs no
        // directory that really becomes unreadable.
        QVERIFY(db.setLocationOffline(f.ids.photos, true));
    }
    NorvaleTestAccess w(f.start());
    QTreeWidgetItem *offline = findNavEntry(w.navTree(), ViewLocation, LocationIdRole, f.ids.photos);
    QTreeWidgetItem *online = findNavEntry(w.navTree(), ViewLocation, LocationIdRole, f.ids.work);
    QVERIFY(offline && online);
    QVERIFY(offline->text(0).endsWith(QStringLiteral("（离线）")));
    QVERIFY(offline->toolTip(0).contains(QStringLiteral("离线")));
    QCOMPARE(shownCount(offline), qint64(WindowFixture::kPhotoCount + 0));
    QVERIFY(!online->text(0).contains(QStringLiteral("离线")));
    // Copies of one QIcon share a cache key, so different keys show that the two entries do not
    // carry the same icon.
    QVERIFY(offline->icon(0).cacheKey() != online->icon(0).cacheKey());
}

// A fixed column of 52 pixels cut "5,000,000" to "000,00".
void TestNavigation::countColumnFitsMillions()
{
    WindowFixture f;
    QCOMPARE(f.build(), QString());
    Norvale &window = f.start();
    NorvaleTestAccess w(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget *nav = w.navTree();
    QFont font = nav->font();
    // A font sized in pixels reports a point size of -1 and is left as it is. Otherwise the size
    // drops by one but not below 8: 10 becomes 9, and 8 stays 8.
    if (font.pointSize() > 0)
        font.setPointSize(std::max(font.pointSize() - 1, 8));
    const int textWidth = QFontMetrics(font).horizontalAdvance(QLocale().toString(qint64(5'000'000)));
    // The entry is found and given the count afresh on every try: the start's
    // rule run and count refresh rebuild the navigation meanwhile.
    const auto fits = [nav, textWidth] {
        QTreeWidgetItem *all = findNavEntry(nav, ViewAllFiles);
        if (!all)
            return false;
        // In column 1 this role holds the count, whereas in column 0 it holds the kind of entry.
        all->setData(1, KindRole, qint64(5'000'000));
        const QRect row = nav->visualItemRect(all);
        // The item's rectangle supplies the vertical extent; the left edge and width of the count
        // column come from the header.
        const QRect cell(nav->header()->sectionViewportPosition(1), row.top(), nav->header()->sectionSize(1),
                         row.height());
        // An unsqueezed pill is the text plus 14 pixels. A column that is too narrow returns a
        // smaller width, which means the number would be cut.
        return NavCountDelegate::pillRect(cell, textWidth).width() == textWidth + 14;
    };
    QTRY_VERIFY(fits());
}

// In the first row the area runs from x 204 to 246 and from y 12 to 32. The pill is 20 + 14 = 34
// wide and ends at the right edge, so it starts at 246 - 34 = 212; its height of 18 is centred in
// 20, which gives y 13.
void TestNavigation::pillFitsItsCell_data()
{
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<int>("textWidth");
    QTest::addColumn<QRect>("pill");
    // The area is the cell less 4 left, 2 top, 6 right, 2 bottom.
    QTest::newRow("right-aligned, centred") << QRect(200, 10, 52, 24) << 20 << QRect(212, 13, 34, 18);
    // The text would need 40 + 14 = 54 pixels, but the area has 30 - 4 - 6 = 20, so the pill takes
    // the whole area width.
    QTest::newRow("narrow cell squeezes the pill") << QRect(0, 0, 30, 22) << 40 << QRect(4, 2, 20, 18);
}

void TestNavigation::pillFitsItsCell()
{
    QFETCH(QRect, cell);
    QFETCH(int, textWidth);
    QFETCH(QRect, pill);
    QCOMPARE(NavCountDelegate::pillRect(cell, textWidth), pill);
}

namespace {

// Relative luminance as WCAG defines it: the sRGB channels are made linear, then weighted, giving
// 0 for black and 1 for white. Alpha is ignored, so a translucent colour must first be blended
// with what lies below it.
double luminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The colour seen where `top` (with its alpha) is painted over `below`.
QColor over(const QColor &top, const QColor &below)
{
    // Each channel is mixed by the alpha of the upper colour and the result is opaque: white at
    // alpha 0.25 over black gives 0.25 in each channel.
    const double a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + below.redF() * (1 - a)),
                            float(top.greenF() * a + below.greenF() * (1 - a)),
                            float(top.blueF() * a + below.blueF() * (1 - a)));
}

} // namespace

void TestNavigation::pillReadsInBothThemes_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("selected");
    QTest::newRow("light") << false << false;
    QTest::newRow("light, selected") << false << true;
    QTest::newRow("dark") << true << false;
    QTest::newRow("dark, selected") << true << true;
}

void TestNavigation::pillReadsInBothThemes()
{
    QFETCH(bool, dark);
    QFETCH(bool, selected);
    // The palette is passed in directly, so the application's theme is not switched. The light
    // case depends on the style the test runs under.
    const QPalette palette = dark ? darkPalette() : QApplication::style()->standardPalette();
    // The highlight may have another colour while the window is inactive, so both groups have to
    // pass.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor row = palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
        const NavCountDelegate::PillColors colors = NavCountDelegate::pillColors(palette, group, selected);
        const double a = luminance(colors.text);
        const double b = luminance(over(colors.fill, row));
        // The WCAG contrast ratio puts the lighter colour on top, so it runs from 1 for equal
        // colours to 1.05 / 0.05 = 21 for white against black.
        const double contrast = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
        QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("contrast %1").arg(contrast)));
    }
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
