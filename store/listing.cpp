#include "store/database.h"

#include "store/filerows.h"
#include "store/pageanchors.h"
#include "store/querysupport.h"
#include "store/statement.h"

namespace {

// The tag tree below ?1, for "ft.tag_id IN (...)". The unary plus that goes
// before it keeps SQLite from seeking file_tags once per tag of the subtree
// where one seek on the file's id reads all its assignments.
const QString kSubtree = QStringLiteral(R"sql((
  WITH RECURSIVE sub(id) AS (
    SELECT id FROM tags WHERE id = ?1
    UNION
    SELECT t.id FROM tags t JOIN sub s ON t.parent_id = s.id
  ) SELECT id FROM sub))sql");

// A tag page is first looked for among this many files of the list's order.
constexpr qint64 kTagTrialFiles = 32768;

qint64 countOf(Statement &st)
{
    return st.next() ? st.int64(0) : 0;
}

// A search page that lies within this many files of the list's order is first
// looked for among them: a search with many matches fills its page there.
constexpr qint64 kTrialFiles = 8192;
// The same for one full-text or substring-index term, whose test needs no row
// of the table.
constexpr qint64 kFullTextTrialFiles = 65536;

// The sort text with the id as the last key, so that files with equal keys
// come in one order whichever way a page was collected. It is the order in
// which the sort indexes hold such files, so a walk of the index yields it.
QString totalOrder(const QString &order)
{
    return order
           + (order.endsWith(QLatin1String(" ASC")) ? QLatin1String(", f.id ASC") : QLatin1String(", f.id DESC"));
}

// Where the full-text ids or one pass over the table collect the matches, the
// is_dir index must not be chosen to walk them instead.
QString searchFrom(const CompiledSearch &search)
{
    const bool unordered =
        search.driver == CompiledSearch::FullText || search.driver == CompiledSearch::TableScan;
    return (unordered ? QStringLiteral("FROM files f WHERE +f.is_dir = 0") : QStringLiteral("FROM files f WHERE f.is_dir = 0"))
           + search.conditions;
}

// Whether walking the list's order finds the page sooner than collecting all
// matches of a search's one full-text or extension condition: the walk reads
// about end / share files, the collection every match (with a sequential
// table read per extension match against a random one per walked file).
bool walkFindsPage(sqlite3 *db, const CompiledSearch &search, qint64 end)
{
    if (!search.single)
        return false;
    const bool fullText = search.driver == CompiledSearch::FullText;
    Statement count(db, fullText ? QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(search.matchIds)
                                 : QStringLiteral("SELECT COUNT(*) FROM files WHERE is_dir = 0 AND extension = ?1"));
    bindQueryValues(count, search.bindings);
    const double matches = double(countOf(count));
    Statement last(db, QStringLiteral("SELECT MAX(id) FROM files"));
    const double files = double(countOf(last));
    return matches * matches >= double(end) * files * (fullText ? 1.0 : 4.0);
}

// An extension search whose size range holds fewer files than this is left to
// the planner, which reads just those files through the size index.
constexpr qint64 kNarrowSizeRange = 8192;

void preferNarrowSizeRange(sqlite3 *db, CompiledSearch &search)
{
    if (search.driver != CompiledSearch::Extension || search.sizeConditions.isEmpty())
        return;
    Statement st(db, QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM files f WHERE f.is_dir = 0")
                         + search.sizeConditions + QStringLiteral(" LIMIT %1)").arg(kNarrowSizeRange));
    bindQueryValues(st, search.bindings);
    if (countOf(st) < kNarrowSizeRange) {
        search.driver = CompiledSearch::Walk;
        search.conditions = search.walkConditions;
    }
}

} // namespace

QList<FileRow> Database::recentFiles()
{
    Statement st(m_db, fileRowColumns()
                           + QStringLiteral("FROM files f WHERE f.is_dir = 0 ORDER BY f.mtime DESC LIMIT ?"));
    st.bindInt64(1, 20000);
    return readFileRows(st, 20000);
}

