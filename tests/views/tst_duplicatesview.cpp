#include "views/duplicatesview.h"

#include "catalogue.h"
#include "messageboxes.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

QString summaryOf(const DuplicatesView &view)
{
    return view.findChild<QLabel *>(QStringLiteral("dupSummary"))->text();
}

QPushButton *button(const DuplicatesView &view, const char *name)
{
    return view.findChild<QPushButton *>(QLatin1String(name));
}

// The check boxes of one group's file rows, as shown.
QList<bool> shownChecks(const DuplicatesView &view, int group)
{
    QList<bool> result;
    const auto *list = view.findChild<QTreeWidget *>(QStringLiteral("dupList"));
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = list->topLevelItem(i);
        if (item->data(0, Qt::UserRole).isValid() && item->data(0, Qt::UserRole).toInt() == group)
            result.append(item->checkState(0) == Qt::Checked);
    }
    return result;
}

QTreeWidgetItem *fileItem(const DuplicatesView &view, int group, int file)
{
    const auto *list = view.findChild<QTreeWidget *>(QStringLiteral("dupList"));
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = list->topLevelItem(i);
        if (item->data(0, Qt::UserRole).isValid() && item->data(0, Qt::UserRole).toInt() == group
            && item->data(1, Qt::UserRole).toInt() == file)
            return item;
    }
    return nullptr;
}

// One group of catalogue records (no files on disk), newest first.
bool insertGroup(CatalogueFixture &cat, const QString &fingerprint, qint64 size, const QStringList &names)
{
    QList<FileEntry> entries;
    for (int i = 0; i < names.size(); ++i)
        entries.append(cat.entry(cat.filesRoot() + QLatin1Char('/') + names.at(i), size,
                                 1000 - i, fingerprint));
    return cat.db.insertFiles(entries);
}

QByteArray filled(int size, char byte)
{
    return QByteArray(size, byte);
}

} // namespace

class TestDuplicatesView : public QObject
{
    Q_OBJECT

private slots:
    void pagesAsTheListScrolls();
    void shortSizes_data();
    void shortSizes();
    void keepStrategies_data();
    void keepStrategies();
    void invertClearAndSelectAll();
    void lastUncheckedFileIsKept();
    void deleteWithNothingChecked();
    void deletionRun();
    void reloadDuringDeletionRun();
    void copyThatIsTheKeptFile();
    void trashUnavailable();
    void largeCopiesMoveOffTheInterfaceThread();
    void comparedGroups();
    void freedBytes_data();
    void freedBytes();
};

void TestDuplicatesView::pagesAsTheListScrolls()
{
    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    QList<FileEntry> entries;
    for (int g = 0; g < 120; ++g) {
        const QString fp = QStringLiteral("xxh3:%1:1000").arg(g, 4, 10, QLatin1Char('0'));
        for (int copy = 0; copy < 2; ++copy)
            entries.append(cat.entry(cat.filesRoot() + QStringLiteral("/g%1/c%2.bin").arg(g).arg(copy),
                                     1000, 1000 + copy, fp));
    }
    QVERIFY2(cat.db.insertFiles(entries), qPrintable(cat.db.lastError()));

    DuplicatesView view(&cat.db);
    view.resize(900, 500);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // The first page already makes the list scrollable: nothing more yet.
    QCOMPARE(view.loadedGroupCount(), 50);
    QVERIFY(view.hasMore());
    QCOMPARE(summaryOf(view),
             QStringLiteral("已加载 50 组重复文件（向下滚动加载更多），可回收 48.8 KB   |   已勾选 50 个（48.8 KB）"));
    QCOMPARE(view.checks(0), (QList<bool>{false, true}));
    QVERIFY(button(view, "dupDelete")->isEnabled());

    QScrollBar *bar = view.findChild<QTreeWidget *>(QStringLiteral("dupList"))->verticalScrollBar();
    QVERIFY(bar->maximum() >= 20);
    bar->setValue(bar->maximum() - 60); // not near enough to the end
    QCOMPARE(view.loadedGroupCount(), 50);

    int previousMaximum = bar->maximum();
    bar->setValue(bar->maximum());
    QCOMPARE(view.loadedGroupCount(), 100);
    QVERIFY(view.hasMore());
    QTRY_VERIFY(bar->maximum() > previousMaximum);

    bar->setValue(bar->maximum());
    QCOMPARE(view.loadedGroupCount(), 120);
    QVERIFY(!view.hasMore());
    QCOMPARE(summaryOf(view),
             QStringLiteral("共 120 组重复文件，可回收 117.2 KB   |   已勾选 120 个（117.2 KB）"));

    // Group headers carry number, size and what can be freed.
    const auto *list = view.findChild<QTreeWidget *>(QStringLiteral("dupList"));
    QCOMPARE(list->topLevelItemCount(), 360);
    QCOMPARE(list->topLevelItem(357)->text(0), QStringLiteral("分组 #120  （2 个文件，可回收 1000 B）"));
    QVERIFY(!(list->topLevelItem(357)->flags() & Qt::ItemIsUserCheckable));

    // The end reached, scrolling asks for nothing more.
    previousMaximum = bar->maximum();
    bar->setValue(bar->maximum() - 1);
    bar->setValue(bar->maximum());
    QCOMPARE(view.loadedGroupCount(), 120);
}

