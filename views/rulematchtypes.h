#pragma once

#include <QList>
#include <QString>

// The five match types of a rule, in the order the editor offers them. Their
// labels and hints are shown as they are in every interface language.
struct RuleMatchType {
    QString key; // stored in rules.match_type
    QString label;
    QString hint;
};

const QList<RuleMatchType> &ruleMatchTypes();

// The label of a stored key, or the key itself when it is none of the five.
QString ruleMatchTypeLabel(const QString &key);
