#pragma once

// The duplicate fingerprints kept in a table of their own (duplicate_groups),
// one row per fingerprint shared by at least two files with their count and
// size. Internal to the store.

#include <QString>

class Database;
struct sqlite3;

namespace duplicategroups {

// On open: creates and fills the table with its triggers in one transaction
// when the catalogue has none (and no bulk load is live, whose end fills it),
// or recreates missing triggers.
void ensure(Database &db, bool bulkLoadLive);
// A bulk load drops the triggers with the indexes they read through...
void dropTriggers(Database &db);
// ...and its end refills the table and brings them back (inside the caller's
// transaction).
void restore(Database &db);
// Whether the table is kept now: its triggers are there. While they are not
// (during a bulk load) the store counts from `files` itself.
bool kept(sqlite3 *db);

// " INDEXED BY idx_files_dup_scan" while that index exists (not during a bulk
// load): without statistics the planner would sort the whole table instead.
QString candidateIndexHint(sqlite3 *db);
// The duplicate fingerprints in order, `condition` (" AND ...", on
// `fingerprint`) narrowing them: read from the table while it is kept,
// grouped from the files otherwise.
QString fingerprintsSql(sqlite3 *db, const QString &condition = QString());

} // namespace duplicategroups
