#include "store/database.h"
#include "store/querysupport.h"
#include "store/rulematch.h"
#include "store/statement.h"
#include "store/tagsets.h"
#include "store/transaction.h"

#include <QDateTime>
#include <QHash>

#include <sqlite3.h>

#include <algorithm>
#include <memory>

namespace {

struct Assignment {
    qint64 file = 0;
    qint64 tag = 0;
    bool operator<(const Assignment &o) const { return file < o.file || (file == o.file && tag < o.tag); }
    bool operator==(const Assignment &o) const { return file == o.file && tag == o.tag; }
};

// Pairs go to the catalogue this many to a statement: a statement of its own
// per row would copy every page it touches into the statement journal again.
constexpr int kPairsPerStatement = 200;

// Writes `pairs` with one statement per batch: `head` followed by `row`
// (holding ?A for the file and ?B for the tag) once per pair, joined by
// `separator`. False on the first failing statement.
bool writePairs(sqlite3 *db, const QList<Assignment> &pairs, const QString &head, const QString &row,
                const QString &separator)
{
    const auto statementFor = [&](qsizetype count) {
        QStringList rows;
        for (qsizetype i = 0; i < count; ++i) {
            QString r = row;
            r.replace(QLatin1String("?A"), QStringLiteral("?%1").arg(2 * i + 1));
            r.replace(QLatin1String("?B"), QStringLiteral("?%1").arg(2 * i + 2));
            rows.append(r);
        }
        return head + rows.join(separator);
    };
    std::unique_ptr<Statement> full;
    for (qsizetype first = 0; first < pairs.size(); first += kPairsPerStatement) {
        const qsizetype count = qMin<qsizetype>(kPairsPerStatement, pairs.size() - first);
        std::unique_ptr<Statement> last;
        if (count == kPairsPerStatement && !full)
            full = std::make_unique<Statement>(db, statementFor(count));
        else if (count < kPairsPerStatement)
            last = std::make_unique<Statement>(db, statementFor(count));
        Statement &st = last ? *last : *full;
        st.reset();
        for (qsizetype i = 0; i < count; ++i) {
            st.bindInt64(int(2 * i + 1), pairs.at(first + i).file);
            st.bindInt64(int(2 * i + 2), pairs.at(first + i).tag);
        }
        if (!st.exec())
            return false;
    }
    return true;
}

// What a rule run changes: the rule assignments brought to what clearing them
// and running every rule's own INSERT OR IGNORE in list order leaves behind,
// i.e. the pairs some usable rule matches that no other assignment holds.
struct RulePlan {
    QList<Assignment> inserts;
    QList<Assignment> deletes;
    // Tag-set changes of files a rule matches (so files, not folders), and of
    // files that only lose rule rows, whose kind the write looks up.
    QHash<QList<qint64>, qint64> delta;
    struct Unknown {
        qint64 file;
        QList<qint64> before;
        QList<qint64> after;
    };
    QList<Unknown> unknownKind;
    int usable = 0;
    qint64 ruleRows = 0;
    bool ok = false;
    qsizetype writes() const { return inserts.size() + deletes.size(); }
};

// From this many written rows on, a run writes without the kept counts'
// triggers on file_tags and with foreign keys off (see applyRules).
constexpr qsizetype kBulkRows = 4096;

// The assignments (one pass over the table) and the rules' matches (each from
// its index where it has one) are read once, sorted by (file, tag) in memory
// and merged, so that only rows that change are written and a rerun over
// unchanged files writes nothing. A rule whose target tag is gone (possible
// only where foreign keys were off) is passed over. `ok` is false when a
// statement failed.
RulePlan planRuleRun(sqlite3 *h, const QList<RuleInfo> &rules, qint64 now)
{
    RulePlan plan;
    bool failed = false;
    const auto read = [&failed](Statement &st) {
        const bool row = st.next();
        failed = failed || st.failed();
        return row;
    };
    // Every assignment, the rule flag in the lowest bit of the tag: sorting
    // the pairs sorts them by (file, tag) all the same.
    QList<Assignment> held;
    {
        Statement st(h, QStringLiteral("SELECT file_id, tag_id, source = 'rule' FROM file_tags"));
        while (read(st))
            held.append({st.int64(0), st.int64(1) * 2 + (st.int64(2) != 0 ? 1 : 0)});
    }
    QList<Assignment> wanted;
    Statement tagExists(h, QStringLiteral("SELECT 1 FROM tags WHERE id = ?1"));
    for (const RuleInfo &rule : rules) {
        const RuleCondition condition = ruleCondition(rule, now, 1);
        tagExists.reset();
        tagExists.bindInt64(1, rule.targetTagId);
        if (!condition.usable() || !read(tagExists))
            continue;
        ++plan.usable;
        Statement st(h, QStringLiteral("SELECT f.id FROM files f WHERE f.is_dir = 0 AND (%1)").arg(condition.sql));
        bindQueryValues(st, condition.bindings);
        while (read(st))
            wanted.append({st.int64(0), rule.targetTagId});
    }
    if (failed)
        return plan;
    std::sort(held.begin(), held.end());
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());

