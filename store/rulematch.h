#pragma once

#include "store/database.h"

// How a rule's pattern becomes a condition over `files f`: the one matching
// that rule application and the rule preview share, so that the two never
// disagree about which files a rule tags.

// One rule turned into a WHERE condition, its values numbered from a given
// parameter on. An empty condition means the rule is passed over; `problem`
// then says why.
struct RuleCondition {
    QString sql;
    QList<QueryBinding> bindings;
    RulePatternProblem problem = RulePatternProblem::None;
    // Parts of the pattern that take no effect (see RuleMatchPreview).
    QStringList idleParts;
    bool usable() const { return !sql.isEmpty(); }
};

QueryBinding textBinding(int index, const QString &text);
QueryBinding intBinding(int index, qint64 value);

// Match types compare exactly: "Extension" is not "extension". `now` is the
// run's clock in seconds, for the "mtime" type.
RuleCondition ruleCondition(const RuleInfo &rule, qint64 now, int first = 2);