QList<FileRow> Database::allFiles(int limit, int offset, const QString &orderBy)
{
    const QString order = checkedOrderBy(orderBy, QStringLiteral("f.name COLLATE NOCASE"));
    // Far down the list the page starts from a kept key of the order
    // (pageanchors.h) instead of skipping millions of entries.
    PageStart start;
    const bool anchored = limit > 0 && allFilesPageStart(m_db, order, offset, 3, start);
    Statement st(m_db, fileRowColumns() + QStringLiteral("FROM files f WHERE f.is_dir = 0")
                           + (anchored ? start.condition : QString()) + QStringLiteral(" ORDER BY ") + order
                           + QStringLiteral(" LIMIT ?1 OFFSET ?2"));
    st.bindInt64(1, limit);
    st.bindInt64(2, anchored ? start.skip : offset);
    if (anchored && start.isText)
        st.bindUtf8(3, start.text);
    else if (anchored)
        st.bindInt64(3, start.number);
    return readFileRows(st, limit);
}

// The counts of whole locations and of the catalogue are sums of file_counts
// (database.cpp), a row per location and extension, not passes over files.
qint64 Database::allFileCount()
{
    return queryInt64(QStringLiteral("SELECT COALESCE(SUM(files), 0) FROM file_counts WHERE is_dir = 0"));
}

qint64 Database::totalFileBytes()
{
    return queryInt64(QStringLiteral("SELECT COALESCE(SUM(bytes), 0) FROM file_counts WHERE is_dir = 0"));
}

QList<FileRow> Database::locationFiles(qint64 locationId, int limit, int offset, const QString &orderBy)
{
    Statement st(m_db, fileRowColumns()
                           + QStringLiteral("FROM files f WHERE f.is_dir = 0 AND f.location_id = ?1 ORDER BY ")
                           + checkedOrderBy(orderBy, QStringLiteral("f.mtime DESC"))
                           + QStringLiteral(" LIMIT ?2 OFFSET ?3"));
    st.bindInt64(1, locationId);
    st.bindInt64(2, limit);
    st.bindInt64(3, offset);
    return readFileRows(st, limit);
}

qint64 Database::locationFileCount(qint64 locationId)
{
    Statement st(m_db, QStringLiteral(
        "SELECT COALESCE(SUM(files), 0) FROM file_counts WHERE location_id = ?1 AND is_dir = 0"));
    st.bindInt64(1, locationId);
    return countOf(st);
}

// The page walks the list's order through its index, testing each file with
// one seek in file_tags, and stops once the files up to the page's end are
// found (the inner LIMIT, over the ordered subquery); a big tag fills its page
// within the first files. When the first kTagTrialFiles files do not hold the
// page, the subtree's assignments are read once in file order and only those
// files are sorted: a tag on 765 of a million files took 0.58 s to walk for,
// 0.02 s to collect.
QList<FileRow> Database::tagFiles(qint64 tagId, int limit, int offset, const QString &orderBy)
{
    const QString order = totalOrder(checkedOrderBy(orderBy, QStringLiteral("f.mtime DESC")));
    const qint64 end = limit < 0 ? -1 : qMax(offset, 0) + qint64(limit);
    const auto run = [&](const QString &from) {
        Statement st(m_db, fileRowColumns() + from + QStringLiteral(" LIMIT ?3 OFFSET ?4"));
        st.bindInt64(1, tagId);
        st.bindInt64(2, end);
        st.bindInt64(3, limit);
        st.bindInt64(4, offset);
        return readFileRows(st, limit);
    };
    if (end >= 0 && end <= kTagTrialFiles) {
        QList<FileRow> rows = run(
            QStringLiteral("FROM files f WHERE f.id IN (SELECT w.id FROM (SELECT f.id FROM files f WHERE f.is_dir = 0 "
                           "ORDER BY %1 LIMIT %2) w WHERE EXISTS(SELECT 1 FROM file_tags ft WHERE ft.file_id = w.id "
                           "AND +ft.tag_id IN %3) LIMIT ?2) ORDER BY +%1")
                .arg(order)
                .arg(kTagTrialFiles)
                .arg(kSubtree));
        if (rows.size() == limit)
            return rows;
    }
    return run(QStringLiteral("FROM (SELECT ft.file_id FROM file_tags ft WHERE +ft.tag_id IN %1 GROUP BY ft.file_id) x "
                              "CROSS JOIN files f ON f.id = x.file_id WHERE f.is_dir = 0 ORDER BY +%2")
                   .arg(kSubtree, order));
}

