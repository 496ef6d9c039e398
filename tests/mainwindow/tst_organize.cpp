// Organising from the window: the navigation menus with their questions,
// creating, renaming and deleting, F2 and Delete, drops onto the trees, the
// overview page and the export started from a folder's menu.

#include "uiscript.h"
#include "windowfixture.h"

#include "mainwindow/folderexportrunner.h"
#include "mainwindow/navdrophandler.h"
#include "mainwindow/navorganizer.h"
#include "views/collectiondialog.h"
#include "views/tagpalette.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QtEndian>

namespace {

// Emits the tree's menu signal itself, with the item's centre in viewport coordinates. The item is
// scrolled into view first so that the position lies inside the viewport. The answers must be
// scripted with a UiScript before the call.
void openMenu(QTreeWidget *tree, QTreeWidgetItem *item)
{
    tree->scrollToItem(item);
    emit tree->customContextMenuRequested(tree->visualItemRect(item).center());
}

// Encodes the ids as 8 bytes each in big-endian order, with no count or separator: {1, 258} gives
// 16 bytes, the first group ending in 01 and the second in 01 02. The caller owns the returned
// object.
QMimeData *fileIdsMime(const QList<qint64> &ids)
{
    QByteArray payload;
    for (qint64 id : ids) {
        char bytes[8];
        qToBigEndian(id, bytes);
        payload.append(bytes, 8);
    }
    auto *mime = new QMimeData;
    mime->setData(QStringLiteral("application/x-norvale-fileids"), payload);
    return mime;
}

// A drag from outside the tree (a file list) entering, moving over the item
// and dropping there; each event goes through the viewport's filter.
void dragFilesOnto(QTreeWidget *tree, QTreeWidgetItem *item, const QList<qint64> &ids)
{
    // The events hold a plain pointer to the data, so it has to live until the drop has been
    // delivered.
    std::unique_ptr<QMimeData> mime(fileIdsMime(ids));
    tree->scrollToItem(item);
    const QPointF pos = tree->visualItemRect(item).center();
    // The order follows a real drag, enter, then move, then drop. sendEvent() delivers
    // synchronously, so the result can be checked as soon as this function returns.
    QDragEnterEvent enter(pos.toPoint(), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &enter);
    QDragMoveEvent move(pos.toPoint(), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &move);
    QDropEvent drop(pos, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &drop);
}

// Section headers carry no kind or id to search for, so they are found by their text among the
// top-level entries; null if there is none.
QTreeWidgetItem *sectionEntry(QTreeWidget *tree, const QString &text)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->text(0) == text)
            return tree->topLevelItem(i);
    }
    return nullptr;
}

// Reads the stored name and not the tree's text, so a test can tell a changed label from a changed
// record. An empty result means that no tag has this id; folderName() does the same for folders.
QString tagName(Database &db, qint64 id)
{
    for (const TagInfo &t : db.listTags()) {
        if (t.id == id)
            return t.name;
    }
    return QString();
}

QString folderName(Database &db, qint64 id)
{
    for (const VirtualFolderInfo &f : db.listVirtualFolders()) {
        if (f.id == id)
            return f.name;
    }
    return QString();
}

} // namespace

// The fixture and accessor are fields here, because init() and cleanup() run around each test and
// around each data row. A row that deletes or renames something therefore leaves the next one a
// new catalogue.
class TestOrganize final : public QObject
{
    Q_OBJECT

private slots:
    // Creates the fixture object but builds nothing: some tests want an empty catalogue, and
    // others add records between build() and start().
    void init();
    void cleanup();

    void menusOfEachKind_data();
    void menusOfEachKind();
    void deletionsAsk_data();
    void deletionsAsk();
    void renames_data();
    void renames();
    void editCollection();
    void createFromActionEntries();
    void newSubfolderFromMenu();
    void reindexFromMenu();
    void keysOnEntries();
    void dropFilesOnFolderTagAndSection();
    void dragHighlight();
    void moveFolders();
    void overviewPage();
    void overviewWithoutFolders();
    void exportFromMenu();

private:
    Norvale &start();
    QTreeWidgetItem *entry(int kind, qint64 id);
    // The fixture's location, tag, collection or folder whose menu a test opens.
    qint64 topEntryId(int kind) const;

    std::unique_ptr<WindowFixture> f;
    std::unique_ptr<NorvaleTestAccess> w;
};

void TestOrganize::init()
{
    f = std::make_unique<WindowFixture>();
}

void TestOrganize::cleanup()
{
    // The accessor refers to the window that the fixture holds, so it has to go first.
    w.reset();
    f.reset();
}

