#include "windowfixture.h"

#include "views/detailpane.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QTreeWidget>

#include <sqlite3.h>

namespace {

// Generous bounds for work on worker threads; nothing here is a speed check.
constexpr int kJobTimeoutMs = 60000;

QAction *action(QWidget &window, const QString &text)
{
    const auto actions = window.findChildren<QAction *>();
    for (QAction *a : actions) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

// Every status-bar message since the window was given to it.
class StatusLog
{
public:
    explicit StatusLog(Norvale &window) : m_spy(window.statusBar(), &QStatusBar::messageChanged) {}

    bool seen(const QString &start) const { return !find(start).isEmpty(); }
    QString find(const QString &start) const
    {
        for (const QList<QVariant> &args : m_spy) {
            if (args.value(0).toString().startsWith(start))
                return args.value(0).toString();
        }
        return QString();
    }
    void clear() { m_spy.clear(); }

private:
    QSignalSpy m_spy;
};

// The window's log lines from its creation on (the fixture's handler hands
// each line out once).
class LogLines
{
public:
    LogLines() { WindowFixture::takeLog(); }
    int count(const QString &containing)
    {
        m_lines += WindowFixture::takeLog();
        return int(m_lines.filter(containing).size());
    }

private:
    QStringList m_lines;
};

// Answers the message boxes the window opens, as a user pressing their
// default button would, and keeps what they said.
class BoxAnswerer final : public QObject
{
public:
    BoxAnswerer()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen.append(box->windowTitle() + QStringLiteral(" | ") + box->text());
            box->done(QMessageBox::Ok);
        });
        m_timer.start(20);
    }
    QStringList seen;

private:
    QTimer m_timer;
};

// Selects "全部文件" afresh, as a click on it after another view would.
void openAllFiles(NorvaleTestAccess &access)
{
    access.navTree()->setCurrentItem(nullptr);
    access.navTree()->setCurrentItem(findNavEntry(access.navTree(), ViewAllFiles));
}

QStringList listedNames(FileTableModel *model)
{
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (const std::optional<FileRow> file = model->rowAt(row))
            names.append(file->name);
    }
    names.sort();
    return names;
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A page with one printed line, as a scan of a document would show it.
QByteArray textImage(const QString &text)
{
    QImage page(QSize(700, 140), QImage::Format_RGB32);
    page.fill(qRgb(250, 250, 245));
    QPainter painter(&page);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(qRgb(20, 20, 30));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(40);
    painter.setFont(font);
    painter.drawText(60, 85, text);
    painter.end();
    return encoded(page, "PNG");
}

bool ocrModelsInstalled()
{
    const QString models = QCoreApplication::applicationDirPath() + QStringLiteral("/models/");
    for (const char *name : {"PP-OCRv4_det.onnx", "PP-OCRv4_rec.onnx", "ppocr_keys_v1.txt"}) {
        if (!QFile::exists(models + QLatin1String(name)))
            return false;
    }
    return true;
}

