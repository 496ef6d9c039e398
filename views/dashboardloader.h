#pragma once

#include "store/database.h"

#include <QFutureWatcher>
#include <QObject>

// Everything the overview page shows, read in one go.
struct DashboardFigures {
    LibraryStats stats;
    QList<ExtensionStat> types;
    QList<LabelCount> labels;
    DuplicateFigures duplicates;
    qint64 tagCount = 0;
    QList<FileRow> largest;
};

// Reads the overview's figures away from the user-interface thread: on a
// catalogue of millions of files they take seconds (the counts of tagged
// files, analysed images and duplicate bytes each read the whole catalogue).
// Each read opens its own connection on the catalogue path. One read runs at
// a time; requests made meanwhile collapse into one more read, and only its
// result is delivered. An in-memory catalogue is read at once on the caller's
// connection.
class DashboardLoader final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DashboardLoader)

public:
    explicit DashboardLoader(QObject *parent = nullptr);
    ~DashboardLoader() override;

    static DashboardFigures read(Database &db);

    void request(Database *db);
    bool isBusy() const;

signals:
    void ready(const DashboardFigures &figures);

private:
    void start();
    void onFinished();

    Database *m_db = nullptr;
    QFutureWatcher<DashboardFigures> m_watcher;
    bool m_pending = false;
    // From the start of a read until its result is handled: the watcher stops
    // running before its finished signal is delivered.
    bool m_reading = false;
};
