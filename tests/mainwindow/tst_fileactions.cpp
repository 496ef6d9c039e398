/*
 * Tests what the main window does with the files selected in its list: open, reveal, copy paths,
 * rename, trash, tag, show properties, undo and redo. Each test builds a Session, which writes
 * real files, indexes them into a new catalogue and starts the window on it. The test then selects
 * rows by name, queues the answers for the dialogs to come, and presses a key or triggers an
 * action. Afterwards it compares the disk, the catalogue, the list, the status messages and the
 * dialogs seen. Answers must be queued before the key that opens the dialog.
 */
#include "windowfixture.h"

#include "mainwindow/fileactions.h"
#include "modalanswerer.h"
#include "views/tagselectdialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include <sqlite3.h>
#include <unistd.h>

namespace {

// An upper bound for background work such as the start-up rules and the folder watch. The waits
// poll and end as soon as their condition holds, so a large value costs time only when a test
// fails.
constexpr int kJobTimeoutMs = 60000;

// Records what the window hands to the desktop instead of starting programs.
class DesktopRecorder final : public QObject
{
    Q_OBJECT

public:
    // Qt calls the handler by its name through the meta-object, so "open" must stay a slot and
    // match this string. The registration is process-wide, which is why the destructor takes it
    // back: a later file URL would otherwise be sent to a destroyed object.
    DesktopRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~DesktopRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    // Local paths with forward slashes, in the order they were handed over. Tests read the last
    // entry for what was just opened and the size to prove that nothing was.
    QStringList opened;

public slots:
    void open(const QUrl &url) { opened.append(QDir::fromNativeSeparators(url.toLocalFile())); }
};

// Creates the parent folders as needed and replaces the content of an existing file. A file that
// can't be opened or a short write gives false; a folder that could not be made shows as a failed
// open.
bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Real files under a location, a catalogue over them and the window on it.
// report.txt carries the tag "Keep", a fingerprint and analysis results;
// photo.jpg is an analysed image; the folder "album" (three levels below it)
// and report.txt are members of the virtual folder "Work", which is how a
// folder shows in a list.
class Session
{
public:
    // The order matters: files first, then the index over them, then the tags and results that
    // need the file ids, and the window last, so that it starts on a finished catalogue.
    Session()
    {
        root = QDir::fromNativeSeparators(files.path());
        // Each file holds its own relative path as content, so no two are alike. Once ok is false,
        // the && skips the remaining writes.
        for (const char *name : {"docs/report.txt", "docs/notes.txt", "docs/todo.txt",
                                 "album/a/top.txt", "album/a/b/c/deep.txt", "photo.jpg"})
            ok = ok && writeFile(root + QLatin1Char('/') + QLatin1String(name), name);
        ok = ok && fixture.buildEmpty().isEmpty();
        {
            // This Database lives only in the inner scope and is destroyed before the window
            // starts on the same catalogue.
            Database db;
            ok = ok && db.open(fixture.dbPath());
            db.seedFileTypes();
            db.seedHierarchy();
            for (const auto &[key, value] :
                 {std::pair{"seeded_defaults", "1"}, {"hierarchy_rules_applied", "1"},
                  {"monitor_enabled", "0"}, {"auto_analyze", "0"}})
                db.setMetaValue(QLatin1String(key), QLatin1String(value));
            // Emptying both tables after the seeding leaves "Keep", created below, as the sole
            // tag. The tag tests rely on that: they reach it as row 0 of the dialog's list.
            db.exec(QStringLiteral("DELETE FROM rules"));
            db.exec(QStringLiteral("DELETE FROM tags"));
            const qint64 location = db.addLocation(root);
            db.indexDirectoryTree(root, location);
            // An unknown path gives id 0, so the check for report > 0 also proves that the
            // indexing found the file.
            const qint64 report = db.fileIdByPath(path("docs/report.txt"));
            keep = db.createTag(QStringLiteral("Keep"), QStringLiteral("#3FA66A"));
            // The rename test reads these values back: the fingerprint and the results have to
            // survive a rename, while the frn of 42 has to be emptied.
            ok = ok && report > 0 && keep > 0 && db.setFileTag(report, keep, true)
                && db.exec(QStringLiteral("UPDATE files SET fingerprint = 'xxh3:abc:1', frn = '42' WHERE id = %1").arg(report))
                && db.setExifJson(report, QStringLiteral("{}")) && db.setOcrText(report, QStringLiteral("hello"))
                && db.setAiTags(report, QStringLiteral("[]"));
            // The photo gets EXIF data and AI tags but no OCR text. The properties test counts on
            // this difference from notes.txt, which gets no results at all.
            const qint64 photo = db.fileIdByPath(path("photo.jpg"));
            ok = ok && db.setExifJson(photo, QStringLiteral(R"({"height":600,"make":"Canon","width":800})"))
                && db.setAiTags(photo, QStringLiteral(R"(["seashore"])"));
            work = db.createVirtualFolder(0, QStringLiteral("Work"));
            ok = ok && work > 0
                && db.addFilesToVirtualFolder(work, {db.fileIdByPath(path("album")), report});
        }
        // After a failed set-up, window, access and status stay null. A test therefore has to
        // check ok before it calls any other member.
        if (!ok)
            return;
        window = &fixture.start();
        window->resize(1280, 800);
        window->show();
        // Shortcuts answer only in the active window.
        QApplication::setActiveWindow(window);
        ok = QTest::qWaitForWindowActive(window);
        access = std::make_unique<NorvaleTestAccess>(*window);
        // The start-up rule run ends in a refresh of the list, which would
        // drop a selection made before it.
        QTRY_VERIFY_WITH_TIMEOUT(!access->rulesRunning(), kJobTimeoutMs);
        // The spy is attached after the start-up rules have ended, so the messages shown until
        // then are not in the record that sawStatus searches.
        status = std::make_unique<QSignalSpy>(window->statusBar(), &QStatusBar::messageChanged);
    }