void TestDuplicatesView::shortSizes_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("bytes") << qint64(1023) << "1023 B";
    QTest::newRow("1536 bytes") << qint64(1536) << "1.5 KB";
    QTest::newRow("just under a MiB") << qint64(1048575) << "1024.0 KB";
    QTest::newRow("one MiB") << qint64(1048576) << "1.0 MB";
    QTest::newRow("just under a GiB") << qint64(1073741823) << "1024.0 MB";
    QTest::newRow("3 GiB") << qint64(3) * 1024 * 1024 * 1024 << "3.00 GB";
}

void TestDuplicatesView::shortSizes()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(DuplicatesView::shortSize(bytes), text);
}

void TestDuplicatesView::keepStrategies_data()
{
    QTest::addColumn<int>("strategy");
    QTest::addColumn<QList<bool>>("mixed");

    // Group 0, newest first: a (t=400, depth 2), b (t=300, depth 1),
    // c (t=200, depth 4), d (t=100, depth 3). Group 1 is a tie on both keys.
    QTest::newRow("keep newest") << 0 << QList<bool>{false, true, true, true};
    QTest::newRow("keep oldest") << 1 << QList<bool>{true, true, true, false};
    QTest::newRow("keep shallowest") << 2 << QList<bool>{true, false, true, true};
    QTest::newRow("keep deepest") << 3 << QList<bool>{true, true, false, true};
}

void TestDuplicatesView::keepStrategies()
{
    QFETCH(int, strategy);
    QFETCH(QList<bool>, mixed);

    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    const QString root = cat.filesRoot();
    QVERIFY(cat.db.insertFiles({
        cat.entry(root + "/x/a.bin", 10, 400, "xxh3:a:10"),
        cat.entry(root + "/b.bin", 10, 300, "xxh3:a:10"),
        cat.entry(root + "/x/y/z/c.bin", 10, 200, "xxh3:a:10"),
        cat.entry(root + "/x/y/d.bin", 10, 100, "xxh3:a:10"),
        cat.entry(root + "/p/e.bin", 20, 500, "xxh3:b:20"),
        cat.entry(root + "/q/f.bin", 20, 500, "xxh3:b:20"),
    }));

    DuplicatesView view(&cat.db);
    QCOMPARE(view.loadedGroupCount(), 2);
    QCOMPARE(view.checks(0), (QList<bool>{false, true, true, true}));
    view.findChild<QComboBox *>(QStringLiteral("dupStrategy"))->setCurrentIndex(strategy);
    button(view, "dupAutoSelect")->click();

    QCOMPARE(view.checks(0), mixed);
    QCOMPARE(shownChecks(view, 0), mixed);
    QCOMPARE(view.checks(1), (QList<bool>{false, true}));
    QCOMPARE(shownChecks(view, 1), (QList<bool>{false, true}));

    // Windows paths count backslashes as separators too.
    const QList<FileRow> windowsCopies{{1, "x", "", false, 1, 1, "C:\\a\\b\\x", ""},
                                       {2, "x", "", false, 1, 1, "C:\\a\\x", ""}};
    QCOMPARE(DuplicatesView::keepIndex(windowsCopies, DuplicatesView::KeepShallowest), 1);
    QCOMPARE(DuplicatesView::keepIndex(windowsCopies, DuplicatesView::KeepDeepest), 0);
}

