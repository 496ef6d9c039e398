#include "store/database.h"
#include "store/querysupport.h"
#include "store/rulematch.h"
#include "store/statement.h"
#include "store/transaction.h"

#include <QDateTime>


#include <sqlite3.h>

namespace {

enum class Sync { Done, RuleByRule };

// Brings the rule assignments to what clearing them and running every rule's
// own INSERT OR IGNORE in list order leaves behind, writing only the rows that
// change: a rerun over unchanged files reads, it does not rewrite. Those rows
// are the pairs some usable rule matches and no other assignment already
// holds, so the assigned count is the number of rule rows afterwards. When
// fewer than half of the matches are held already, rewriting them all is the
// cheaper way and RuleByRule is returned with nothing written. A failing
// statement fails the caller's transaction; the counts are then meaningless.
Sync syncRuleAssignments(sqlite3 *db, const QList<RuleInfo> &rules, qint64 now, RuleStats &stats)
{
    struct Numbered {
        qint64 tagId;
        int tagIndex;
        QString sql;
    };
    QList<Numbered> usable;
    QList<QueryBinding> bindings;
    int next = 1;
    for (const RuleInfo &rule : rules) {
        const RuleCondition condition = ruleCondition(rule, now, next + 1);
        if (!condition.usable())
            continue;
        usable.append({rule.targetTagId, next, condition.sql});
        bindings.append(intBinding(next, rule.targetTagId));
        bindings.append(condition.bindings);
        next += 1 + int(condition.bindings.size());
    }

    // A rule row stays while a rule for its tag still matches its file. One
    // CASE branch per tag keeps the test flat however many rules there are.
    QString clear = QStringLiteral("DELETE FROM file_tags WHERE source = 'rule'");
    QStringList arms;
    QStringList matches;
    if (!usable.isEmpty()) {
        QStringList branches;
        QList<qint64> tags;
        for (const Numbered &n : std::as_const(usable)) {
            if (tags.contains(n.tagId))
                continue;
            tags.append(n.tagId);
            QStringList conditions;
            for (const Numbered &m : std::as_const(usable)) {
                if (m.tagId == n.tagId)
                    conditions.append(QStringLiteral("(%1)").arg(m.sql));
            }
            branches.append(QStringLiteral("WHEN ?%1 THEN %2").arg(n.tagIndex).arg(conditions.join(QLatin1String(" OR "))));
        }
        clear += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM files f WHERE f.id = file_tags.file_id AND "
                                "f.is_dir = 0 AND CASE file_tags.tag_id %1 ELSE 0 END)")
                     .arg(branches.join(QLatin1Char(' ')));
        for (const Numbered &n : std::as_const(usable)) {
            arms.append(QStringLiteral("SELECT f.id, ?%1, 'rule' FROM files f WHERE f.is_dir = 0 AND (%2) AND NOT EXISTS "
                                       "(SELECT 1 FROM file_tags ft WHERE ft.file_id = f.id AND ft.tag_id = ?%1)")
                            .arg(n.tagIndex)
                            .arg(n.sql));
            matches.append(QStringLiteral("SELECT 1 FROM files f WHERE f.is_dir = 0 AND (%1)").arg(n.sql));
        }
        Statement held(db, QStringLiteral("SELECT COUNT(*) FROM file_tags WHERE source = 'rule'"));
        Statement matched(db, QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(matches.join(QLatin1String(" UNION ALL "))));
        bindQueryValues(matched, bindings);
        if (held.next() && matched.next() && 2 * held.int64(0) < matched.int64(0))
            return Sync::RuleByRule;
    }

    {
        Statement st(db, clear);
        bindQueryValues(st, bindings);
        if (!st.exec())
            return Sync::Done;
    }
    if (!arms.isEmpty()) {
        // Pairs already held are filtered before the sort, so an unchanged
        // catalogue sorts and writes nothing; the rest go in key order, so the
        // primary-key index is swept once instead of once per rule.
        Statement st(db, QStringLiteral("INSERT OR IGNORE INTO file_tags(file_id, tag_id, source) %1 ORDER BY 1, 2")
                             .arg(arms.join(QLatin1String(" UNION ALL "))));
        bindQueryValues(st, bindings);
        if (!st.exec())
            return Sync::Done;
    }
    Statement st(db, QStringLiteral("SELECT COUNT(*) FROM file_tags WHERE source = 'rule'"));
    if (st.next()) {
        stats.rulesApplied = int(usable.size());
        stats.tagsAssigned = int(st.int64(0));
    }
    return Sync::Done;
}

// Clears the rule assignments and runs each usable rule's own insert in list
// order; the first failing statement ends the run (the transaction is failed).
void applyRuleByRule(sqlite3 *db, const QList<RuleInfo> &rules, qint64 now, RuleStats &stats)
{
    {
        Statement clear(db, QStringLiteral("DELETE FROM file_tags WHERE source = 'rule'"));
        if (!clear.exec())
            return;
    }
    for (const RuleInfo &rule : rules) {
        const RuleCondition condition = ruleCondition(rule, now);
        if (!condition.usable())
            continue;
        Statement st(db, QStringLiteral(
            "INSERT OR IGNORE INTO file_tags(file_id, tag_id, source) SELECT f.id, ?1, 'rule' "
            "FROM files f WHERE f.is_dir = 0 AND %1").arg(condition.sql));
        st.bindInt64(1, rule.targetTagId);
        bindQueryValues(st, condition.bindings);
        if (!st.exec())
            return;
        ++stats.rulesApplied;
        stats.tagsAssigned += sqlite3_changes(db);
    }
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

    // One transaction that takes the write lock first: readers on other
    // connections see either all old or all new rule assignments, and a
    // writer on another connection is waited for (the busy timeout, then
    // once more) instead of failing the first write. Manual assignments are
    // never deleted, and OR IGNORE leaves them (and their source) as they are.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Transaction txn(*this);
        if (!txn.isActive()) {
            if (lockedByOther(m_db))
                continue;
            return failure();
        }
        RuleStats stats;
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        if (syncRuleAssignments(m_db, rules, now, stats) == Sync::RuleByRule)
            applyRuleByRule(m_db, rules, now, stats);
        // Any failed statement rolls the whole run back: counting assignments
        // that were never committed would report a failure as success.
        if (txn.commit())
            return stats;
        return failure();
    }
    return failure();
}