// From the kept counts of tag sets, as listTags credits them: no pass over
// the assignments.
qint64 Database::tagFileCount(qint64 tagId)
{
    for (const TagInfo &tag : listTags()) {
        if (tag.id == tagId)
            return tag.fileCount;
    }
    return 0;
}


// A search whose matches an index or one table pass can collect does not walk
// the whole list order for them: that costs a random table read per file (1.4 s
// for a Chinese word on a million files, 0.6 s for "ext:pdf bigger:1mb"), while
// collecting the matches and sorting only them costs the pass over the index
// or the table. Searches with many matches still walk, or find their page
// among the first files of the order.
QList<FileRow> Database::searchPage(const CompiledSearch &search, int limit, int offset, const QString &orderBy)
{
    const int n = int(search.bindings.size());
    const QString order = totalOrder(checkedOrderBy(orderBy, QStringLiteral("f.mtime DESC")));
    const QString tail = QStringLiteral(" LIMIT ?%1 OFFSET ?%2").arg(n + 1).arg(n + 2);
    const auto run = [&](const QString &sql) {
        Statement st(m_db, fileRowColumns() + sql);
        bindQueryValues(st, search.bindings);
        st.bindInt64(n + 1, limit);
        st.bindInt64(n + 2, offset);
        return readFileRows(st, limit);
    };
    const qint64 end = limit < 0 ? -1 : qMax(offset, 0) + qint64(limit);
    // One indexed term alone: its matches' ids are tested against the first
    // files of the order as the order's index holds them (the id is in the
    // index; a row is read only for the matches kept), once, without first
    // counting them. A term on 2 % of five million files fills its first
    // page there in a tenth of the time of counting and then walking.
    if (search.driver == CompiledSearch::FullText && search.single && end >= 0 && end <= kTrialFiles) {
        QList<FileRow> rows = run(QStringLiteral("FROM files f WHERE f.id IN (SELECT w.id FROM (SELECT f.id FROM files f "
                                                 "WHERE f.is_dir = 0 ORDER BY %1 LIMIT %2) w WHERE w.id IN (%3) LIMIT "
                                                 "%4) ORDER BY +%1")
                                          .arg(order)
                                          .arg(kFullTextTrialFiles)
                                          .arg(search.matchIds)
                                          .arg(end)
                                  + tail);
        if (rows.size() == limit)
            return rows;
    }
    if (search.driver == CompiledSearch::Walk
        || (search.driver != CompiledSearch::TableScan && end >= 0 && walkFindsPage(m_db, search, end)))
        return run(QStringLiteral("FROM files f WHERE f.is_dir = 0") + search.conditions + QStringLiteral(" ORDER BY ")
                   + order + tail);
    // Nothing tells how many files a LIKE matches, so the page is first looked
    // for among the first files of the order: when the matches there fill it,
    // they are the first matches of all.
    if (search.driver == CompiledSearch::TableScan && end >= 0 && end <= kTrialFiles) {
        QList<FileRow> rows = run(QStringLiteral("FROM (SELECT f.id FROM files f WHERE f.is_dir = 0 ORDER BY %1 LIMIT %2) w "
                                                 "CROSS JOIN files f ON f.id = w.id WHERE f.is_dir = 0")
                                      .arg(order)
                                      .arg(kTrialFiles)
                                  + search.conditions + QStringLiteral(" ORDER BY ") + order + tail);
        if (rows.size() == limit)
            return rows;
    }
    return run(searchFrom(search) + QStringLiteral(" ORDER BY +") + order + tail);
}

qint64 Database::searchCount(const CompiledSearch &search)
{
    // One indexed term alone: counted in its index (a read of `files` per
    // match cost 0.3 s for 200,000 matches), while the index is kept.
    if (!search.countMatches.isEmpty()
        && (!search.countNeedsFtsTriggers
            || queryInt64(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name IN "
                                         "('files_ai', 'files_ad', 'files_au')")) == 3)) {
        Statement st(m_db, search.countMatches);
        bindQueryValues(st, search.bindings);
        return countOf(st);
    }
    Statement st(m_db, QStringLiteral("SELECT COUNT(*) ") + searchFrom(search));
    bindQueryValues(st, search.bindings);
    return countOf(st);
}