void TestDuplicatesView::invertClearAndSelectAll()
{
    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    QVERIFY(insertGroup(cat, "xxh3:a:10", 10, {"a1", "a2"}));
    QVERIFY(insertGroup(cat, "xxh3:b:2048", 2048, {"b1", "b2", "b3"}));
    DuplicatesView view(&cat.db);
    QCOMPARE(view.loadedGroupCount(), 2);

    // Two of two with only the second marked: invert marks only the first.
    button(view, "dupInvert")->click();
    QCOMPARE(view.checks(0), (QList<bool>{true, false}));
    QCOMPARE(view.checks(1), (QList<bool>{true, false, false}));
    QCOMPARE(shownChecks(view, 1), (QList<bool>{true, false, false}));

    button(view, "dupClear")->click();
    QCOMPARE(view.checks(0), (QList<bool>{false, false}));
    QCOMPARE(shownChecks(view, 0), (QList<bool>{false, false}));
    QVERIFY(!button(view, "dupDelete")->isEnabled());
    QCOMPARE(summaryOf(view), QStringLiteral("共 2 组重复文件，可回收 4.0 KB   |   已勾选 0 个（0 B）"));

    // Nothing marked: inverting would mark all, so the first stays kept.
    button(view, "dupInvert")->click();
    QCOMPARE(view.checks(1), (QList<bool>{false, true, true}));

    button(view, "dupClear")->click();
    button(view, "dupSelectAll")->click();
    QCOMPARE(view.checks(0), (QList<bool>{false, true}));
    QCOMPARE(view.checks(1), (QList<bool>{false, true, true}));
    QCOMPARE(summaryOf(view), QStringLiteral("共 2 组重复文件，可回收 4.0 KB   |   已勾选 3 个（4.0 KB）"));
}

void TestDuplicatesView::lastUncheckedFileIsKept()
{
    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    QVERIFY(insertGroup(cat, "xxh3:a:10", 10, {"a1", "a2"}));
    DuplicatesView view(&cat.db);
    MessageBoxAnswerer answerer;

    fileItem(view, 0, 0)->setCheckState(0, Qt::Checked);
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().icon, QMessageBox::Information);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("无法勾选"));
    QCOMPARE(answerer.seen.first().text,
             QStringLiteral("每组至少需要保留一个文件。如需删除整组请逐组确认后再处理。"));
    QCOMPARE(fileItem(view, 0, 0)->checkState(0), Qt::Unchecked);
    QCOMPARE(view.checks(0), (QList<bool>{false, true}));

    // Unchecking and checking a free copy goes through and is counted.
    fileItem(view, 0, 1)->setCheckState(0, Qt::Unchecked);
    QCOMPARE(view.checks(0), (QList<bool>{false, false}));
    QVERIFY(!button(view, "dupDelete")->isEnabled());
    fileItem(view, 0, 0)->setCheckState(0, Qt::Checked);
    QCOMPARE(view.checks(0), (QList<bool>{true, false}));
    QVERIFY(button(view, "dupDelete")->isEnabled());
    QCOMPARE(answerer.seen.size(), 1);
}

void TestDuplicatesView::deleteWithNothingChecked()
{
    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    QVERIFY(insertGroup(cat, "xxh3:a:10", 10, {"a1", "a2"}));
    DuplicatesView view(&cat.db);
    QSignalSpy changed(&view, &DuplicatesView::changed);
    MessageBoxAnswerer answerer(QMessageBox::Yes);

    view.onClearSelection();
    view.onDeleteChecked();
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("提示"));
    QCOMPARE(answerer.seen.first().text, QStringLiteral("请先勾选要删除的重复副本。"));
    QCOMPARE(changed.count(), 0);

    // Answering No to the confirmation leaves everything in place.
    view.onSelectAllDupes();
    answerer.setAnswer(QMessageBox::No);
    view.onDeleteChecked();
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.last().defaultButton, QMessageBox::No);
    QCOMPARE(changed.count(), 0);
    QVERIFY(cat.db.listTrash().isEmpty());
}

