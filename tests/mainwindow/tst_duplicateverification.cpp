/*
 * Drives the main window through a full comparison of duplicate groups, once to its end and once
 * stopped early. Each test first prepares the catalogue over its own connection, closed before the
 * window starts, then uses the window's buttons and actions and waits for the background job with
 * the event loop running. Results are read from group headers, counts and status messages, and for
 * the stopped run from the catalogue as well. The files are built so that an equal fingerprint
 * does not prove equal content.
 */
#include "windowfixture.h"

#include "views/dashboardview.h"
#include "views/duplicatesview.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <unistd.h>

namespace {

constexpr int kJobTimeoutMs = 60000;

bool writeFile(const QString &path, const QByteArray &content)
{
    // The folders are made first, since opening a file for writing does not create them.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// 64 KiB alike, then a tail: equal fingerprints whatever the tails.
QByteArray content(char tail)
{
    // 65,536 + 4,096 = 69,632 bytes, which is the 68.0 KB expected on the page and the dashboard.
    return QByteArray(65536, 'h') + QByteArray(4096, tail);
}

QStringList groupHeaders(QWidget *page)
{
    QStringList headers;
    const auto *list = page->findChild<QTreeWidget *>(QStringLiteral("dupList"));
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        // Headers and file rows sit side by side at the top level of the list; an item without a
        // value under Qt::UserRole is taken as a header.
        if (!list->topLevelItem(i)->data(0, Qt::UserRole).isValid())
            headers.append(list->topLevelItem(i)->text(0));
    }
    return headers;
}

QString labelText(QWidget *page, const QString &objectName)
{
    return page->findChild<QLabel *>(objectName)->text();
}

} // namespace

// Comparing duplicate groups in full from the duplicates page, and the
// figures that follow.
class TestDuplicateVerification final : public QObject
{
    Q_OBJECT

private slots:
    void confirmsTrueCopiesOnly();
    void stopEndsTheComparison();
};

