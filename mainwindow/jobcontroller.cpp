#include "mainwindow/jobcontroller.h"

#include "analysis/metadataworker.h"
#include "indexing/duplicateverifier.h"
#include "indexing/scanner.h"
#include "monitor/usnmonitor.h"

#include <QAction>
#include <QDebug>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <limits>

namespace {

// How long the window's close waits for each job.
constexpr unsigned long kMonitorWaitMs = 3000;
// Threads left behind after their worker reported its end. A stopped scan
// still writes what it walked and, after a bulk load, builds the indexes
// again; on a busy machine that outlasts a few seconds, and a scan let go
// would leave the rebuild to the next start.
constexpr unsigned long kScanWaitMs = 30000;
constexpr unsigned long kAnalysisWaitMs = 15000;
// A comparison sees a stop within one read of 1 MiB.
constexpr unsigned long kVerifyWaitMs = 5000;

RuleStats runRules(const QString &dbPath)
{
    Database db;
    if (!db.open(dbPath)) {
        RuleStats failed;
        failed.failed = true;
        failed.error = db.lastError();
        return failed;
    }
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

JobController::JobController(const QString &dbPath, const JobControls &controls, QObject *parent)
    : QObject(parent)
    , m_dbPath(dbPath)
    , m_controls(controls)
{
    const std::pair<QTimer *, int> timers[] = {
        {&m_refreshTimer, 1000}, {&m_rulesTimer, 5000}, {&m_analysisTimer, 10000}};
    for (const auto &[timer, interval] : timers) {
        timer->setSingleShot(true);
        timer->setInterval(interval);
    }
    connect(&m_refreshTimer, &QTimer::timeout, this, &JobController::refreshDue);
    connect(&m_rulesTimer, &QTimer::timeout, this, &JobController::applyRules);
    connect(&m_analysisTimer, &QTimer::timeout, this, &JobController::automaticAnalysisDue);
    connect(&m_rulesWatcher, &QFutureWatcher<RuleStats>::finished, this, &JobController::onRuleTaskFinished);
}

JobController::~JobController()
{
    shutdown();
}

QThread *JobController::newJobThread(QObject *worker)
{
    auto *thread = new QThread(this);
    worker->moveToThread(thread);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    return thread;
}

void JobController::updateControls()
{
    const bool running = busy();
    if (m_controls.stop)
        m_controls.stop->setEnabled(running);
    if (m_controls.rescanAll)
        m_controls.rescanAll->setEnabled(!running);
    if (m_controls.analyze)
        m_controls.analyze->setEnabled(!running);
    if (m_controls.progressBar)
        m_controls.progressBar->setVisible(running);
    if (m_controls.jobLabel) {
        if (!running)
            m_controls.jobLabel->clear();
        m_controls.jobLabel->setVisible(running);
    }
    if (m_controls.searchEdit)
        m_controls.searchEdit->setEnabled(!m_scanRunning && !m_analysisRunning);
}

// --- Scans ---

bool JobController::startScan(qint64 locationId, const QString &rootPath)
{
    if (busy())
        return false;
    m_scanRunning = true;
    updateControls();

    auto *worker = new Scanner;
    m_scanner = worker;
    m_scanThread = newJobThread(worker);
    const QString catalogue = m_dbPath;
    connect(m_scanThread, &QThread::started, worker, [worker, locationId, rootPath, catalogue] {
        worker->run(locationId, rootPath, catalogue);
    });
    connect(worker, &Scanner::progress, this, &JobController::scanProgress);
    connect(worker, &Scanner::finished, this, &JobController::onScannerFinished);
    connect(worker, &Scanner::finished, m_scanThread, &QThread::quit);
    connect(worker, &Scanner::failed, this, &JobController::onScannerFailed);
    m_scanThread->start(QThread::InheritPriority);
    emit scanStarted(locationId, rootPath);
    return true;
}

bool JobController::scanAll(const QList<LocationInfo> &locations)
{
    if (busy() || locations.isEmpty())
        return false;
    m_pendingScans = locations.mid(1);
    if (startScan(locations.first().id, locations.first().path))
        return true;
    m_pendingScans.clear();
    return false;
}

void JobController::onScannerFinished(qlonglong locationId, qlonglong filesIndexed, qlonglong dirsIndexed,
                                      qlonglong errors, qlonglong elapsedMs, bool viaMft)
{
    m_scanRunning = false;
    m_scanThread = nullptr;
    // The next location of a scan of all locations starts before the report
    // goes out, so that nothing the report sets off (an automatic analysis)
    // comes between two scans of the one job.
    bool next = false;
    while (!m_pendingScans.isEmpty() && !next) {
        const LocationInfo location = m_pendingScans.takeFirst();
        next = startScan(location.id, location.path);
    }
    if (!next)
        updateControls();
    emit scanFinished(locationId, filesIndexed, dirsIndexed, errors, elapsedMs, viaMft);
}

void JobController::onScannerFailed(const QString &message)
{
    m_scanRunning = false;
    m_pendingScans.clear();
    // The scanner returns after reporting; its thread ends with it instead
    // of idling until the window closes.
    if (m_scanThread)
        m_scanThread->quit();
    m_scanThread = nullptr;
    updateControls();
    emit scanFailed(message);
}

void JobController::stop()
{
    m_pendingScans.clear();
    if (m_scanner)
        m_scanner->stopRequested = true;
    if (m_analysisWorker)
        m_analysisWorker->stopRequested = true;
    if (m_verifier)
        m_verifier->stopRequested = true;
}

// --- Content analysis ---

bool JobController::startAnalysis(const QString &modelsDir)
{
    if (busy())
        return false;
    m_analysisRunning = true;
    updateControls();
    if (m_controls.progressBar)
        m_controls.progressBar->setRange(0, 1);

    auto *worker = new MetadataWorker;
    m_analysisWorker = worker;
    m_analysisThread = newJobThread(worker);
    const QString catalogue = m_dbPath;
    connect(m_analysisThread, &QThread::started, worker,
            [worker, catalogue, modelsDir] { worker->run(catalogue, modelsDir); });
    connect(worker, &MetadataWorker::progress, this, &JobController::analysisProgress);
    connect(worker, &MetadataWorker::finished, this, &JobController::onAnalysisWorkerFinished);
    connect(worker, &MetadataWorker::finished, m_analysisThread, &QThread::quit);
    connect(worker, &MetadataWorker::failed, this, &JobController::onAnalysisWorkerFailed);
    m_analysisThread->start(QThread::InheritPriority);
    return true;
}

void JobController::onAnalysisWorkerFinished(qlonglong processed, qlonglong ocrLines, qlonglong elapsedMs)
{
    m_analysisRunning = false;
    m_analysisThread = nullptr;
    updateControls();
    emit analysisFinished(processed, ocrLines, elapsedMs);
}

void JobController::onAnalysisWorkerFailed(const QString &message)
{
    m_analysisRunning = false;
    if (m_analysisThread)
        m_analysisThread->quit();
    m_analysisThread = nullptr;
    updateControls();
    emit analysisFailed(message);
}

// --- Duplicate comparison ---

bool JobController::startVerification()
{
    if (busy())
        return false;
    m_verifyRunning = true;
    updateControls();
    if (m_controls.progressBar)
        m_controls.progressBar->setRange(0, 0);

    auto *worker = new DuplicateVerifier;
    m_verifier = worker;
    m_verifyThread = newJobThread(worker);
    const QString catalogue = m_dbPath;
    connect(m_verifyThread, &QThread::started, worker, [worker, catalogue] { worker->run(catalogue); });
    connect(worker, &DuplicateVerifier::progress, this, &JobController::verificationProgress);
    connect(worker, &DuplicateVerifier::finished, this, &JobController::onVerifierFinished);
    connect(worker, &DuplicateVerifier::finished, m_verifyThread, &QThread::quit);
    connect(worker, &DuplicateVerifier::failed, this, &JobController::onVerifierFailed);
    m_verifyThread->start(QThread::LowPriority);
    return true;
}

void JobController::onVerifierFinished(qlonglong checked, qlonglong confirmed, qlonglong hardLinks,
                                       qlonglong elapsedMs, bool stopped)
{
    m_verifyRunning = false;
    m_verifyThread = nullptr;
    updateControls();
    emit verificationFinished(checked, confirmed, hardLinks, elapsedMs, stopped);
}

void JobController::onVerifierFailed(const QString &message)
{
    m_verifyRunning = false;
    if (m_verifyThread)
        m_verifyThread->quit();
    m_verifyThread = nullptr;
    updateControls();
    emit verificationFailed(message);
}

// --- Live monitor ---

void JobController::startMonitor()
{
    if (m_monitorThread)
        return;
    m_monitorRunning = true;
    auto *worker = new UsnMonitor;
    m_monitor = worker;
    m_monitorThread = newJobThread(worker);
    const QString catalogue = m_dbPath;
    connect(m_monitorThread, &QThread::started, worker, [worker, catalogue] { worker->run(catalogue); });
    connect(worker, &UsnMonitor::started, this, &JobController::monitorStarted);
    connect(worker, &UsnMonitor::eventSummary, this, &JobController::monitorEvent);
    connect(worker, &UsnMonitor::reconcileNeeded, this, &JobController::monitorReconcileNeeded);
    connect(worker, &UsnMonitor::failed, this, &JobController::monitorFailed);
    connect(worker, &UsnMonitor::locationOffline, this, &JobController::monitorLocationOffline);
    m_monitorThread->start(QThread::InheritPriority);
}

void JobController::stopMonitor()
{
    if (!m_monitorThread)
        return;
    if (m_monitor)
        m_monitor->stopRequested = true;
    endThread(m_monitorThread, kMonitorWaitMs);
    m_monitorThread = nullptr;
    m_monitor = nullptr;
    m_monitorRunning = false;
}

void JobController::noteLiveChanges(bool createdOrRenamed)
{
    scheduleRefresh();
    if (createdOrRenamed) {
        m_rulesTimer.start();
        m_analysisTimer.start();
    }
}

// --- Rule runs ---

void JobController::applyRules()
{
    if (m_rulesRunning) {
        m_rulesRunAgain = true;
        return;
    }
    m_rulesRunning = true;
    m_rulesWatcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), runRules, m_dbPath));
}