void TestDuplicatesView::deletionRun()
{
    CatalogueFixture cat;
    QVERIFY(cat.isReady());

    // Three groups; in each the copy marked for deletion is the newer one.
    // "gone" vanishes from disk before the run, so its move must fail. "late"
    // has the size and the first 64 KiB of its kept twin (so the same
    // fingerprint) but differs further on: it is not an exact copy.
    const QByteArray same = filled(5000, 's');
    QByteArray head = filled(100 * 1024, 'h');
    QByteArray tail = head;
    tail[80000] = 'x';
    const QString keptSame = cat.writeFile("keep/same.bin", same);
    const QString dupSame = cat.writeFile("dup/same.bin", same);
    const QString keptGone = cat.writeFile("keep/gone.bin", same);
    const QString dupGone = cat.writeFile("dup/gone.bin", same);
    const QString keptLate = cat.writeFile("keep/late.bin", head);
    const QString dupLate = cat.writeFile("dup/late.bin", tail);
    QVERIFY(cat.db.insertFiles({
        cat.entry(keptSame, same.size(), 100, "xxh3:1:5000"),
        cat.entry(dupSame, same.size(), 200, "xxh3:1:5000"),
        cat.entry(keptGone, same.size(), 100, "xxh3:2:5000"),
        cat.entry(dupGone, same.size(), 200, "xxh3:2:5000"),
        cat.entry(keptLate, head.size(), 100, "xxh3:3:102400"),
        cat.entry(dupLate, tail.size(), 200, "xxh3:3:102400"),
    }));

    DuplicatesView view(&cat.db);
    view.resize(800, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.loadedGroupCount(), 3);
    view.findChild<QComboBox *>(QStringLiteral("dupStrategy"))->setCurrentIndex(DuplicatesView::KeepOldest);
    button(view, "dupAutoSelect")->click();
    for (int g = 0; g < 3; ++g)
        QCOMPARE(view.checks(g), (QList<bool>{true, false}));
    QVERIFY(QFile::remove(dupGone));

    QSignalSpy changed(&view, &DuplicatesView::changed);
    MessageBoxAnswerer answerer(QMessageBox::Yes);
    button(view, "dupDelete")->click();

    QCOMPARE(answerer.seen.size(), 2);
    const MessageBoxAnswerer::Seen question = answerer.seen.at(0);
    QCOMPARE(question.title, QStringLiteral("删除确认"));
    QCOMPARE(question.text, QStringLiteral("将把 3 个重复副本移入应用回收站，可随时恢复。\n"
                                           "预计释放空间：109.8 KB\n\n是否继续？"));
    QCOMPARE(question.defaultButton, QMessageBox::No);

    const MessageBoxAnswerer::Seen closing = answerer.seen.at(1);
    QCOMPARE(closing.icon, QMessageBox::Warning);
    QCOMPARE(closing.title, QStringLiteral("部分失败"));
    QCOMPARE(closing.text, QStringLiteral("成功 1 个，失败 1 个：\n") + dupGone
                               + QStringLiteral("\n\n以下 1 个文件与保留的副本内容不同，不是完全相同的副本，"
                                                "未移入回收站，仍保持勾选：\n")
                               + dupLate);
    QCOMPARE(changed.count(), 1);

    // The exact copy went to the trash and left the catalogue.
    QVERIFY(!QFile::exists(dupSame));
    const QList<TrashEntry> trash = cat.db.listTrash();
    QCOMPARE(trash.size(), 1);
    QCOMPARE(trash.first().origPath, dupSame);
    QCOMPARE(cat.db.fileIdByPath(dupSame), qint64(0));
    // The failed one stays catalogued; the different one stays on disk too.
    QVERIFY(cat.db.fileIdByPath(dupGone) > 0);
    QVERIFY(QFile::exists(dupLate));
    QCOMPARE(QFile(dupLate).size(), qint64(tail.size()));
    QVERIFY(cat.db.fileIdByPath(dupLate) > 0);

    // Reloaded: the run's first group is gone; the failed group is back at
    // its defaults and the copy that differs is still checked (though it is
    // the newest, which a fresh group would keep).
    QCOMPARE(view.loadedGroupCount(), 2);
    QCOMPARE(view.checks(0), (QList<bool>{false, true}));
    QCOMPARE(view.checks(1), (QList<bool>{true, false}));
    QCOMPARE(shownChecks(view, 1), (QList<bool>{true, false}));
    QCOMPARE(fileItem(view, 1, 0)->text(4), dupLate);

    // A fresh visit to the page starts from the defaults again.
    view.reload();
    QCOMPARE(view.checks(1), (QList<bool>{false, true}));
}

