// The duplicate groups kept beside `files`. Counting them from the files
// reads every fingerprint of the catalogue (half a second to seconds at five
// million files); the navigation, the dashboard and the duplicates page need
// them at every refresh. The table holds only fingerprints shared by two or
// more files, a row per group, kept by triggers in plain SQL (so that the
// sqlite3 shell keeps it too) that adjust the row of a written file's
// fingerprint by one member. Like file_counts it relies on the delete
// triggers of a REPLACE running (recursive_triggers, as every store
// connection sets it).

#include "store/duplicategroups.h"

#include "store/database.h"
#include "store/statement.h"
#include "store/transaction.h"

#include <QStringList>

#include <sqlite3.h>

#include <iterator>

namespace {

// Per row: the members' count, the lowest id among them and that member's
// size (the fingerprint holds the size, so every member has it). A write
// adjusts the row of its fingerprint by one member: the count of members
// is read only when a second member arrives (the row is absent below two),
// so that a fingerprint shared by many files (empty files are all alike)
// costs no more per write than any other.
const char *const kTable = R"SQL(
CREATE TABLE IF NOT EXISTS duplicate_groups (
    fingerprint TEXT PRIMARY KEY,
    files INTEGER NOT NULL,
    first_id INTEGER NOT NULL,
    size INTEGER NOT NULL
) WITHOUT ROWID;
)SQL";

// The members of fingerprint `key` looked up by fingerprint alone: the
// unary plus keeps the planner, which has no statistics, from walking an
// index led by is_dir instead (all files of the catalogue).
QString members(const QString &key)
{
    return QStringLiteral("f.fingerprint = %1 AND +f.fingerprint != '' AND +f.is_dir = 0").arg(key);
}

// `row` ("new") became a member of its fingerprint's group.
QString added(const char *row)
{
    const QString r = QLatin1String(row);
    const QString key = r + QLatin1String(".fingerprint");
    return QStringLiteral("    UPDATE duplicate_groups SET files = files + 1, size = CASE WHEN %1.id <= first_id THEN "
                          "%1.size ELSE size END, first_id = MIN(first_id, %1.id) WHERE fingerprint = %2;\n"
                          // Only without a kept row (CROSS JOIN keeps that
                          // test outside) are the members counted: then at
                          // most two.
                          "    INSERT INTO duplicate_groups(fingerprint, files, first_id, size) SELECT g.fp, g.n, "
                          "g.first, COALESCE((SELECT size FROM files WHERE id = g.first), 0) FROM (SELECT %2 AS fp, "
                          "COUNT(*) AS n, MIN(f.id) AS first FROM (SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM "
                          "duplicate_groups WHERE fingerprint = %2)) absent CROSS JOIN files f WHERE %3 HAVING "
                          "COUNT(*) > 1) g;\n")
        .arg(r, key, members(key));
}

// `row` ("old") left its fingerprint's group.
QString removed(const char *row)
{
    const QString r = QLatin1String(row);
    const QString key = r + QLatin1String(".fingerprint");
    return QStringLiteral("    UPDATE duplicate_groups SET files = files - 1, first_id = CASE WHEN first_id = %1.id "
                          "THEN COALESCE((SELECT f.id FROM files f WHERE %3 ORDER BY f.id LIMIT 1), 0) ELSE first_id END "
                          "WHERE fingerprint = %2;\n"
                          "    UPDATE duplicate_groups SET size = COALESCE((SELECT size FROM files WHERE id = "
                          "first_id), 0) WHERE fingerprint = %2;\n"
                          "    DELETE FROM duplicate_groups WHERE fingerprint = %2 AND files < 2;\n")
        .arg(r, key, members(key));
}

QString candidate(const char *row)
{
    return QStringLiteral("%1.fingerprint != '' AND %1.is_dir = 0").arg(QLatin1String(row));
}

const char *const kTriggerNames[] = {"files_dups_ai", "files_dups_ad", "files_dups_au_old", "files_dups_au_new"};