QFuture<RuleStats> JobController::startRuleRun()
{
    // One run writes at a time.
    if (m_rulesRunning) {
        return m_rulesWatcher.future().then(QThreadPool::globalInstance(),
                                            [path = m_dbPath](RuleStats) { return runRules(path); });
    }
    applyRules();
    return m_rulesWatcher.future();
}

void JobController::onRuleTaskFinished()
{
    m_rulesRunning = false;
    const RuleStats stats = m_rulesWatcher.future().result();
    if (m_rulesRunAgain) {
        m_rulesRunAgain = false;
        applyRules();
    }
    if (stats.failed)
        emit rulesFailed(stats.error);
    else
        emit rulesFinished(stats.rulesApplied, stats.tagsAssigned);
}

// --- Close ---

void JobController::shutdown()
{
    m_refreshTimer.stop();
    m_rulesTimer.stop();
    m_analysisTimer.stop();
    m_pendingScans.clear();
    stopMonitor();
    if (m_scanThread) {
        if (m_scanner)
            m_scanner->stopRequested = true;
        // A stopped scan still writes what it walked and ends its bulk load
        // (indexes built again); let go, its rows would be lost with the
        // process. It stops at its next entry, so this wait ends.
        endThread(m_scanThread, std::numeric_limits<unsigned long>::max());
    }
    if (m_analysisThread) {
        if (m_analysisWorker)
            m_analysisWorker->stopRequested = true;
        endThread(m_analysisThread, kAnalysisWaitMs);
    }
    if (m_verifyThread) {
        if (m_verifier)
            m_verifier->stopRequested = true;
        endThread(m_verifyThread, kVerifyWaitMs);
    }
    // Threads no longer tracked: one whose worker reported its end but is
    // still closing its catalogue, or one left behind by a failure. None may
    // outlive this object as its child.
    const QList<QThread *> threads = findChildren<QThread *>(Qt::FindDirectChildrenOnly);
    for (QThread *thread : threads)
        endThread(thread, kScanWaitMs);
}