    // Joins with a forward slash, the form in which the catalogue's paths are looked up and
    // compared in these tests.
    QString path(const QString &relative) const { return root + QLatin1Char('/') + relative; }
    Database &db() { return access->db(); }

    void openAllFiles()
    {
        // The tree signals only a change of its current item. Clearing it first makes the choice
        // below a change even when the entry was current already.
        access->navTree()->setCurrentItem(nullptr);
        access->navTree()->setCurrentItem(findNavEntry(access->navTree(), ViewAllFiles));
    }
    void openWorkFolder()
    {
        // The entry is found by the folder's id, not by its label. This is the view in which the
        // folder "album" can be selected, as the list of all files shows files only.
        access->vfsNavTree()->setCurrentItem(findNavEntry(access->vfsNavTree(), ViewVirtualFolder, FolderIdRole, work));
    }
    // Which view is active depends on the view mode, so callers ask again after switching it
    // instead of keeping an old pointer.
    QAbstractItemView *view() const { return window->activeFileView(); }

    // Returns the first row with this name, or an invalid index if none is listed. The sample
    // files all have different names, so the name alone is enough to find a row.
    QModelIndex indexOf(const QString &name) const
    {
        FileTableModel *model = access->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->rowAt(row)->name == name)
                return model->index(row, FileTableModel::NameColumn);
        }
        return {};
    }
    // Selects the rows of these names in the active view, the first current.
    bool select(const QStringList &names)
    {
        QAbstractItemView *v = view();
        // This drops the current index along with the selection, so an empty list of names leaves
        // neither. If a name is not listed, the function returns false with the earlier names
        // still selected, and the test should stop there.
        v->selectionModel()->clear();
        for (const QString &name : names) {
            const QModelIndex index = indexOf(name);
            if (!index.isValid())
                return false;
            // As each view selects: whole rows in the table, the one
            // shown column in the icon list.
            v->selectionModel()->select(index, v->selectionBehavior() == QAbstractItemView::SelectRows
                                                   ? QItemSelectionModel::Select | QItemSelectionModel::Rows
                                                   : QItemSelectionModel::Select);
        }
        // NoUpdate moves the current index and leaves the selection alone. The view's own
        // setCurrentIndex would reduce a selection of several rows to one.
        if (!names.isEmpty())
            v->selectionModel()->setCurrentIndex(indexOf(names.first()), QItemSelectionModel::NoUpdate);
        v->setFocus();
        return true;
    }
    QStringList selectedNames() const
    {
        QStringList names;
        // A selected table row yields one index per column, so its name turns up several times.
        // Sorting and dropping the repeats gives the same answer for the table and the icon list,
        // whatever the order of selection.
        for (const QModelIndex &index : view()->selectionModel()->selectedIndexes())
            names.append(access->model()->rowAt(index.row())->name);
        names.sort();
        names.removeDuplicates();
        return names;
    }
    QStringList listedNames() const
    {
        // Repeated names are kept here, unlike in selectedNames, so a file listed twice makes a
        // comparison fail.
        QStringList names;
        for (int row = 0; row < access->model()->rowCount(); ++row)
            names.append(access->model()->rowAt(row)->name);
        names.sort();
        return names;
    }
    // Searches every message since the Session was ready, not just the one on display, so a text
    // that was soon replaced still counts. The record is not cleared between steps: a message from
    // an earlier step matches as well.
    bool sawStatus(const QString &text) const
    {
        for (const QList<QVariant> &args : *status) {
            if (args.value(0).toString() == text)
                return true;
        }
        return false;
    }
    // For messages whose end varies from run to run, where an exact comparison would not work.
    bool statusStartingWith(const QString &start) const
    {
        for (const QList<QVariant> &args : *status) {
            if (args.value(0).toString().startsWith(start))
                return true;
        }
        return false;
    }
    // Presses a key in the active file view, as a user with the focus there.
    void key(QKeySequence sequence)
    {
        // The offscreen platform does not give the activation back when a
        // modal dialog closes; a desktop's window manager does.
        // Let the closing of the last dialog settle first.
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        view()->setFocus();
        // A modal dialog opened by the key runs inside this call, and ModalAnswerer answers it
        // there. When key() returns, the dialog is closed and its effects can be checked.
        QTest::keySequence(view(), sequence);
    }
    FileActions *actions() const { return window->findChild<FileActions *>(); }

    // Members are destroyed in reverse order, so this order has to stay: the spy and the test
    // access go before the fixture that started the window, and the temporary folder is removed
    // last, after the window has let go of its files.
    QTemporaryDir files;
    QString root;
    WindowFixture fixture;
    Norvale *window = nullptr;
    std::unique_ptr<NorvaleTestAccess> access;
    std::unique_ptr<QSignalSpy> status;
    ModalAnswerer answerer;
    DesktopRecorder desktop;
    // Ids of the tag "Keep" and the virtual folder "Work"; 0 until the constructor has created
    // them.
    qint64 keep = 0;
    qint64 work = 0;
    bool ok = true;
};

