#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>

// A copy marked on the duplicates page, with the files of its group that stay.
struct MarkedCopy {
    QString path;
    QStringList keptPaths;
};

// Moves marked duplicate copies into the application trash, off the
// user-interface thread: each copy is first compared byte by byte with the
// kept files of its group (the fingerprint covers only the head and the
// size), and only an exact copy of one of them is moved and leaves the
// catalogue. Lives on a thread of its own for one run and opens its own
// Database on the catalogue path; answers through queued signals only.
class DuplicateRemover final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DuplicateRemover)

public:
    explicit DuplicateRemover(QObject *parent = nullptr) : QObject(parent) {}

    // Set from any thread: the run ends within one read of the comparison
    // under way, and nothing is moved after it.
    std::atomic<bool> stopRequested{false};

public slots:
    void run(const QString &dbPath, const QList<MarkedCopy> &copies);

signals:
    // `done` of `total` copies handled.
    void progress(int done, int total);
    // moved: copies now in the trash; failed: copies that could not be read
    // or moved; notExact: copies that differ from every kept file.
    void finished(int moved, const QStringList &failed, const QStringList &notExact, bool cancelled);
};