SearchQuery Database::compileSearchQuery(const QString &query)
{
    SearchQuery compiled;
    compiled.m_text = query;
    auto search = std::make_shared<CompiledSearch>();
    if (!m_db || !compileSearch(query, *search))
        return compiled;
    preferNarrowSizeRange(m_db, *search);
    compiled.m_search = std::move(search);
    return compiled;
}

QList<FileRow> Database::queryFiles(const QString &query, int limit, int offset, const QString &orderBy)
{
    const SearchQuery compiled = compileSearchQuery(query);
    return compiled.isValid() ? searchPage(*compiled.m_search, limit, offset, orderBy) : QList<FileRow>();
}

qint64 Database::queryFileCount(const QString &query)
{
    return queryFileCount(compileSearchQuery(query));
}

QList<FileRow> Database::queryFiles(const SearchQuery &query, int limit, int offset, FileSort sort)
{
    if (!m_db || !query.isValid())
        return {};
    return searchPage(*query.m_search, limit, offset, orderByText(sort));
}

qint64 Database::queryFileCount(const SearchQuery &query)
{
    return m_db && query.isValid() ? searchCount(*query.m_search) : 0;
}

QString Database::orderByText(FileSort sort)
{
    QString column;
    switch (sort.column) {
    case FileSort::Name:
        column = QStringLiteral("f.name COLLATE NOCASE");
        break;
    case FileSort::Size:
        column = QStringLiteral("f.size");
        break;
    case FileSort::Modified:
        column = QStringLiteral("f.mtime");
        break;
    case FileSort::Path:
        column = QStringLiteral("f.path COLLATE NOCASE");
        break;
    case FileSort::Default:
        return QString();
    }
    return column + (sort.descending ? QLatin1String(" DESC") : QLatin1String(" ASC"));
}

QList<FileRow> Database::allFiles(int limit, int offset, FileSort sort)
{
    return allFiles(limit, offset, orderByText(sort));
}

QList<FileRow> Database::locationFiles(qint64 locationId, int limit, int offset, FileSort sort)
{
    return locationFiles(locationId, limit, offset, orderByText(sort));
}

QList<FileRow> Database::tagFiles(qint64 tagId, int limit, int offset, FileSort sort)
{
    return tagFiles(tagId, limit, offset, orderByText(sort));
}

QList<FileRow> Database::virtualFolderFiles(qint64 folderId, int limit, int offset, FileSort sort)
{
    return virtualFolderFiles(folderId, limit, offset, orderByText(sort));
}

QList<FileRow> Database::fileTypeFiles(qint64 typeId, int limit, int offset, FileSort sort)
{
    return fileTypeFiles(typeId, limit, offset, orderByText(sort));
}

QString Database::collectionQuery(qint64 collectionId)
{
    Statement st(m_db, QStringLiteral("SELECT query FROM collections WHERE id = ?1 AND is_dynamic = 1"));
    st.bindInt64(1, collectionId);
    return st.next() ? st.text(0) : QString();
}

QList<FileRow> Database::collectionFiles(qint64 collectionId, int limit, int offset, const QString &orderBy)
{
    return queryFiles(collectionQuery(collectionId), limit, offset, orderBy);
}

qint64 Database::collectionFileCount(qint64 collectionId)
{
    return queryFileCount(collectionQuery(collectionId));
}

QList<qint64> Database::navCounts()
{
    Statement st(m_db, QStringLiteral(R"sql(
        SELECT (SELECT COALESCE(SUM(files), 0) FROM file_counts WHERE is_dir = 0),
               (SELECT COUNT(*) FROM file_tags),
               (SELECT COUNT(*) FROM virtual_folder_files))sql"));
    if (!st.next())
        return {-1, -1, -1};
    return {st.int64(0), st.int64(1), st.int64(2)};
}

QMap<QString, qint64> Database::extensionCounts()
{
    QMap<QString, qint64> counts;
    Statement st(m_db, QStringLiteral("SELECT extension, SUM(files) FROM file_counts WHERE is_dir = 0 AND "
                                      "extension <> '' GROUP BY extension HAVING SUM(files) > 0"));
    while (st.next())
        counts.insert(st.text(0), st.int64(1));
    return counts;
}