// The columns of the first row a statement returns, as text ("" for NULL),
// read through a connection of the test's own.
QStringList firstRow(const QString &dbPath, const QString &sql)
{
    // The result stays empty when the database can't be opened, the statement is wrong or no row
    // matches, so callers that take value(0) then get an empty string.
    QStringList values;
    sqlite3 *db = nullptr;
    // Being a separate connection, it sees only what the window has committed, and as a read-only
    // one it cannot alter the catalogue under test.
    if (sqlite3_open_v2(dbPath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK
            && sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                values.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c))));
        }
        // Finalizing a null statement does nothing, so this also holds after a failed prepare. The
        // close below is likewise needed after a failed open, since SQLite may hand out a handle
        // even then.
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return values;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data". No state passes from one to the next, because each builds its own Session, so they
// can run alone or in another order.
class TestFileActions final : public QObject
{
    Q_OBJECT

private slots:
    void contextMenuSelection_data();
    void contextMenuSelection();
    void entriesFollowTheSelection_data();
    void entriesFollowTheSelection();
    void openAndReveal();
    void renameFileKeepsItsRecord();
    void renameFolderMovesItsSubtree();
    void renameRefusals_data();
    void renameRefusals();
    void deleteReportsWhatMoved();
    void copyPathsOfTwoRows();
    void setTagsTriState_data();
    void setTagsTriState();
    void properties_data();
    void properties();
    void undoAndRedo();
    void undoRefusedWhenTheOldNameIsTaken();
    void monitorEventsAfterActionsAreHarmless();
};

void TestFileActions::contextMenuSelection_data()
{
    QTest::addColumn<int>("viewMode");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("clicked"); // empty: below the rows
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("enabled");

    // The entries enabled for one selected row. The shorter list below, for several rows, lacks
    // reveal, rename and properties, which work on a single entry.
    const QStringList all{"打开", "打开所在文件夹", "复制路径", "重命名…", "删除（移入回收站）", "属性…", "打标签…"};
    const QStringList many{"打开", "复制路径", "删除（移入回收站）", "打标签…"};
    for (const int mode : {0, 1}) {
        const QByteArray view = mode == 0 ? "table: " : "icons: ";
        QTest::newRow(view + "unselected row selects it alone")
            << mode << QStringList{"notes.txt", "todo.txt"} << "report.txt" << QStringList{"report.txt"} << all;
        QTest::newRow(view + "selected row keeps the selection")
            << mode << QStringList{"notes.txt", "todo.txt"} << "todo.txt"
            << QStringList{"notes.txt", "todo.txt"} << many;
        // A click beside the rows clears the selection, as the views do.
        QTest::newRow(view + "no row, no menu")
            << mode << QStringList{"notes.txt"} << QString() << QStringList() << QStringList();
    }
}

void TestFileActions::contextMenuSelection()
{
    QFETCH(int, viewMode);
    QFETCH(QStringList, selected);
    QFETCH(QString, clicked);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, enabled);
    Session s;
    QVERIFY(s.ok);
    // The mode has to be set before the selection is made, because select() works on whichever
    // view is active at that moment.
    s.access->viewModeCombo()->setCurrentIndex(viewMode);
    s.openAllFiles();
    QVERIFY(s.select(selected));

    QAbstractItemView *view = s.view();
    // With no name to click, the point lies 3 pixels inside the bottom right corner. The check
    // below makes sure that no row reaches that far, or the case would test something else.
    const QPoint pos = clicked.isEmpty() ? QPoint(view->viewport()->width() - 3, view->viewport()->height() - 3)
                                         : view->visualRect(s.indexOf(clicked)).center();
    QVERIFY(!clicked.isEmpty() || !view->indexAt(pos).isValid());
    // The right button as a user presses it: press, release, then the
    // context menu request.
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, pos);
    // QTest's mouse click does not produce a context menu request by itself, so it is sent
    // separately, in viewport coordinates with the matching global position.
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, view->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(view->viewport(), &event);

    // This works only while the menu is opened without blocking. A menu run with exec() would hold
    // sendEvent until it closed, and no popup would be left to find here.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QCOMPARE(s.selectedNames(), expected);
    // An empty list of enabled entries stands for "no menu at all", not for a menu with everything
    // disabled.
    if (enabled.isEmpty()) {
        QVERIFY(!menu);
        return;
    }
    QVERIFY(menu);
    QStringList texts;
    QStringList on;
    for (QAction *a : menu->actions()) {
        if (a->isSeparator()) {
            texts.append(QStringLiteral("-"));
            continue;
        }
        texts.append(a->text());
        if (a->isEnabled())
            on.append(a->text());
    }
    // The menu has the same entries in the same order for any selection; what can't be used is
    // disabled, not left out. Hence the full list is compared first and the enabled part after it.
    QCOMPARE(texts, (QStringList{"打开", "打开所在文件夹", "复制路径", "-", "重命名…", "删除（移入回收站）", "-",
                                 "属性…", "打标签…"}));
    QCOMPARE(on, enabled);
    menu->close();
}

