/*
 * Triggers toolbar, menu and navigation entries and looks at the modal dialog each one brings up.
 * A modal dialog holds up the code that opened it, so a test first registers a callback with
 * whenModal() and then triggers the entry. The callback reads or edits the dialog, stores what it
 * saw in local variables and closes it; the comparisons follow once the trigger has returned.
 */
#include "windowfixture.h"
#include "modaldialog.h"

#include "views/filetypedialog.h"
#include "views/rulesdialog.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

// The rule and file type dialogs open from every entry that names them, and
// what the file type dialog changes shows in the navigation at once.
class TestOrganisationDialogs final : public QObject
{
    Q_OBJECT

private slots:
    void entriesOpenTheirDialogs_data();
    void entriesOpenTheirDialogs();
    void fileTypeChangeUpdatesCountsWhileOpen();
};

namespace {

// Compares the full text, including a mnemonic such as "(&T)", and returns null when no action
// matches.
QAction *actionIn(const QList<QAction *> &actions, const QString &text)
{
    for (QAction *a : actions) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

// Returns null if the menu is missing, if the action has no submenu or if the submenu lacks the
// entry, so one check by the caller covers these cases.
QAction *menuAction(Norvale &w, const QString &menu, const QString &text)
{
    QAction *m = actionIn(w.menuBar()->actions(), menu);
    return m && m->menu() ? actionIn(m->menu()->actions(), text) : nullptr;
}

enum Entry { Toolbar, Menu, Navigation };

} // namespace

void TestOrganisationDialogs::entriesOpenTheirDialogs_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("rules"); // else the file type dialog

    QTest::newRow("rules from the toolbar") << int(Toolbar) << true;
    QTest::newRow("rules from the tools menu") << int(Menu) << true;
    QTest::newRow("file types from the tools menu") << int(Menu) << false;
    QTest::newRow("file types from the navigation") << int(Navigation) << false;
}

void TestOrganisationDialogs::entriesOpenTheirDialogs()
{
    QFETCH(int, entry);
    QFETCH(bool, rules);

    WindowFixture f;
    QCOMPARE(f.build(), QString());
    Norvale &window = f.start();
    NorvaleTestAccess w(window);
    const int viewBefore = w.curView();

    // Stays empty if the expected dialog does not appear, and the title comparison below then
    // fails.
    QString opened;
    whenModal(rules ? "RulesDialog" : "FileTypeDialog", [&opened](QWidget *dialog) {
        opened = dialog->windowTitle();
        dialog->close();
    });

    if (entry == Navigation) {
        QTreeWidgetItem *item = findNavEntry(w.navTree(), NavConfigureFileTypes);
        QVERIFY(item);
        w.navTree()->setCurrentItem(item);
    } else {
        QAction *action = nullptr;
        if (entry == Toolbar)
            action = actionIn(window.findChild<QToolBar *>(QStringLiteral("mainToolBar"))->actions(),
                              QStringLiteral("管理规则"));
        else
            action = menuAction(window, QStringLiteral("工具(&T)"),
                                rules ? QStringLiteral("管理规则") : QStringLiteral("文件类型配置…"));
        QVERIFY(action);
        action->trigger();
    }
    QCOMPARE(opened, rules ? QStringLiteral("自动打标签规则") : QStringLiteral("文件类型配置"));
    // The navigation entry is an action, not a view, so making it current must leave the open view
    // alone.
    QCOMPARE(w.curView(), viewBefore);
}

void TestOrganisationDialogs::fileTypeChangeUpdatesCountsWhileOpen()
{
    WindowFixture f;
    QCOMPARE(f.build(), QString());
    NorvaleTestAccess w(f.start());
    const FixtureIds ids = f.ids;
    QCOMPARE(shownCount(findNavEntry(w.navTree(), ViewFileType, FileTypeIdRole, ids.images)),
             WindowFixture::kPhotoCount);
    QCOMPARE(shownCount(findNavEntry(w.navTree(), ViewFileType, FileTypeIdRole, ids.others)),
             WindowFixture::kUnclaimedCount + WindowFixture::kNoExtensionCount);

    // Starts at -1 so that a callback that did not run cannot pass for a count of 0.
    qint64 imagesWhileOpen = -1;
    qint64 othersWhileOpen = -1;
    whenModal("FileTypeDialog", [&](QWidget *widget) {
        auto *dialog = qobject_cast<FileTypeDialog *>(widget);
        auto *tree = dialog->findChild<QTreeWidget *>(QStringLiteral("fileTypeTree"));
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            // The dialog's items carry the type id in the user role. The images type must be
            // current before the extension is added, since it is the one meant to gain it.
            if ((*it)->data(0, Qt::UserRole).toLongLong() == ids.images)
                tree->setCurrentItem(*it);
        }
        dialog->findChild<QLineEdit *>(QStringLiteral("extEdit"))->setText(QStringLiteral("dat"));
        dialog->onAddExt();
        // Read before the dialog is accepted; the same numbers read afterwards would not show that
        // the navigation follows while it is open.
        imagesWhileOpen = shownCount(findNavEntry(w.navTree(), ViewFileType, FileTypeIdRole, ids.images));
        othersWhileOpen = shownCount(findNavEntry(w.navTree(), ViewFileType, FileTypeIdRole, ids.others));
        dialog->accept();
    });
    w.navTree()->setCurrentItem(findNavEntry(w.navTree(), NavConfigureFileTypes));

    // Images gains the unclaimed files, which the fixture gives the extension "dat", and the
    // catch-all loses the same number.
    QCOMPARE(imagesWhileOpen, WindowFixture::kPhotoCount + WindowFixture::kUnclaimedCount);
    // What is left to the catch-all: the files without an extension.
    QCOMPARE(othersWhileOpen, WindowFixture::kNoExtensionCount);
}

QTEST_MAIN(TestOrganisationDialogs)
#include "tst_organisationdialogs.moc"