// The first column of the first row, read without a Database (whose open
// would repair what the test looks for).
QString rawQuery(const QString &dbPath, const char *sql)
{
    sqlite3 *handle = nullptr;
    QString result;
    if (sqlite3_open_v2(dbPath.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(handle, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            result = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    sqlite3_close_v2(handle);
    return result;
}

QString integrityCheck(const QString &dbPath)
{
    return rawQuery(dbPath, "PRAGMA integrity_check");
}

void setMeta(const QString &dbPath, const QList<std::pair<QString, QString>> &values)
{
    Database db;
    QVERIFY(db.open(dbPath));
    for (const auto &[key, value] : values)
        QVERIFY(db.setMetaValue(key, value));
}

qint64 tagId(Database &db, const QString &name)
{
    for (const TagInfo &tag : db.listTags()) {
        if (tag.name == name)
            return tag.id;
    }
    return 0;
}

QList<QPair<QString, QString>> detailFacts(Norvale &window)
{
    QList<QPair<QString, QString>> facts;
    const auto *form = qobject_cast<QFormLayout *>(
        window.findChild<DetailPane *>()->findChild<QWidget *>(QStringLiteral("detailFacts"))->layout());
    for (int row = 0; row < form->rowCount(); ++row)
        facts.append({qobject_cast<QLabel *>(form->itemAt(row, QFormLayout::LabelRole)->widget())->text(),
                      qobject_cast<QLabel *>(form->itemAt(row, QFormLayout::FieldRole)->widget())->text()});
    return facts;
}

} // namespace

class TestJobs final : public QObject
{
    Q_OBJECT

private slots:
    // One window through a user's first session, in order.
    void scanShowsFilesAndRuleTags();
    void searchFindsAFileByName();
    void monitorFollowsTheLocation();
    void analysisMakesImageTextFindable();
    void endSession();

    void closingWhileJobsRun_data();
    void closingWhileJobsRun();
    void addLocationDuringAScanAsksToStop();
    void statusMessageVisibleAfterAScan_data();
    void statusMessageVisibleAfterAScan();
    void monitorReportsAreDebounced();
    void ruleRunAskedForDuringARunFollowsIt();
    void failedRuleRunIsReported();
    void reconciliationRescansAKnownLocationOnly();
    void rescanAllScansEveryLocationInTurn();
    void failedJobEndsItsThread_data();
    void failedJobEndsItsThread();

private:
    // Folder of many small files, so that a scan of it is still running when
    // the test acts.
    static bool writeManyFiles(const QString &root, int count);
    void addLocation(Norvale &window, const QString &folder);

    std::unique_ptr<WindowFixture> m_session;
    QTemporaryDir m_files;
    std::unique_ptr<StatusLog> m_status;
};

bool TestJobs::writeManyFiles(const QString &root, int count)
{
    for (int i = 0; i < count; ++i) {
        QFile file(QStringLiteral("%1/d%2/f%3.txt").arg(root).arg(i / 1000).arg(i));
        if (i % 1000 == 0)
            QDir().mkpath(QFileInfo(file).absolutePath());
        if (!file.open(QIODevice::WriteOnly) || file.write("x") != 1)
            return false;
    }
    return true;
}

void TestJobs::addLocation(Norvale &window, const QString &folder)
{
    window.setFolderChooser([folder](QWidget *) { return folder; });
    QAction *add = action(window, QStringLiteral("添加位置"));
    QVERIFY(add);
    add->trigger();
}

void TestJobs::scanShowsFilesAndRuleTags()
{
    m_session = std::make_unique<WindowFixture>();
    QVERIFY(m_session->buildEmpty().isEmpty());
    // Analysis on demand only, the monitor switched on later by hand.
    setMeta(m_session->dbPath(), {{"auto_analyze", "0"}, {"monitor_enabled", "0"}});
    QVERIFY(m_files.isValid());
    const QString root = QDir::fromNativeSeparators(m_files.path());
    QVERIFY(writeFile(root + "/report.pdf", "%PDF-1.4"));
    QVERIFY(writeFile(root + "/notes.txt", "meeting notes"));
    QVERIFY(writeFile(root + "/budget.xlsx", "PK"));
    QVERIFY(writeFile(root + "/music/song.mp3", "ID3"));
    QVERIFY(writeFile(root + "/scan.png", textImage(QStringLiteral("Invoice number 48213"))));

    Norvale &window = m_session->start();
    m_status = std::make_unique<StatusLog>(window);
    NorvaleTestAccess access(window);
    QAction *stop = action(window, QStringLiteral("停止"));
    addLocation(window, m_files.path());
    QVERIFY(stop->isEnabled());
    QVERIFY(!access.searchEdit()->isEnabled());

    QTRY_VERIFY_WITH_TIMEOUT(m_status->seen(QStringLiteral("索引完成：5 个文件，用时 ")), kJobTimeoutMs);
    QVERIFY(m_status->find(QStringLiteral("索引完成：")).endsWith(QStringLiteral(" · 递归扫描（以管理员运行可启用 MFT 直读）")));
    QVERIFY(!stop->isEnabled());
    QVERIFY(access.searchEdit()->isEnabled());
    QVERIFY(!m_status->seen(QStringLiteral("内容分析已开始")));

    openAllFiles(access);
    QCOMPARE(listedNames(access.model()),
             QStringList({"budget.xlsx", "notes.txt", "report.pdf", "scan.png", "song.mp3"}));

    // The default rules tag the new files once the background run is done.
    const qint64 documents = tagId(access.db(), QStringLiteral("文档"));
    const qint64 images = tagId(access.db(), QStringLiteral("图片"));
    QVERIFY(documents > 0 && images > 0);
    QTRY_COMPARE_WITH_TIMEOUT(shownCount(findNavEntry(access.navTree(), ViewTag, TagIdRole, documents)), 3,
                              kJobTimeoutMs);
    QCOMPARE(shownCount(findNavEntry(access.navTree(), ViewTag, TagIdRole, images)), 1);
    // The run's rows are committed, and another refresh may show them, before
    // its report arrives from the worker thread.
    QTRY_VERIFY_WITH_TIMEOUT(m_status->seen(QStringLiteral("规则标签已更新：应用 ")), kJobTimeoutMs);
}

void TestJobs::searchFindsAFileByName()
{
    QVERIFY(m_session && m_session->window);
    NorvaleTestAccess access(*m_session->window);
    access.searchEdit()->setText(QStringLiteral("budget"));
    QTRY_COMPARE(listedNames(access.model()), QStringList({"budget.xlsx"}));
    QCOMPARE(access.curView(), int(ViewSearch));
}

void TestJobs::monitorFollowsTheLocation()
{
    QVERIFY(m_session && m_session->window);
    Norvale &window = *m_session->window;
    NorvaleTestAccess access(window);
    openAllFiles(access);
    QCOMPARE(access.searchEdit()->text(), QString());

    m_status->clear();
    action(window, QStringLiteral("实时监控"))->setChecked(true);
    QVERIFY(m_status->seen(QStringLiteral("实时监控已开启")));
    QTRY_VERIFY_WITH_TIMEOUT(m_status->seen(QStringLiteral("实时监控运行中（卷 ")), kJobTimeoutMs);
    {
        Database db;
        QVERIFY(db.open(m_session->dbPath()));
        QCOMPARE(db.metaValue(QStringLiteral("monitor_enabled")), QStringLiteral("1"));
    }

    const QString root = QDir::fromNativeSeparators(m_files.path());
    QVERIFY(writeFile(root + "/fresh.txt", "new"));
    QTRY_VERIFY_WITH_TIMEOUT(listedNames(access.model()).contains(QStringLiteral("fresh.txt")), kJobTimeoutMs);
    QVERIFY(m_status->seen(QStringLiteral("实时监控：新增 1 · ")));

    QVERIFY(QFile::rename(root + "/fresh.txt", root + "/renamed.txt"));
    QTRY_VERIFY_WITH_TIMEOUT(listedNames(access.model()).contains(QStringLiteral("renamed.txt")), kJobTimeoutMs);
    QVERIFY(!listedNames(access.model()).contains(QStringLiteral("fresh.txt")));

    QVERIFY(QFile::remove(root + "/renamed.txt"));
    QTRY_VERIFY_WITH_TIMEOUT(!listedNames(access.model()).contains(QStringLiteral("renamed.txt")), kJobTimeoutMs);
    QCOMPARE(listedNames(access.model()),
             QStringList({"budget.xlsx", "notes.txt", "report.pdf", "scan.png", "song.mp3"}));

    m_status->clear();
    action(window, QStringLiteral("实时监控"))->setChecked(false);
    QVERIFY(m_status->seen(QStringLiteral("实时监控已关闭")));
}

void TestJobs::analysisMakesImageTextFindable()
{
    QVERIFY(m_session && m_session->window);
    if (!ocrModelsInstalled())
        QSKIP("PP-OCRv4 models not found beside the test: run scripts/install-deps.sh and build again");
    Norvale &window = *m_session->window;
    NorvaleTestAccess access(window);
    m_status->clear();
    action(window, QStringLiteral("内容分析"))->trigger();
    QVERIFY(m_status->seen(QStringLiteral("内容分析已开始…")));
    QVERIFY(!action(window, QStringLiteral("内容分析"))->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(m_status->seen(QStringLiteral("内容分析完成：1 个文件 · OCR 识别 1 行 · 用时 ")),
                             kJobTimeoutMs);
    QVERIFY(action(window, QStringLiteral("内容分析"))->isEnabled());

    access.searchEdit()->setText(QStringLiteral("invoice"));
    QTRY_COMPARE(listedNames(access.model()), QStringList({"scan.png"}));

    // Its analysis shows beside the facts once it is the current file.
    access.fileTable()->setCurrentIndex(access.model()->index(0, FileTableModel::NameColumn));
    const auto facts = detailFacts(window);
    QVERIFY(facts.contains(qMakePair(QStringLiteral("名称"), QStringLiteral("scan.png"))));
    QVERIFY(facts.contains(qMakePair(QStringLiteral("width"), QStringLiteral("700"))));
}

void TestJobs::endSession()
{
    m_status.reset();
    m_session.reset();
}

void TestJobs::closingWhileJobsRun_data()
{
    QTest::addColumn<bool>("analysis");
    QTest::newRow("during a scan") << false;
    QTest::newRow("during an analysis") << true;
}

void TestJobs::closingWhileJobsRun()
{
    QFETCH(bool, analysis);
    WindowFixture fixture;
    QVERIFY(fixture.buildEmpty().isEmpty());
    QTemporaryDir files;
    const QString root = QDir::fromNativeSeparators(files.path());
    if (analysis) {
        // Enough images that the analysis is still at work when the window closes.
        QImage photo(320, 240, QImage::Format_RGB32);
        photo.fill(qRgb(90, 140, 200));
        QVERIFY(writeFile(root + "/img/0.jpg", encoded(photo, "JPEG")));
        for (int i = 1; i < 1500; ++i)
            QVERIFY(QFile::copy(root + "/img/0.jpg", QStringLiteral("%1/img/%2.jpg").arg(root).arg(i)));
    } else {
        QVERIFY(writeManyFiles(root, 20000));
    }

    {
        Norvale &window = fixture.start();
        StatusLog status(window);
        addLocation(window, files.path());
        // A scan of these files is over in a fraction of a second: holding the
        // catalogue's write lock keeps its batches waiting, so it is surely at
        // work when the window closes. Released just before, so the close
        // meets it writing.
        Database blocker;
        QVERIFY(blocker.open(fixture.dbPath()));
        if (!analysis)
            QVERIFY(blocker.exec(QStringLiteral("BEGIN IMMEDIATE")));
        if (analysis)
            QTRY_VERIFY_WITH_TIMEOUT(status.seen(QStringLiteral("索引完成：")), kJobTimeoutMs);
        else
            QTRY_VERIFY_WITH_TIMEOUT(window.findChild<QLabel *>(QStringLiteral("scanPathLabel"))
                                         ->text()
                                         .startsWith(QStringLiteral("已索引 ")),
                                     kJobTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(status.seen(QStringLiteral("实时监控运行中")), kJobTimeoutMs);
        // The job is still at work when the window closes (a finished one
        // would leave nothing to stop).
        QVERIFY(action(window, QStringLiteral("停止"))->isEnabled());
        if (!analysis)
            QVERIFY(blocker.exec(QStringLiteral("ROLLBACK")));
        blocker.close();
        fixture.stop();
    }
    // The window waited for the scan: nothing of it is still writing, its
    // bulk load is over and every row it walked is in.
    if (!analysis) {
        QVERIFY(!QFile::exists(fixture.dbPath() + QStringLiteral("-bulkload.lock")));
        QCOMPARE(rawQuery(fixture.dbPath(), "SELECT COUNT(*) FROM meta WHERE key = 'bulk_load'"), QStringLiteral("0"));
    }
    QThreadPool::globalInstance()->waitForDone();

    QCOMPARE(integrityCheck(fixture.dbPath()), QStringLiteral("ok"));
    Database db;
    QVERIFY(db.open(fixture.dbPath()));
    QVERIFY(db.allFileCount() > 0);
}

void TestJobs::addLocationDuringAScanAsksToStop()
{
    WindowFixture fixture;
    QVERIFY(fixture.buildEmpty().isEmpty());
    setMeta(fixture.dbPath(), {{"auto_analyze", "0"}, {"monitor_enabled", "0"}});
    QTemporaryDir files;
    QVERIFY(writeManyFiles(QDir::fromNativeSeparators(files.path()), 20000));
    Norvale &window = fixture.start();
    StatusLog status(window);
    addLocation(window, files.path());
    // Keeps the scan's batches waiting (it would otherwise be over within the
    // test's first steps) until the stop has been asked for.
    Database blocker;
    QVERIFY(blocker.open(fixture.dbPath()));
    QVERIFY(blocker.exec(QStringLiteral("BEGIN IMMEDIATE")));
    QVERIFY(action(window, QStringLiteral("停止"))->isEnabled());

    int asked = 0;
    window.setFolderChooser([&asked](QWidget *) {
        ++asked;
        return QString();
    });
    BoxAnswerer answerer;
    action(window, QStringLiteral("添加位置"))->trigger();
    QCOMPARE(answerer.seen, QStringList({"Norvale | 当前正在扫描，请先停止。"}));
    QCOMPARE(asked, 0);

    // Stop ends the scan through its normal report, with partial counts.
    action(window, QStringLiteral("停止"))->trigger();
    QVERIFY(blocker.exec(QStringLiteral("ROLLBACK")));
    QTRY_VERIFY_WITH_TIMEOUT(status.seen(QStringLiteral("索引完成：")), kJobTimeoutMs);
    QVERIFY(!action(window, QStringLiteral("停止"))->isEnabled());
    QVERIFY(NorvaleTestAccess(window).db().allFileCount() < 20000);
}

void TestJobs::statusMessageVisibleAfterAScan_data()
{
    QTest::addColumn<QString>("theme");
    QTest::newRow("light") << QStringLiteral("light");
    QTest::newRow("dark") << QStringLiteral("dark");
}

void TestJobs::statusMessageVisibleAfterAScan()
{
    QFETCH(QString, theme);
    WindowFixture fixture;
    QVERIFY(fixture.buildEmpty().isEmpty());
    setMeta(fixture.dbPath(), {{"auto_analyze", "0"}, {"monitor_enabled", "0"}, {"theme", theme}});
    QTemporaryDir files;
    QVERIFY(writeManyFiles(QDir::fromNativeSeparators(files.path()), 20000));
    Norvale &window = fixture.start();
    window.resize(1280, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *jobLabel = window.findChild<QLabel *>(QStringLiteral("scanPathLabel"));
    QVERIFY(jobLabel);
    QVERIFY(!jobLabel->isVisible());

    StatusLog status(window);
    addLocation(window, files.path());
    // The scan's batches wait behind this transaction while its label is
    // looked at.
    Database blocker;
    QVERIFY(blocker.open(fixture.dbPath()));
    QVERIFY(blocker.exec(QStringLiteral("BEGIN IMMEDIATE")));
    QVERIFY(jobLabel->isVisible());
    QCOMPARE(jobLabel->minimumWidth(), jobLabel->maximumWidth());
    QVERIFY(blocker.exec(QStringLiteral("ROLLBACK")));

    QStatusBar *bar = window.statusBar();
    QTRY_VERIFY_WITH_TIMEOUT(status.seen(QStringLiteral("索引完成：")), kJobTimeoutMs);
    QVERIFY(!jobLabel->isVisible());
    // The scan's message, or the rule run's that may follow it at once.
    QVERIFY(!bar->currentMessage().isEmpty());
    // The status bar draws its message from the left edge up to the first
    // visible permanent widget; the whole text must fit there.
    int right = bar->width() - 12;
    for (QWidget *child : bar->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && child->x() > 0)
            right = std::min(right, child->x() - 2);
    }
    const int needed = bar->fontMetrics().horizontalAdvance(bar->currentMessage());
    QVERIFY2(right - 6 >= needed, qPrintable(QStringLiteral("room %1, text %2").arg(right - 6).arg(needed)));
    const QPalette palette = bar->palette();
    QVERIFY(std::abs(qGray(palette.color(QPalette::WindowText).rgb())
                     - qGray(palette.color(QPalette::Window).rgb())) > 100);
}

void TestJobs::monitorReportsAreDebounced()
{
    WindowFixture fixture;
    QVERIFY(fixture.build().isEmpty());
    setMeta(fixture.dbPath(), {{"monitor_enabled", "0"}});
    Norvale &window = fixture.start();
    NorvaleTestAccess access(window);
    StatusLog status(window);
    openAllFiles(access);
    // The rule run of the start is over before the reports come.
    QThreadPool::globalInstance()->waitForDone();
    QTest::qWait(100);
    LogLines log;

    window.onMonitorEvent(0, 0, 0, 0);
    QVERIFY(!status.seen(QStringLiteral("实时监控：")));

    // A burst of modifications, longer than the refresh delay but with no gap
    // as long: one refresh a second after the last report, no rule run.
    for (int i = 0; i < 15; ++i) {
        window.onMonitorEvent(0, 5, 0, 0);
        QTest::qWait(90);
    }
    QVERIFY(status.seen(QStringLiteral("实时监控：新增 0 · 修改 5 · 重命名 0 · 移除 0")));
    QCOMPARE(log.count(QStringLiteral("[perf] refreshView virtual")), 0);
    QTRY_COMPARE_WITH_TIMEOUT(log.count(QStringLiteral("[perf] refreshView virtual")), 1, 5000);
    QTest::qWait(6000);
    QCOMPARE(log.count(QStringLiteral("[perf] refreshView virtual")), 1);
    QCOMPARE(log.count(QStringLiteral("[perf] applyRules worker")), 0);

    // A creation also runs the rules after five seconds and, with automatic
    // analysis on, an analysis after ten.
    status.clear();
    window.onMonitorEvent(1, 0, 0, 0);
    QTRY_COMPARE_WITH_TIMEOUT(log.count(QStringLiteral("[perf] applyRules worker")), 1, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(status.seen(QStringLiteral("内容分析完成：")), kJobTimeoutMs);
    QVERIFY(!status.seen(QStringLiteral("内容分析已开始")));
}

// A rule run asked for while one is still under way (a scan ending during a
// run the monitor started) must not be dropped: the files written after the
// first run read the catalogue would stay untagged until some later run.
void TestJobs::ruleRunAskedForDuringARunFollowsIt()
{
    WindowFixture fixture;
    QVERIFY(fixture.buildEmpty().isEmpty());
    setMeta(fixture.dbPath(), {{"auto_analyze", "0"}, {"monitor_enabled", "0"}});
    Norvale &window = fixture.start();
    NorvaleTestAccess access(window);
    QThreadPool::globalInstance()->waitForDone();
    QTRY_VERIFY(access.ruleRunDone());
    QCoreApplication::processEvents();

    access.applyRulesInBackground();
    // The run has read and written the catalogue, but the window has not yet
    // heard that it ended: a file arrives in between and asks for a run.
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(access.ruleRunDone());
    Database &db = access.db();
    const QString folder = QFileInfo(fixture.dbPath()).absolutePath();
    const qint64 location = db.addLocation(folder + QStringLiteral("/late"));
    FileEntry late;
    late.locationId = location;
    late.path = folder + QStringLiteral("/late/arrived.pdf");
    late.parent = folder + QStringLiteral("/late");
    late.name = QStringLiteral("arrived.pdf");
    late.extension = QStringLiteral("pdf");
    late.size = 10;
    QVERIFY(db.upsertFile(late));
    const qint64 id = db.fileIdByPath(late.path);
    QVERIFY(id > 0);
    access.applyRulesInBackground();

    QTRY_VERIFY_WITH_TIMEOUT(!db.tagNamesOfFile(id).isEmpty(), kJobTimeoutMs);
}

void TestJobs::failedRuleRunIsReported()
{
    WindowFixture fixture;
    QVERIFY(fixture.build().isEmpty());
    setMeta(fixture.dbPath(), {{"auto_analyze", "0"}, {"monitor_enabled", "0"}});
    Norvale &window = fixture.start();
    NorvaleTestAccess access(window);
    QTRY_VERIFY(!access.rulesRunning());
    Database &db = access.db();
    QVERIFY(db.addRule(QStringLiteral("pdf"), true, 0, QStringLiteral("extension"), QStringLiteral("pdf"),
                       fixture.ids.holiday) > 0);
    QVERIFY(db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON file_tags "
                                   "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END")));
    const QString ruleTags = QStringLiteral("SELECT COUNT(*) FROM file_tags WHERE source = 'rule'");
    const qint64 before = db.queryInt64(ruleTags);
    StatusLog status(window);

    access.applyRulesInBackground();

    // The run rolled back: the window says so with the reason, and claims
    // no tags.
    QTRY_VERIFY_WITH_TIMEOUT(!access.rulesRunning(), kJobTimeoutMs);
    const QString shown = status.find(QStringLiteral("规则应用失败："));
    QVERIFY2(shown.contains(QStringLiteral("refused by the test")), qPrintable(shown));
    QVERIFY(!status.seen(QStringLiteral("规则标签已更新")));
    QCOMPARE(db.queryInt64(ruleTags), before);
}

void TestJobs::reconciliationRescansAKnownLocationOnly()
{
    WindowFixture fixture;
    QVERIFY(fixture.buildEmpty().isEmpty());
    setMeta(fixture.dbPath(), {{"auto_analyze", "0"}, {"monitor_enabled", "0"}});
    QTemporaryDir files;
    const QString root = QDir::fromNativeSeparators(files.path());
    QVERIFY(writeFile(root + "/a.txt", "a"));
    Norvale &window = fixture.start();
    StatusLog status(window);
    addLocation(window, files.path());
    QTRY_VERIFY_WITH_TIMEOUT(status.seen(QStringLiteral("索引完成：1 个文件")), kJobTimeoutMs);

    QVERIFY(writeFile(root + "/b.txt", "b"));
    status.clear();
    window.onMonitorReconcile(root + QStringLiteral("/elsewhere"));
    window.onMonitorReconcile(root.toUpper());
    QVERIFY(!action(window, QStringLiteral("停止"))->isEnabled());
    QVERIFY(!status.seen(QStringLiteral("USN 日志断链")));

    window.onMonitorReconcile(root);
    QVERIFY(status.seen(QStringLiteral("USN 日志断链，正在重建位置索引：") + QDir::toNativeSeparators(root)));
    QTRY_VERIFY_WITH_TIMEOUT(status.seen(QStringLiteral("索引完成：2 个文件")), kJobTimeoutMs);
}

void TestJobs::rescanAllScansEveryLocationInTurn()
{
    WindowFixture fixture;
    QVERIFY(fixture.buildEmpty().isEmpty());
    setMeta(fixture.dbPath(), {{"auto_analyze", "0"}, {"monitor_enabled", "0"}});
    QTemporaryDir files;
    const QString root = QDir::fromNativeSeparators(files.path());
    const QStringList folders = {root + "/a", root + "/b", root + "/c"};
    QList<qint64> ids;
    {
        Database db;
        QVERIFY(db.open(fixture.dbPath()));
        for (const QString &folder : folders) {
            QVERIFY(writeFile(folder + "/one.txt", "1"));
            ids.append(db.addLocation(folder));
            QVERIFY(ids.last() > 0);
        }
    }
    Norvale &window = fixture.start();
    NorvaleTestAccess access(window);
    Database &db = access.db();
    QSignalSpy finished(access.jobs(), &JobController::scanFinished);
    QList<qint64> started;
    // Stop is pressed as the scan of the location numbered stopAt begins.
    int stopAt = -1;
    QObject::connect(access.jobs(), &JobController::scanStarted, &window, [&](qint64 id) {
        started.append(id);
        if (started.size() == stopAt)
            action(window, QStringLiteral("停止"))->trigger();
    });

    // All three, one after another, in the order of their paths.
    action(window, QStringLiteral("重建全部索引"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!action(window, QStringLiteral("停止"))->isEnabled(), kJobTimeoutMs);
    QCOMPARE(started, ids);
    QCOMPARE(finished.count(), 3);
    for (const qint64 id : std::as_const(ids))
        QCOMPARE(db.locationFileCount(id), qint64(1));

    // Stop during the second ends the job: the third is not scanned.
    for (const QString &folder : folders)
        QVERIFY(writeFile(folder + "/two.txt", "2"));
    started.clear();
    finished.clear();
    stopAt = 2;
    action(window, QStringLiteral("重建全部索引"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!action(window, QStringLiteral("停止"))->isEnabled(), kJobTimeoutMs);
    QTest::qWait(200);
    QCOMPARE(started, ids.mid(0, 2));
    QCOMPARE(finished.count(), 2);
    QCOMPARE(db.locationFileCount(ids.at(0)), qint64(2));
    QCOMPARE(db.locationFileCount(ids.at(2)), qint64(1));
    QVERIFY(action(window, QStringLiteral("重建全部索引"))->isEnabled());
}

void TestJobs::failedJobEndsItsThread_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("title");
    QTest::newRow("scan") << "重建全部索引" << "扫描失败";
    QTest::newRow("analysis") << "内容分析" << "内容分析失败";
}

void TestJobs::failedJobEndsItsThread()
{
    QFETCH(QString, job);
    QFETCH(QString, title);
    WindowFixture fixture;
    QVERIFY(fixture.build().isEmpty());
    setMeta(fixture.dbPath(), {{"monitor_enabled", "0"}});
    Norvale &window = fixture.start();
    QThreadPool::globalInstance()->waitForDone();
    QTRY_VERIFY(window.findChildren<QThread *>().isEmpty());

    // The catalogue's folder goes away: the worker cannot open it, while the
    // window's own connection stays usable.
    const QString data = QFileInfo(fixture.dbPath()).absolutePath();
    QVERIFY(QDir().rename(data, data + QStringLiteral("-away")));
    BoxAnswerer answerer;
    action(window, job)->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.seen.size(), 1, kJobTimeoutMs);
    QVERIFY(answerer.seen.first().startsWith(title + QStringLiteral(" | ")));
    QVERIFY(QDir().rename(data + QStringLiteral("-away"), data));

    // The worker returned after its report; its thread is ended and released
    // instead of idling until the window closes.
    QTRY_VERIFY(window.findChildren<QThread *>().isEmpty());
    QVERIFY(action(window, job)->isEnabled());
    QVERIFY(!action(window, QStringLiteral("停止"))->isEnabled());
}

QTEST_MAIN(TestJobs)
#include "tst_jobs.moc"