void TestDuplicatesView::reloadDuringDeletionRun()
{
    // The progress dialog lets events through while files move, so the page
    // can be reloaded mid-run (the window's refresh after live changes does
    // that). The first move already leaves one group fewer in the catalogue.
    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    QStringList copies;
    QList<FileEntry> entries;
    for (int g = 0; g < 3; ++g) {
        const QByteArray content = filled(400 + g, char('a' + g));
        const QString fp = QStringLiteral("xxh3:%1:%2").arg(g).arg(content.size());
        const QString kept = cat.writeFile(QStringLiteral("keep/%1.bin").arg(g), content);
        copies.append(cat.writeFile(QStringLiteral("dup/%1.bin").arg(g), content));
        entries.append(cat.entry(kept, content.size(), 200, fp));
        entries.append(cat.entry(copies.last(), content.size(), 100, fp));
    }
    QVERIFY(cat.db.insertFiles(entries));

    DuplicatesView view(&cat.db);
    QCOMPARE(view.loadedGroupCount(), 3);
    bool reloaded = false;
    QTimer reloader;
    QObject::connect(&reloader, &QTimer::timeout, &view, [&] {
        const auto *progress = view.findChild<QProgressDialog *>();
        if (!reloaded && progress && progress->value() >= 1) {
            reloaded = true;
            view.reload();
        }
    });
    reloader.start(0);
    MessageBoxAnswerer answerer(QMessageBox::Yes);
    view.onDeleteChecked();

    QVERIFY(reloaded);
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.last().title, QStringLiteral("完成"));
    QCOMPARE(answerer.seen.last().text, QStringLiteral("已移入回收站 3 个文件。"));
    for (const QString &copy : std::as_const(copies))
        QVERIFY2(!QFile::exists(copy), qPrintable(copy));
    QCOMPARE(cat.db.listTrash().size(), 3);
    QCOMPARE(view.loadedGroupCount(), 0);
}

void TestDuplicatesView::copyThatIsTheKeptFile()
{
    // One file catalogued under two paths (its folder also reached through a
    // link): the marked "copy" is the kept file, and moving it would lose both.
    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    const QByteArray content = filled(700, 'k');
    const QString kept = cat.writeFile("real/photo.jpg", content);
    const QString alias = cat.filesRoot() + QStringLiteral("/alias/photo.jpg");
    QVERIFY(QFile::link(cat.filesRoot() + QStringLiteral("/real"),
                        cat.filesRoot() + QStringLiteral("/alias")));
    QVERIFY(cat.db.insertFiles({cat.entry(kept, 700, 200, "xxh3:k:700"),
                                cat.entry(alias, 700, 100, "xxh3:k:700")}));

    DuplicatesView view(&cat.db);
    QCOMPARE(view.checks(0), (QList<bool>{false, true}));
    MessageBoxAnswerer answerer(QMessageBox::Yes);
    view.onDeleteChecked();

    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.last().title, QStringLiteral("部分失败"));
    QCOMPARE(answerer.seen.last().text, QStringLiteral("成功 0 个，失败 1 个：\n") + alias);
    QVERIFY(QFile::exists(kept));
    QCOMPARE(QFile(kept).size(), qint64(700));
    QVERIFY(cat.db.listTrash().isEmpty());
    QVERIFY(cat.db.fileIdByPath(alias) > 0);
}

