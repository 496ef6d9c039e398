#pragma once

#include "store/database.h"

class Statement;

// Pieces of the query language that the rule engine shares with it.

// Binds each compiled value at its own parameter number.
void bindQueryValues(Statement &st, const QList<QueryBinding> &bindings);

// Days of a "newer:"/"older:" value or an "mtime" rule ("30d" or "30"); 0 when
// unreadable. Clamped so that days × 86400 stays inside 64 bits.
qint64 dayCount(const QString &value);