QString triggerDdl(int which)
{
    // Only what the rows hold: a rescan rewriting unchanged files costs the
    // test of the WHEN clause.
    const QString changed = QStringLiteral("(old.id IS NOT new.id OR old.fingerprint IS NOT new.fingerprint OR "
                                           "old.is_dir IS NOT new.is_dir OR old.size IS NOT new.size)");
    const QString update = QStringLiteral("AFTER UPDATE OF id, fingerprint, is_dir, size ON files WHEN %1 AND %2 BEGIN\n");
    QString definition;
    switch (which) {
    case 0:
        definition = QStringLiteral("AFTER INSERT ON files WHEN %1 BEGIN\n").arg(candidate("new")) + added("new");
        break;
    case 1:
        definition = QStringLiteral("AFTER DELETE ON files WHEN %1 BEGIN\n").arg(candidate("old")) + removed("old");
        break;
    case 2:
        definition = update.arg(candidate("old"), changed) + removed("old");
        break;
    default:
        definition = update.arg(candidate("new"), changed) + added("new");
        break;
    }
    return QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 %2END").arg(QLatin1String(kTriggerNames[which]), definition);
}

void createTriggers(Database &db)
{
    for (int i = 0; i < int(std::size(kTriggerNames)); ++i)
        db.exec(triggerDdl(i));
}

void fill(Database &db)
{
    db.exec(QStringLiteral("DELETE FROM duplicate_groups"));
    db.exec(QStringLiteral("INSERT INTO duplicate_groups(fingerprint, files, first_id, size) SELECT g.fingerprint, "
                           "g.n, g.first, (SELECT size FROM files WHERE id = g.first) FROM (SELECT fingerprint, COUNT(*) "
                           "AS n, MIN(id) AS first FROM files%1 WHERE fingerprint IS NOT NULL AND fingerprint != '' AND "
                           "is_dir = 0 GROUP BY fingerprint HAVING COUNT(*) > 1) g")
                .arg(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND "
                                                  "name = 'idx_files_dup_scan'"))
                         ? QStringLiteral(" INDEXED BY idx_files_dup_scan")
                         : QString()));
}

} // namespace

namespace duplicategroups {

void ensure(Database &db, bool bulkLoadLive)
{
    if (bulkLoadLive)
        return;
    QStringList names;
    for (const char *name : kTriggerNames)
        names.append(QStringLiteral("'%1'").arg(QLatin1String(name)));
    const qint64 present = db.queryInt64(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name IN (%1)) + (SELECT "
                       "COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'duplicate_groups')")
            .arg(names.join(QLatin1Char(','))));
    if (present == qint64(std::size(kTriggerNames)) + 1)
        return;
    // A table without all its triggers may have missed writes: filled anew.
    Transaction txn(db);
    if (!txn.isActive())
        return;
    db.exec(QString::fromLatin1(kTable));
    createTriggers(db);
    fill(db);
    txn.commit();
}

void dropTriggers(Database &db)
{
    for (const char *name : kTriggerNames)
        db.exec(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(QLatin1String(name)));
}

void restore(Database &db)
{
    db.exec(QString::fromLatin1(kTable));
    createTriggers(db);
    fill(db);
}

bool kept(sqlite3 *db)
{
    Statement st(db, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'trigger' AND name = 'files_dups_ai'"));
    return st.next();
}

QString candidateIndexHint(sqlite3 *db)
{
    Statement st(db, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = 'idx_files_dup_scan'"));
    return st.next() ? QStringLiteral(" INDEXED BY idx_files_dup_scan") : QString();
}

QString fingerprintsSql(sqlite3 *db, const QString &condition)
{
    if (kept(db))
        return QStringLiteral("SELECT fingerprint FROM duplicate_groups WHERE 1") + condition
               + QStringLiteral(" ORDER BY fingerprint");
    // The candidate predicate is word for word the one of idx_files_dup_scan.
    return QStringLiteral("SELECT fingerprint FROM files") + candidateIndexHint(db)
           + QStringLiteral(" WHERE fingerprint IS NOT NULL AND fingerprint != '' AND is_dir = 0") + condition
           + QStringLiteral(" GROUP BY fingerprint HAVING COUNT(*) > 1 ORDER BY fingerprint");
}

} // namespace duplicategroups
