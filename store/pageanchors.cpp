#include "store/pageanchors.h"

#include <QHash>

#include <sqlite3.h>

#include <algorithm>
#include <vector>

namespace {

// Every this many files of the order one key is kept; a page skips fewer.
constexpr qint64 kSpacing = 4096;

struct Anchor {
    QByteArray text;
    qint64 number = 0;
    // Position of the first file in the order whose key equals this one
    // (under the order's collation): where "key >= this" begins.
    qint64 firstOfKey = 0;
};

struct Anchors {
    qint64 dataVersion = -1;
    qint64 changes = -1;
    std::vector<Anchor> list; // at positions 0, kSpacing, 2 kSpacing, ...
    qint64 walked = 0;        // positions below this were seen
    bool complete = false;
};

// Per thread, as each connection belongs to one thread.
thread_local QHash<sqlite3 *, QHash<QString, Anchors>> t_anchors;

struct OrderKey {
    QString column; // as in the ORDER BY text
    bool descending = false;
    bool text = false;
};

bool parseOrder(const QString &order, OrderKey &key)
{
    static const char *const columns[] = {"f.name COLLATE NOCASE", "f.size", "f.mtime", "f.path COLLATE NOCASE"};
    for (const char *column : columns) {
        const QString c = QLatin1String(column);
        if (order == c || order == c + QLatin1String(" ASC") || order == c + QLatin1String(" DESC")) {
            key.column = c;
            key.descending = order.endsWith(QLatin1String(" DESC"));
            key.text = c.endsWith(QLatin1String("NOCASE"));
            return true;
        }
    }
    return false;
}

// SQLite's NOCASE: bytes compared with ASCII letters folded.
bool equalNoCase(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (fold(a[i]) != fold(b[i]))
            return false;
    }
    return true;
}

qint64 dataVersion(sqlite3 *db)
{
    sqlite3_stmt *st = nullptr;
    qint64 version = -1;
    if (sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        version = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return version;
}

void bindKey(sqlite3_stmt *st, int index, const OrderKey &key, const Anchor &anchor)
{
    if (key.text)
        sqlite3_bind_text(st, index, anchor.text.constData(), int(anchor.text.size()), SQLITE_TRANSIENT);
    else
        sqlite3_bind_int64(st, index, anchor.number);
}

QString rangeCondition(const OrderKey &key, int parameter)
{
    return QStringLiteral(" AND %1 %2 ?%3").arg(key.column, key.descending ? QLatin1String("<=") : QLatin1String(">="))
        .arg(parameter);
}

// Walks the order's index from the last kept key until the position `target`
// is passed, keeping a key every kSpacing files. The walk is the page query's
// own order over the same index, so that files with equal keys come in the
// same order.
bool extend(sqlite3 *db, const QString &order, const OrderKey &key, Anchors &anchors, qint64 target)
{
    const bool fromTop = anchors.list.empty();
    const QString sql = QStringLiteral("SELECT %1 FROM files f WHERE f.is_dir = 0%2 ORDER BY %3")
                            .arg(key.column, fromTop ? QString() : rangeCondition(key, 1), order);
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return false;
    }
    qint64 position = 0;
    if (!fromTop) {
        const Anchor &last = anchors.list.back();
        bindKey(st, 1, key, last);
        position = last.firstOfKey;
    }
    qint64 runStart = position;
    QByteArray previousText;
    qint64 previousNumber = 0;
    bool first = true;
    int rc = SQLITE_ROW;
    while (position <= target + kSpacing && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        QByteArray text;
        qint64 number = 0;
        if (key.text)
            text = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)), sqlite3_column_bytes(st, 0));
        else
            number = sqlite3_column_int64(st, 0);
        const bool same = !first && (key.text ? equalNoCase(text, previousText) : number == previousNumber);
        if (!same)
            runStart = position;
        if (position % kSpacing == 0 && position / kSpacing == qint64(anchors.list.size()))
            anchors.list.push_back({text, number, runStart});
        previousText = std::move(text);
        previousNumber = number;
        first = false;
        ++position;
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        return false;
    anchors.walked = std::max(anchors.walked, position);
    anchors.complete = rc == SQLITE_DONE;
    return true;
}

} // namespace

bool allFilesPageStart(sqlite3 *db, const QString &order, qint64 offset, int parameter, PageStart &start)
{
    OrderKey key;
    if (!db || offset < 2 * kSpacing || !parseOrder(order, key))
        return false;
    Anchors &anchors = t_anchors[db][order];
    const qint64 version = dataVersion(db);
    const qint64 changes = sqlite3_total_changes64(db);
    if (version != anchors.dataVersion || changes != anchors.changes) {
        anchors = Anchors();
        anchors.dataVersion = version;
        anchors.changes = changes;
    }
    if (!anchors.complete && anchors.walked <= offset && !extend(db, order, key, anchors, offset)) {
        anchors = Anchors();
        return false;
    }
    // The last kept key whose files begin at or before the page.
    const auto after = std::upper_bound(anchors.list.begin(), anchors.list.end(), offset,
                                        [](qint64 value, const Anchor &a) { return value < a.firstOfKey; });
    if (after == anchors.list.begin())
        return false;
    const Anchor &anchor = *(after - 1);
    start.condition = rangeCondition(key, parameter);
    start.isText = key.text;
    start.text = anchor.text;
    start.number = anchor.number;
    start.skip = offset - anchor.firstOfKey;
    return true;
}

void forgetPageAnchors(sqlite3 *db)
{
    t_anchors.remove(db);
}