void TestDuplicateVerification::confirmsTrueCopiesOnly()
{
    WindowFixture session;
    QVERIFY(session.buildEmpty().isEmpty());
    {
        Database db;
        QVERIFY(db.open(session.dbPath()));
        db.setMetaValue(QStringLiteral("auto_analyze"), QStringLiteral("0"));
        db.setMetaValue(QStringLiteral("monitor_enabled"), QStringLiteral("0"));
    }
    QTemporaryDir files;
    const QString root = QDir::fromNativeSeparators(files.path());
    // Two true copies and one that differs after 64 KiB share a fingerprint;
    // so do a file and its hard link; two files differing after 64 KiB form
    // a fingerprint group of their own.
    QVERIFY(writeFile(root + "/a/report.bin", content('x')));
    QVERIFY(writeFile(root + "/b/report-copy.bin", content('x')));
    QVERIFY(writeFile(root + "/c/report-edited.bin", content('y')));
    // The first 64 KiB are the same in all the files, so the length keeps the groups apart: 69,636
    // bytes here, 69,634 for the .dat files and 69,632 for the reports.
    QVERIFY(writeFile(root + "/d/archive.bin", content('z') + "tail"));
    // A second name for the same data on disk, not a copy of it.
    QCOMPARE(::link(QFile::encodeName(root + "/d/archive.bin").constData(),
                    QFile::encodeName(root + "/d/archive-link.bin").constData()),
             0);
    QVERIFY(writeFile(root + "/e/one.dat", content('1') + "12"));
    QVERIFY(writeFile(root + "/e/two.dat", content('2') + "12"));

    Norvale &window = session.start();
    NorvaleTestAccess access(window);
    // Status messages replace one another, so they are collected from the start and searched
    // later.
    QSignalSpy messages(window.statusBar(), &QStatusBar::messageChanged);
    // Takes the place of the folder dialog, which would otherwise block the test.
    window.setFolderChooser([&files](QWidget *) { return files.path(); });
    QAction *add = nullptr;
    for (QAction *a : window.findChildren<QAction *>())
        add = a->text() == QStringLiteral("添加位置") ? a : add;
    QVERIFY(add);
    add->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!access.jobs()->scanRunning(), kJobTimeoutMs);

    // Before the comparison: the fingerprint groups, as they always were.
    access.navTree()->setCurrentItem(findNavEntry(access.navTree(), ViewDuplicates));
    auto *page = qobject_cast<DuplicatesView *>(access.page(ViewDuplicates));
    QCOMPARE(access.mainStack()->currentWidget(), page);
    // The reports, the archive with its link, and the .dat pair: by fingerprint alone all three
    // look like duplicates.
    QTRY_COMPARE(shownCount(findNavEntry(access.navTree(), ViewDuplicates)), 3);
    QCOMPARE(groupHeaders(page).size(), 3);

    auto *verify = page->findChild<QPushButton *>(QStringLiteral("dupVerify"));
    QVERIFY(verify && verify->isEnabled());
    verify->click();
    QVERIFY(access.jobs()->verificationRunning() || !messages.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!access.jobs()->verificationRunning(), kJobTimeoutMs);
    // The button comes back only once the page has heard of the end, so this is waited for as
    // well.
    QTRY_VERIFY(verify->isEnabled());

    bool reported = false;
    // The message may have been followed by others, so every one received is looked at, not just
    // the last.
    for (const QList<QVariant> &args : std::as_const(messages))
        reported = reported || args.value(0).toString().startsWith(QStringLiteral("重复文件比对完成：确认 1 组重复 · 1 组为硬链接"));
    QVERIFY(reported);

    // The page shows the true copies as confirmed and the hard links as one
    // file; the edited report and the two .dat files are no copies.
    const QStringList headers = groupHeaders(page);
    // The .dat pair differs in its tails and drops out completely, which takes the 3 groups down
    // to 2.
    QCOMPARE(headers.size(), 2);
    // The order of the two groups is left open, so either number will do. Two copies of 69,632
    // bytes free one of them: 69,632 / 1,024 = 68.0 KB.
    QVERIFY(headers.contains(QStringLiteral("分组 #1  （2 个文件，可回收 68.0 KB）  · 已比对全部内容，确认相同"))
            || headers.contains(QStringLiteral("分组 #2  （2 个文件，可回收 68.0 KB）  · 已比对全部内容，确认相同")));
    QCOMPARE(headers.filter(QStringLiteral("同一文件的硬链接")).size(), 1);
    // Deleting one name of a hard-linked file frees nothing while the other remains, hence 0 B.
    QVERIFY(headers.filter(QStringLiteral("硬链接")).first().contains(QStringLiteral("可回收 0 B")));
    // The summary leaves the hard links out. One of the two copies is ticked, so that the other is
    // kept.
    QVERIFY(labelText(page, QStringLiteral("dupSummary"))
                .startsWith(QStringLiteral("共 1 组重复文件，可回收 68.0 KB   |   已勾选 1 个（68.0 KB）")));
    // The headers alone would not show a wrong member, so the files of each group are checked: the
    // edited report had shared a fingerprint with the true copies.
    for (const DuplicateGroup &group : page->groups()) {
        for (const FileRow &file : group.files)
            QVERIFY2(!file.path.contains(QStringLiteral("edited")) && file.extension != QStringLiteral("dat"),
                     qPrintable(file.path));
    }

    // The navigation and the dashboard count the confirmed group alone.
    QTRY_COMPARE(shownCount(findNavEntry(access.navTree(), ViewDuplicates)), 1);
    access.navTree()->setCurrentItem(findNavEntry(access.navTree(), ViewDashboard));
    QWidget *dashboard = access.page(ViewDashboard);
    QCOMPARE(access.mainStack()->currentWidget(), dashboard);
    // The dashboard loads its figures in the background; its labels are read only after that.
    QTRY_VERIFY(!static_cast<DashboardView *>(dashboard)->isLoading());
    QStringList big;
    // Several labels share this object name, so the figure is looked for among all of them.
    for (const QLabel *label : dashboard->findChildren<QLabel *>(QStringLiteral("dashBigValue")))
        big.append(label->text());
    QVERIFY2(big.contains(QStringLiteral("1 组")), qPrintable(big.join('|')));
    bool explained = false;
    for (const QLabel *label : dashboard->findChildren<QLabel *>(QStringLiteral("dashMuted")))
        explained = explained || label->text().startsWith(QStringLiteral("经全部内容比对确认的重复副本共占用 68.0 KB"));
    QVERIFY(explained);
}