    qsizetype hi = 0;
    qsizetype wi = 0;
    QList<qint64> before;
    QList<qint64> after;
    while (hi < held.size() || wi < wanted.size()) {
        const qint64 file = hi == held.size()     ? wanted.at(wi).file
                            : wi == wanted.size() ? held.at(hi).file
                                                  : qMin(held.at(hi).file, wanted.at(wi).file);
        before.clear();
        after.clear();
        bool changed = false;
        bool matched = false;
        for (;;) {
            const bool heldHere = hi < held.size() && held.at(hi).file == file;
            const bool wantedHere = wi < wanted.size() && wanted.at(wi).file == file;
            if (!heldHere && !wantedHere)
                break;
            const qint64 heldTag = heldHere ? held.at(hi).tag >> 1 : 0;
            const qint64 tag = !heldHere ? wanted.at(wi).tag : !wantedHere ? heldTag : qMin(heldTag, wanted.at(wi).tag);
            const bool isHeld = heldHere && heldTag == tag;
            const bool isWanted = wantedHere && wanted.at(wi).tag == tag;
            const bool isRule = isHeld && (held.at(hi).tag & 1);
            matched = matched || isWanted;
            if (isHeld)
                before.append(tag);
            if (isRule && !isWanted) {
                plan.deletes.append({file, tag});
                changed = true;
            } else {
                after.append(tag);
                if (!isHeld) {
                    plan.inserts.append({file, tag});
                    changed = true;
                }
                if (isRule || !isHeld)
                    ++plan.ruleRows;
            }
            hi += isHeld ? 1 : 0;
            wi += isWanted ? 1 : 0;
        }
        if (!changed)
            continue;
        if (matched) {
            if (!before.isEmpty())
                --plan.delta[before];
            ++plan.delta[after];
        } else {
            plan.unknownKind.append({file, before, after});
        }
    }
    plan.ok = true;
    return plan;
}