// Needs a catalogue that is already built, and sets w, which entry() and the tests rely on. The
// results of the two waits are not checked here, so a timeout shows up later as a failed
// comparison.
Norvale &TestOrganize::start()
{
    Norvale &window = f->start();
    w = std::make_unique<NorvaleTestAccess>(window);
    window.show();
    [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(&window);
    // The start's rule run rebuilds the trees when it ends; the entries a test
    // holds must outlive it.
    [[maybe_unused]] const bool ruleRunEnded = QTest::qWaitFor([this] { return w->ruleRunDone(); });
    // Handles what the end of the rule run has queued, so that a rebuild still pending takes place
    // before a test looks up its entries.
    QCoreApplication::processEvents();
    return window;
}

// Picks the tree and the id role from the kind: folders live in their own tree, the other three
// kinds in the main one. The returned item is good until the next rebuild, so tests call this
// again after a change.
QTreeWidgetItem *TestOrganize::entry(int kind, qint64 id)
{
    static const QHash<int, int> roles{{ViewLocation, LocationIdRole},
                                       {ViewTag, TagIdRole},
                                       {ViewCollection, CollectionIdRole},
                                       {ViewVirtualFolder, FolderIdRole}};
    QTreeWidget *tree = kind == ViewVirtualFolder ? w->vfsNavTree() : w->navTree();
    return findNavEntry(tree, kind, roles.value(kind), id);
}

// Holiday has a child tag and Projects has a subfolder, so the tests that use these ids also cover
// entries with children. Kinds without a case of their own get the folder.
qint64 TestOrganize::topEntryId(int kind) const
{
    switch (kind) {
    case ViewLocation:
        return f->ids.photos;
    case ViewTag:
        return f->ids.holiday;
    case ViewCollection:
        return f->ids.pdfCollection;
    default:
        return f->ids.projects;
    }
}

// An empty string in a list stands for a separator, so the comparison covers the grouping as well
// as the entries and their order.
void TestOrganize::menusOfEachKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("onOverview");
    QTest::addColumn<QStringList>("entries");

    const QStringList folder{QStringLiteral("新建子文件夹…"), QStringLiteral("重命名…"),
                             QStringLiteral("导出到实际文件夹…"), QString(), QStringLiteral("删除")};
    QTest::newRow("location") << int(ViewLocation) << false
                              << QStringList{QStringLiteral("重新索引"), QString(),
                                             QStringLiteral("从库中移除")};
    QTest::newRow("tag") << int(ViewTag) << false
                         << QStringList{QStringLiteral("重命名…"), QString(), QStringLiteral("删除标签")};
    QTest::newRow("collection") << int(ViewCollection) << false
                                << QStringList{QStringLiteral("编辑…"), QString(),
                                               QStringLiteral("删除集合")};
    QTest::newRow("folder") << int(ViewVirtualFolder) << false << folder;
    QTest::newRow("folder on the overview page") << int(ViewVirtualFolder) << true << folder;
}

void TestOrganize::menusOfEachKind()
{
    QFETCH(int, kind);
    QFETCH(bool, onOverview);
    QFETCH(QStringList, entries);
    QCOMPARE(f->build(), QString());
    start();
    const qint64 id = topEntryId(kind);
    QTreeWidget *tree = onOverview                 ? w->overviewTree()
                      : kind == ViewVirtualFolder ? w->vfsNavTree()
                                                  : w->navTree();
    // The page is not opened in this test, so its tree has to be filled by hand before an item can
    // be found in it.
    if (onOverview)
        w->organizer()->refreshVfsOverview();
    // entry() knows the two navigation trees but not the overview, so that tree is searched
    // directly.
    QTreeWidgetItem *item = onOverview ? findNavEntry(tree, kind, FolderIdRole, id) : entry(kind, id);
    QVERIFY(item);

    UiScript ui;
    // No entry is named because the test needs just the list of entries that the script records
    // when the menu appears.
    ui.menu(QString());
    openMenu(tree, item);
    QCOMPARE(ui.seen.size(), 1);
    QCOMPARE(ui.seen.first().entries, entries);

    // Section headers and action entries have no menu.
    UiScript none;
    // This script has no steps; it is there to record a menu or question if one should appear
    // against expectation.
    openMenu(w->navTree(), sectionEntry(w->navTree(), QStringLiteral("标签")));
    QCOMPARE(none.seen.size(), 0);
}

void TestOrganize::deletionsAsk_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("yes");

    // The texts are kept as plain UTF-8 literals and converted when the rows are added. Each of
    // the four kinds is combined with both answers, giving eight rows with names such as "tag
    // declined".
    const std::tuple<const char *, int, const char *, const char *, const char *> kinds[] = {
        {"location", ViewLocation, "从库中移除", "从库中移除",
         "仅移除索引记录，不会删除磁盘上的任何文件。\n确定移除该位置？"},
        {"tag", ViewTag, "删除标签", "删除标签",
         "将同时移除文件上的该标签；以它为目标的规则会失去目标标签。\n确定删除“Holiday”？"},
        {"collection", ViewCollection, "删除集合", "删除集合",
         "仅删除集合定义，不会影响文件。\n确定删除该集合？"},
        {"folder", ViewVirtualFolder, "删除", "删除虚拟文件夹",
         "仅删除虚拟组织关系，不会删除任何文件。\n子文件夹将一并删除。\n确定删除“Projects”？"},
    };
    for (const auto &[name, kind, entry, title, text] : kinds) {
        for (bool yes : {true, false}) {
            QTest::addRow("%s %s", name, yes ? "accepted" : "declined")
                << kind << QString::fromUtf8(entry) << QString::fromUtf8(title)
                << QString::fromUtf8(text) << yes;
        }
    }
}

