#pragma once

#include <QHash>
#include <QList>
#include <QString>

class Database;
struct sqlite3;

// Kept counts behind a tag's file count. `tag_set_counts` holds, for every
// set of tags some file (not folder) carries, how many files carry exactly
// that set, the set written as its tag ids in ascending order joined by ','.
// A tag's count is then the sum over the sets that hold a tag of its subtree:
// each file once, however many tags of the subtree it carries, whatever the
// tree looks like at the time (the sets know nothing of parents, so moving a
// tag costs nothing). Assignments of a missing file count nowhere; ids of a
// missing tag stay in the set and match no tag.
//
// Plain-SQL triggers on `files` and `file_tags` keep it, so the stock sqlite3
// shell keeps it too (with recursive_triggers on, as for the other kept
// tables, when it writes INSERT OR REPLACE). Counts are summed, never
// replaced: a row may go negative while another holds the same set, and rows
// that reach 0 are deleted.

// Creates the table and its triggers when missing and fills the table from
// one pass over the assignments, all in one transaction (a failure leaves the
// catalogue without it for the next open to try again).
void ensureTagSetCounts(Database &db);

// Drops (on = false) or creates again the triggers that keep the counts on
// insert and delete of assignments, inside the caller's transaction: a bulk
// writer that knows the sets it changes applies their differences with
// addTagSetCounts instead of paying the triggers' statements per row.
bool setTagSetWriteTriggers(Database &db, bool on);

// Adds `delta` files to each set (ids in ascending order); 0 entries are
// skipped. False when a statement failed (the open transaction is failed).
bool addTagSetCounts(sqlite3 *db, const QHash<QString, qint64> &delta);

// The key of a set of tag ids, which must be sorted ascending.
QString tagSetKey(const QList<qint64> &sortedIds);

struct TagSetCount {
    QList<qint64> tagIds;
    qint64 files = 0;
};
QList<TagSetCount> readTagSetCounts(sqlite3 *db);
