#pragma once

#include "store/database.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class Scanner;

struct ProgressReport {
    qint64 filesDone = 0;
    qint64 bytesSeen = 0;
    QString path;
};

// What one run of a scanner said.
struct ScanOutcome {
    QList<ProgressReport> progress;
    int finishedCount = 0;
    qint64 locationId = 0;
    qint64 files = 0;
    qint64 dirs = 0;
    qint64 errors = 0;
    bool viaMft = false;
    QStringList failures;
};

// A row of `files` with every column the scanner writes or must keep.
struct CatalogueRow {
    qint64 id = 0;
    qint64 locationId = 0;
    QString parent;
    QString name;
    QString extension;
    bool isDir = false;
    qint64 size = 0;
    qint64 mtime = 0;
    qint64 ctime = 0;
    bool fingerprintNull = true;
    QString fingerprint;
    bool frnNull = true;
    QString frn;
    QString exifJson;
    QString ocrText;
    QString aiTags;
};

// A catalogue and a tree of real files in a temporary folder of their own:
// <tmp>/tree is the location, <tmp>/data/norvale.db the catalogue.
class ScanFixture
{
public:
    ScanFixture();
    ~ScanFixture();

    bool isValid() const;
    QString root() const;
    QString dbPath() const;
    qint64 locationId() const;
    Database &db();

    // Paths relative to the root; parent folders are created.
    QString writeFile(const QString &relative, const QByteArray &content = QByteArray());
    QString makeDir(const QString &relative);
    QString path(const QString &relative) const;

    // Runs the scanner on the calling thread. `onProgress` sees every report
    // as it is made (it may set the scanner's stop flag).
    ScanOutcome scan(Scanner &scanner, const QString &rootPath,
                     const std::function<void(Scanner &, const ProgressReport &)> &onProgress = {});
    ScanOutcome scan(const std::function<void(Scanner &, const ProgressReport &)> &onProgress = {});

    // Every row of `files`, by path.
    QHash<QString, CatalogueRow> rows();

    // The entries below the root in the order the directory iterator gives
    // them, as the walk meets them.
    QStringList walkOrder() const;

private:
    QTemporaryDir m_dir;
    Database m_db;
    qint64 m_locationId = 0;
};