void TestOrganize::deletionsAsk()
{
    QFETCH(int, kind);
    // This local hides the method of the same name, which is why the calls below are written
    // this->entry().
    QFETCH(QString, entry);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(bool, yes);
    QCOMPARE(f->build(), QString());
    start();
    const qint64 id = topEntryId(kind);
    // The entry is the current view when it is deleted.
    QTreeWidgetItem *item = this->entry(kind, id);
    QVERIFY(item);
    // Deleting the entry that is on show is the harder case, since the window must then decide
    // what to display.
    item->treeWidget()->setCurrentItem(item);
    QCOMPARE(w->curView(), kind);

    UiScript ui;
    // Steps are used up in order: first the menu entry, then the answer to the question it raises.
    ui.menu(entry).box(yes ? QMessageBox::Yes : QMessageBox::No);
    openMenu(item->treeWidget(), item);
    QVERIFY(ui.done());
    QCOMPARE(ui.seen.size(), 2);
    QCOMPARE(ui.seen[1].title, title);
    QCOMPARE(ui.seen[1].text, text);
    // With No as the default, pressing Enter without reading deletes nothing.
    QCOMPARE(ui.seen[1].defaultButton, QMessageBox::No);

    // The item is looked up again and the old pointer is not used, because an accepted deletion
    // may have destroyed it.
    QCOMPARE(this->entry(kind, id) == nullptr, yes);
    if (kind == ViewLocation) {
        // The fixture has two locations, photos and work, so one is left after an accepted
        // removal.
        QCOMPARE(w->db().listLocations().size(), yes ? 1 : 2);
        // Only tags, collections and folders send the window elsewhere.
        QCOMPARE(w->curView(), int(ViewLocation));
        return;
    }
    QCOMPARE(w->curView(), yes ? int(ViewRecent) : kind);
    // There are three folders: Projects, its subfolder 2024 and Inbox. Deleting Projects takes
    // 2024 with it and leaves one.
    if (kind == ViewVirtualFolder) // with its subfolder
        QCOMPARE(w->db().listVirtualFolders().size(), yes ? 1 : 3);
}

// The last column is the name that must be stored afterwards. Surrounding blanks are cut, so "
// Trips " becomes "Trips"; a name of blanks alone and a cancelled prompt leave the old name
// without a warning, as does typing the tag's own name.
void TestOrganize::renames_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("after");

    const QString tagConflict = QStringLiteral("失败：名称可能与现有标签重复。");
    QTest::newRow("tag, new name") << int(ViewTag) << true << QStringLiteral("  Trips ") << QString()
                                   << QStringLiteral("Trips");
    QTest::newRow("tag, own name") << int(ViewTag) << true << QStringLiteral("Holiday") << QString()
                                   << QStringLiteral("Holiday");
    QTest::newRow("tag, blanks") << int(ViewTag) << true << QStringLiteral("   ") << QString()
                                 << QStringLiteral("Holiday");
    QTest::newRow("tag, existing name")
        << int(ViewTag) << true << QStringLiteral("Beach") << tagConflict << QStringLiteral("Holiday");
    QTest::newRow("tag, cancelled") << int(ViewTag) << false << QStringLiteral("Other") << QString()
                                    << QStringLiteral("Holiday");
    QTest::newRow("folder, new name") << int(ViewVirtualFolder) << true << QStringLiteral("Mail")
                                      << QString() << QStringLiteral("Mail");
    QTest::newRow("folder, blanks") << int(ViewVirtualFolder) << true << QStringLiteral(" ")
                                    << QString() << QStringLiteral("Inbox");
}

void TestOrganize::renames()
{
    QFETCH(int, kind);
    QFETCH(bool, accept);
    QFETCH(QString, typed);
    QFETCH(QString, warning);
    QFETCH(QString, after);
    QCOMPARE(f->build(), QString());
    start();
    const bool isTag = kind == ViewTag;
    // The folder rows rename Inbox, which has no subfolder, and the tag rows rename Holiday, which
    // has a child tag.
    const qint64 id = isTag ? f->ids.holiday : f->ids.leafFolder;
    QTreeWidgetItem *item = entry(kind, id);
    QVERIFY(item);

    UiScript ui;
    ui.menu(QStringLiteral("重命名…"));
    if (accept)
        ui.input(typed);
    else
        ui.cancelInput();
    // The answer is queued for all rows although just the conflict row raises a warning. A step
    // may thus remain unused, so the test counts what was seen and does not ask done().
    ui.box(QMessageBox::Ok);
    openMenu(item->treeWidget(), item);

    // Guards the indexed reads below; element 0 is the menu and element 1 the name prompt.
    QVERIFY(ui.seen.size() >= 2);
    QCOMPARE(ui.seen[1].type, QStringLiteral("input"));
    QCOMPARE(ui.seen[1].title, isTag ? QStringLiteral("重命名标签") : QStringLiteral("重命名虚拟文件夹"));
    QCOMPARE(ui.seen[1].text, isTag ? QStringLiteral("标签名称：") : QStringLiteral("名称："));
    // The prompt must open with the current name already filled in.
    QCOMPARE(ui.seen[1].value, isTag ? QStringLiteral("Holiday") : QStringLiteral("Inbox"));
    // Menu and prompt make 2; the conflict warning adds a third.
    QCOMPARE(ui.seen.size(), warning.isEmpty() ? 2 : 3);
    if (!warning.isEmpty()) {
        QCOMPARE(ui.seen[2].title, QStringLiteral("重命名标签"));
        QCOMPARE(ui.seen[2].text, warning);
    }
    // The database is checked first, so a label that merely looks right in the tree cannot hide a
    // rename that was not stored.
    QCOMPARE(isTag ? tagName(w->db(), id) : folderName(w->db(), id), after);
    // The tree shows the stored name.
    QCOMPARE(entry(kind, id)->text(0), after);
}

