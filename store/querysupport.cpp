/*
 * Hands a compiled query's values to its statement and reads day counts, for both search terms and
 * rules.
 */
#include "store/querysupport.h"

#include "store/statement.h"

#include <algorithm>
#include <limits>

void bindQueryValues(Statement &st, const QList<QueryBinding> &bindings)
{
    for (const QueryBinding &binding : bindings) {
        if (binding.isInt)
            st.bindInt64(binding.index, binding.intValue);
        else
            st.bindText(binding.index, binding.text);
    }
}

qint64 dayCount(const QString &value)
{
    QString text = value.trimmed().toLower();
    if (text.endsWith(QLatin1Char('d')))
        text.chop(1);
    bool ok = false;
    const qint64 days = text.toLongLong(&ok);
    if (!ok)
        return 0;
    // Halved again so the product can still be subtracted from the current time; negative counts
    // pass through for callers to reject.
    constexpr qint64 maxDays = std::numeric_limits<qint64>::max() / 86400 / 2;
    return std::min(days, maxDays);
}