// Stop ends a comparison like a scan; the search stays usable meanwhile,
// and nothing is recorded for a group the comparison did not finish.
void TestDuplicateVerification::stopEndsTheComparison()
{
    WindowFixture session;
    QVERIFY(session.buildEmpty().isEmpty());
    QTemporaryDir files;
    const QString root = QDir::fromNativeSeparators(files.path());
    {
        Database db;
        QVERIFY(db.open(session.dbPath()));
        // The location and its rows are entered by hand, so this test needs no scan before it has
        // a group to compare.
        const qint64 location = db.addLocation(root);
        QVERIFY(location > 0);
        QList<FileEntry> entries;
        for (const char *name : {"a.bin", "b.bin"}) {
            // Real files with equal content: a comparison that did run would have a result to
            // record, which gives the last check its meaning.
            QVERIFY(writeFile(root + "/" + name, content('x')));
            FileEntry entry;
            entry.locationId = location;
            entry.path = root + "/" + name;
            entry.parent = root;
            entry.name = QLatin1String(name);
            entry.extension = QStringLiteral("bin");
            entry.size = content('x').size();
            // A made-up value; all that matters is that both rows carry the same one and so form a
            // group.
            entry.fingerprint = QStringLiteral("xxh3:same:%1").arg(entry.size);
            entries.append(entry);
        }
        QVERIFY(db.insertFiles(entries));
        db.setMetaValue(QStringLiteral("monitor_enabled"), QStringLiteral("0"));
    }

    Norvale &window = session.start();
    NorvaleTestAccess access(window);
    QSignalSpy messages(window.statusBar(), &QStatusBar::messageChanged);
    QAction *stop = nullptr;
    for (QAction *a : window.findChildren<QAction *>())
        stop = a->text() == QStringLiteral("停止") ? a : stop;
    QVERIFY(stop);
    auto *verify = access.page(ViewDuplicates)->findChild<QPushButton *>(QStringLiteral("dupVerify"));
    // The worker's catalogue waits for this write lock as it opens, so the
    // stop is asked for before it reads anything.
    Database holder;
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first write.
    QVERIFY(holder.open(session.dbPath()));
    QVERIFY(holder.exec(QStringLiteral("BEGIN IMMEDIATE")));
    verify->click();
    // These checks rely on the lock still being held: without it, two files this small could be
    // compared before they run.
    QVERIFY(access.jobs()->verificationRunning());
    QVERIFY(stop->isEnabled());
    QVERIFY(!verify->isEnabled());
    QVERIFY(access.searchEdit()->isEnabled());
    stop->trigger();
    // Released only after the stop was asked for. The other way round, the worker might finish the
    // group first and the result would depend on timing.
    QVERIFY(holder.exec(QStringLiteral("COMMIT")));
    QTRY_VERIFY_WITH_TIMEOUT(!access.jobs()->verificationRunning(), kJobTimeoutMs);
    QVERIFY(!stop->isEnabled());
    QVERIFY(verify->isEnabled());
    bool reported = false;
    // Compared as a whole, since the 0 in it is the point: no group was finished before the stop.
    for (const QList<QVariant> &args : std::as_const(messages))
        reported = reported || args.value(0).toString() == QStringLiteral("重复文件比对已停止：本次比对了 0 组，已比对的结果已保存。");
    QVERIFY(reported);
    // Read from the catalogue itself, so a result saved in spite of the message would be noticed.
    QVERIFY(!access.db().hasContentChecks());
}

// The window and its pages are widgets, so a full application object is needed here, unlike in the
// scanner tests.
QTEST_MAIN(TestDuplicateVerification)
#include "tst_duplicateverification.moc"