void TestOrganize::editCollection()
{
    QCOMPARE(f->build(), QString());
    start();
    QTreeWidgetItem *item = entry(ViewCollection, f->ids.pdfCollection);
    // The collection is made the current view so that the test can also see the file list follow
    // the new query.
    item->treeWidget()->setCurrentItem(item);
    UiScript ui;
    ui.menu(QStringLiteral("编辑…")).dialog([](QDialog *d) {
        auto *dialog = qobject_cast<CollectionDialog *>(d);
        // A failed check inside the callback leaves the callback, not the test, and Qt Test still
        // records the failure.
        QVERIFY(dialog);
        QCOMPARE(dialog->queryEdit()->text(), QStringLiteral("ext:pdf"));
        dialog->nameEdit()->setText(QStringLiteral("Notes"));
        // The blanks around the query must be cut before it is stored; the comparison below
        // expects "ext:txt".
        dialog->queryEdit()->setText(QStringLiteral("  ext:txt "));
        dialog->onAccept();
    });
    openMenu(item->treeWidget(), item);
    // Waits for the script to finish instead of checking at once, so the dialog may be handled
    // after openMenu() has returned.
    QTRY_VERIFY(ui.done());
    const QList<CollectionInfo> collections = w->db().listCollections();
    QCOMPARE(collections.size(), 1);
    QCOMPARE(collections.first().name, QStringLiteral("Notes"));
    QCOMPARE(collections.first().query, QStringLiteral("ext:txt"));
    // Counted again although the signature did not move; the view follows.
    QCOMPARE(shownCount(entry(ViewCollection, f->ids.pdfCollection)), WindowFixture::kTxtCount);
    QCOMPARE(w->model()->rowCount(), WindowFixture::kTxtCount);
}

void TestOrganize::createFromActionEntries()
{
    QCOMPARE(f->build(), QString());
    Norvale &window = start();
    // Taken before anything is added: the new tag's colour is derived from the number of tags that
    // existed at that moment.
    const qsizetype tagsBefore = w->db().listTags().size();
    // Making an action entry current is what triggers it. setCurrentItem() reports no change for
    // an item that is already current, so choosing the same action twice relies on the current
    // item having moved in between. The lookup is repeated for the same reason: the tree may have
    // been rebuilt.
    auto chooseAction = [this](QTreeWidget *tree, int action) {
        QTreeWidgetItem *item = findNavEntry(tree, action);
        QVERIFY(item);
        tree->setCurrentItem(item);
    };

    {
        UiScript ui;
        // One script serves two runs of the action: the first input creates a tag, the second
        // repeats an existing name and the box dismisses the refusal.
        ui.input(QStringLiteral(" Work ")).input(QStringLiteral("Beach")).box(QMessageBox::Ok);
        chooseAction(w->navTree(), NavNewTag);
        QCOMPARE(ui.seen.first().title, QStringLiteral("新建标签"));
        QCOMPARE(ui.seen.first().text, QStringLiteral("标签名称："));
        const QList<TagInfo> tags = w->db().listTags();
        auto work = std::find_if(tags.cbegin(), tags.cend(),
                                 [](const TagInfo &t) { return t.name == QLatin1String("Work"); });
        QVERIFY(work != tags.cend());
        QCOMPARE(work->color, newTagColor(tagsBefore));
        QVERIFY(findNavEntry(w->navTree(), ViewTag, TagIdRole, work->id));
        chooseAction(w->navTree(), NavNewTag);
        QCOMPARE(ui.seen.last().text, QStringLiteral("标签已存在或创建失败。"));
        // One more than before, so the refused name has left no record behind.
        QCOMPARE(w->db().listTags().size(), tagsBefore + 1);
    }

    // A new collection; the view stays as it was.
    const int viewBefore = w->curView();
    {
        UiScript coll;
        coll.dialog([](QDialog *d) {
            auto *dialog = qobject_cast<CollectionDialog *>(d);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("新建集合"));
            dialog->nameEdit()->setText(QStringLiteral("Books"));
            dialog->queryEdit()->setText(QStringLiteral("ext:epub"));
            dialog->onAccept();
        });
        chooseAction(w->navTree(), NavNewCollection);
        QTRY_VERIFY(coll.done());
        QCOMPARE(w->db().listCollections().size(), 2);
        // Unlike a new folder moved by drag, a new collection is not opened; it just appears in
        // the tree.
        QCOMPARE(w->curView(), viewBefore);
        // Stays 0 if the collection was not stored, an id that belongs to no entry, so the count
        // check below cannot match by chance.
        qint64 books = 0;
        for (const CollectionInfo &c : w->db().listCollections())
            books = c.name == QLatin1String("Books") ? c.id : books;
        QCOMPARE(shownCount(findNavEntry(w->navTree(), ViewCollection, CollectionIdRole, books)),
                 WindowFixture::kEpubCount);
    }

    // A top-level folder; a sibling's name is refused.
    UiScript folders;
    // "Inbox" already stands at the top level, so the second name clashes with a sibling.
    folders.input(QStringLiteral("Mail")).input(QStringLiteral("Inbox")).box(QMessageBox::Ok);
    chooseAction(w->vfsNavTree(), NavNewVirtualFolder);
    QCOMPARE(folders.seen.first().title, QStringLiteral("新建虚拟文件夹"));
    QCOMPARE(folders.seen.first().text, QStringLiteral("虚拟文件夹名称："));
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("已创建虚拟文件夹「Mail」"));
    // Three folders from the fixture and the new one; the refused attempt below must leave the
    // number at 4.
    QCOMPARE(w->db().listVirtualFolders().size(), 4);
    chooseAction(w->vfsNavTree(), NavNewVirtualFolder);
    QCOMPARE(folders.seen.last().title, QStringLiteral("新建虚拟文件夹"));
    QCOMPARE(folders.seen.last().text, QStringLiteral("失败：可能与同级名称重复。"));
    QCOMPARE(w->db().listVirtualFolders().size(), 4);
}

