/*
 * Turns a rule's pattern into an SQL condition with numbered parameters, and counts and lists the
 * files it matches. The match type picks how the pattern is read; the outcome is either condition
 * text with its bindings or a problem saying why there is none. The preview puts that text into
 * two statements, one for the count and one for the rows, and binds the same values to both.
 * Pattern text reaches SQL only as bound values, never inside the condition.
 */
#include "store/rulematch.h"

#include "store/filerows.h"
#include "store/querysupport.h"
#include "store/statement.h"

#include <QDateTime>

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
    // bindQueryValues goes by this flag to bind the integer instead of the text.
    b.isInt = true;
    return b;
}

// The caller passes the clock in, so all rules of one run, even when planned again, measure age
// from the same second.
RuleCondition ruleCondition(const RuleInfo &rule, qint64 now, int first)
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
            // Stored extensions carry no dot, so ".png" is kept but finds nothing.
            if (ext.contains(QLatin1Char('.')))
                c.idleParts.append(ext);
            // Numbered by the values kept so far, so skipped parts leave no gap: with first = 1,
            // "jpg, ,PNG" binds jpg at ?1 and png at ?2.
            const int index = int(c.bindings.size()) + first;
            placeholders.append(QStringLiteral("?%1").arg(index));
            c.bindings.append(textBinding(index, ext));
        }
        if (!placeholders.isEmpty())
            c.sql = QStringLiteral("f.extension IN (%1)").arg(placeholders.join(QLatin1String(", ")));
        else
            c.problem = rule.pattern.trimmed().isEmpty() ? RulePatternProblem::Empty
                                                         : RulePatternProblem::NoExtension;
    } else if (type == QLatin1String("name")) {
        if (rule.pattern.trimmed().isEmpty()) {
            c.problem = RulePatternProblem::Empty;
            return c;
        }
        c.sql = QStringLiteral("lower(f.name) LIKE ?%1").arg(first);
        c.bindings.append(textBinding(first, Database::likePattern(rule.pattern).toLower()));
    } else if (type == QLatin1String("size")) {
        // Empty parts are kept here, since an empty side means no bound there: "1mb:" sets only
        // f.size >= 1048576, while "1mb" without a colon is no range.
        const QStringList parts = rule.pattern.split(QLatin1Char(':'));
        if (parts.size() != 2) {
            c.problem = rule.pattern.trimmed().isEmpty() ? RulePatternProblem::Empty
                                                         : RulePatternProblem::SizeNotRange;
            return c;
        }
        QStringList conditions;
        const char *const tests[] = {"f.size >= ?%1", "f.size <= ?%1"};
        for (int i = 0; i < 2; ++i) {
            qint64 bytes = 0;
            const QString part = parts.at(i).trimmed();
            if (part.isEmpty())
                continue;
            // An unreadable bound is reported but does not void the other one: "1mb:x" still
            // applies the lower bound.
            if (!Database::parseSize(part, bytes)) {
                c.idleParts.append(part);
                continue;
            }
            const int index = int(c.bindings.size()) + first;
            conditions.append(QString::fromLatin1(tests[i]).arg(index));
            c.bindings.append(intBinding(index, bytes));
        }
        c.sql = conditions.join(QLatin1String(" AND "));
        // Reached by ":" as well as by a range with both sides unreadable.
        if (c.sql.isEmpty())
            c.problem = RulePatternProblem::SizeNoBound;
    } else if (type == QLatin1String("mtime")) {
        const qint64 n = dayCount(rule.pattern);
        if (n < 1) {
            c.problem = rule.pattern.trimmed().isEmpty() ? RulePatternProblem::Empty
                                                         : RulePatternProblem::BadDays;
            return c;
        }
        c.sql = QStringLiteral("f.mtime >= ?%1").arg(first);
        c.bindings.append(intBinding(first, now - n * 86400));
    } else if (type == QLatin1String("path")) {
        const QString text = rule.pattern.trimmed().toLower();
        if (text.isEmpty()) {
            c.problem = RulePatternProblem::Empty;
            return c;
        }
        c.sql = QStringLiteral("lower(f.path) LIKE ?%1").arg(first);
        // Any % or _ in the pattern stays a LIKE wildcard; the doubled leading % matches just what
        // a single one would.
        c.bindings.append(textBinding(first, QStringLiteral("%%%1%").arg(text)));
    } else {
        c.problem = RulePatternProblem::UnknownType;
    }
    if (!c.usable() && c.problem == RulePatternProblem::None)
        c.problem = RulePatternProblem::Empty;
    return c;
}

RuleMatchPreview Database::previewRule(const QString &matchType, const QString &pattern, int limit)
{
    RuleMatchPreview preview;
    RuleInfo rule;
    rule.matchType = matchType;
    rule.pattern = pattern;
    const RuleCondition condition = ruleCondition(rule, QDateTime::currentSecsSinceEpoch(), 1);
    preview.problem = condition.problem;
    preview.idleParts = condition.idleParts;
    // The problem and idle parts are already filled in, so a bad pattern is explained even without
    // an open database.
    if (!condition.usable() || !m_db)
        return preview;

    // Distinct files, as a rule tags each file once whatever else it carries.
    Statement count(m_db, QStringLiteral("SELECT COUNT(*) FROM files f WHERE f.is_dir = 0 AND (%1)")
                              .arg(condition.sql));
    bindQueryValues(count, condition.bindings);
    if (!count.next()) {
        recordError();
        preview.failed = true;
        return preview;
    }
    preview.count = count.int64(0);
    // The count covers all matches whatever the limit; a limit of zero or less asks for the count
    // alone.
    if (limit <= 0 || preview.count == 0)
        return preview;

    // The condition's values take 1 to n, so the limit takes n + 1: ?3 after a size range with
    // both bounds.
    const int limitIndex = int(condition.bindings.size()) + 1;
    Statement files(m_db, fileRowColumns()
                              + QStringLiteral("FROM files f WHERE f.is_dir = 0 AND (%1) "
                                               "ORDER BY f.name COLLATE NOCASE, f.id LIMIT ?%2")
                                    .arg(condition.sql)
                                    .arg(limitIndex));
    bindQueryValues(files, condition.bindings);
    files.bindInt64(limitIndex, limit);
    preview.files = readFileRows(files, limit);
    return preview;
}
