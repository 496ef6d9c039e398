#pragma once

#include <QString>

class Database;

// Checks of a catalogue's indexes, triggers and integrity, shared by the
// store's and the scanner's tests of bulk loading.

// The secondary indexes of `files`, the full-text triggers and those keeping
// the duplicate groups that it holds: the objects a bulk load drops.
qint64 bulkLoadDroppable(Database &db);

// Indexes and triggers that `db` and a fresh catalogue created at `freshPath`
// do not have in common (the statement text included); 0 when they match,
// -1 when the comparison could not be made.
qint64 schemaDifference(Database &db, const QString &freshPath);

// True when both the table and the full-text index match their content.
bool catalogueIntact(Database &db);