void TestOrganize::newSubfolderFromMenu()
{
    QCOMPARE(f->build(), QString());
    Norvale &window = start();
    QTreeWidgetItem *item = entry(ViewVirtualFolder, f->ids.projects2024);
    UiScript ui;
    ui.menu(QStringLiteral("新建子文件夹…")).input(QStringLiteral("Q1"));
    openMenu(item->treeWidget(), item);
    QCOMPARE(ui.seen[1].text, QStringLiteral("子文件夹名称："));
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("已创建子文件夹「Q1」"));
    qint64 q1 = 0;
    for (const VirtualFolderInfo &folder : w->db().listVirtualFolders()) {
        // The name alone would not show where the folder was put, so its parent must match as
        // well.
        if (folder.name == QLatin1String("Q1") && folder.parentId == f->ids.projects2024)
            q1 = folder.id;
    }
    QVERIFY(q1 > 0);
    // Visible at once: every ancestor is open.
    QTreeWidgetItem *created = entry(ViewVirtualFolder, q1);
    QVERIFY(created);
    // The parent was a folder without children and its own parent may have been closed, so the
    // whole chain up to the root is checked.
    for (QTreeWidgetItem *p = created->parent(); p; p = p->parent())
        QVERIFY(p->isExpanded());
}

void TestOrganize::reindexFromMenu()
{
    QCOMPARE(f->build(), QString());
    // Indexing reads the disk, so this test needs real files in a real directory, unlike the tests
    // that use the fixture's catalogued paths.
    QTemporaryDir files;
    // Opening for writing creates an empty file, and the temporary QFile closes it at the end of
    // the statement.
    for (const char *name : {"a.txt", "b.txt", "c.txt"})
        QVERIFY(QFile(files.filePath(QLatin1String(name))).open(QIODevice::WriteOnly));
    qint64 location = 0;
    {
            // The location is added before the start, so the window already lists it when the
            // entry is looked up.
            Database db;
            QVERIFY(db.open(f->dbPath()));
            location = db.addLocation(files.path());
    }
    start();
    QTreeWidgetItem *item = entry(ViewLocation, location);
    QVERIFY(item);
    UiScript ui;
    ui.menu(QStringLiteral("重新索引")).box(QMessageBox::Ok);
    openMenu(w->navTree(), item);
    // The count is polled while the event loop runs, so indexing may finish after the menu call
    // has returned.
    QTRY_COMPARE(w->db().locationFileCount(location), 3);
}

void TestOrganize::keysOnEntries()
{
    QCOMPARE(f->build(), QString());
    start();
    QTreeWidgetItem *tag = entry(ViewTag, f->ids.beach);
    w->navTree()->setFocus();
    w->navTree()->setCurrentItem(tag);
    UiScript ui;
    // One script covers both keys: the input answers F2 on the tag, and No answers the question
    // that Delete raises on the folder.
    ui.input(QStringLiteral("Sand")).box(QMessageBox::No);
    QTest::keyClick(w->navTree(), Qt::Key_F2);
    QCOMPARE(tagName(w->db(), f->ids.beach), QStringLiteral("Sand"));

    QTreeWidgetItem *folder = entry(ViewVirtualFolder, f->ids.leafFolder);
    w->vfsNavTree()->setFocus();
    w->vfsNavTree()->setCurrentItem(folder);
    QTest::keyClick(w->vfsNavTree(), Qt::Key_Delete);
    // No menu is involved here, so element 0 is the rename prompt and element 1 the deletion
    // question.
    QCOMPARE(ui.seen.size(), 2);
    QCOMPARE(ui.seen[1].title, QStringLiteral("删除虚拟文件夹"));
    QVERIFY(!folderName(w->db(), f->ids.leafFolder).isEmpty()); // declined

    // Keys on other entries do nothing.
    UiScript none;
    w->navTree()->setCurrentItem(findNavEntry(w->navTree(), ViewAllFiles));
    QTest::keyClick(w->navTree(), Qt::Key_Delete);
    QCOMPARE(none.seen.size(), 0);
}

