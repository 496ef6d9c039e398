/*
 * Tests the trash page against real files and a real catalogue. A test first puts files into the
 * trash with trashed(), then builds a Page, so that the view finds them when it lists the trash,
 * and then selects rows and presses buttons. Message boxes are answered by a MessageBoxAnswerer,
 * which also records what was asked. Results are checked in four places: the table, the recorded
 * boxes, the number of changed() signals and the files on disk.
 */
#include "views/trashview.h"

#include "catalogue.h"
#include "messageboxes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {

// Holds a view together with the child widgets the tests need, found by object name.
struct Page {
    explicit Page(CatalogueFixture &cat)
        : view(&cat.db)
        , table(view.findChild<QTableWidget *>(QStringLiteral("trashTable")))
        , summary(view.findChild<QLabel *>(QStringLiteral("trashSummary")))
        , restore(view.findChild<QPushButton *>(QStringLiteral("trashRestore")))
        , purge(view.findChild<QPushButton *>(QStringLiteral("trashPurge")))
        , empty(view.findChild<QPushButton *>(QStringLiteral("trashEmpty")))
    {
    }

    // Adds the rows showing these original paths to the selection.
    void select(const QStringList &paths)
    {
        // Each match is added to the selection and nothing is cleared, so a second call extends
        // the first.
        for (int row = 0; row < table->rowCount(); ++row) {
            if (paths.contains(table->item(row, 0)->text()))
                table->selectionModel()->select(table->model()->index(row, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    // Top to bottom as shown, so comparisons also check the sort order.
    QStringList listedPaths() const
    {
        QStringList paths;
        for (int row = 0; row < table->rowCount(); ++row)
            paths.append(table->item(row, 0)->text());
        return paths;
    }

    // Must stay the first member: members are initialised in declaration order, and the pointers
    // below are looked up inside the view.
    TrashView view;
    QTableWidget *table;
    QLabel *summary;
    QPushButton *restore;
    QPushButton *purge;
    QPushButton *empty;
};

// Writes a file under the location and moves it into the trash.
QString trashed(CatalogueFixture &cat, const QString &name, int size = 10)
{
    // Returns the original path, or an empty string when writing or trashing failed, which callers
    // check before going on.
    const QString path = cat.writeFile(name, QByteArray(size, 'x'));
    return !path.isEmpty() && cat.db.moveToTrash(path) > 0 ? path : QString();
}

} // namespace

class TestTrashView : public QObject
{
    Q_OBJECT

private slots:
    void emptyTrash();
    void listingAndSelection();
    void restoreWithACollision();
    void purgeSelected();
    void emptyReportsEveryFailure();
    void recoveredItemGoesToChosenFolder();
};

void TestTrashView::emptyTrash()
{
    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    Page page(cat);
    QCOMPARE(page.summary->text(),
             QStringLiteral("回收站为空。列表中删除的文件会先移到这里，可随时恢复。"));
    QCOMPARE(page.table->rowCount(), 0);
    QVERIFY(!page.restore->isEnabled());
    QVERIFY(!page.purge->isEnabled());
    QVERIFY(!page.empty->isEnabled());

    // The disabled buttons would swallow clicks, so the slots are called directly. With an empty
    // trash they must neither ask nor report a change, even though the answerer would say Yes.
    QSignalSpy changed(&page.view, &TrashView::changed);
    MessageBoxAnswerer answerer(QMessageBox::Yes);
    page.view.onRestore();
    page.view.onPurge();
    page.view.onEmpty();
    QCOMPARE(answerer.seen.size(), 0);
    QCOMPARE(changed.count(), 0);
}

void TestTrashView::listingAndSelection()
{
    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    // 1536 bytes are 1.5 × 1024, which the size column must show as "1.5 KB".
    const QString file = trashed(cat, "report.txt", 1536);
    QVERIFY(!file.isEmpty());
    // The folder goes into the trash after the file, so it is expected in row 0, where it shows a
    // dash for its size.
    const QString folder = cat.filesRoot() + QStringLiteral("/album");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(cat.db.moveToTrash(folder) > 0);

    Page page(cat);
    QCOMPARE(page.summary->text(),
             QStringLiteral("共 2 个条目。删除仅移入应用回收站，物理删除需在下方确认。"));
    QCOMPARE(page.table->horizontalHeaderItem(0)->text(), QStringLiteral("原路径"));
    QCOMPARE(page.table->horizontalHeaderItem(1)->text(), QStringLiteral("大小"));
    QCOMPARE(page.table->horizontalHeaderItem(2)->text(), QStringLiteral("删除时间"));

    // Newest first; within one second the later entry first.
    const QList<TrashEntry> entries = cat.db.listTrash();
    QCOMPARE(page.listedPaths(), (QStringList{folder, file}));
    // The row keeps the entry's id, which must match the entry at the same place in listTrash().
    QCOMPARE(page.table->item(0, 0)->data(Qt::UserRole).toLongLong(), entries.at(0).id);
    QCOMPARE(page.table->item(0, 1)->text(), QStringLiteral("—"));
    QCOMPARE(page.table->item(1, 1)->text(), QStringLiteral("1.5 KB"));
    QCOMPARE(page.table->item(1, 2)->text(),
             QDateTime::fromSecsSinceEpoch(entries.at(1).deletedAt).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    // Emptying acts on the whole trash and needs entries only, while restoring and purging need a
    // selection too.
    QVERIFY(page.empty->isEnabled());
    QVERIFY(!page.restore->isEnabled());

    page.select({file});
    QVERIFY(page.restore->isEnabled());
    QVERIFY(page.purge->isEnabled());
    // Dropping the selection must disable both buttons again, not just leave them as the last
    // selection set them.
    page.table->clearSelection();
    QVERIFY(!page.restore->isEnabled());
    QVERIFY(!page.purge->isEnabled());
}

void TestTrashView::restoreWithACollision()
{
    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    const QString a = trashed(cat, "a.txt");
    const QString b = trashed(cat, "sub/b.txt");
    const QString c = trashed(cat, "c.txt");
    QVERIFY(!a.isEmpty() && !b.isEmpty() && !c.isEmpty());
    // A new file took b's place meanwhile.
    QVERIFY(!cat.writeFile("sub/b.txt", "new").isEmpty());

    Page page(cat);
    QSignalSpy changed(&page.view, &TrashView::changed);
    MessageBoxAnswerer answerer;
    // All three are restored in one go: a and c have free places, b does not.
    page.select({a, b, c});
    page.restore->click();

    // One box for the whole batch, naming only the entry that failed.
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().icon, QMessageBox::Warning);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("恢复"));
    QCOMPARE(answerer.seen.first().text, QStringLiteral("1 个条目恢复失败：\n无法恢复 %1：该位置已有同名项目")
                                             .arg(QDir::toNativeSeparators(b)));
    // Two entries were restored, but the signal comes once per batch.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(page.listedPaths(), QStringList{b});
    QVERIFY(QFile::exists(a) && QFile::exists(c));
    // The restored file is back in the catalogue as well as on disk.
    QVERIFY(cat.db.fileIdByPath(a) > 0);

    // Only colliding entries: a warning, no change signal, still reloaded.
    page.select({b});
    page.restore->click();
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(page.listedPaths(), QStringList{b});
    // The reload leaves nothing selected, although b is still listed.
    QVERIFY(!page.restore->isEnabled());
}

void TestTrashView::purgeSelected()
{
    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    const QString a = trashed(cat, "a.txt");
    const QString b = trashed(cat, "b.txt");
    QVERIFY(!a.isEmpty() && !b.isEmpty());

    Page page(cat);
    QSignalSpy changed(&page.view, &TrashView::changed);
    // The first round refuses, to show that the question alone changes nothing.
    MessageBoxAnswerer answerer(QMessageBox::No);
    page.select({a});
    page.purge->click();
    QCOMPARE(answerer.seen.size(), 1);
    const MessageBoxAnswerer::Seen question = answerer.seen.first();
    QCOMPARE(question.icon, QMessageBox::Warning);
    QCOMPARE(question.title, QStringLiteral("彻底删除"));
    QCOMPARE(question.text, QStringLiteral("将永久删除所选 1 个条目，此操作不可恢复。\n确定继续？"));
    // No is the default button, so a hasty Enter does not delete anything.
    QCOMPARE(question.defaultButton, QMessageBox::No);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(page.table->rowCount(), 2);

    answerer.setAnswer(QMessageBox::Yes);
    // Nothing is selected anew here: the selection of a has to survive the refused question for
    // this click to purge it.
    page.purge->click();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(page.listedPaths(), QStringList{b});
    // The files in the trash folder are checked too, since a correct table would not prove that
    // only a's data was deleted.
    QVERIFY(!QFile::exists(cat.db.dataDir() + QStringLiteral("/trash/a.txt")));
    QVERIFY(QFile::exists(cat.db.dataDir() + QStringLiteral("/trash/b.txt")));
}

void TestTrashView::emptyReportsEveryFailure()
{
    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    for (const char *name : {"one.txt", "two.txt", "three.txt"})
        QVERIFY(!trashed(cat, QLatin1String(name)).isEmpty());

    Page page(cat);
    QSignalSpy changed(&page.view, &TrashView::changed);
    MessageBoxAnswerer answerer(QMessageBox::No);
    // No row is selected, and the question still counts all 3 entries.
    page.empty->click();
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("清空回收站"));
    QCOMPARE(answerer.seen.first().text,
             QStringLiteral("将永久删除回收站中的全部 3 个条目，此操作不可恢复。\n确定继续？"));
    QCOMPARE(answerer.seen.first().defaultButton, QMessageBox::No);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(page.table->rowCount(), 3);

    // A damaged entry cannot be purged: the others still go, and the failure
    // is shown with its reason.
    QVERIFY(cat.db.exec(QStringLiteral("INSERT INTO trash(orig_path, trashed_name, is_dir, size, deleted_at) "
                                       "VALUES('/x/damaged', '..', 1, 0, 1)")));
    // The entry was inserted behind the view's back. Emptying must still reach it, so it cannot
    // work from the rows shown at that time.
    answerer.setAnswer(QMessageBox::Yes);
    page.empty->click();
    // One failure among four entries does not suppress the signal, because the other three are
    // gone.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(page.listedPaths(), QStringList{"/x/damaged"});
    // The refused question, the accepted question and the failure warning make three boxes.
    QCOMPARE(answerer.seen.size(), 3);
    QCOMPARE(answerer.seen.last().icon, QMessageBox::Warning);
    QCOMPARE(answerer.seen.last().text, QStringLiteral("1 个条目未能彻底删除：\n回收站条目已损坏：.."));
}

// An item found in the trash folder without an entry is listed as recovered
// and restored into the folder the user picks.
void TestTrashView::recoveredItemGoesToChosenFolder()
{
    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    const QString trash = cat.db.dataDir() + QStringLiteral("/trash");
    // Nothing has been trashed in this test, so the folder may not exist yet.
    QVERIFY(QDir().mkpath(trash));
    QFile lost(trash + QStringLiteral("/lost.txt"));
    QVERIFY(lost.open(QIODevice::WriteOnly) && lost.write("lost") == 4);
    // Closing flushes the four bytes to disk before the page looks at the folder.
    lost.close();

    // Built only after the stray file is in place, so that the first listing can find it.
    Page page(cat);
    QCOMPARE(page.listedPaths(), QStringList{"（找回的项目）lost.txt"});
    const QString chosen = cat.filesRoot() + QStringLiteral("/chosen");
    QVERIFY(QDir().mkpath(chosen));
    // Stands in for the folder picker, which would otherwise wait for a user. The lambda refers to
    // the local variable chosen, so that has to live until the restore is done.
    page.view.setFolderChooser([&chosen](QWidget *) { return chosen; });
    QSignalSpy changed(&page.view, &TrashView::changed);
    MessageBoxAnswerer answerer;
    page.select({"（找回的项目）lost.txt"});
    page.restore->click();
    // With a folder chosen and its place free, the restore runs without any message box.
    QCOMPARE(answerer.seen.size(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(page.table->rowCount(), 0);
    QVERIFY(QFile::exists(chosen + QStringLiteral("/lost.txt")));
}

QTEST_MAIN(TestTrashView)
#include "tst_trashview.moc"
