// Background jobs: scans, content analysis, the live monitor and rule runs;
// their start and stop, the enabling of the job actions, the status texts,
// the debounce timers and the refreshes that follow each report.

#include "mainwindow/norvale.h"

#include "analysis/metadataworker.h"
#include "app/settings.h"
#include "indexing/scanner.h"
#include "monitor/usnmonitor.h"
#include "views/detailpane.h"
#include "views/duplicatesview.h"
#include "views/formatsize.h"

#include <QAction>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableView>
#include <QThread>
#include <QThreadPool>
#include <QTreeWidget>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <limits>

namespace {

// How long the window waits for each job when it closes.
constexpr unsigned long kMonitorWaitMs = 3000;
// Threads left behind after their worker reported its end.
constexpr unsigned long kScanWaitMs = 5000;
constexpr unsigned long kAnalysisWaitMs = 15000;

RuleStats runRules(const QString &dbPath)
{
    Database db;
    if (!db.open(dbPath))
        return RuleStats();
    QElapsedTimer timer;
    timer.start();
    const RuleStats stats = db.applyRules();
    qDebug().noquote() << "[perf] applyRules worker" << timer.elapsed() << "ms"
                       << QStringLiteral("rules=%1").arg(stats.rulesApplied)
                       << QStringLiteral("tags=%1").arg(stats.tagsAssigned);
    db.close();
    return stats;
}

// Asks a thread to end and waits for it a bounded time. One that does not
// end in time is let go instead of being destroyed while it runs (which
// would abort the process); it deletes itself when it finishes.
void endThread(QThread *thread, unsigned long waitMs)
{
    if (!thread)
        return;
    thread->quit();
    if (!thread->wait(waitMs))
        thread->setParent(nullptr);
}

} // namespace

void Norvale::setFolderChooser(FolderChooser chooser)
{
    folderChooser = std::move(chooser);
}