// Writes the plan inside the caller's transaction. A bulk write drops the kept
// counts' triggers on file_tags, applies the counts' changes the plan knows
// and creates the triggers again; a small one leaves the counting to them.
// A failing statement fails the transaction.
void writeRulePlan(Database &db, sqlite3 *h, const RulePlan &plan, RuleStats &stats)
{
    const bool bulk = plan.writes() >= kBulkRows;
    if (bulk && !setTagSetWriteTriggers(db, false))
        return;
    if (!writePairs(h, plan.deletes, QStringLiteral("DELETE FROM file_tags WHERE "),
                    QStringLiteral("(file_id = ?A AND tag_id = ?B)"), QStringLiteral(" OR "))
        || !writePairs(h, plan.inserts, QStringLiteral("INSERT INTO file_tags(file_id, tag_id, source) VALUES "),
                       QStringLiteral("(?A, ?B, 'rule')"), QStringLiteral(", ")))
        return;
    if (bulk) {
        QHash<QList<qint64>, qint64> delta = plan.delta;
        // Rows of a folder, or of a file gone (written without foreign keys),
        // count nowhere.
        Statement isFile(h, QStringLiteral("SELECT 1 FROM files WHERE id = ?1 AND is_dir = 0"));
        for (const RulePlan::Unknown &u : plan.unknownKind) {
            isFile.reset();
            isFile.bindInt64(1, u.file);
            if (!isFile.next())
                continue;
            --delta[u.before];
            if (!u.after.isEmpty())
                ++delta[u.after];
        }
        QHash<QString, qint64> keyed;
        for (auto it = delta.cbegin(); it != delta.cend(); ++it)
            keyed[tagSetKey(it.key())] += it.value();
        if (!addTagSetCounts(h, keyed) || !setTagSetWriteTriggers(db, true))
            return;
    }
    stats.rulesApplied = plan.usable;
    stats.tagsAssigned = int(plan.ruleRows);
}

qint64 dataVersion(Database &db)
{
    return db.queryInt64(QStringLiteral("PRAGMA data_version"));
}

bool lockedByOther(sqlite3 *db)
{
    return (sqlite3_extended_errcode(db) & 0xff) == SQLITE_BUSY;
}

} // namespace

RuleStats Database::applyRules()
{
    RuleStats failed;
    failed.failed = true;
    if (!m_db)
        return failed;
    const auto failure = [this, &failed] {
        failed.error = m_lastError;
        return failed;
    };

    QList<RuleInfo> rules;
    for (const RuleInfo &rule : listRules()) {
        if (rule.enabled && rule.targetTagId > 0)
            rules.append(rule);
    }

    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The run is planned from one snapshot before the write lock is taken,
    // so that other writers wait only for the writing. Unless the caller
    // has a transaction open, a run of many rows then writes with foreign
    // keys off (which can only change outside a transaction): the pairs it
    // writes name files it read in the same snapshot, checked still to be
    // the catalogue's after the lock is taken, and tags checked to exist; the
    // checks per row took a third of a first run over five million files.
    RulePlan plan;
    qint64 version = -1;
    const bool outside = sqlite3_get_autocommit(m_db) != 0;
    if (outside && exec(QStringLiteral("BEGIN"))) {
        version = dataVersion(*this);
        plan = planRuleRun(m_db, rules, now);
        exec(QStringLiteral("COMMIT"));
    }
    const bool keysOff = outside && plan.ok && plan.writes() >= kBulkRows
                         && queryInt64(QStringLiteral("PRAGMA foreign_keys")) == 1
                         && exec(QStringLiteral("PRAGMA foreign_keys=OFF"));
    const auto run = [&]() -> RuleStats {
        // One transaction that takes the write lock first: readers on other
        // connections see either all old or all new rule assignments, and a
        // writer on another connection is waited for (the busy timeout, then
        // once more) instead of failing the first write. Manual assignments
        // are never deleted and keep their source.
        for (int attempt = 0; attempt < 2; ++attempt) {
            Transaction txn(*this);
            if (!txn.isActive()) {
                if (lockedByOther(m_db))
                    continue;
                return failure();
            }
            // Another connection wrote since the plan: planned again.
            if (!plan.ok || dataVersion(*this) != version) {
                plan = planRuleRun(m_db, rules, now);
                if (!plan.ok)
                    txn.fail();
            }
            RuleStats stats;
            if (!txn.failed())
                writeRulePlan(*this, m_db, plan, stats);
            // Any failed statement rolls the whole run back: counting
            // assignments that were never committed would report a failure
            // as success.
            if (txn.commit())
                return stats;
            return failure();
        }
        return failure();
    };
    const RuleStats stats = run();
    if (keysOff)
        exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    return stats;
}
