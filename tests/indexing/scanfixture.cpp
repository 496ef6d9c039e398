/*
 * Gives a scanner test a temporary folder with a tree of real files and, beside that tree, a
 * catalogue. The constructor registers the tree as a location, and `isValid` tells whether that
 * worked, so check it first. `scan` runs a scanner against the catalogue by its path and gathers
 * the signals into a `ScanOutcome`. `rows` then reads the stored table through SQLite directly
 * rather than through `Database`.
 */
#include "scanfixture.h"

#include "indexing/scanner.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

ScanFixture::ScanFixture()
{
    QDir(m_dir.path()).mkpath(QStringLiteral("tree"));
    QDir(m_dir.path()).mkpath(QStringLiteral("data"));
    // The location id stays 0 when the catalogue does not open, which `isValid` turns into false.
    if (m_db.open(dbPath()))
        m_locationId = m_db.addLocation(root());
}

ScanFixture::~ScanFixture() = default;

bool ScanFixture::isValid() const
{
    return m_dir.isValid() && m_locationId > 0;
}

QString ScanFixture::root() const
{
    return m_dir.path() + QStringLiteral("/tree");
}

QString ScanFixture::dbPath() const
{
    return m_dir.path() + QStringLiteral("/data/norvale.db");
}

qint64 ScanFixture::locationId() const
{
    return m_locationId;
}

Database &ScanFixture::db()
{
    return m_db;
}

QString ScanFixture::path(const QString &relative) const
{
    return root() + QLatin1Char('/') + relative;
}

QString ScanFixture::writeFile(const QString &relative, const QByteArray &content)
{
    const QString full = path(relative);
    // QFile creates no folders, so the parents have to exist before the open.
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
    return full;
}

QString ScanFixture::makeDir(const QString &relative)
{
    const QString full = path(relative);
    QDir().mkpath(full);
    return full;
}

ScanOutcome ScanFixture::scan(Scanner &scanner, const QString &rootPath,
                              const std::function<void(Scanner &, const ProgressReport &)> &onProgress)
{
    ScanOutcome outcome;
    // Ties the connections to this call: its destruction disconnects the lambdas, which refer to
    // local variables, so the same scanner can be passed in again.
    QObject context;
    QObject::connect(&scanner, &Scanner::progress, &context,
                     [&](qlonglong files, qlonglong bytes, const QString &current) {
                         const ProgressReport report{files, bytes, current};
                         // Recorded before the callback, so the report that makes a test set the
                         // stop flag is part of the outcome.
                         outcome.progress.append(report);
                         if (onProgress)
                             onProgress(scanner, report);
                     });
    QObject::connect(&scanner, &Scanner::finished, &context,
                     [&](qlonglong location, qlonglong files, qlonglong dirs, qlonglong errors, qlonglong,
                         bool viaMft) {
                         // Counted rather than flagged, so that a second signal would show.
                         ++outcome.finishedCount;
                         outcome.locationId = location;
                         outcome.files = files;
                         outcome.dirs = dirs;
                         outcome.errors = errors;
                         outcome.viaMft = viaMft;
                     });
    QObject::connect(&scanner, &Scanner::failed, &context,
                     [&](const QString &message) { outcome.failures.append(message); });
    // Runs on this thread, where `context` lives too, so the lambdas are called directly and
    // `outcome` is filled when this returns.
    scanner.run(m_locationId, rootPath, dbPath());
    return outcome;
}

ScanOutcome ScanFixture::scan(const std::function<void(Scanner &, const ProgressReport &)> &onProgress)
{
    Scanner scanner;
    return scan(scanner, root(), onProgress);
}

QHash<QString, CatalogueRow> ScanFixture::rows()
{
    QHash<QString, CatalogueRow> result;
    sqlite3 *db = nullptr;
    // Read-only, so a missing catalogue is not created by looking at it. SQLite may hand out a
    // handle even when the open fails, hence the close in this branch.
    if (sqlite3_open_v2(dbPath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return result;
    }
    sqlite3_stmt *st = nullptr;
    const char *sql = "SELECT path, id, location_id, parent, name, extension, is_dir, size, mtime, ctime, "
                      "fingerprint, frn, exif_json, ocr_text, ai_tags FROM files";
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
        const auto text = [st](int column) {
            // NULL comes back as a null pointer and gives a null string, which compares equal to
            // empty text; the separate null flags keep the two apart.
            return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, column)));
        };
        while (sqlite3_step(st) == SQLITE_ROW) {
            CatalogueRow row;
            row.id = sqlite3_column_int64(st, 1);
            row.locationId = sqlite3_column_int64(st, 2);
            row.parent = text(3);
            row.name = text(4);
            row.extension = text(5);
            row.isDir = sqlite3_column_int64(st, 6) != 0;
            row.size = sqlite3_column_int64(st, 7);
            row.mtime = sqlite3_column_int64(st, 8);
            row.ctime = sqlite3_column_int64(st, 9);
            // The type is asked for before the text, because SQLite leaves it undefined once a
            // value has been converted.
            row.fingerprintNull = sqlite3_column_type(st, 10) == SQLITE_NULL;
            row.fingerprint = text(10);
            row.frnNull = sqlite3_column_type(st, 11) == SQLITE_NULL;
            row.frn = text(11);
            row.exifJson = text(12);
            row.ocrText = text(13);
            row.aiTags = text(14);
            result.insert(text(0), row);
        }
    }
    // The statement goes first, since sqlite3_close refuses a connection that still has one. After
    // a failed prepare it is null, which finalize accepts.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return result;
}

QStringList ScanFixture::walkOrder() const
{
    QStringList order;
    // AllEntries does not cover hidden and system entries, so both are asked for. Links to folders
    // are listed but not entered, as FollowSymlinks is not set.
    QDirIterator it(root(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        order.append(it.next());
    return order;
}