void Norvale::setUpJobs()
{
    folderChooser = [](QWidget *parent) {
        return QFileDialog::getExistingDirectory(
            parent, tr("选择要加入库的位置"), QString(),
            QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    };

    const std::pair<QTimer *, int> timers[] = {
        {&refreshTimer, 1000}, {&rulesTimer, 5000}, {&analysisTimer, 10000}};
    for (const auto &[timer, interval] : timers) {
        timer->setSingleShot(true);
        timer->setInterval(interval);
    }
    connect(&refreshTimer, &QTimer::timeout, this, [this] {
        refreshView();
        updateStatsLabel();
    });
    connect(&rulesTimer, &QTimer::timeout, this, &Norvale::applyRulesInBackground);
    connect(&analysisTimer, &QTimer::timeout, this, [this] {
        if (autoAnalysisEnabled())
            startAnalysis(true);
    });
    connect(&rulesWatcher, &QFutureWatcher<RuleStats>::finished, this, &Norvale::onRulesFinished);

    connect(addLocationAction, &QAction::triggered, this, &Norvale::onAddLocation);
    connect(rescanAllAction, &QAction::triggered, this, &Norvale::onRescanAll);
    connect(stopAction, &QAction::triggered, this, &Norvale::onStopScan);
    connect(analyzeAction, &QAction::triggered, this, &Norvale::onAnalyzeContents);
    connect(monitorAction, &QAction::toggled, this, &Norvale::onMonitorToggled);
}

void Norvale::startMonitorIfEnabled()
{
    const bool enabled = db.isOpen()
        && settingFlagIsOn(db.metaValue(QLatin1String(settings::kMonitorEnabled),
                                        QLatin1String(settings::kMonitorEnabledDefault)));
    // A change of the check mark runs the toggle handler as a click would.
    monitorAction->setChecked(enabled);
    if (enabled)
        startMonitor();
}

void Norvale::stopJobs()
{
    stopMonitor();
    if (scanThread) {
        if (scanner)
            scanner->stopRequested = true;
        // A stopped scan still writes what it walked and ends its bulk load
        // (indexes built again); let go, its rows would be lost with the
        // process. It stops at its next entry, so this wait ends.
        endThread(scanThread, std::numeric_limits<unsigned long>::max());
    }
    if (analysisThread) {
        if (analysisWorker)
            analysisWorker->stopRequested = true;
        endThread(analysisThread, kAnalysisWaitMs);
    }
    // Threads the window no longer tracks: one whose worker reported its
    // end but is still closing its catalogue, or one left behind by a
    // failure. None may outlive the window as its child.
    const QList<QThread *> threads = findChildren<QThread *>(Qt::FindDirectChildrenOnly);
    for (QThread *thread : threads)
        endThread(thread, kScanWaitMs);
}

QThread *Norvale::newJobThread(QObject *worker)
{
    auto *thread = new QThread(this);
    worker->moveToThread(thread);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    return thread;
}

void Norvale::updateJobActions()
{
    const bool busy = scanRunning || analysisRunning;
    stopAction->setEnabled(busy);
    rescanAllAction->setEnabled(!busy);
    analyzeAction->setEnabled(!busy);
    progressBar->setVisible(busy);
    searchEdit->setEnabled(!busy);
}

QString Norvale::elidedScanPath(const QString &path) const
{
    return QFontMetrics(scanLabel->font())
        .elidedText(QDir::toNativeSeparators(path), Qt::ElideMiddle, scanLabel->width() - 16);
}

// --- Scans ---

void Norvale::onAddLocation()
{
    if (scanRunning) {
        QMessageBox::information(this, QStringLiteral("Norvale"), tr("当前正在扫描，请先停止。"));
        return;
    }
    const QString folder = folderChooser ? folderChooser(this) : QString();
    if (folder.isEmpty())
        return;
    // Nothing stays selected, so a later click on any entry (the add entry
    // included) is a change again.
    navTree->setCurrentItem(nullptr);

    const qint64 id = db.addLocation(folder);
    if (id < 0) {
        QMessageBox::warning(this, QStringLiteral("Norvale"), tr("添加位置失败：%1").arg(db.lastError()));
        return;
    }
    refreshNav();
    startScan(id, QDir::cleanPath(QDir::fromNativeSeparators(folder)));
}

void Norvale::onRescanAll()
{
    if (scanRunning)
        return;
    const QList<LocationInfo> locations = db.listLocations();
    if (!locations.isEmpty())
        startScan(locations.first().id, locations.first().path);
}

void Norvale::onStopScan()
{
    if (scanner)
        scanner->stopRequested = true;
    if (analysisWorker)
        analysisWorker->stopRequested = true;
}

void Norvale::startScan(qint64 locationId, const QString &rootPath)
{
    if (scanRunning || analysisRunning)
        return;
    scanRunning = true;
    updateJobActions();

    auto *worker = new Scanner;
    scanner = worker;
    scanThread = newJobThread(worker);
    const QString catalogue = dbPath;
    connect(scanThread, &QThread::started, worker, [worker, locationId, rootPath, catalogue] {
        worker->run(locationId, rootPath, catalogue);
    });
    connect(worker, &Scanner::progress, this, &Norvale::onScanProgress);
    connect(worker, &Scanner::finished, this, &Norvale::onScanFinished);
    connect(worker, &Scanner::finished, scanThread, &QThread::quit);
    connect(worker, &Scanner::failed, this, &Norvale::onScanFailed);
    scanThread->start(QThread::InheritPriority);
}

void Norvale::onScanProgress(qlonglong filesDone, qlonglong bytesSeen, const QString &currentPath)
{
    if (!scanRunning || !scanLabel)
        return;
    scanLabel->setText(tr("已索引 %1 个文件（%2）· %3")
                           .arg(QLocale().toString(filesDone), formatSize(bytesSeen),
                                elidedScanPath(currentPath)));
}

void Norvale::onScanFinished(qlonglong, qlonglong filesIndexed, qlonglong, qlonglong errors,
                             qlonglong elapsedMs, bool viaMft)
{
    scanRunning = false;
    scanThread = nullptr;
    updateJobActions();
    if (!analysisRunning) {
        scanLabel->clear();
        progressBar->setRange(0, 0);
    }

    QString message = tr("索引完成：%1 个文件，用时 %2 秒")
                          .arg(QLocale().toString(filesIndexed))
                          .arg(double(elapsedMs) / 1000.0, 0, 'f', 1);
    if (errors > 0)
        message += tr("（%1 个文件读取失败）").arg(errors);
    message += viaMft ? tr(" · MFT 直读") : tr(" · 递归扫描（以管理员运行可启用 MFT 直读）");

    applyRulesInBackground();
    statusBar()->showMessage(message, 10000);
    refreshNav();
    refreshView();
    updateStatsLabel();
    if (autoAnalysisEnabled())
        startAnalysis(true);
}

void Norvale::onScanFailed(const QString &message)
{
    scanRunning = false;
    // The scanner returns after reporting; its thread ends with it instead
    // of idling until the window closes.
    if (scanThread)
        scanThread->quit();
    scanThread = nullptr;
    updateJobActions();
    if (!analysisRunning) {
        scanLabel->clear();
        progressBar->setRange(0, 0);
    }
    QMessageBox::warning(this, tr("扫描失败"), message);
    refreshView();
    updateStatsLabel();
}

// --- Content analysis ---

void Norvale::onAnalyzeContents()
{
    startAnalysis(false);
}

void Norvale::startAnalysis(bool automatic)
{
    if (analysisRunning || scanRunning || !db.isOpen())
        return;
    analysisRunning = true;
    updateJobActions();
    progressBar->setRange(0, 1);

    auto *worker = new MetadataWorker;
    analysisWorker = worker;
    analysisThread = newJobThread(worker);
    const QString catalogue = dbPath;
    const QString models = modelsFolder();
    connect(analysisThread, &QThread::started, worker,
            [worker, catalogue, models] { worker->run(catalogue, models); });
    connect(worker, &MetadataWorker::progress, this, &Norvale::onAnalysisProgress);
    connect(worker, &MetadataWorker::finished, this, &Norvale::onAnalysisFinished);
    connect(worker, &MetadataWorker::finished, analysisThread, &QThread::quit);
    connect(worker, &MetadataWorker::failed, this, &Norvale::onAnalysisFailed);
    analysisThread->start(QThread::InheritPriority);

    if (!automatic)
        statusBar()->showMessage(tr("内容分析已开始…"), 5000);
}

void Norvale::onAnalysisProgress(qlonglong processed, qlonglong total, const QString &currentPath)
{
    if (!analysisRunning || !scanLabel)
        return;
    if (total > 0 && progressBar->maximum() != total)
        progressBar->setRange(0, int(std::min<qlonglong>(total, std::numeric_limits<int>::max())));
    progressBar->setValue(int(std::min<qlonglong>(processed, std::numeric_limits<int>::max())));
    scanLabel->setText(tr("内容分析 %1 / %2 · %3")
                           .arg(QLocale().toString(processed), QLocale().toString(total),
                                elidedScanPath(currentPath)));
}

void Norvale::onAnalysisFinished(qlonglong processed, qlonglong ocrLines, qlonglong elapsedMs)
{
    analysisRunning = false;
    analysisThread = nullptr;
    updateJobActions();
    statusBar()->showMessage(tr("内容分析完成：%1 个文件 · OCR 识别 %2 行 · 用时 %3 秒")
                                 .arg(QLocale().toString(processed), QLocale().toString(ocrLines))
                                 .arg(double(elapsedMs) / 1000.0, 0, 'f', 1),
                             10000);
    updateDetailPane();
    refreshView();
}

void Norvale::onAnalysisFailed(const QString &message)
{
    analysisRunning = false;
    if (analysisThread)
        analysisThread->quit();
    analysisThread = nullptr;
    updateJobActions();
    QMessageBox::warning(this, tr("内容分析失败"), message);
    refreshView();
}

// --- Live monitor ---

void Norvale::onMonitorToggled(bool on)
{
    if (!db.isOpen())
        return;
    db.setMetaValue(QLatin1String(settings::kMonitorEnabled), on ? QStringLiteral("1") : QStringLiteral("0"));
    if (on)
        startMonitor();
    else
        stopMonitor();
    statusBar()->showMessage(on ? tr("实时监控已开启") : tr("实时监控已关闭"), 5000);
}

void Norvale::startMonitor()
{
    if (monitorThread || !db.isOpen())
        return;
    monitorRunning = true;
    auto *worker = new UsnMonitor;
    monitor = worker;
    monitorThread = newJobThread(worker);
    const QString catalogue = dbPath;
    connect(monitorThread, &QThread::started, worker, [worker, catalogue] { worker->run(catalogue); });
    connect(worker, &UsnMonitor::started, this, &Norvale::onMonitorStarted);
    connect(worker, &UsnMonitor::eventSummary, this, &Norvale::onMonitorEvent);
    connect(worker, &UsnMonitor::reconcileNeeded, this, &Norvale::onMonitorReconcile);
    connect(worker, &UsnMonitor::failed, this, &Norvale::onMonitorFailed);
    connect(worker, &UsnMonitor::locationOffline, this, [this] { refreshNav(); });
    monitorThread->start(QThread::InheritPriority);
}

void Norvale::stopMonitor()
{
    if (!monitorThread)
        return;
    if (monitor)
        monitor->stopRequested = true;
    endThread(monitorThread, kMonitorWaitMs);
    monitorThread = nullptr;
    monitor = nullptr;
    monitorRunning = false;
}

void Norvale::onMonitorStarted(const QStringList &volumes)
{
    statusBar()->showMessage(tr("实时监控运行中（卷 %1）").arg(volumes.join(tr("、"))), 8000);
}

void Norvale::onMonitorEvent(qlonglong created, qlonglong modified, qlonglong renamed, qlonglong deleted)
{
    if (created + modified + renamed + deleted < 1)
        return;
    statusBar()->showMessage(tr("实时监控：新增 %1 · 修改 %2 · 重命名 %3 · 移除 %4")
                                 .arg(created)
                                 .arg(modified)
                                 .arg(renamed)
                                 .arg(deleted),
                             8000);
    refreshTimer.start();
    if (created + renamed > 0) {
        rulesTimer.start();
        analysisTimer.start();
    }
}

void Norvale::onMonitorReconcile(const QString &locationPath)
{
    if (scanRunning || analysisRunning)
        return;
    const QList<LocationInfo> locations = db.listLocations();
    for (const LocationInfo &location : locations) {
        if (location.path != locationPath)
            continue;
        statusBar()->showMessage(
            tr("USN 日志断链，正在重建位置索引：%1").arg(QDir::toNativeSeparators(location.path)), 10000);
        startScan(location.id, location.path);
        return;
    }
}

void Norvale::onMonitorFailed(const QString &message)
{
    statusBar()->showMessage(message, 10000);
}

// --- Rule runs ---

void Norvale::applyRulesInBackground()
{
    if (!db.isOpen())
        return;
    if (rulesRunning) {
        rulesRunAgain = true;
        return;
    }
    rulesRunning = true;
    rulesWatcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), runRules, dbPath));
}

