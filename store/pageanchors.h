#pragma once

#include <QByteArray>
#include <QString>

struct sqlite3;

// Deep pages of the all-files list without skipping millions of index
// entries: the sort key of every 4096th file in the list's order is kept
// (per connection and order, until the catalogue changes), so that a page far
// down starts with a range condition on the key and skips at most a few
// thousand files. The keys are learnt by walking the order's index once, only
// as far as the pages asked for.
struct PageStart {
    // " AND <key> >= ?n" (or "<=" for a descending order), to follow
    // "WHERE f.is_dir = 0", with n the given parameter number.
    QString condition;
    QByteArray text; // the key to bind at n: text (UTF-8, as stored) ...
    qint64 number = 0; // ... or integer
    bool isText = false;
    // Files to skip after the condition: the OFFSET.
    qint64 skip = 0;
};

// Whether a page of allFiles at `offset` in the order `order` (one of the
// checked ORDER BY texts) is better started from a kept key; `start` then
// holds it. False for pages near the top, where skipping costs little.
bool allFilesPageStart(sqlite3 *db, const QString &order, qint64 offset, int parameter, PageStart &start);

// Drops what is kept for a connection about to close.
void forgetPageAnchors(sqlite3 *db);
