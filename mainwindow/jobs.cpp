// The window's side of the background jobs: the job actions, the status
// texts and the refreshes that follow each report. The jobs themselves, their
// threads and the enabling of the job actions are the JobController's.

#include "mainwindow/norvale.h"

#include "app/settings.h"
#include "mainwindow/jobcontroller.h"
#include "views/pluralcount.h"
#include "views/dashboardview.h"
#include "views/detailpane.h"
#include "views/duplicatesview.h"
#include "views/formatsize.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTreeWidget>

#include <algorithm>
#include <limits>

// Replaces the function through which onAddLocation asks for a folder. setUpJobs assigns the
// standard dialog, so a replacement set before that call is overwritten. An empty function counts
// as a cancelled choice, because onAddLocation tests it before calling.
void Norvale::setFolderChooser(FolderChooser chooser)
{
    folderChooser = std::move(chooser);
}

void Norvale::setUpJobs()
{
    // DontResolveSymlinks keeps a linked folder under the path the user picked instead of the path
    // of its target.
    folderChooser = [](QWidget *parent) {
        return QFileDialog::getExistingDirectory(
            parent, tr("选择要加入库的位置"), QString(),
            QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    };

    // The pointers are copied as they are now, so the actions, the progress bar, the label and the
    // search box must exist before setUpJobs runs, and dbPath must be set; one created later would
    // stay null in the controller.
    JobControls controls;
    controls.stop = stopAction;
    controls.rescanAll = rescanAllAction;
    controls.analyze = analyzeAction;
    controls.progressBar = progressBar;
    controls.jobLabel = scanLabel;
    controls.searchEdit = searchEdit;
    jobs = new JobController(dbPath, controls, this);

    connect(jobs, &JobController::scanProgress, this, &Norvale::onScanProgress);
    connect(jobs, &JobController::scanFinished, this, &Norvale::onScanFinished);
    connect(jobs, &JobController::scanFailed, this, &Norvale::onScanFailed);
    connect(jobs, &JobController::analysisProgress, this, &Norvale::onAnalysisProgress);
    connect(jobs, &JobController::analysisFinished, this, &Norvale::onAnalysisFinished);
    connect(jobs, &JobController::analysisFailed, this, &Norvale::onAnalysisFailed);
    connect(jobs, &JobController::verificationProgress, this, &Norvale::onVerificationProgress);
    connect(jobs, &JobController::verificationFinished, this, &Norvale::onVerificationFinished);
    connect(jobs, &JobController::verificationFailed, this, &Norvale::onVerificationFailed);
    connect(duplicatesPage, &DuplicatesView::verifyRequested, this, &Norvale::onVerifyDuplicates);
    connect(jobs, &JobController::monitorStarted, this, &Norvale::onMonitorStarted);
    connect(jobs, &JobController::monitorEvent, this, &Norvale::onMonitorEvent);
    connect(jobs, &JobController::monitorReconcileNeeded, this, &Norvale::onMonitorReconcile);
    connect(jobs, &JobController::monitorFailed, this, &Norvale::onMonitorFailed);
    connect(jobs, &JobController::monitorLocationOffline, this, &Norvale::refreshNav);
    connect(jobs, &JobController::rulesFinished, this, &Norvale::onRulesFinished);
    connect(jobs, &JobController::rulesFailed, this, &Norvale::onRulesFailed);
    connect(jobs, &JobController::refreshDue, this, [this] {
        // Live changes move the counts too; the rebuild keeps the user's
        // entry and recounts only when the signature moved.
        refreshNav();
        refreshView();
        updateStatsLabel();
    });
    // The setting is asked when the timer fires, not when the change was noted, so switching
    // automatic analysis off during the wait still prevents the run.
    connect(jobs, &JobController::automaticAnalysisDue, this, [this] {
        if (autoAnalysisEnabled())
            startAnalysis(true);
    });

    connect(addLocationAction, &QAction::triggered, this, &Norvale::onAddLocation);
    connect(rescanAllAction, &QAction::triggered, this, &Norvale::onRescanAll);
    connect(stopAction, &QAction::triggered, this, &Norvale::onStopScan);
    connect(analyzeAction, &QAction::triggered, this, &Norvale::onAnalyzeContents);
    // toggled, unlike triggered, is also emitted by setChecked, which startMonitorIfEnabled counts
    // on.
    connect(monitorAction, &QAction::toggled, this, &Norvale::onMonitorToggled);
}

void Norvale::startMonitorIfEnabled()
{
    // A closed catalogue counts as disabled: the && keeps metaValue from being asked at all.
    const bool enabled = db.isOpen()
        && settingFlagIsOn(db.metaValue(QLatin1String(settings::kMonitorEnabled),
                                        QLatin1String(settings::kMonitorEnabledDefault)));
    // A change of the check mark runs the toggle handler as a click would.
    monitorAction->setChecked(enabled);
    // setChecked emits toggled only when the state changes, so an action that was already checked
    // would start nothing without this call. After a real change the handler has already asked for
    // the start, and this asks a second time.
    if (enabled)
        startMonitor();
}

// Blocks the calling thread while the controller waits for its workers, each up to its own limit,
// so it belongs at the window's close and not in normal operation.
void Norvale::stopJobs()
{
    jobs->shutdown();
}

void Norvale::showJobText(const QString &text, const QString &path)
{
    // `text` ends where the path goes. The label has a fixed width; the path
    // gives way (elided in the middle) so that the counts stay readable.
    const QFontMetrics metrics(scanLabel->font());
    // For a label 400 px wide and a text of 250 px, 400 - 250 - 8 leaves 142 px for the path. A
    // text wider than the label makes this negative, hence the max with 0 below.
    const int room = scanLabel->width() - metrics.horizontalAdvance(text) - 8;
    const QString shown = text
        + metrics.elidedText(QDir::toNativeSeparators(path), Qt::ElideMiddle, std::max(room, 0));
    // The second elision covers the case where the counts alone overflow the label; then the end
    // of the whole line is cut. The tooltip keeps the full path either way.
    scanLabel->setText(metrics.elidedText(shown, Qt::ElideRight, scanLabel->width()));
    scanLabel->setToolTip(QDir::toNativeSeparators(path));
}

void Norvale::showJobProgress(qlonglong done, qlonglong total)
{
    // The range is set before the value because QProgressBar ignores a value outside its current
    // range. With a total of 500 the first report sets 0 to 500 and later ones move only the
    // value. A total of 0 leaves the range alone. The bar takes int, so larger counts are capped
    // at 2147483647.
    if (total > 0 && progressBar->maximum() != total)
        progressBar->setRange(0, int(std::min<qlonglong>(total, std::numeric_limits<int>::max())));
    progressBar->setValue(int(std::min<qlonglong>(done, std::numeric_limits<int>::max())));
}

void Norvale::resetJobLabel()
{
    // When one location of a scan of all locations ends, the job goes on, and the text stays until
    // the next progress report replaces it.
    if (jobs->busy())
        return;
    scanLabel->clear();
    scanLabel->setToolTip(QString());
    // A range of 0 to 0 is Qt's busy indicator. It is restored here because showJobProgress leaves
    // the range alone while the total is unknown, and the next job would otherwise start with the
    // old maximum.
    progressBar->setRange(0, 0);
}

// --- Scans ---

void Norvale::onAddLocation()
{
    if (jobs->scanRunning()) {
        QMessageBox::information(this, QStringLiteral("Norvale"), tr("当前正在扫描，请先停止。"));
        return;
    }
    const QString folder = folderChooser ? folderChooser(this) : QString();
    // An empty path means the dialog was cancelled; the selection and the catalogue stay
    // untouched.
    if (folder.isEmpty())
        return;
    // Nothing stays selected, so a later click on any entry (the add entry
    // included) is a change again.
    navTree->setCurrentItem(nullptr);

    // A negative id is the failure value; lastError is read at once, before another catalogue call
    // can replace it.
    const qint64 id = db.addLocation(folder);
    if (id < 0) {
        QMessageBox::warning(this, QStringLiteral("Norvale"), tr("添加位置失败：%1").arg(db.lastError()));
        return;
    }
    refreshNav();
    // The scan gets the path with forward slashes and no trailing one: "D:\Photos\2023\" becomes
    // "D:/Photos/2023".
    startScan(id, QDir::cleanPath(QDir::fromNativeSeparators(folder)));
}

void Norvale::onRescanAll()
{
    if (!jobs->scanRunning())
        jobs->scanAll(db.listLocations());
}

void Norvale::onStopScan()
{
    jobs->stop();
}

void Norvale::startScan(qint64 locationId, const QString &rootPath)
{
    jobs->startScan(locationId, rootPath);
}

void Norvale::onScanProgress(qlonglong filesDone, qlonglong bytesSeen, const QString &currentPath)
{
    // A report delivered after the scan's end would write into a label that resetJobLabel has
    // already cleared.
    if (!jobs->scanRunning())
        return;
    // The last placeholder is filled with an empty string so that the text ends where showJobText
    // appends the path, which it can then shorten without touching the counts. The counts arrive
    // as qlonglong while tr takes an int, hence pluralCount.
    showJobText(tr("已索引 %Ln 个文件（%1）· %2", nullptr, pluralCount(filesDone))
                    .arg(formatSize(bytesSeen), QString()),
                currentPath);
}

void Norvale::onScanFinished(qlonglong, qlonglong filesIndexed, qlonglong, qlonglong errors,
                             qlonglong elapsedMs, bool viaMft)
{
    resetJobLabel();
    QString message = tr("索引完成：%Ln 个文件，用时 %1 秒", nullptr, pluralCount(filesIndexed))
                          .arg(double(elapsedMs) / 1000.0, 0, 'f', 1);
    if (errors > 0)
        message += tr("（%Ln 个文件读取失败）", nullptr, pluralCount(errors));
    message += viaMft ? tr(" · MFT 直读") : tr(" · 递归扫描（以管理员运行可启用 MFT 直读）");

    // The rule run works in the background, so the refreshes below show the scan's result without
    // waiting for it; onRulesFinished refreshes again once the tags are written.
    applyRulesInBackground();
    statusBar()->showMessage(message, 10000);
    refreshNav();
    refreshView();
    updateStatsLabel();
    // While a scan of all locations goes on, this does nothing.
    if (autoAnalysisEnabled())
        startAnalysis(true);
}

void Norvale::onScanFailed(const QString &message)
{
    resetJobLabel();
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
    // A closed catalogue or a refused start ends here without a message, for the user's own
    // request as well as an automatic one. The flag decides only whether the start is announced.
    if (!db.isOpen() || !jobs->startAnalysis(modelsFolder()))
        return;
    if (!automatic)
        statusBar()->showMessage(tr("内容分析已开始…"), 5000);
}

void Norvale::onAnalysisProgress(qlonglong processed, qlonglong total, const QString &currentPath)
{
    if (!jobs->analysisRunning())
        return;
    showJobProgress(processed, total);
    showJobText(tr("内容分析 %1 / %2 · %3")
                    .arg(QLocale().toString(processed), QLocale().toString(total), QString()),
                currentPath);
}

void Norvale::onAnalysisFinished(qlonglong processed, qlonglong ocrLines, qlonglong elapsedMs)
{
    // One tr call can inflect only one count, so each number gets its own phrase and the phrases
    // are put together. The first arg call fills %1 and %2, which leaves %3 for the seconds: 12345
    // ms reads 12.3.
    statusBar()->showMessage(tr("内容分析完成：%1 · %2 · 用时 %3 秒")
                                 .arg(tr("%Ln 个文件", nullptr, pluralCount(processed)),
                                      tr("OCR 识别 %Ln 行", nullptr, pluralCount(ocrLines)))
                                 .arg(double(elapsedMs) / 1000.0, 0, 'f', 1),
                             10000);
    // The file shown may be among those just analysed; its details are read from the catalogue
    // again.
    updateDetailPane();
    refreshView();
}

void Norvale::onAnalysisFailed(const QString &message)
{
    QMessageBox::warning(this, tr("内容分析失败"), message);
    refreshView();
}

// --- Duplicate comparison ---

void Norvale::onVerifyDuplicates()
{
    if (!db.isOpen())
        return;
    if (!jobs->startVerification()) {
        statusBar()->showMessage(tr("正在扫描、分析或比对，请等它结束或停止后再比对重复文件。"), 8000);
        return;
    }
    // Set only once the start was accepted, because it is the finished and failed handlers that
    // clear it; after a refused start no report would come to do so.
    duplicatesPage->setVerifying(true);
    statusBar()->showMessage(tr("正在后台比对重复文件的全部内容…"), 5000);
}

void Norvale::onVerificationProgress(qlonglong done, qlonglong total, const QString &currentPath)
{
    if (!jobs->verificationRunning())
        return;
    showJobProgress(done, total);
    showJobText(tr("比对重复文件 %1 / %Ln 组 · %2", nullptr, pluralCount(total))
                    .arg(QLocale().toString(done), QString()),
                currentPath);
}

// The figures the comparison changed: the page and the dashboard when shown,
// and the navigation's count.
void Norvale::onVerificationFinished(qlonglong checked, qlonglong confirmed, qlonglong hardLinks,
                                     qlonglong elapsedMs, bool stopped)
{
    resetJobLabel();
    duplicatesPage->setVerifying(false);
    const QString seconds = QString::number(double(elapsedMs) / 1000.0, 'f', 1);
    // A stopped comparison also arrives as a finished report, not as a failure, so the flag picks
    // the text.
    const QString message = stopped
        ? tr("重复文件比对已停止：本次比对了 %Ln 组，已比对的结果已保存。", nullptr, pluralCount(checked))
        : tr("重复文件比对完成：%1 · %2 · %3 · 用时 %4 秒")
              .arg(tr("确认 %Ln 组重复", nullptr, pluralCount(confirmed)),
                   tr("%Ln 组为硬链接", nullptr, pluralCount(hardLinks)),
                   tr("本次比对 %Ln 组", nullptr, pluralCount(checked)), seconds);
    statusBar()->showMessage(message, 10000);
    if (mainStack->currentWidget() == duplicatesPage)
        duplicatesPage->reload();
    else if (mainStack->currentWidget() == dashboardPage)
        dashboardPage->reload(&db);
    // Cleared before refreshNav, so that the counts held from before the comparison are not taken
    // as still current.
    countsValid = false;
    refreshNav();
}

void Norvale::onVerificationFailed(const QString &message)
{
    resetJobLabel();
    duplicatesPage->setVerifying(false);
    QMessageBox::warning(this, tr("重复文件比对失败"), message);
}

// --- Live monitor ---

void Norvale::onMonitorToggled(bool on)
{
    if (!db.isOpen())
        return;
    // The choice is stored before the monitor is started or stopped, and startMonitorIfEnabled
    // reads it back. As that method also gets here through setChecked, the value it has just read
    // is then written again.
    db.setMetaValue(QLatin1String(settings::kMonitorEnabled), on ? QStringLiteral("1") : QStringLiteral("0"));
    if (on)
        startMonitor();
    else
        stopMonitor();
    statusBar()->showMessage(on ? tr("实时监控已开启") : tr("实时监控已关闭"), 5000);
}

void Norvale::startMonitor()
{
    if (db.isOpen())
        jobs->startMonitor();
}

void Norvale::stopMonitor()
{
    // The controller waits for the monitor to end, so this call can hold up the window for a
    // moment.
    jobs->stopMonitor();
}

void Norvale::onMonitorStarted(const QStringList &volumes)
{
    statusBar()->showMessage(tr("实时监控运行中（卷 %1）").arg(volumes.join(tr("、"))), 8000);
}

void Norvale::onMonitorEvent(qlonglong created, qlonglong modified, qlonglong renamed, qlonglong deleted)
{
    // An empty report must not replace the status message or restart the timers that
    // noteLiveChanges runs.
    if (created + modified + renamed + deleted < 1)
        return;
    statusBar()->showMessage(tr("实时监控：新增 %1 · 修改 %2 · 重命名 %3 · 移除 %4")
                                 .arg(created)
                                 .arg(modified)
                                 .arg(renamed)
                                 .arg(deleted),
                             8000);
    // Only new names call for a rule run and an analysis: 12 modified files alone give false and
    // just a view refresh, while 3 created ones give true.
    jobs->noteLiveChanges(created + renamed > 0);
}

void Norvale::onMonitorReconcile(const QString &locationPath)
{
    if (jobs->busy())
        return;
    const QList<LocationInfo> locations = db.listLocations();
    for (const LocationInfo &location : locations) {
        // Paths are compared as exact text, so the monitor must report the location as the
        // catalogue spells it. Without a match, as for a location removed meanwhile, no scan
        // starts.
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
    if (db.isOpen())
        jobs->applyRules();
}

QFuture<RuleStats> Norvale::startRuleRun()
{
    // A default-built QFuture is already finished and cancelled and holds no result, so a caller
    // must check for that before reading the statistics.
    if (!db.isOpen())
        return QFuture<RuleStats>();
    return jobs->startRuleRun();
}

void Norvale::onRulesFinished(int rulesApplied, int tagsAssigned)
{
    refreshNav();
    refreshView();
    // The lists are refreshed after every run, but a run that assigned nothing leaves the status
    // bar to the message already there.
    if (tagsAssigned > 0)
        statusBar()->showMessage(tr("规则标签已更新：%1，%2")
                                     .arg(tr("应用 %Ln 条规则", nullptr, rulesApplied),
                                          tr("赋值 %Ln 个标签", nullptr, tagsAssigned)),
                                 8000);
}

void Norvale::onRulesFailed(const QString &error)
{
    // Nothing of the run is in the catalogue; the lists stay as they are.
    statusBar()->showMessage(tr("规则应用失败：%1").arg(error), 8000);
}

// --- Detail pane ---

void Norvale::updateDetailPane()
{
    // Yields null on any page other than the file lists, and also when the current file page is
    // not an item view; both end in the empty pane below.
    auto *view = mainStack->currentWidget() == fileStack
        ? qobject_cast<QAbstractItemView *>(fileStack->currentWidget())
        : nullptr;
    const QModelIndex current = view ? view->currentIndex() : QModelIndex();
    if (current.isValid()) {
        // The view's row number is used directly on fileModel, so the views in fileStack must show
        // its rows in the model's own order; a sorting proxy between them would bring up the wrong
        // file. A row the model cannot supply falls through to the empty pane.
        if (const std::optional<FileRow> row = fileModel->rowAt(current.row())) {
            detailPane->showFile(*row);
            detailPane->showAnalysis(db.fileDetail(row->id));
            return;
        }
    }
    // Without a current file an empty row replaces the last one, so the pane does not go on
    // describing a file that is no longer selected.
    detailPane->showFile(FileRow());
}
