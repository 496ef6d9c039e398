#pragma once

#include "store/database.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

class DuplicateVerifier;
class MetadataWorker;
class QAction;
class QLabel;
class QLineEdit;
class QProgressBar;
class QThread;
class Scanner;
class UsnMonitor;

// The controls whose enabling follows the running scan or analysis.
struct JobControls {
    QAction *stop = nullptr;
    QAction *rescanAll = nullptr;
    QAction *analyze = nullptr;
    QProgressBar *progressBar = nullptr;
    // The job's progress text; shown only while a scan or analysis runs.
    QLabel *jobLabel = nullptr;
    QLineEdit *searchEdit = nullptr;
};

// The window's background work: scans (one location, or every location in
// turn as one job), the content analysis, the live monitor and background rule
// runs, and the full comparison of duplicate groups. It owns their workers and threads (each worker opens its own catalogue
// connection on the path given here), the debounce timers that follow live
// changes, and the enabling of the job controls. What a report means to the
// user is the window's: every report comes to it as a signal of this object,
// after the job state has been brought up to date.
//
// A scan, an analysis and a duplicate comparison never run together (each
// reads files at length); the monitor and rule runs run beside them. A second start of a running job is refused (false, nothing
// happens).
class JobController final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JobController)

public:
    JobController(const QString &dbPath, const JobControls &controls, QObject *parent);
    ~JobController() override;

    bool scanRunning() const { return m_scanRunning; }
    bool analysisRunning() const { return m_analysisRunning; }
    bool monitorRunning() const { return m_monitorRunning; }
    bool rulesRunning() const { return m_rulesRunning; }
    bool verificationRunning() const { return m_verifyRunning; }
    // A scan, an analysis or a duplicate comparison: what Stop ends.
    bool busy() const { return m_scanRunning || m_analysisRunning || m_verifyRunning; }
    // Whether the last rule run's task is over (the window may not have heard).
    bool ruleTaskDone() const { return m_rulesWatcher.future().isFinished(); }

    bool startScan(qint64 locationId, const QString &rootPath);
    // Scans the locations one after another as one job. Stop ends it, and so
    // does a scan that fails: the locations not yet begun stay as they are.
    bool scanAll(const QList<LocationInfo> &locations);
    bool startAnalysis(const QString &modelsDir);
    // Compares the members of every duplicate group in full.
    bool startVerification();
    void startMonitor();
    // Asks the monitor to stop and waits for it at most 3 s.
    void stopMonitor();
    // A background rule run on the global thread pool. One asked for during a
    // run starts when that run ends, so files that arrived meanwhile are not
    // left untagged.
    void applyRules();
    // A rule run whose result the caller shows: the background run, or, while
    // one is under way (it may have read the rules before the caller's latest
    // edit), a run that follows it.
    QFuture<RuleStats> startRuleRun();
    // Stop: the running scan, the rest of a scan of all locations, the
    // running analysis and a duplicate comparison. The monitor goes on.
    void stop();
    // A live change report: the view refresh is due a second after the last
    // one; with creations or renames a rule run after 5 s and an automatic
    // analysis after 10 s as well.
    void noteLiveChanges(bool createdOrRenamed);
    // refreshDue a second from now, unless asked again meanwhile.
    void scheduleRefresh() { m_refreshTimer.start(); }
    // Ends every job for the window's close: the monitor (waited for at most
    // 3 s), a scan (5 s), an analysis (15 s) and a duplicate comparison (5 s).
    void shutdown();

signals:
    void scanStarted(qint64 locationId, const QString &rootPath);
    void scanProgress(qlonglong filesDone, qlonglong bytesSeen, const QString &currentPath);
    void scanFinished(qlonglong locationId, qlonglong filesIndexed, qlonglong dirsIndexed,
                      qlonglong errors, qlonglong elapsedMs, bool viaMft);
    void scanFailed(const QString &message);
    void analysisProgress(qlonglong processed, qlonglong total, const QString &currentPath);
    void analysisFinished(qlonglong processed, qlonglong ocrLines, qlonglong elapsedMs);
    void analysisFailed(const QString &message);
    void verificationProgress(qlonglong done, qlonglong total, const QString &currentPath);
    void verificationFinished(qlonglong checked, qlonglong confirmed, qlonglong hardLinks, qlonglong elapsedMs,
                              bool stopped);
    void verificationFailed(const QString &message);
    void monitorStarted(const QStringList &volumes);
    void monitorEvent(qlonglong created, qlonglong modified, qlonglong renamed, qlonglong deleted);
    void monitorReconcileNeeded(const QString &locationPath);
    void monitorFailed(const QString &message);
    // A location became unreadable (kept offline) or readable again.
    void monitorLocationOffline();
    void rulesFinished(int rulesApplied, int tagsAssigned);
    // The run was rolled back or could not start; nothing of it was written.
    void rulesFailed(const QString &error);
    // The debounce timers: refresh the view, and start an automatic analysis
    // when the user has it enabled.
    void refreshDue();
    void automaticAnalysisDue();

private:
    void onScannerFinished(qlonglong locationId, qlonglong filesIndexed, qlonglong dirsIndexed,
                           qlonglong errors, qlonglong elapsedMs, bool viaMft);
    void onScannerFailed(const QString &message);
    void onAnalysisWorkerFinished(qlonglong processed, qlonglong ocrLines, qlonglong elapsedMs);
    void onAnalysisWorkerFailed(const QString &message);
    void onVerifierFinished(qlonglong checked, qlonglong confirmed, qlonglong hardLinks, qlonglong elapsedMs,
                            bool stopped);
    void onVerifierFailed(const QString &message);
    void onRuleTaskFinished();
    // Stop, Rebuild, Analysis and the progress bar follow whether a job that
    // Stop ends runs; the search box whether a scan or an analysis runs (a
    // comparison changes no listing).
    void updateControls();
    // A new thread for one worker, deleting the worker and itself once it has
    // finished.
    QThread *newJobThread(QObject *worker);

    QString m_dbPath;
    JobControls m_controls;

    // The threads are this object's children; a worker is reached only
    // through its weak reference, which empties when the worker is deleted at
    // the end of its thread.
    QPointer<QThread> m_scanThread;
    QPointer<Scanner> m_scanner;
    bool m_scanRunning = false;
    // The locations a scan of all locations has still to do, in order.
    QList<LocationInfo> m_pendingScans;
    QPointer<QThread> m_analysisThread;
    QPointer<MetadataWorker> m_analysisWorker;
    bool m_analysisRunning = false;
    QPointer<QThread> m_verifyThread;
    QPointer<DuplicateVerifier> m_verifier;
    bool m_verifyRunning = false;
    QPointer<QThread> m_monitorThread;
    QPointer<UsnMonitor> m_monitor;
    bool m_monitorRunning = false;
    bool m_rulesRunning = false;
    bool m_rulesRunAgain = false;
    QFutureWatcher<RuleStats> m_rulesWatcher;
    QTimer m_refreshTimer;
    QTimer m_rulesTimer;
    QTimer m_analysisTimer;
};
