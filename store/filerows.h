#pragma once

#include "store/database.h"

class Statement;

// The one column list and row reader behind every file list of the store, and
// the gate through which a caller's sort text reaches a statement.

// "SELECT f.id, ... " with its trailing blank, to be followed by a FROM clause
// that names `files` as `f`.
QString fileRowColumns();

// Reads the current row of a statement that starts with fileRowColumns().
FileRow readFileRow(const Statement &st);

// Steps the statement to its end, one FileRow per row. Room for `expected`
// rows (a page's limit, at most the recent list's 20000) is taken at once, so
// that the list does not move its rows while it grows.
QList<FileRow> readFileRows(Statement &st, int expected = 0);

// The sort text is pasted into SQL, so only the fixed sort texts pass
// ("f.name COLLATE NOCASE", "f.size", "f.mtime", "f.path COLLATE NOCASE", each
// followed by " ASC" or " DESC"); anything else gives the view's fallback.
QString checkedOrderBy(const QString &orderBy, const QString &fallback);
