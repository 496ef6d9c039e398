#include "messageboxbutton.h"
#include "windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

constexpr int kJobTimeoutMs = 60000;

// Says yes to every question and closes every notice; other dialogs (the
// progress of a run) are left alone.
class YesToEverything final : public QObject
{
public:
    YesToEverything()
    {
        connect(&m_timer, &QTimer::timeout, this, [] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            pressMessageBoxButton(box, box->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
        });
        m_timer.start(10);
    }

private:
    QTimer m_timer;
};

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

qint64 navCount(NorvaleTestAccess &w, int kind)
{
    return shownCount(findNavEntry(w.navTree(), kind));
}

QString statsText(Norvale &window)
{
    return window.findChild<QLabel *>(QStringLiteral("statsLabel"))->text();
}

} // namespace

class TestCounts final : public QObject
{
    Q_OBJECT

private slots:
    void countsFollowDeletionAndRestore();
};

// Three copies of one file and one other file, scanned; the duplicates page
// moves two copies to the trash, the trash page brings them back. After each
// step every count the window shows says the same.
void TestCounts::countsFollowDeletionAndRestore()
{
    WindowFixture fixture;
    QVERIFY(fixture.buildEmpty().isEmpty());
    {
        Database db;
        QVERIFY(db.open(fixture.dbPath()));
        QVERIFY(db.setMetaValue(QStringLiteral("auto_analyze"), QStringLiteral("0")));
        QVERIFY(db.setMetaValue(QStringLiteral("monitor_enabled"), QStringLiteral("0")));
    }
    QTemporaryDir files;
    QVERIFY(files.isValid());
    const QByteArray copy(5000, 's');
    for (const char *name : {"a/copy.bin", "b/copy.bin", "c/copy.bin"})
        QVERIFY(writeFile(files.filePath(QLatin1String(name)), copy));
    QVERIFY(writeFile(files.filePath(QStringLiteral("other.txt")), "unique"));

    Norvale &window = fixture.start();
    NorvaleTestAccess w(window);
    window.setFolderChooser([&files](QWidget *) { return files.path(); });
    const auto actions = window.findChildren<QAction *>();
    for (QAction *a : actions) {
        if (a->text() == QStringLiteral("添加位置")) {
            a->trigger();
            break;
        }
    }
    QTRY_COMPARE_WITH_TIMEOUT(navCount(w, ViewAllFiles), 4, kJobTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!w.jobs()->busy(), kJobTimeoutMs);
    QCOMPARE(navCount(w, ViewDuplicates), 1);
    QCOMPARE(navCount(w, ViewTrash), 0);
    QVERIFY2(statsText(window).startsWith(QStringLiteral("文件 4 ·")), qPrintable(statsText(window)));

    YesToEverything answerer;
    w.navTree()->setCurrentItem(findNavEntry(w.navTree(), ViewDuplicates));
    QWidget *duplicates = w.page(ViewDuplicates);
    duplicates->findChild<QPushButton *>(QStringLiteral("dupAutoSelect"))->click();
    duplicates->findChild<QPushButton *>(QStringLiteral("dupDelete"))->click();
    QCOMPARE(navCount(w, ViewAllFiles), 2);
    QCOMPARE(navCount(w, ViewDuplicates), 0);
    QCOMPARE(navCount(w, ViewTrash), 2);
    QVERIFY2(statsText(window).startsWith(QStringLiteral("文件 2 ·")), qPrintable(statsText(window)));
    // The entry the user was on stays selected through the rebuild.
    QCOMPARE(w.navTree()->currentItem(), findNavEntry(w.navTree(), ViewDuplicates));

    w.navTree()->setCurrentItem(findNavEntry(w.navTree(), ViewTrash));
    auto *trash = w.page(ViewTrash)->findChild<QTableWidget *>(QStringLiteral("trashTable"));
    QCOMPARE(trash->rowCount(), 2);
    trash->selectAll();
    w.page(ViewTrash)->findChild<QPushButton *>(QStringLiteral("trashRestore"))->click();
    QCOMPARE(trash->rowCount(), 0);
    QCOMPARE(navCount(w, ViewAllFiles), 4);
    // Restored rows get their content fingerprint at the next scan; until
    // then the navigation shows what the catalogue holds.
    QCOMPARE(navCount(w, ViewDuplicates), w.db().duplicateGroupCount());
    QCOMPARE(navCount(w, ViewTrash), 0);
    QVERIFY2(statsText(window).startsWith(QStringLiteral("文件 4 ·")), qPrintable(statsText(window)));
}

QTEST_MAIN(TestCounts)
#include "tst_counts.moc"
