#include "store/database.h"
#include "store/querysupport.h"
#include "store/statement.h"

#include <QDateTime>


#include <sqlite3.h>

namespace {

// One rule turned into a WHERE condition over `files f`. ?1 is reserved for
// the target tag; the rule's own values take ?2 onwards.
struct RuleCondition {
    QString sql;
    QList<QueryBinding> bindings;
    bool usable() const { return !sql.isEmpty(); }
};

QueryBinding textBinding(int index, const QString &text)
{
    QueryBinding b;
    b.index = index;
    b.text = text;
    return b;
}

QueryBinding intBinding(int index, qint64 value)
{
    QueryBinding b;
    b.index = index;
    b.intValue = value;
    b.isInt = true;
    return b;
}

// An empty condition means the rule is skipped. Match types compare exactly:
// "Extension" is not "extension".
RuleCondition ruleCondition(const RuleInfo &rule, qint64 now)
{
    RuleCondition c;
    const QString &type = rule.matchType;
    if (type == QLatin1String("extension")) {
        QStringList placeholders;
        const QStringList parts = rule.pattern.split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &part : parts) {
            const QString ext = part.trimmed().toLower();
            if (ext.isEmpty())
                continue;
            const int index = int(c.bindings.size()) + 2;
            placeholders.append(QStringLiteral("?%1").arg(index));
            c.bindings.append(textBinding(index, ext));
        }
        if (!placeholders.isEmpty())
            c.sql = QStringLiteral("f.extension IN (%1)").arg(placeholders.join(QLatin1String(", ")));
    } else if (type == QLatin1String("name")) {
        if (rule.pattern.trimmed().isEmpty())
            return c;
        c.sql = QStringLiteral("lower(f.name) LIKE ?%1").arg(2);
        c.bindings.append(textBinding(2, Database::likePattern(rule.pattern).toLower()));
    } else if (type == QLatin1String("size")) {
        const QStringList parts = rule.pattern.split(QLatin1Char(':'));
        if (parts.size() != 2)
            return c;
        QStringList conditions;
        const char *const tests[] = {"f.size >= ?%1", "f.size <= ?%1"};
        for (int i = 0; i < 2; ++i) {
            qint64 bytes = 0;
            const QString part = parts.at(i).trimmed();
            if (part.isEmpty() || !Database::parseSize(part, bytes))
                continue;
            const int index = int(c.bindings.size()) + 2;
            conditions.append(QString::fromLatin1(tests[i]).arg(index));
            c.bindings.append(intBinding(index, bytes));
        }
        c.sql = conditions.join(QLatin1String(" AND "));
    } else if (type == QLatin1String("mtime")) {
        const qint64 n = dayCount(rule.pattern);
        if (n < 1)
            return c;
        c.sql = QStringLiteral("f.mtime >= ?%1").arg(2);
        c.bindings.append(intBinding(2, now - n * 86400));
    } else if (type == QLatin1String("path")) {
        const QString text = rule.pattern.trimmed().toLower();
        if (text.isEmpty())
            return c;
        c.sql = QStringLiteral("lower(f.path) LIKE ?%1").arg(2);
        c.bindings.append(textBinding(2, QStringLiteral("%%%1%").arg(text)));
    }
    return c;
}

} // namespace

RuleStats Database::applyRules()
{
    RuleStats stats;
    if (!m_db)
        return stats;

    QList<RuleInfo> rules;
    for (const RuleInfo &rule : listRules()) {
        if (rule.enabled && rule.targetTagId > 0)
            rules.append(rule);
    }

    // One transaction: readers on other connections see either all old or
    // all new rule assignments. Manual assignments are never deleted, and
    // OR IGNORE leaves them (and their source) as they are.
    if (!exec(QStringLiteral("BEGIN")))
        return stats;
    if (!exec(QStringLiteral("DELETE FROM file_tags WHERE source = 'rule'"))) {
        exec(QStringLiteral("ROLLBACK"));
        return stats;
    }

    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (const RuleInfo &rule : std::as_const(rules)) {
        const RuleCondition condition = ruleCondition(rule, now);
        if (!condition.usable())
            continue;
        Statement st(m_db, QStringLiteral(
            "INSERT OR IGNORE INTO file_tags(file_id, tag_id, source) SELECT f.id, ?1, 'rule' "
            "FROM files f WHERE f.is_dir = 0 AND %1").arg(condition.sql));
        st.bindInt64(1, rule.targetTagId);
        bindQueryValues(st, condition.bindings);
        // A rule whose statement fails is passed over; the others still count.
        if (st.exec()) {
            ++stats.rulesApplied;
            stats.tagsAssigned += sqlite3_changes(m_db);
        }
    }

    // Counting assignments that were never committed would report a failure
    // as success, and a failed COMMIT leaves the transaction open on this
    // connection: undo it and report nothing applied.
    if (!exec(QStringLiteral("COMMIT"))) {
        exec(QStringLiteral("ROLLBACK"));
        return RuleStats();
    }
    return stats;
}
