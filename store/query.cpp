#include "store/database.h"
#include "store/querysupport.h"

#include "store/filerows.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>

#include <cmath>
#include <limits>

namespace {

// The full-text index does not split these scripts into words.
bool hasCjk(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

class Compiler
{
public:
    // The search shape steers the planner; the plain shape is compileQuery's text.
    explicit Compiler(bool steered = false, bool plainRanges = true)
        : m_steered(steered)
        , m_plainRanges(plainRanges)
    {
    }

    QString sql;
    QList<QueryBinding> bindings;
    // What kinds of conditions the query holds, for choosing a search's shape.
    bool fullText = false;
    // A term found through the substring index of CJK text.
    bool cjk = false;
    // The ids of the last full-text or substring-index term.
    QString ids;
    bool extension = false;
    bool tag = false;
    bool sizeRange = false;
    bool timeRange = false;
    bool unindexed = false;
    // The size conditions alone, as written for an index to serve them.
    QString sizeConditions;
    // How the matches of the last free-text term are counted in its index
    // alone; empty when the term also needs a LIKE on the rows.
    QString countMatches;
    bool countNeedsFtsTriggers = false;

    int next() { return ++m_count; }

    void bindText(int index, const QString &text) { bindings.append({index, text, 0, false}); }
    void bindInt(int index, qint64 value) { bindings.append({index, QString(), value, true}); }

    void appendText(const QString &condition, const QString &value)
    {
        const int index = next();
        sql += condition.arg(index);
        bindText(index, value);
    }

    void appendInt(const QString &condition, qint64 value)
    {
        const int index = next();
        sql += condition.arg(index);
        bindInt(index, value);
    }

    void term(const QString &term);

private:
    void days(const QString &value, const QString &op);
    void freeText(const QString &term);
    void size(const char *op, qint64 bytes);
    // A size or time column, written so that no index serves it when another
    // condition is to drive the search.
    QString column(const char *name)
    {
        (qstrcmp(name, "size") == 0 ? sizeRange : timeRange) = true;
        return (m_plainRanges ? QLatin1String("f.") : QLatin1String("+f.")) + QLatin1String(name);
    }

    bool m_steered = false;
    bool m_plainRanges = true;
    int m_count = 0;
};

void Compiler::days(const QString &value, const QString &op)
{
    const qint64 count = dayCount(value);
    if (count < 1) {
        sql += QLatin1String(" AND 0");
        return;
    }
    const int index = next();
    sql += QStringLiteral(" AND %1 %2 ?%3").arg(column("mtime"), op).arg(index);
    bindInt(index, QDateTime::currentSecsSinceEpoch() - count * 86400);
}

void Compiler::size(const char *op, qint64 bytes)
{
    const int index = next();
    sql += QStringLiteral(" AND %1 %2 ?%3").arg(column("size"), QLatin1String(op)).arg(index);
    sizeConditions += QStringLiteral(" AND f.size %1 ?%2").arg(QLatin1String(op)).arg(index);
    bindInt(index, bytes);
}

// The ids of the files whose indexed text holds `piece`, lower-cased by the
// statement as the index's text was: a phrase of trigrams for three characters
// and more, the range of trigrams that begin with it for one or two.
QString cjkIds(const QString &piece, int index)
{
    if (piece.toUcs4().size() >= 3)
        return QStringLiteral("SELECT rowid FROM file_cjk WHERE file_cjk MATCH '\"' || replace(lower(?%1), '\"', "
                              "'\"\"') || '\"'")
            .arg(index);
    return QStringLiteral("SELECT doc FROM file_cjk_terms WHERE term >= lower(?%1) AND term <= lower(?%1) || "
                          "char(1114111, 1114111)")
        .arg(index);
}

void Compiler::freeText(const QString &term)
{
    if (hasCjk(term) && !m_steered) {
        unindexed = true;
        appendText(QStringLiteral(" AND (f.name LIKE ?%1 OR f.path LIKE ?%1 OR f.ocr_text LIKE ?%1)"),
                   QStringLiteral("%%") + term + QLatin1Char('%'));
    } else if (hasCjk(term)) {
        // Through the substring index. LIKE's own wildcards in the term
        // (unescaped, as in the plain statement) leave the longest literal
        // piece to the index and the pattern to LIKE on the rows it gives.
        static const QRegularExpression wildcards(QStringLiteral("[%_]"));
        const QStringList pieces = term.split(wildcards, Qt::SkipEmptyParts);
        const QString longest =
            *std::max_element(pieces.begin(), pieces.end(), [](const QString &a, const QString &b) {
                return a.toUcs4().size() < b.toUcs4().size();
            });
        cjk = true;
        const int index = next();
        ids = cjkIds(longest, index);
        sql += QStringLiteral(" AND f.id IN (%1)").arg(ids);
        bindText(index, longest);
        // The index holds files only, each id once per phrase match.
        countMatches = longest.toUcs4().size() >= 3
                           ? QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(ids)
                           : QStringLiteral("SELECT COUNT(DISTINCT doc) FROM (%1)").arg(ids);
        countNeedsFtsTriggers = false;
        if (pieces.size() != 1 || longest.size() != term.size()) {
            countMatches.clear();
            appendText(QStringLiteral(" AND (f.name LIKE ?%1 OR f.path LIKE ?%1 OR f.ocr_text LIKE ?%1)"),
                       QStringLiteral("%%") + term + QLatin1Char('%'));
        }
    } else {
        fullText = true;
        const int index = next();
        ids = QStringLiteral("SELECT rowid FROM file_fts WHERE file_fts MATCH ?%1").arg(index);
        sql += QStringLiteral(" AND f.id IN (%1)").arg(ids);
        bindText(index, Database::ftsTerm(term));
        // The index holds folders too; the few folders' ids come from the
        // is_dir indexes.
        countMatches = QStringLiteral("SELECT COUNT(*) FROM file_fts WHERE file_fts MATCH ?%1 AND rowid NOT IN "
                                      "(SELECT id FROM files WHERE is_dir > 0 OR is_dir < 0)")
                           .arg(index);
        countNeedsFtsTriggers = true;
    }
}

// Applies the first key rule that matches; a key whose value does not qualify
// falls through to free text with the whole term.
void Compiler::term(const QString &term)
{
    const auto value = [&term](int keyLength) { return term.mid(keyLength); };

    if (term.startsWith(QLatin1String("tag:")) && term.size() > 4) {
        tag = true;
        // Steered, each file's assignments are read with one seek on its id
        // instead of one seek per tag of the subtree.
        appendText(QStringLiteral(R"sql( AND EXISTS(SELECT 1 FROM file_tags ft2
  WHERE ft2.file_id = f.id AND %1ft2.tag_id IN (
    WITH RECURSIVE sub(id) AS (
      SELECT id FROM tags WHERE name = ?%2
      UNION ALL
      SELECT t3.id FROM tags t3 JOIN sub s ON t3.parent_id = s.id
    ) SELECT id FROM sub)))sql")
                       .arg(m_steered ? QStringLiteral("+") : QString(), QStringLiteral("%1")),
                   value(4));
        return;
    }
    if (term.startsWith(QLatin1String("ext:")) && term.size() > 4) {
        extension = true;
        appendText(QStringLiteral(" AND f.extension = ?%1"), value(4).toLower());
        return;
    }
    if (term.startsWith(QLatin1String("name:")) && term.size() > 5) {
        unindexed = true;
        appendText(QStringLiteral(" AND lower(f.name) LIKE ?%1"), Database::likePattern(value(5)).toLower());
        return;
    }
    if (term.startsWith(QLatin1String("path:")) && term.size() > 5) {
        unindexed = true;
        appendText(QStringLiteral(" AND lower(f.path) LIKE ?%1"),
                   QStringLiteral("%%") + value(5).toLower() + QLatin1Char('%'));
        return;
    }
    qint64 bytes = 0;
    if (term.startsWith(QLatin1String("bigger:")) && Database::parseSize(value(7), bytes)) {
        size(">", bytes);
        return;
    }
    if (term.startsWith(QLatin1String("smaller:")) && Database::parseSize(value(8), bytes)) {
        size("<", bytes);
        return;
    }
    if (term.startsWith(QLatin1String("newer:")))
        return days(value(6), QStringLiteral(">="));
    if (term.startsWith(QLatin1String("older:")))
        return days(value(6), QStringLiteral("<"));
    if (term.startsWith(QLatin1String("year:")) && term.size() > 5) {
        bool ok = false;
        const int year = value(5).toInt(&ok);
        if (!ok || year < 1970 || year > 9999) {
            sql += QLatin1String(" AND 0");
            return;
        }
        const int from = next();
        const int to = next();
        const QString mtime = column("mtime");
        sql += QStringLiteral(" AND %1 >= ?%2 AND %1 < ?%3").arg(mtime).arg(from).arg(to);
        const auto startOf = [](int y) { return QDateTime(QDate(y, 1, 1), QTime(0, 0)).toSecsSinceEpoch(); };
        bindInt(from, startOf(year));
        bindInt(to, startOf(year + 1));
        return;
    }
    if (term.startsWith(QLatin1String("ai:")) && term.size() > 3) {
        unindexed = true;
        const QString quoteWild = QStringLiteral("%\"%");
        appendText(QStringLiteral(" AND f.ai_tags LIKE ?%1"),
                   quoteWild + value(3).replace(QLatin1Char('"'), QLatin1Char('%')) + quoteWild);
        return;
    }
    freeText(term);
}

} // namespace