void TestOrganize::dropFilesOnFolderTagAndSection()
{
    QCOMPARE(f->build(), QString());
    Norvale &window = start();
    Database &db = w->db();
    const QList<qint64> ids{db.fileIdByPath(QStringLiteral("/srv/photos/2024/img_000.jpg")),
                            db.fileIdByPath(QStringLiteral("/srv/photos/2024/img_001.jpg"))};

    // Onto the folder that is the current view: the list follows.
    QTreeWidgetItem *inbox = entry(ViewVirtualFolder, f->ids.leafFolder);
    w->vfsNavTree()->setCurrentItem(inbox);
    QCOMPARE(w->model()->rowCount(), 0);
    // Empties the log so that the comparison below sees the lines of this drag alone.
    WindowFixture::takeLog();
    dragFilesOnto(w->vfsNavTree(), inbox, ids);
    // Three events were sent but two lines are expected: the move must not log, since a real drag
    // would produce one line per mouse movement. The tag id is 0 because the target is a folder.
    QCOMPARE(WindowFixture::takeLog(QStringLiteral("[drag]")),
             (QStringList{QStringLiteral("[drag] enter external=1 internal=0"),
                          QStringLiteral("[drag] drop external ids=2 folderId=%1 tagId=0")
                              .arg(f->ids.leafFolder)}));
    QCOMPARE(db.virtualFolderFileCount(f->ids.leafFolder), 2);
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("已加入虚拟文件夹：2 个条目"));
    QCOMPARE(w->model()->rowCount(), 2);
    QCOMPARE(shownCount(entry(ViewVirtualFolder, f->ids.leafFolder)), 2);

    // Onto the "Locations" section: the folder is picked from an indented menu.
    UiScript ui;
    // An entry one level down is indented by three no-break spaces, which are part of its text, so
    // the script has to name it with them.
    ui.menu(QString(3, QChar(0x00A0)) + QStringLiteral("2024"));
    dragFilesOnto(w->navTree(), sectionEntry(w->navTree(), QStringLiteral("位置")), ids);
    QCOMPARE(ui.seen.size(), 1);
    QCOMPARE(ui.seen.first().entries,
             (QStringList{QStringLiteral("Projects"), QString(3, QChar(0x00A0)) + QStringLiteral("2024"),
                          QStringLiteral("Inbox")}));
    // The subfolder had 3 files and the drop adds both photos.
    QCOMPARE(db.virtualFolderFileCount(f->ids.projects2024), 5);

    // Onto a tag: a manual assignment.
    const qint64 before = db.tagFileCount(f->ids.beach);
    dragFilesOnto(w->navTree(), entry(ViewTag, f->ids.beach), ids);
    // Both photos must be new to the tag for this to hold; an assignment that exists already would
    // not raise the count.
    QCOMPARE(db.tagFileCount(f->ids.beach), before + 2);
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("已添加标签：2 个条目"));
    QCOMPARE(shownCount(entry(ViewTag, f->ids.beach)), before + 2);

    // Ids that are gone add nothing and say so.
    dragFilesOnto(w->vfsNavTree(), entry(ViewVirtualFolder, f->ids.leafFolder), {ids.first(), 999999});
    // The first id is already a member and the second belongs to no file. The whole drop is
    // reported as failed, and the folder keeps its two members.
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("加入虚拟文件夹失败"));
    QCOMPARE(db.virtualFolderFileCount(f->ids.leafFolder), 2);
}

void TestOrganize::dragHighlight()
{
    QCOMPARE(f->build(), QString());
    start();
    NavDropHandler *drops = w->dropHandler();
    QTreeWidget *tree = w->vfsNavTree();
    // The id need not belong to a file: no drop follows, and the handler just has to see the
    // expected format. The data outlives the events that the lambda creates.
    std::unique_ptr<QMimeData> mime(fileIdsMime({1}));
    // Returns whether the move was accepted, which is what decides if the cursor shows a possible
    // drop. Enter comes first because a widget gets no moves for a drag that has not entered it.
    auto moveOver = [&](QTreeWidget *t, QTreeWidgetItem *item) {
        const QPoint pos = t->visualItemRect(item).center();
        QDragEnterEvent enter(pos, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(t->viewport(), &enter);
        QDragMoveEvent move(pos, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(t->viewport(), &move);
        return move.isAccepted();
    };
    QTreeWidgetItem *folder = entry(ViewVirtualFolder, f->ids.leafFolder);
    QVERIFY(moveOver(tree, folder));
    QCOMPARE(drops->highlightedItem(), folder);
    // Column 1 is read here and column 0 below, since the mark covers the name as well as the
    // count.
    QCOMPARE(folder->background(1).color().alpha(), 90);
    QTreeWidgetItem *tag = entry(ViewTag, f->ids.holiday);
    moveOver(w->navTree(), tag);
    QCOMPARE(drops->highlightedItem(), tag);
    // One handler serves both trees, so marking an entry in one must clear the mark in the other.
    QCOMPARE(folder->background(0).style(), Qt::NoBrush);
    moveOver(w->navTree(), findNavEntry(w->navTree(), ViewAllFiles));
    QCOMPARE(drops->highlightedItem(), nullptr);
    QCOMPARE(tag->background(0).style(), Qt::NoBrush);

    // A rebuild forgets the mark.
    moveOver(tree, folder);
    // With unchanged counts the refresh could leave the tree as it is; clearing the cache forces
    // the rebuild. That deletes items, so a handler that kept its pointer would later touch a
    // freed one.
    w->invalidateCounts();
    f->window->refreshNav();
    QCOMPARE(drops->highlightedItem(), nullptr);

    // Item drags from elsewhere are refused.
    QMimeData items;
    // This is the format Qt's item views use for their own drags. It carries no file ids, and the
    // drag comes from outside the tree, so there is nothing to drop.
    items.setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), QByteArray("x"));
    const QPoint pos = tree->visualItemRect(entry(ViewVirtualFolder, f->ids.leafFolder)).center();
    QDragEnterEvent enter(pos, Qt::MoveAction, &items, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &enter);
    QDragMoveEvent move(pos, Qt::MoveAction, &items, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &move);
    QVERIFY(!move.isAccepted());
    QCOMPARE(drops->highlightedItem(), nullptr);
}