QFuture<RuleStats> Norvale::startRuleRun()
{
    // One run writes at a time. A run under way may have read the rules
    // before the user's latest edit, so the asked-for run follows it.
    if (rulesRunning) {
        return rulesWatcher.future().then(QThreadPool::globalInstance(),
                                          [path = dbPath](RuleStats) { return runRules(path); });
    }
    applyRulesInBackground();
    return rulesWatcher.future();
}

void Norvale::onRulesFinished()
{
    rulesRunning = false;
    const RuleStats stats = rulesWatcher.future().result();
    if (rulesRunAgain) {
        rulesRunAgain = false;
        applyRulesInBackground();
    }
    refreshNav();
    refreshView();
    if (stats.tagsAssigned > 0)
        statusBar()->showMessage(tr("规则标签已更新：应用 %1 条规则，赋值 %2 个标签")
                                     .arg(stats.rulesApplied)
                                     .arg(stats.tagsAssigned),
                                 8000);
}

// --- Detail pane ---

void Norvale::updateDetailPane()
{
    auto *view = mainStack->currentWidget() == fileStack
        ? qobject_cast<QAbstractItemView *>(fileStack->currentWidget())
        : nullptr;
    const QModelIndex current = view ? view->currentIndex() : QModelIndex();
    if (current.isValid()) {
        if (const std::optional<FileRow> row = fileModel->rowAt(current.row())) {
            detailPane->showFile(*row);
            detailPane->showAnalysis(db.fileDetail(row->id));
            return;
        }
    }
    detailPane->showFile(FileRow());
}
