#pragma once

#include "store/database.h"

#include <QTemporaryDir>

// A catalogue of its own in a temporary folder, emptied of the seeded tags,
// rules and file types so that a test sees only what it writes. File rows are
// written with plain SQL so that a test of one unit does not lean on another.
class TestCatalogue final
{
    Q_DISABLE_COPY_MOVE(TestCatalogue)

public:
    TestCatalogue();

    // Empty when the catalogue could not be set up.
    QString setupError() const { return m_error; }
    QString folder() const { return m_dir.path(); }

    // One row of `files` under location `locationId` (the fixture's own
    // location when 0); parent and name are taken from the path, the
    // extension from the name. Returns the new id.
    qint64 addFile(const QString &path, qint64 size = 0, qint64 mtime = 0, bool isDir = false,
                   qint64 locationId = 0);

    Database db;
    qint64 locationId = 0;

private:
    QTemporaryDir m_dir;
    QString m_error;
};

// The names and ids of a page, in page order, for comparing listings.
QStringList rowNames(const QList<FileRow> &rows);
QList<qint64> rowIds(const QList<FileRow> &rows);

// Runs `sql` on the catalogue at `path` through a connection of its own, as
// the sqlite3 shell would (no store settings but foreign keys); false with
// the message in `error` when it fails.
bool rawExec(const QString &path, const QString &sql, QString &error);