void TestOrganize::moveFolders()
{
    QCOMPARE(f->build(), QString());
    Norvale &window = start();
    NavDropHandler *drops = w->dropHandler();
    QTreeWidget *tree = w->vfsNavTree();

    // Onto its own subfolder: refused with the warning; the tree stays.
    UiScript ui;
    ui.box(QMessageBox::Ok);
    // The selection says which folder moves and the second argument says where to, so the
    // selection must be set up before the call. The method is called directly, without drag
    // events.
    entry(ViewVirtualFolder, f->ids.projects)->setSelected(true);
    drops->moveFolder(tree, entry(ViewVirtualFolder, f->ids.projects2024));
    QCOMPARE(ui.seen.size(), 1);
    QCOMPARE(ui.seen.first().title, QStringLiteral("移动虚拟文件夹"));
    QCOMPARE(ui.seen.first().text, QStringLiteral("无法移动：目标不能是自身或自身的子文件夹。"));
    // Both entries are looked up again, so this holds whether or not the refused move has rebuilt
    // the tree.
    QCOMPARE(entry(ViewVirtualFolder, f->ids.projects2024)->parent(),
             entry(ViewVirtualFolder, f->ids.projects));

    // The subfolder onto the root: top level, and its view opens.
    tree->clearSelection();
    entry(ViewVirtualFolder, f->ids.projects2024)->setSelected(true);
    drops->moveFolder(tree, findNavEntry(tree, NavVirtualFileSystemRoot));
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("已移动虚拟文件夹"));
    // The move rebuilds the tree, so the entry is fetched anew before its parent is compared.
    QTreeWidgetItem *moved = entry(ViewVirtualFolder, f->ids.projects2024);
    QCOMPARE(moved->parent(), findNavEntry(tree, NavVirtualFileSystemRoot));
    QCOMPARE(tree->currentItem(), moved);
    QCOMPARE(w->curView(), int(ViewVirtualFolder));
    QCOMPARE(w->curListId(), f->ids.projects2024);

    // Onto a plain entry: nothing happens.
    tree->clearSelection();
    moved->setSelected(true);
    // The action entry is neither a folder nor the root, so it is no target; the folder stays
    // where the previous move put it.
    drops->moveFolder(tree, findNavEntry(tree, NavNewVirtualFolder));
    QCOMPARE(entry(ViewVirtualFolder, f->ids.projects2024)->parent(),
             findNavEntry(tree, NavVirtualFileSystemRoot));
}

void TestOrganize::overviewPage()
{
    QCOMPARE(f->build(), QString());
    start();
    w->vfsNavTree()->setCurrentItem(findNavEntry(w->vfsNavTree(), NavVirtualFileSystemRoot));
    QTreeWidget *overview = w->overviewTree();
    QCOMPARE(w->mainStack()->currentWidget(), overview);
    // Projects and Inbox stand at the top level; the subfolder is nested below Projects.
    QCOMPARE(overview->topLevelItemCount(), 2);
    QTreeWidgetItem *projects = findNavEntry(overview, ViewVirtualFolder, FolderIdRole, f->ids.projects);
    QTreeWidgetItem *sub = findNavEntry(overview, ViewVirtualFolder, FolderIdRole, f->ids.projects2024);
    QCOMPARE(projects->text(0), QStringLiteral("Projects"));
    // The overview adds up the subtree, 5 + 3 = 8, whereas the navigation shows 5 for the same
    // folder.
    QCOMPARE(projects->text(1), QStringLiteral("8")); // with its subfolder's 3
    QCOMPARE(sub->parent(), projects);
    QCOMPARE(sub->text(1), QStringLiteral("3"));
    QVERIFY(projects->isExpanded());
    QCOMPARE(projects->data(0, Qt::UserRole).toLongLong(), f->ids.projects);

    // A click opens the folder's files.
    overview->scrollToItem(sub);
    QTest::mouseClick(overview->viewport(), Qt::LeftButton, {}, overview->visualItemRect(sub).center());
    QCOMPARE(w->curView(), int(ViewVirtualFolder));
    QCOMPARE(w->curListId(), f->ids.projects2024);
    // The main stack must switch from the overview to the file pages, otherwise the list would be
    // filled but hidden.
    QCOMPARE(w->mainStack()->currentWidget(), w->fileStack());
    QCOMPARE(w->model()->rowCount(), 3);
}

