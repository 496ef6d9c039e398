/*
 * Gives store tests a throwaway SQLite catalogue and short ways to fill and read it. The
 * constructor opens it, empties the seeded tables and adds one location, whose id addFile then
 * uses by default; a failure is only kept as text, to be read through setupError before the rest
 * is used. The free functions reduce result rows to comparable lists, and rawExec goes round
 * Database by opening the file a second time.
 */
#include "testcatalogue.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace {

// Doubling keeps a quote inside the literal: O'Neil becomes 'O''Neil'.
QString quoted(const QString &text)
{
    QString q = text;
    q.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

} // namespace

TestCatalogue::TestCatalogue()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    // The insert comes last because last_insert_rowid below reports the newest row.
    if (!db.open(m_dir.filePath(QStringLiteral("norvale.db")))
        || !db.exec(QStringLiteral("DELETE FROM rules; DELETE FROM tags; DELETE FROM file_types;"
                                   "INSERT INTO locations(path, added_at) VALUES('/lib', 0)"))) {
        m_error = db.lastError();
        return;
    }
    locationId = db.queryInt64(QStringLiteral("SELECT last_insert_rowid()"));
}

qint64 TestCatalogue::addFile(const QString &path, qint64 size, qint64 mtime, bool isDir, qint64 location)
{
    const QFileInfo info(path);
    const QString extension = isDir ? QString() : info.suffix().toLower();
    // One arg call fills all eight places at once; chained calls would also replace a %1 found
    // inside a path.
    const QString sql = QStringLiteral(
        "INSERT INTO files(location_id, path, parent, name, extension, is_dir, size, mtime) "
        "VALUES(%1, %2, %3, %4, %5, %6, %7, %8)")
        .arg(QString::number(location > 0 ? location : locationId), quoted(path), quoted(info.path()),
             quoted(info.fileName()), quoted(extension), QString::number(isDir ? 1 : 0),
             QString::number(size), QString::number(mtime));
    if (!db.exec(sql))
        return -1;
    return db.queryInt64(QStringLiteral("SELECT last_insert_rowid()"));
}

QStringList rowNames(const QList<FileRow> &rows)
{
    QStringList names;
    for (const FileRow &row : rows)
        names.append(row.name);
    return names;
}

QList<qint64> rowIds(const QList<FileRow> &rows)
{
    QList<qint64> ids;
    for (const FileRow &row : rows)
        ids.append(row.id);
    return ids;
}

bool rawExec(const QString &path, const QString &sql, QString &error)
{
    sqlite3 *raw = nullptr;
    char *message = nullptr;
    const bool ok = sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
                    && sqlite3_exec(raw, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr) == SQLITE_OK
                    && sqlite3_exec(raw, sql.toUtf8().constData(), nullptr, nullptr, &message) == SQLITE_OK;
    // Copied before sqlite3_free releases it; a null message gives empty text.
    error = QString::fromUtf8(message ? message : "");
    sqlite3_free(message);
    sqlite3_close(raw);
    return ok;
}
