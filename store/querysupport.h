#pragma once

#include "store/database.h"

class Statement;

// Pieces of the query language that the rule engine shares with it.

// Binds each compiled value at its own parameter number.
void bindQueryValues(Statement &st, const QList<QueryBinding> &bindings);

// Days of a "newer:"/"older:" value or an "mtime" rule ("30d" or "30"); 0 when
// unreadable. Clamped so that days × 86400 stays inside 64 bits.
qint64 dayCount(const QString &value);

// A search as queryFiles and queryFileCount run it: the same matches as
// compileQuery's statement, with the conditions written so that the planner
// takes the index that fits, and the kind of condition that should collect
// the matches when walking the list's order would not find a page soon.
struct CompiledSearch {
    enum Driver {
        Walk,      // tags and ranges: walk the list's order, stop after the page
        FullText,  // ids from the full-text or the CJK substring index
        Extension, // rows from an index led by (is_dir, extension)
        TableScan, // one pass over the table (LIKE, the only conditions)
    };
    Driver driver = Walk;
    // The query is that one condition alone.
    bool single = false;
    // " AND ..." conditions that follow "WHERE f.is_dir = 0": written for the
    // driver, and written for the planner's own choice (as for Walk).
    QString conditions;
    QString walkConditions;
    // For a FullText driver: the statement giving the ids its index matches.
    QString matchIds;
    // The size conditions alone ("bigger:", "smaller:"), for counting how
    // many files their index would read.
    QString sizeConditions;
    // For a query of one full-text or substring-index term and nothing else:
    // a statement counting its matches in the index alone, without reading
    // a row of `files` per match. The full-text index holds folders too
    // (subtracted by the statement) and is exact only while its triggers
    // keep it (countNeedsFtsTriggers); the substring index holds files only.
    QString countMatches;
    bool countNeedsFtsTriggers = false;
    QList<QueryBinding> bindings;
};

// False for a query without terms, as compileQuery.
bool compileSearch(const QString &query, CompiledSearch &search);