// The terms of a query: separated by white space, and by NUL, which no term
// can hold (the full-text syntax rejects it, and nothing stored contains it).
static QStringList queryTerms(const QString &query)
{
    return QString(query).replace(QChar(0), QLatin1Char(' ')).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool Database::compileQuery(const QString &query, QString &sql, QList<QueryBinding> &bindings)
{
    const QStringList terms = queryTerms(query);
    if (terms.isEmpty())
        return false;
    Compiler compiler;
    compiler.sql = fileRowColumns() + QStringLiteral("FROM files f WHERE f.is_dir = 0");
    for (const QString &term : terms)
        compiler.term(term);
    sql = compiler.sql;
    bindings = compiler.bindings;
    return true;
}

bool compileSearch(const QString &query, CompiledSearch &search)
{
    const QStringList terms = queryTerms(query);
    if (terms.isEmpty())
        return false;
    Compiler probe(true);
    for (const QString &term : terms)
        probe.term(term);
    // Which condition can collect the matches without walking the files in
    // the list's order: the full-text index gives their ids, the extension
    // index their rows; conditions that no index serves at all are cheapest in
    // one pass over the table. Tags and ranges alone keep the ordered walk, and
    // so does an extension with a time range (the time index walks the range
    // in the order of time and stops after the page).
    search.driver = CompiledSearch::Walk;
    search.single = terms.size() == 1;
    if (probe.fullText || probe.cjk)
        search.driver = CompiledSearch::FullText;
    else if (probe.extension && !probe.timeRange)
        search.driver = CompiledSearch::Extension;
    else if (probe.unindexed && !probe.tag && !probe.sizeRange && !probe.timeRange)
        search.driver = CompiledSearch::TableScan;
    search.matchIds = probe.ids;
    if (search.single && (probe.fullText || probe.cjk)) {
        search.countMatches = probe.countMatches;
        search.countNeedsFtsTriggers = probe.countNeedsFtsTriggers;
    }
    search.walkConditions = probe.sql;
    search.sizeConditions = probe.sizeConditions;

    // An extension's ranges stay plain: the indexes led by extension hold the
    // time and the size too.
    Compiler compiler(true, search.driver == CompiledSearch::Walk || search.driver == CompiledSearch::Extension);
    for (const QString &term : terms)
        compiler.term(term);
    search.conditions = compiler.sql;
    search.bindings = compiler.bindings;
    return true;
}

bool Database::parseSize(const QString &text, qint64 &bytes)
{
    QString value = text.trimmed().toLower();
    if (value.isEmpty())
        return false;
    static const struct {
        const char *suffix;
        qint64 multiplier;
    } units[] = {
        {"tb", 1099511627776LL}, {"gb", 1073741824LL}, {"mb", 1048576LL}, {"kb", 1024LL},
        {"t", 1099511627776LL},  {"g", 1073741824LL},  {"m", 1048576LL},  {"k", 1024LL},
    };
    qint64 multiplier = 1;
    for (const auto &unit : units) {
        if (value.endsWith(QLatin1String(unit.suffix))) {
            value.chop(int(qstrlen(unit.suffix)));
            multiplier = unit.multiplier;
            break;
        }
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !(number >= 0))
        return false;
    const double result = number * double(multiplier);
    // Out of the 64-bit range (or infinite) is no size at all.
    if (!std::isfinite(result) || result >= 9.2e18)
        return false;
    bytes = qint64(result);
    return true;
}

QString Database::likePattern(const QString &text)
{
    QString pattern = text.trimmed();
    if (pattern.contains(QLatin1Char('*')) || pattern.contains(QLatin1Char('?'))) {
        pattern.replace(QLatin1Char('*'), QLatin1Char('%'));
        pattern.replace(QLatin1Char('?'), QLatin1Char('_'));
        return pattern;
    }
    return QLatin1Char('%') + pattern + QLatin1Char('%');
}

QString Database::ftsTerm(const QString &text)
{
    const QStringList words = queryTerms(text);
    QStringList phrases;
    phrases.reserve(words.size());
    for (QString word : words) {
        word.replace(QLatin1Char('"'), QLatin1String("\"\""));
        phrases.append(QLatin1Char('"') + word + QLatin1String("\"*"));
    }
    return phrases.join(QLatin1Char(' '));
}
