#pragma once

#include "store/database.h"

#include <QByteArray>
#include <QTemporaryDir>

// A catalogue of its own in a temporary folder: the database in "data", the
// files (when a test writes real ones) in "files", one location over them.
class CatalogueFixture final
{
    Q_DISABLE_COPY_MOVE(CatalogueFixture)

public:
    CatalogueFixture();

    bool isReady() const;
    QString filesRoot() const;
    // Writes a file below filesRoot() and returns its "/" path.
    QString writeFile(const QString &relativePath, const QByteArray &content);
    // A catalogue record for a path below filesRoot().
    FileEntry entry(const QString &path, qint64 size, qint64 mtime,
                    const QString &fingerprint = QString()) const;

    QTemporaryDir dir;
    Database db;
    qint64 locationId = -1;
};