void TestDuplicatesView::trashUnavailable()
{
    // A plain file where the trash folder belongs: every move fails in the
    // store (also for root, whom permission bits would not stop).
    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    const QByteArray content = filled(300, 'c');
    const QString kept = cat.writeFile("a/copy.bin", content);
    const QString marked = cat.writeFile("b/copy.bin", content);
    QVERIFY(cat.db.insertFiles({cat.entry(kept, 300, 200, "xxh3:c:300"),
                                cat.entry(marked, 300, 100, "xxh3:c:300")}));
    QFile blocker(cat.db.dataDir() + QStringLiteral("/trash"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    DuplicatesView view(&cat.db);
    QCOMPARE(view.checks(0), (QList<bool>{false, true}));
    QSignalSpy changed(&view, &DuplicatesView::changed);
    MessageBoxAnswerer answerer(QMessageBox::Yes);
    view.onDeleteChecked();

    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.last().title, QStringLiteral("部分失败"));
    QCOMPARE(answerer.seen.last().text, QStringLiteral("成功 0 个，失败 1 个：\n") + marked);
    QCOMPARE(changed.count(), 1);
    QVERIFY(QFile::exists(kept) && QFile::exists(marked));
    QVERIFY(cat.db.fileIdByPath(marked) > 0);
    QCOMPARE(view.loadedGroupCount(), 1);
}

void TestDuplicatesView::largeCopiesMoveOffTheInterfaceThread()
{
    // Three copies of 200 MB (sparse: the comparison still reads every byte):
    // verifying one marked copy reads 400 MB, long enough to see whether the
    // interface thread turns meanwhile and whether Cancel stops a run midway.
    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    constexpr qint64 size = 200LL << 20;
    QStringList paths;
    QList<FileEntry> entries;
    for (int i = 0; i < 3; ++i) {
        const QString path = cat.writeFile(QStringLiteral("copy%1/big.bin").arg(i), QByteArray("head"));
        QFile file(path);
        QVERIFY(file.resize(size));
        paths.append(path);
        entries.append(cat.entry(path, size, 300 - i, QStringLiteral("xxh3:big:%1").arg(size)));
    }
    QVERIFY(cat.db.insertFiles(entries));

    DuplicatesView view(&cat.db);
    view.resize(800, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.checks(0), (QList<bool>{false, true, true}));

    // A timer on the interface thread: it counts its ticks while the run is
    // under way, and presses Cancel once the first copy has been moved.
    int ticksBeforeCancel = 0;
    bool cancelPressed = false;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, &view, [&] {
        auto *progress = view.findChild<QProgressDialog *>();
        if (!progress || !progress->isVisible() || cancelPressed)
            return;
        ++ticksBeforeCancel;
        if (progress->value() >= 1) {
            cancelPressed = true;
            progress->findChild<QPushButton *>()->click();
        }
    });
    ticker.start(5);
    MessageBoxAnswerer answerer(QMessageBox::Yes);
    view.onDeleteChecked();

    QVERIFY(cancelPressed);
    QVERIFY2(ticksBeforeCancel >= 3, qPrintable(QString::number(ticksBeforeCancel)));
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.last().title, QStringLiteral("已取消"));
    QCOMPARE(answerer.seen.last().text, QStringLiteral("已取消：已移入回收站 1 个文件，其余勾选项未处理。"));
    // The first marked copy went; the second, compared when Cancel came,
    // stays on disk and in the catalogue; the kept one was never touched.
    QVERIFY(QFile::exists(paths.at(0)));
    QVERIFY(!QFile::exists(paths.at(1)));
    QVERIFY(QFile::exists(paths.at(2)));
    QCOMPARE(QFile(paths.at(2)).size(), size);
    QCOMPARE(cat.db.listTrash().size(), 1);
    QVERIFY(cat.db.fileIdByPath(paths.at(2)) > 0);
    QCOMPARE(view.checks(0), (QList<bool>{false, true}));
}

