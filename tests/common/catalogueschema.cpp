/*
 * Gives tests three checks on a catalogue database: how many bulk-load objects exist, how far its
 * indexes and triggers differ from a newly created one, and whether it is intact.
 */
#include "catalogueschema.h"

#include "store/database.h"

qint64 bulkLoadDroppable(Database &db)
{
    return db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name LIKE 'idx_files_%' "
                                        "OR name IN ('files_ai', 'files_ad', 'files_au') OR name LIKE 'files\\_dups\\_%' ESCAPE '\\'"));
}

// Counts entries found on one side only, so an index whose SQL differs counts as 2. A result of -1
// means the fresh database could not be opened or attached.
qint64 schemaDifference(Database &db, const QString &freshPath)
{
    {
        Database fresh;
        if (!fresh.open(freshPath))
            return -1;
    }
    if (!db.exec(QStringLiteral("ATTACH '%1' AS fresh").arg(freshPath)))
        return -1;
    const QString objects =
        QStringLiteral("SELECT type, name, sql FROM %1.sqlite_master WHERE type IN ('index', 'trigger')");
    const qint64 difference = db.queryInt64(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM (%1 EXCEPT %2)) + (SELECT COUNT(*) FROM (%2 EXCEPT %1))")
            .arg(objects.arg(QStringLiteral("main")), objects.arg(QStringLiteral("fresh"))));
    db.exec(QStringLiteral("DETACH fresh"));
    return difference;
}

bool catalogueIntact(Database &db)
{
    // With rank 1, FTS5 also compares its index with the content table; a mismatch makes the
    // insert fail.
    return db.queryInt64(QStringLiteral("SELECT integrity_check = 'ok' FROM pragma_integrity_check")) == 1
        && db.exec(QStringLiteral("INSERT INTO file_fts(file_fts, rank) VALUES('integrity-check', 1)"))
        && db.exec(QStringLiteral("INSERT INTO file_cjk(file_cjk, rank) VALUES('integrity-check', 1)"));
}