// The menu-bar entries carry their shortcuts and are enabled only for a
// selection they can work on.
void TestFileActions::entriesFollowTheSelection_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QStringList>("enabled");
    QTest::newRow("none") << QStringList() << QStringList();
    QTest::newRow("one") << QStringList{"notes.txt"}
                         << QStringList{"打开", "打开所在文件夹", "复制路径", "重命名…", "删除（移入回收站）", "属性…", "打标签…"};
    QTest::newRow("two") << QStringList{"notes.txt", "todo.txt"}
                         << QStringList{"打开", "复制路径", "删除（移入回收站）", "打标签…"};
}

void TestFileActions::entriesFollowTheSelection()
{
    QFETCH(QStringList, selected);
    QFETCH(QStringList, enabled);
    Session s;
    QVERIFY(s.ok);
    s.openAllFiles();
    QVERIFY(s.select(selected));

    QStringList on;
    QStringList shortcuts;
    for (QAction *menuAction : s.window->menuBar()->actions()) {
        for (QAction *a : menuAction->menu()->actions()) {
            // The menus also hold entries that do not depend on the selection; those are passed
            // over.
            if (!s.actions()->selectionActions().contains(a))
                continue;
            if (a->isEnabled())
                on.append(a->text());
            shortcuts.append(a->shortcut().toString());
        }
    }
    on.sort();
    enabled.sort();
    QCOMPARE(on, enabled);
    shortcuts.sort();
    // Shortcuts are collected for disabled entries too, so the list is the same for each data row.
    // Seven items also prove that each action is in the menu bar exactly once. The empty one
    // belongs to reveal, which has no shortcut.
    QCOMPARE(shortcuts, (QStringList{"", "Alt+Return", "Ctrl+C", "Ctrl+T", "Del", "F2", "Return"}));
}