void TestOrganize::overviewWithoutFolders()
{
    QCOMPARE(f->buildEmpty(), QString());
    start();
    w->organizer()->refreshVfsOverview();
    QTreeWidget *overview = w->overviewTree();
    QCOMPARE(overview->topLevelItemCount(), 1);
    QTreeWidgetItem *hint = overview->topLevelItem(0);
    QCOMPARE(hint->text(0), QStringLiteral("（还没有虚拟文件夹——点击左侧「＋ 新建虚拟文件夹」创建）"));
    // Without flags the hint can be neither selected nor clicked as if it were a folder.
    QCOMPARE(hint->flags(), Qt::NoItemFlags);
    QVERIFY(hint->isFirstColumnSpanned());
    UiScript none;
    openMenu(overview, hint);
    QCOMPARE(none.seen.size(), 0);
}

void TestOrganize::exportFromMenu()
{
    QCOMPARE(f->build(), QString());
    QTemporaryDir files;
    QTemporaryDir destination;
    // Filled inside the block below and used after it, once the connection that created the folder
    // is closed.
    qint64 folder = 0;
    {
            Database db;
            QVERIFY(db.open(f->dbPath()));
            const qint64 location = db.addLocation(files.path());
            QList<FileEntry> entries;
            for (const char *name : {"a.jpg", "b.jpg"}) {
                // The export copies from disk, so the two members need real files whose path and
                // size match their records; "data" is 4 bytes long.
                QFile file(files.filePath(QLatin1String(name)));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("data");
                FileEntry e;
                e.locationId = location;
                e.path = QDir::fromNativeSeparators(files.filePath(QLatin1String(name)));
                e.parent = files.path();
                e.name = QLatin1String(name);
                e.extension = QStringLiteral("jpg");
                e.size = 4;
                entries.append(e);
            }
            QVERIFY(db.insertFiles(entries));
            folder = db.createVirtualFolder(0, QStringLiteral("Trip"));
            QVERIFY(db.addFilesToVirtualFolder(folder, {db.fileIdByPath(entries[0].path),
                                                        db.fileIdByPath(entries[1].path)}));
            // A member whose file is gone counts as failed.
            QVERIFY(db.addFilesToVirtualFolder(folder, {db.fileIdByPath(QStringLiteral("/srv/work/misc/README_0"))}));
    }
    start();
    FolderExportRunner *runner = w->organizer()->exportRunner();
    // Replaces the question for a directory with a fixed answer, since a native file dialog could
    // not be scripted here.
    runner->setDestinationChooser([&destination](QWidget *) { return destination.path(); });
    QTreeWidgetItem *item = entry(ViewVirtualFolder, folder);
    QVERIFY(item);

    {
        UiScript ui;
        ui.menu(QStringLiteral("导出到实际文件夹…")).box(QMessageBox::Ok);
        openMenu(w->vfsNavTree(), item);
        // The copying may go on after the menu call returns, so the test waits until the closing
        // message has been answered.
        QTRY_VERIFY(ui.done());
        // The message shows the path with the platform's separators, so the expected path is
        // converted in the same way.
        const QString root = QDir::toNativeSeparators(destination.filePath(QStringLiteral("Trip")));
        QCOMPARE(ui.seen[1].title, QStringLiteral("导出完成"));
        QCOMPARE(ui.seen[1].text,
                 QStringLiteral("已按虚拟结构复制：2 成功，1 失败。\n原文件保持不动，未做任何移动或删除。\n目标位置：%1")
                     .arg(root));
        // Reading the directory itself shows that the reported two successes are the two real
        // files and that the failed one left nothing behind.
        QCOMPARE(QDir(root).entryList(QDir::Files, QDir::Name),
                 (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));
    }

    // Every numbered name taken: the export stops before it starts.
    for (int n = 2; n <= 999; ++n)
        QVERIFY(QDir(destination.path()).mkdir(QStringLiteral("Trip (%1)").arg(n)));
    UiScript full;
    full.menu(QStringLiteral("导出到实际文件夹…")).box(QMessageBox::Ok);
    openMenu(w->vfsNavTree(), entry(ViewVirtualFolder, folder));
    // Checked without waiting: the refusal comes before copying starts, so menu and message are
    // both over when openMenu() returns.
    QCOMPARE(full.seen.size(), 2);
    QCOMPARE(full.seen[1].title, QStringLiteral("导出"));
    QCOMPARE(full.seen[1].text, QStringLiteral("目标位置重名过多，无法创建。"));
    QVERIFY(!runner->isRunning());
}

QTEST_MAIN(TestOrganize)
#include "tst_organize.moc"
