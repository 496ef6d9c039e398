#pragma once

#include "store/database.h"
#include "views/latestread.h"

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
// Each read opens its own connection on the catalogue path; requests made
// during a read collapse into one more. An in-memory catalogue is read at
// once on the caller's connection.
class DashboardLoader final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DashboardLoader)

public:
    explicit DashboardLoader(QObject *parent = nullptr);

    static DashboardFigures read(Database &db);

    void request(Database *db);
    bool isBusy() const;

signals:
    void ready(const DashboardFigures &figures);

private:
    LatestRead<DashboardFigures> m_read;
};
