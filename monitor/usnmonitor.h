#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class MonitorSystem;

// Keeps the catalogue in step with the file system while the application
// runs: follows the change journal of every drive-letter volume holding a
// location and watches the folders of the locations the journal does not
// serve, in cycles of about one second. Lives on a thread of its own; run()
// opens its own catalogue connection and returns when stopRequested is set.
class UsnMonitor final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UsnMonitor)

public:
    explicit UsnMonitor(QObject *parent = nullptr);
    // For tests: volumes, directory watches and pauses come from `system`.
    explicit UsnMonitor(std::shared_ptr<MonitorSystem> system, QObject *parent = nullptr);
    ~UsnMonitor() override;

    // Set by the owner to end the run; checked before each cycle, before each
    // journal record and in each 100 ms step of the pause. Never cleared by
    // the run, so a stop set before it starts is kept.
    std::atomic<bool> stopRequested{false};

public slots:
    void run(const QString &dbPath);

signals:
    // Every volume name ("C:") being followed, each time one is added.
    void started(const QStringList &volumes);
    void eventSummary(qlonglong created, qlonglong modified, qlonglong renamed, qlonglong deleted);
    // The stored path of a location whose catalogue may have missed changes.
    void reconcileNeeded(const QString &locationPath);
    // A location could not be read (kept with all its rows) or can be read
    // again (a re-index of it is requested as well).
    void locationOffline(qlonglong locationId, bool offline);
    void failed(const QString &message);

private:
    std::shared_ptr<MonitorSystem> m_system;
};