void TestFileActions::openAndReveal()
{
    Session s;
    QVERIFY(s.ok);
    s.openAllFiles();
    const QModelIndex notes = s.indexOf(QStringLiteral("notes.txt"));
    const QPoint at = s.view()->visualRect(notes).center();
    QTest::mouseClick(s.view()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(s.view()->viewport(), Qt::LeftButton, {}, at);
    // One entry for a click followed by a double click: the single click selects without opening.
    QCOMPARE(s.desktop.opened, QStringList{s.path("docs/notes.txt")});

    QVERIFY(s.select({"todo.txt"}));
    s.key(Qt::Key_Return);
    QCOMPARE(s.desktop.opened.last(), s.path("docs/todo.txt"));

    s.window->onFileReveal();
    QCOMPARE(s.desktop.opened.last(), s.path("docs"));

    // A record whose file is gone is told, not opened.
    QVERIFY(QFile::remove(s.path("docs/todo.txt")));
    s.key(Qt::Key_Return);
    QCOMPARE(s.desktop.opened.size(), 3);
    QVERIFY(s.sawStatus(QStringLiteral("无法打开：%1").arg(QDir::toNativeSeparators(s.path("docs/todo.txt")))));
}

void TestFileActions::renameFileKeepsItsRecord()
{
    Session s;
    QVERIFY(s.ok);
    s.openAllFiles();
    const qint64 id = s.db().fileIdByPath(s.path("docs/report.txt"));
    // Read before the rename, because the comparison below expects this value in the ctime column
    // afterwards.
    const QString mtime = firstRow(s.fixture.dbPath(), QStringLiteral("SELECT mtime FROM files WHERE id = %1").arg(id)).value(0);
    QVERIFY(s.select({"report.txt"}));
    // The blanks around the name are to be cut off and the case kept, while the extension is
    // stored in lower case: "  summary.MD " becomes the name "summary.MD" with the extension "md".
    s.answerer.queueText(QStringLiteral("  summary.MD "));
    s.key(Qt::Key_F2);
    QVERIFY(s.answerer.idle());
    // ModalAnswerer notes an ordinary dialog by its class name and a message box as "title|text".
    // A single entry here means that no warning followed the input.
    QCOMPARE(s.answerer.seen, QStringList{"QInputDialog"});

    QVERIFY(!QFile::exists(s.path("docs/report.txt")));
    QVERIFY(QFile::exists(s.path("docs/summary.MD")));
    QCOMPARE(firstRow(s.fixture.dbPath(),
                      QStringLiteral("SELECT path, parent, name, extension, ctime, fingerprint, frn, exif_json, ocr_text, ai_tags "
                                     "FROM files WHERE id = %1").arg(id)),
             (QStringList{s.path("docs/summary.MD"), s.path("docs"), "summary.MD", "md", mtime, "xxh3:abc:1", "",
                          "{}", "hello", "[]"}));
    QCOMPARE(s.db().tagNamesOfFile(id), QStringList{"Keep"});
    QVERIFY(s.sawStatus(QStringLiteral("已重命名")));
    QVERIFY(s.listedNames().contains(QStringLiteral("summary.MD")));
}

void TestFileActions::renameFolderMovesItsSubtree()
{
    Session s;
    QVERIFY(s.ok);
    s.openWorkFolder();
    QCOMPARE(s.listedNames(), (QStringList{"album", "report.txt"}));
    const qint64 folder = s.db().fileIdByPath(s.path("album"));
    const qint64 deep = s.db().fileIdByPath(s.path("album/a/b/c/deep.txt"));
    QVERIFY(s.select({"album"}));
    s.answerer.queueText(QStringLiteral("archive"));
    s.actions()->renameAction()->trigger();

    QVERIFY(QFile::exists(s.path("archive/a/b/c/deep.txt")));
    QCOMPARE(s.db().fileIdByPath(s.path("archive")), folder);
    QCOMPARE(s.db().fileIdByPath(s.path("archive/a/b/c/deep.txt")), deep);
    // Every record below follows, path and parent; nothing is left behind.
    QCOMPARE(firstRow(s.fixture.dbPath(),
                      QStringLiteral("SELECT COUNT(*) FROM files WHERE path LIKE '%/album%' OR parent LIKE '%/album%'")),
             QStringList{"0"});
    // The five are a in archive, top.txt and b in archive/a, c in archive/a/b, and deep.txt in
    // archive/a/b/c. The renamed folder itself is not counted, as its parent is the root.
    QCOMPARE(firstRow(s.fixture.dbPath(),
                      QStringLiteral("SELECT COUNT(*) FROM files WHERE parent IN ('%1', '%1/a', '%1/a/b', '%1/a/b/c')")
                          .arg(s.path("archive"))),
             QStringList{"5"});
    QCOMPARE(firstRow(s.fixture.dbPath(), QStringLiteral("SELECT extension, is_dir FROM files WHERE id = %1").arg(folder)),
             (QStringList{"", "1"}));
    QCOMPARE(s.listedNames(), (QStringList{"archive", "report.txt"}));
}

void TestFileActions::renameRefusals_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("setUp"); // "", "vanished", "read-only"
    QTest::addColumn<QString>("warning"); // empty: none at all

    const QString separator = QStringLiteral("重命名|名称不能包含路径分隔符。");
    const QString forbidden = QStringLiteral("重命名|名称不能包含以下字符：< > : \" | ? * 及控制字符。");
    const QString failed = QStringLiteral("重命名|重命名失败：文件可能被占用。");
    // Once trimmed, the name is the old one, so nothing is renamed and no warning appears. Input
    // of blanks alone ends in the same quiet way.
    QTest::newRow("same name") << " report.txt " << "" << "";
    QTest::newRow("blanks only") << "   " << "" << "";
    QTest::newRow("slash") << "x/y.txt" << "" << separator;
    QTest::newRow("backslash") << "x\\y.txt" << "" << separator;
    QTest::newRow("taken") << "notes.txt" << "" << "重命名|目标名称已存在。";
    QTest::newRow("question mark") << "why?.txt" << "" << forbidden;
    QTest::newRow("colon") << "a:b" << "" << forbidden;
    QTest::newRow("trailing dot") << "report." << "" << "重命名|名称不能以点或空格结尾。";
    QTest::newRow("reserved name") << "con.txt" << "" << "重命名|“con.txt”是系统保留的设备名称，不能用作文件名。";
    // The blank before the dot does not hide the device name, and an extension does not make it
    // usable. The row above shows that the case does not matter either.
    QTest::newRow("reserved name with blank") << "LPT1 .log" << "" << "重命名|“LPT1 .log”是系统保留的设备名称，不能用作文件名。";
    QTest::newRow("vanished") << "other.txt" << "vanished" << failed;
    QTest::newRow("read-only folder") << "other.txt" << "read-only" << failed;
}

