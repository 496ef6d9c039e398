#include "store/database.h"

#include "store/filerows.h"
#include "store/querysupport.h"
#include "store/statement.h"

namespace {

const QString kTagCondition = QStringLiteral(
    "FROM files f WHERE f.is_dir = 0 AND EXISTS(SELECT 1 FROM file_tags ft WHERE ft.file_id = f.id AND ft.tag_id IN "
    "(  WITH RECURSIVE sub(id) AS (    SELECT id FROM tags WHERE id = ?1     UNION ALL     SELECT t.id FROM tags "
    "t JOIN sub s ON t.parent_id = s.id  ) SELECT id FROM sub))");

qint64 countOf(Statement &st)
{
    return st.next() ? st.int64(0) : 0;
}

} // namespace

QList<FileRow> Database::recentFiles()
{
    Statement st(m_db, fileRowColumns()
                           + QStringLiteral("FROM files f WHERE f.is_dir = 0 ORDER BY f.mtime DESC LIMIT ?"));
    st.bindInt64(1, 20000);
    return readFileRows(st);
}

QList<FileRow> Database::allFiles(int limit, int offset, const QString &orderBy)
{
    Statement st(m_db, fileRowColumns() + QStringLiteral("FROM files f WHERE f.is_dir = 0 ORDER BY ")
                           + checkedOrderBy(orderBy, QStringLiteral("f.name COLLATE NOCASE"))
                           + QStringLiteral(" LIMIT ?1 OFFSET ?2"));
    st.bindInt64(1, limit);
    st.bindInt64(2, offset);
    return readFileRows(st);
}

qint64 Database::allFileCount()
{
    return queryInt64(QStringLiteral("SELECT COUNT(*) FROM files WHERE is_dir = 0"));
}

qint64 Database::totalFileBytes()
{
    return queryInt64(QStringLiteral("SELECT COALESCE(SUM(size), 0) FROM files WHERE is_dir = 0"));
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
    return readFileRows(st);
}

qint64 Database::locationFileCount(qint64 locationId)
{
    Statement st(m_db, QStringLiteral("SELECT COUNT(*) FROM files f WHERE f.is_dir = 0 AND f.location_id = ?1"));
    st.bindInt64(1, locationId);
    return countOf(st);
}

QList<FileRow> Database::tagFiles(qint64 tagId, int limit, int offset, const QString &orderBy)
{
    Statement st(m_db, fileRowColumns() + kTagCondition + QStringLiteral(" ORDER BY ")
                           + checkedOrderBy(orderBy, QStringLiteral("f.mtime DESC"))
                           + QStringLiteral(" LIMIT ?2 OFFSET ?3"));
    st.bindInt64(1, tagId);
    st.bindInt64(2, limit);
    st.bindInt64(3, offset);
    return readFileRows(st);
}

// The page keeps the EXISTS form so that it walks the sort order's index and
// stops after one page. A count has to visit every match anyway: testing each
// file against the tag's assignments took 1.4 s on a million files, while
// collecting the assigned ids once and looking those files up takes 0.2 s.
// Each file still counts once, however many tags of the subtree it carries.
qint64 Database::tagFileCount(qint64 tagId)
{
    Statement st(m_db, QStringLiteral(
        "SELECT COUNT(*) FROM files f WHERE f.is_dir = 0 AND f.id IN (SELECT ft.file_id FROM file_tags ft "
        "WHERE ft.tag_id IN (  WITH RECURSIVE sub(id) AS (    SELECT id FROM tags WHERE id = ?1     UNION ALL "
        "    SELECT t.id FROM tags t JOIN sub s ON t.parent_id = s.id  ) SELECT id FROM sub))"));
    st.bindInt64(1, tagId);
    return countOf(st);
}

QList<FileRow> Database::queryFiles(const QString &query, int limit, int offset, const QString &orderBy)
{
    QString sql;
    QList<QueryBinding> bindings;
    if (!m_db || !compileQuery(query, sql, bindings))
        return {};
    const int n = int(bindings.size());
    sql += QStringLiteral(" ORDER BY %1 LIMIT ?%2 OFFSET ?%3")
               .arg(checkedOrderBy(orderBy, QStringLiteral("f.mtime DESC")))
               .arg(n + 1)
               .arg(n + 2);
    Statement st(m_db, sql);
    bindQueryValues(st, bindings);
    st.bindInt64(n + 1, limit);
    st.bindInt64(n + 2, offset);
    return readFileRows(st);
}

qint64 Database::queryFileCount(const QString &query)
{
    QString sql;
    QList<QueryBinding> bindings;
    if (!m_db || !compileQuery(query, sql, bindings))
        return 0;
    Statement st(m_db, QStringLiteral("SELECT COUNT(*) FROM (") + sql + QLatin1Char(')'));
    bindQueryValues(st, bindings);
    return countOf(st);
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
    Statement st(m_db, QStringLiteral("SELECT (SELECT COUNT(*) FROM files WHERE is_dir = 0),       (SELECT COUNT(*) "
                                      "FROM file_tags),       (SELECT COUNT(*) FROM virtual_folder_files)"));
    if (!st.next())
        return {-1, -1, -1};
    return {st.int64(0), st.int64(1), st.int64(2)};
}

QMap<QString, qint64> Database::extensionCounts()
{
    QMap<QString, qint64> counts;
    Statement st(m_db, QStringLiteral("SELECT extension, COUNT(*) FROM files WHERE is_dir = 0 AND extension <> '' "
                                      "GROUP BY extension"));
    while (st.next())
        counts.insert(st.text(0), st.int64(1));
    return counts;
}