void TestDuplicatesView::comparedGroups()
{
    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    const QString root = cat.filesRoot();
    // Newest first within each fingerprint: a b c, d e f, g h, i j.
    QVERIFY(cat.db.insertFiles({
        cat.entry(root + "/a", 1000, 9, "x1"), cat.entry(root + "/b", 1000, 8, "x1"),
        cat.entry(root + "/c", 1000, 7, "x1"), cat.entry(root + "/d", 2048, 9, "x2"),
        cat.entry(root + "/e", 2048, 8, "x2"), cat.entry(root + "/f", 2048, 7, "x2"),
        cat.entry(root + "/g", 500, 9, "x3"),  cat.entry(root + "/h", 500, 8, "x3"),
        cat.entry(root + "/i", 10, 9, "x4"),   cat.entry(root + "/j", 10, 8, "x4"),
    }));
    // c differs from a and b; f is a hard link to d; g and h are one file;
    // i and j were never compared.
    const QList<std::tuple<const char *, const char *, const char *>> records{
        {"a", "k1", "l1"}, {"b", "k1", "l2"}, {"c", "k2", "l3"}, {"d", "k3", "l4"},
        {"e", "k3", "l5"}, {"f", "k3", "l4"}, {"g", "k4", "l6"}, {"h", "k4", "l6"}};
    QList<ContentCheck> checks;
    for (const auto &[name, key, link] : records) {
        for (const FileRow &row : cat.db.allFiles(100, 0)) {
            if (row.name == QLatin1String(name))
                checks.append({row.id, row.size, row.mtime, QLatin1String(key), QLatin1String(link)});
        }
    }
    QCOMPARE(checks.size(), records.size());
    QVERIFY(cat.db.recordContentChecks(checks));

    DuplicatesView view(&cat.db);
    QCOMPARE(view.loadedGroupCount(), 4);
    const auto *list = view.findChild<QTreeWidget *>(QStringLiteral("dupList"));
    QStringList headers;
    QStringList names;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = list->topLevelItem(i);
        if (item->data(0, Qt::UserRole).isValid())
            names.append(item->text(1));
        else
            headers.append(item->text(0));
    }
    QCOMPARE(headers, (QStringList{
        "分组 #1  （2 个文件，可回收 1000 B）  · 已比对全部内容，确认相同",
        "分组 #2  （3 个文件，可回收 2.0 KB）  · 已比对全部内容，确认相同",
        "分组 #3  （2 个文件，可回收 0 B）  · 同一文件的硬链接，删除不释放空间",
        "分组 #4  （2 个文件，可回收 10 B）  · 尚未比对全部内容"}));
    QCOMPARE(names, (QStringList{"a", "b", "d", "e", "f（硬链接）", "g", "h（硬链接）", "i", "j"}));

    // Another name of a kept file, and hard links alone, start unchecked:
    // moving them frees nothing.
    QCOMPARE(view.checks(0), (QList<bool>{false, true}));
    QCOMPARE(view.checks(1), (QList<bool>{false, true, false}));
    QCOMPARE(view.checks(2), (QList<bool>{false, false}));
    QCOMPARE(view.checks(3), (QList<bool>{false, true}));
    QCOMPARE(summaryOf(view), QStringLiteral("共 3 组重复文件，可回收 3.0 KB   |   已勾选 3 个（3.0 KB）"
                                             "   |   已确认 2 组 · 未比对 1 组 · 硬链接 1 组"));

    // Checking every name of the hard links still frees nothing.
    button(view, "dupSelectAll")->click();
    QCOMPARE(view.checks(2), (QList<bool>{false, true}));
    QVERIFY(summaryOf(view).startsWith(QStringLiteral("共 3 组重复文件，可回收 3.0 KB   |   已勾选 5 个（3.0 KB）")));

    // Header rows follow a theme switch.
    QPalette palette = view.palette();
    palette.setColor(QPalette::AlternateBase, QColor(1, 2, 3));
    view.setPalette(palette);
    QCOMPARE(list->topLevelItem(0)->background(4).color(), QColor(1, 2, 3));

    // The button asks the owner for a comparison and says while one runs.
    QSignalSpy asked(&view, &DuplicatesView::verifyRequested);
    button(view, "dupVerify")->click();
    QCOMPARE(asked.count(), 1);
    view.setVerifying(true);
    QVERIFY(!button(view, "dupVerify")->isEnabled());
    view.setVerifying(false);
    QVERIFY(button(view, "dupVerify")->isEnabled());
}

void TestDuplicatesView::freedBytes_data()
{
    QTest::addColumn<QList<int>>("sameFileAs");
    QTest::addColumn<QList<bool>>("flags");
    QTest::addColumn<qint64>("freed");

    QTest::newRow("copies: each flagged one") << QList<int>{-1, -1, -1} << QList<bool>{false, true, true}
                                              << qint64(200);
    QTest::newRow("a name of the kept file") << QList<int>{-1, 0, -1} << QList<bool>{false, true, true}
                                             << qint64(100);
    QTest::newRow("every name of a copy") << QList<int>{-1, -1, 1} << QList<bool>{false, true, true}
                                          << qint64(100);
    QTest::newRow("one name of a copy left") << QList<int>{-1, -1, 1} << QList<bool>{false, true, false}
                                             << qint64(0);
    QTest::newRow("not compared: no links known") << QList<int>{} << QList<bool>{false, true, true}
                                                  << qint64(200);
}

void TestDuplicatesView::freedBytes()
{
    QFETCH(QList<int>, sameFileAs);
    QFETCH(QList<bool>, flags);
    QFETCH(qint64, freed);
    DuplicateGroup group;
    for (int i = 0; i < flags.size(); ++i)
        group.files.append({i + 1, QStringLiteral("f%1").arg(i), QString(), false, 100, 1, QString(), QString()});
    group.sameFileAs = sameFileAs;
    QCOMPARE(DuplicatesView::freedBytes(group, flags), freed);
}

QTEST_MAIN(TestDuplicatesView)
#include "tst_duplicatesview.moc"