void TestFileActions::renameRefusals()
{
    QFETCH(QString, typed);
    QFETCH(QString, setUp);
    QFETCH(QString, warning);
    if (setUp == QLatin1String("read-only") && geteuid() == 0)
        QSKIP("the superuser writes into read-only folders");
    Session s;
    QVERIFY(s.ok);
    s.openAllFiles();
    const QString docs = s.path("docs");
    if (setUp == QLatin1String("vanished"))
        QVERIFY(QFile::remove(s.path("docs/report.txt")));
    if (setUp == QLatin1String("read-only"))
        QVERIFY(QFile::setPermissions(docs, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // The disk and the catalogue are noted after the set-up, so for "vanished" the file is already
    // gone from this list. All paths and names are joined into one string, so a change to any
    // record shows in the comparison.
    const QStringList onDisk = QDir(docs).entryList(QDir::Files, QDir::Name);
    const QString before = firstRow(s.fixture.dbPath(), QStringLiteral("SELECT group_concat(path || name, '|') FROM files")).value(0);

    QVERIFY(s.select({"report.txt"}));
    s.answerer.queueText(typed);
    // A button is queued only where a warning is due. If the warning failed to appear, the unused
    // answer would leave the answerer busy and the idle() check below would fail.
    if (!warning.isEmpty())
        s.answerer.queueButton(QMessageBox::Ok);
    s.key(Qt::Key_F2);
    // Restored before the first comparison, because a failing one leaves the test at once and the
    // temporary folder could not be emptied while docs is read-only.
    QFile::setPermissions(docs, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QStringList expected{"QInputDialog"};
    if (!warning.isEmpty())
        expected.append(warning);
    QCOMPARE(s.answerer.seen, expected);
    QVERIFY(s.answerer.idle());
    QCOMPARE(QDir(docs).entryList(QDir::Files, QDir::Name), onDisk);
    QCOMPARE(firstRow(s.fixture.dbPath(), QStringLiteral("SELECT group_concat(path || name, '|') FROM files")).value(0), before);
    QVERIFY(!s.sawStatus(QStringLiteral("已重命名")));
}

void TestFileActions::deleteReportsWhatMoved()
{
    Session s;
    QVERIFY(s.ok);
    s.openAllFiles();
    // Gone from the disk behind the catalogue's back: it cannot be moved.
    QVERIFY(QFile::remove(s.path("docs/todo.txt")));
    QVERIFY(s.select({"report.txt", "notes.txt", "todo.txt"}));

    // Asked first; No changes nothing.
    s.answerer.queueButton(QMessageBox::No);
    s.key(QKeySequence::Delete);
    QVERIFY(QFile::exists(s.path("docs/report.txt")));

    s.answerer.queueButton(QMessageBox::Yes);
    s.key(QKeySequence::Delete);
    const QString question = QStringLiteral("删除|将所选 3 个条目移入应用回收站（可在「视图 → 回收站」中恢复或彻底删除）。\n确定继续？");
    // The same question twice, again with 3 entries, shows that answering No left the selection as
    // it was.
    QCOMPARE(s.answerer.seen, (QStringList{question, question}));
    QVERIFY(s.sawStatus(QStringLiteral("已移入应用回收站 2/3 个条目")));
    QVERIFY(!QFile::exists(s.path("docs/report.txt")));
    QVERIFY(!QFile::exists(s.path("docs/notes.txt")));
    QCOMPARE(s.db().listTrash().size(), 2);
    QCOMPARE(s.db().fileIdByPath(s.path("docs/report.txt")), 0);
    QVERIFY(s.db().fileIdByPath(s.path("docs/todo.txt")) > 0);
    QCOMPARE(s.listedNames(), (QStringList{"deep.txt", "photo.jpg", "todo.txt", "top.txt"}));
}

void TestFileActions::copyPathsOfTwoRows()
{
    Session s;
    QVERIFY(s.ok);
    s.openAllFiles();
    QVERIFY(s.select({"notes.txt", "report.txt"}));
    s.key(QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             s.path("docs/notes.txt") + QLatin1Char('\n') + s.path("docs/report.txt"));
    QVERIFY(s.sawStatus(QStringLiteral("已复制 2 条路径")));
}

void TestFileActions::setTagsTriState_data()
{
    QTest::addColumn<int>("presses"); // Space presses on Keep's row: 0 leaves it partial
    QTest::addColumn<QStringList>("carriers");
    // Accepting a partial mark leaves each file as it is. The first Space turns the mark to
    // checked and gives the tag to all three files; the second turns it to unchecked and takes it
    // from all of them.
    QTest::newRow("left partially checked") << 0 << QStringList{"report.txt"};
    QTest::newRow("checked") << 1 << QStringList{"notes.txt", "report.txt", "todo.txt"};
    QTest::newRow("unchecked") << 2 << QStringList();
}

void TestFileActions::setTagsTriState()
{
    QFETCH(int, presses);
    QFETCH(QStringList, carriers);
    Session s;
    QVERIFY(s.ok);
    s.openAllFiles();
    QVERIFY(s.select({"report.txt", "notes.txt", "todo.txt"}));
    Qt::CheckState shown = Qt::Unchecked;
    // The lambda runs inside the key() call below, so its references to local variables are still
    // valid. An unexpected dialog is rejected so that the test does not hang; shown then stays
    // Unchecked and the comparison fails.
    s.answerer.queue([&](QWidget *w) {
        auto *dialog = qobject_cast<TagSelectDialog *>(w);
        if (!dialog)
            return static_cast<QDialog *>(w)->reject();
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("tagList"));
        // Read before any key press: one of the three files has the tag, so the dialog has to open
        // with a partial mark.
        shown = list->item(0)->checkState();
        list->setFocus();
        list->setCurrentRow(0);
        for (int i = 0; i < presses; ++i)
            QTest::keyClick(list, Qt::Key_Space);
        dialog->accept();
    });
    s.key(QKeySequence(Qt::CTRL | Qt::Key_T));
    QVERIFY(s.answerer.idle());
    QCOMPARE(shown, Qt::PartiallyChecked);

    QStringList tagged;
    for (const char *name : {"report.txt", "notes.txt", "todo.txt"}) {
        if (s.db().tagNamesOfFile(s.db().fileIdByPath(s.path(QStringLiteral("docs/") + QLatin1String(name)))).contains(QStringLiteral("Keep")))
            tagged.append(QLatin1String(name));
    }
    tagged.sort();
    QCOMPARE(tagged, carriers);
    // The navigation counts follow.
    QTRY_COMPARE(shownCount(findNavEntry(s.access->navTree(), ViewTag, TagIdRole, s.keep)), qint64(carriers.size()));
}

void TestFileActions::properties_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hint");
    QTest::addColumn<QStringList>("sections");
    // The OCR section is expected for both files, though neither has a text stored. The EXIF and
    // AI sections appear only where there are results.
    QTest::newRow("never analysed") << "notes.txt" << true << QStringList{"OCR 文本"};
    QTest::newRow("analysed image") << "photo.jpg" << false << QStringList{"EXIF", "AI 分类", "OCR 文本"};
}

void TestFileActions::properties()
{
    QFETCH(QString, name);
    QFETCH(bool, hint);
    QFETCH(QStringList, sections);
    Session s;
    QVERIFY(s.ok);
    s.openAllFiles();
    QVERIFY(s.select({name}));
    QString title;
    QStringList shown;
    bool hintShown = false;
    s.answerer.queue([&](QWidget *w) {
        auto *dialog = static_cast<QDialog *>(w);
        title = dialog->findChild<QLabel *>(QStringLiteral("propTitle"))->text();
        // The hint is tested by whether the label exists, so a dialog that merely hid it would not
        // pass.
        hintShown = dialog->findChild<QLabel *>(QStringLiteral("propHint")) != nullptr;
        for (const QLabel *label : dialog->findChildren<QLabel *>(QStringLiteral("propSection")))
            shown.append(label->text());
        dialog->reject();
    });
    s.key(QKeySequence(Qt::ALT | Qt::Key_Return));
    QCOMPARE(s.answerer.seen, QStringList{"FilePropertiesDialog"});
    QCOMPARE(title, name);
    QCOMPARE(hintShown, hint);
    QCOMPARE(shown, sections);
}

void TestFileActions::undoAndRedo()
{
    Session s;
    QVERIFY(s.ok);
    s.openAllFiles();
    Database &db = s.db();
    const QKeySequence undo(Qt::CTRL | Qt::Key_Z);
    const QKeySequence redo(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    const qint64 report = db.fileIdByPath(s.path("docs/report.txt"));

    // A rename goes back and forth; the record stays the same row.
    QVERIFY(s.select({"report.txt"}));
    s.answerer.queueText(QStringLiteral("final.txt"));
    s.key(Qt::Key_F2);
    // The entry names the action it would reverse, so its text shows which step is on top of the
    // stack.
    QCOMPARE(s.actions()->undoAction()->text(), QStringLiteral("撤销重命名(&U)"));
    s.key(undo);
    QVERIFY(QFile::exists(s.path("docs/report.txt")));
    QCOMPARE(db.fileIdByPath(s.path("docs/report.txt")), report);
    QVERIFY(s.sawStatus(QStringLiteral("已撤销：重命名")));
    s.key(redo);
    QVERIFY(QFile::exists(s.path("docs/final.txt")));
    QCOMPARE(db.fileIdByPath(s.path("docs/final.txt")), report);
    // This leaves report.txt under its first name, from which the trash steps below start.
    s.key(undo);
    QCOMPARE(db.tagNamesOfFile(db.fileIdByPath(s.path("docs/report.txt"))), QStringList{"Keep"});

    // A move into the trash comes back with its tag and its folder
    // membership, as new rows.
    QVERIFY(s.select({"report.txt"}));
    s.answerer.queueButton(QMessageBox::Yes);
    s.key(QKeySequence::Delete);
    QCOMPARE(db.fileIdByPath(s.path("docs/report.txt")), 0);
    QCOMPARE(db.virtualFolderFileCount(s.work), 1);
    s.key(undo);
    QVERIFY(QFile::exists(s.path("docs/report.txt")));
    // The id has to be read again, because the restored record is a new row and the value in
    // report no longer finds it.
    const qint64 back = db.fileIdByPath(s.path("docs/report.txt"));
    QVERIFY(back > 0);
    QCOMPARE(db.tagNamesOfFile(back), QStringList{"Keep"});
    QCOMPARE(db.virtualFolderFileCount(s.work), 2);
    QVERIFY(db.listTrash().isEmpty());
    QVERIFY(s.listedNames().contains(QStringLiteral("report.txt")));
    s.key(redo);
    QVERIFY(!QFile::exists(s.path("docs/report.txt")));
    QCOMPARE(db.listTrash().size(), 1);
    s.key(undo);
    QVERIFY(QFile::exists(s.path("docs/report.txt")));

    // A tag change is reversed for each file as it was.
    QVERIFY(s.select({"report.txt", "notes.txt"}));
    s.answerer.queue([](QWidget *w) {
        auto *dialog = qobject_cast<TagSelectDialog *>(w);
        if (!dialog)
            return static_cast<QDialog *>(w)->reject();
        // Both files are set to unchecked, but only report.txt had the tag. The undo must give it
        // back to that file alone; returning it to the whole selection would tag notes.txt as
        // well.
        dialog->findChild<QListWidget *>(QStringLiteral("tagList"))->item(0)->setCheckState(Qt::Unchecked);
        dialog->accept();
    });
    s.key(QKeySequence(Qt::CTRL | Qt::Key_T));
    const qint64 notes = db.fileIdByPath(s.path("docs/notes.txt"));
    QVERIFY(db.tagNamesOfFile(db.fileIdByPath(s.path("docs/report.txt"))).isEmpty());
    s.key(undo);
    QCOMPARE(db.tagNamesOfFile(db.fileIdByPath(s.path("docs/report.txt"))), QStringList{"Keep"});
    QVERIFY(db.tagNamesOfFile(notes).isEmpty());
    QVERIFY(s.answerer.idle());
}

void TestFileActions::undoRefusedWhenTheOldNameIsTaken()
{
    Session s;
    QVERIFY(s.ok);
    s.openAllFiles();
    QVERIFY(s.select({"report.txt"}));
    s.answerer.queueText(QStringLiteral("final.txt"));
    s.key(Qt::Key_F2);
    // Another program writes a new report.txt meanwhile.
    QVERIFY(writeFile(s.path("docs/report.txt"), "someone else's"));

    s.answerer.queueButton(QMessageBox::Ok);
    s.key(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(s.answerer.seen.value(s.answerer.seen.size() - 1), QStringLiteral("撤销|原名称“report.txt”已被占用，无法撤销重命名。"));
    QVERIFY(QFile::exists(s.path("docs/final.txt")));
    QFile blocker(s.path("docs/report.txt"));
    QVERIFY(blocker.open(QIODevice::ReadOnly));
    // The content is compared because the file's existence alone would not show whether the undo
    // had overwritten it.
    QCOMPARE(blocker.readAll(), QByteArray("someone else's"));
    blocker.close();
    // Nothing moved on the stack either: once the name is free, it works.
    QVERIFY(s.actions()->undoAction()->isEnabled());
    QVERIFY(!s.actions()->redoAction()->isEnabled());
    QVERIFY(QFile::remove(s.path("docs/report.txt")));
    // No button is queued this time, as the undo is expected to go through without a warning.
    s.key(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QVERIFY(QFile::exists(s.path("docs/report.txt")));
    QVERIFY(!QFile::exists(s.path("docs/final.txt")));
}

// The catalogue follows each action at once; the folder watch reports the
// same changes a moment later and must leave the records as they are.
void TestFileActions::monitorEventsAfterActionsAreHarmless()
{
    Session s;
    QVERIFY(s.ok);
    s.openAllFiles();
    QAction *monitor = nullptr;
    for (QAction *a : s.window->findChildren<QAction *>()) {
        if (a->text() == QStringLiteral("实时监控"))
            monitor = a;
    }
    QVERIFY(monitor);
    monitor->setChecked(true);
    // The watch must be running before the first change, or the rename and the deletion could pass
    // unreported and the test would prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(s.window->statusBar()->currentMessage().startsWith(QStringLiteral("实时监控运行中")),
                             kJobTimeoutMs);
    Database &db = s.db();
    const qint64 report = db.fileIdByPath(s.path("docs/report.txt"));

    QVERIFY(s.select({"report.txt"}));
    s.answerer.queueText(QStringLiteral("final.txt"));
    s.key(Qt::Key_F2);
    QVERIFY(s.select({"notes.txt"}));
    s.answerer.queueButton(QMessageBox::Yes);
    s.key(QKeySequence::Delete);
    // The watch reports the renamed file as one it found again.
    QTRY_VERIFY_WITH_TIMEOUT(s.statusStartingWith(QStringLiteral("实时监控：")), kJobTimeoutMs);

    // The renamed file must keep its row, tag and results. Had the watch recorded it as a new
    // file, the id would differ and these would be lost.
    QCOMPARE(db.fileIdByPath(s.path("docs/final.txt")), report);
    QCOMPARE(db.tagNamesOfFile(report), QStringList{"Keep"});
    QCOMPARE(db.fileIdByPath(s.path("docs/report.txt")), 0);
    QCOMPARE(db.fileIdByPath(s.path("docs/notes.txt")), 0);
    QCOMPARE(firstRow(s.fixture.dbPath(), QStringLiteral("SELECT exif_json, ocr_text FROM files WHERE id = %1").arg(report)),
             (QStringList{"{}", "hello"}));
    monitor->setChecked(false);
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the classes with Q_OBJECT are declared in a source file and not in a header.
QTEST_MAIN(TestFileActions)
#include "tst_fileactions.moc"
