/*
 * Keeps the tree of file types, each with a comma-separated extension list, and lists or counts
 * the files that belong to one. Membership is not stored: each view reads all types, and
 * typeCondition() turns the chosen type and its descendants into an SQL condition with the
 * extensions to bind. A changed type therefore shows at the next query. Listing and counting share
 * that condition, so their totals agree for the same data.
 */
#include "store/database.h"
#include "store/filerows.h"
#include "store/statement.h"
#include "store/transaction.h"

#include <QHash>
#include <QSet>

#include <sqlite3.h>

QList<FileTypeInfo> Database::listFileTypes()
{
    QList<FileTypeInfo> types;
    if (!m_db)
        return types;
    // A top-level type has a NULL parent in the table and parentId 0 in memory.
    Statement st(m_db, QStringLiteral(
        "SELECT id, IFNULL(parent_id, 0), name, extensions, catch_all FROM file_types ORDER BY id"));
    while (st.next()) {
        FileTypeInfo type;
        type.id = st.int64(0);
        type.parentId = st.int64(1);
        type.name = st.text(2);
        type.extensions = st.text(3);
        type.catchAll = st.int64(4) != 0;
        types.append(type);
    }
    return types;
}

QString Database::normalizeExtensions(const QString &text)
{
    QStringList kept;
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        // Brings an extension to the form file rows hold, lower case and without a dot, since the
        // views compare the text exactly. ".JPG, png,jpg" is kept as "jpg,png": the first mention
        // sets the order.
        const QString ext = part.trimmed().toLower().remove(QLatin1Char('.'));
        if (!ext.isEmpty() && !kept.contains(ext))
            kept.append(ext);
    }
    return kept.join(QLatin1Char(','));
}

qint64 Database::createFileType(qint64 parentId, const QString &name, const QString &extensions)
{
    const QString trimmed = name.trimmed();
    if (!m_db || trimmed.isEmpty())
        return -1;
    {
        // Names are unique among siblings. IFNULL makes the top level comparable as 0; NULL = NULL
        // is not true in SQL, so two top-level types of one name would otherwise pass.
        Statement sibling(m_db, QStringLiteral(
            "SELECT 1 FROM file_types WHERE name = ?1 AND IFNULL(parent_id, 0) = ?2"));
        sibling.bindText(1, trimmed);
        sibling.bindInt64(2, parentId > 0 ? parentId : 0);
        if (sibling.next())
            return -1;
    }
    if (parentId > 0) {
        Statement parent(m_db, QStringLiteral("SELECT 1 FROM file_types WHERE id = ?1"));
        parent.bindInt64(1, parentId);
        if (!parent.next())
            return -1;
    }
    Statement st(m_db, QStringLiteral(
        "INSERT INTO file_types(parent_id, name, extensions, catch_all) VALUES(?1, ?2, ?3, 0)"));
    if (parentId > 0)
        st.bindInt64(1, parentId);
    else
        st.bindNull(1);
    st.bindText(2, trimmed);
    st.bindText(3, normalizeExtensions(extensions));
    if (!st.exec())
        return -1;
    return sqlite3_last_insert_rowid(m_db);
}

bool Database::updateFileType(qint64 typeId, const QString &name, const QString &extensions)
{
    const QString trimmed = name.trimmed();
    if (!m_db || typeId <= 0 || trimmed.isEmpty())
        return false;
    {
        // The level is read from the type's own row, and the type itself is left out, so that its
        // extensions can change while its name stays.
        Statement sibling(m_db, QStringLiteral(
            "SELECT 1 FROM file_types WHERE name = ?1 AND IFNULL(parent_id, 0) = "
            "(SELECT IFNULL(parent_id, 0) FROM file_types WHERE id = ?2) AND id != ?2"));
        sibling.bindText(1, trimmed);
        sibling.bindInt64(2, typeId);
        if (sibling.next())
            return false;
    }
    Statement st(m_db, QStringLiteral("UPDATE file_types SET name = ?1, extensions = ?2 WHERE id = ?3"));
    st.bindText(1, trimmed);
    st.bindText(2, normalizeExtensions(extensions));
    st.bindInt64(3, typeId);
    return execRecorded(st);
}

bool Database::deleteFileType(qint64 typeId)
{
    if (!m_db || typeId < 1)
        return false;
    // Lifting the children and deleting the type belong together, in this order. If type 5 lies
    // under 2, its children go under 2; if it is top-level, they take over its NULL parent and
    // become top-level too.
    Transaction txn(*this);
    if (!txn.isActive())
        return false;
    {
        // The children move up one level instead of going with the cascade.
        Statement lift(m_db, QStringLiteral(
            "UPDATE file_types SET parent_id = (SELECT parent_id FROM file_types WHERE id = ?1) "
            "WHERE parent_id = ?1"));
        lift.bindInt64(1, typeId);
        if (!lift.exec())
            return txn.commit();
    }
    Statement st(m_db, QStringLiteral("DELETE FROM file_types WHERE id = ?1"));
    st.bindInt64(1, typeId);
    st.exec();
    return txn.commit();
}

namespace {

// The WHERE condition of one type's view and the extensions bound to ?1..?n.
// An empty condition means the view is empty.
struct TypeCondition {
    // Expects `files` to be named `f`, and holds one bare ? per entry of extensions, in the same
    // order. The extensions never enter the SQL text itself.
    QString sql;
    QStringList extensions;
};

// Trims and lowers again, so a list not written through normalizeExtensions() still matches.
// Duplicates stay in; typeCondition() drops them.
QStringList splitExtensions(const QString &list)
{
    QStringList result;
    const QStringList parts = list.split(QLatin1Char(','));
    for (const QString &part : parts) {
        const QString ext = part.trimmed().toLower();
        if (!ext.isEmpty())
            result.append(ext);
    }
    return result;
}

QString placeholders(qsizetype count)
{
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks.append(QStringLiteral("?"));
    return marks.join(QLatin1Char(','));
}

TypeCondition typeCondition(const QList<FileTypeInfo> &types, qint64 typeId)
{
    QHash<qint64, QList<qint64>> children;
    // The pointers lead into `types`, which must stay unchanged while they are used; the returned
    // condition holds copies only.
    QHash<qint64, const FileTypeInfo *> byId;
    for (const FileTypeInfo &type : types) {
        byId.insert(type.id, &type);
        if (type.parentId > 0)
            children[type.parentId].append(type.id);
    }

    QStringList own;
    bool catchAll = false;
    QSet<qint64> visited;
    QList<qint64> stack{typeId};
    while (!stack.isEmpty()) {
        const qint64 id = stack.takeLast();
        // The visited set keeps a damaged (cyclic) tree from looping.
        if (visited.contains(id))
            continue;
        visited.insert(id);
        // An unknown id adds nothing, so the condition stays empty and the view with it.
        if (const FileTypeInfo *type = byId.value(id)) {
            catchAll = catchAll || type->catchAll;
            // A catch-all type's own list plays no part: it stands for what
            // the others leave.
            if (!type->catchAll) {
                for (const QString &ext : splitExtensions(type->extensions)) {
                    if (!own.contains(ext))
                        own.append(ext);
                }
            }
        }
        stack.append(children.value(id));
    }

    TypeCondition c;
    if (catchAll) {
        // A catch-all subtree stands for every file whose extension no
        // ordinary type anywhere claims, files without an extension included
        // (no type claims the empty one), plus what its ordinary members list.
        QStringList claimed;
        for (const FileTypeInfo &type : types) {
            if (type.catchAll)
                continue;
            for (const QString &ext : splitExtensions(type.extensions)) {
                if (!claimed.contains(ext))
                    claimed.append(ext);
            }
        }
        // Nothing is lost by leaving `own` out here: its extensions come from ordinary types, so
        // it is empty whenever `claimed` is.
        if (claimed.isEmpty()) {
            c.sql = QStringLiteral("1");
        } else {
            // The claimed extensions are bound first, then the subtree's own, as their
            // placeholders stand in the text. If jpg and pdf are claimed and the subtree itself
            // lists pdf, the values are jpg, pdf, pdf: txt passes the NOT IN, pdf the IN, and jpg
            // neither.
            c.extensions = claimed;
            c.sql = QStringLiteral("(f.extension NOT IN (%1)").arg(placeholders(claimed.size()));
            if (!own.isEmpty()) {
                c.extensions += own;
                c.sql += QStringLiteral(" OR f.extension IN (%1)").arg(placeholders(own.size()));
            }
            c.sql += QLatin1Char(')');
        }
    } else if (!own.isEmpty()) {
        c.extensions = own;
        c.sql = QStringLiteral("f.extension IN (%1)").arg(placeholders(own.size()));
    }
    return c;
}

void bindExtensions(Statement &st, const QStringList &extensions)
{
    for (qsizetype i = 0; i < extensions.size(); ++i)
        st.bindText(int(i) + 1, extensions.at(i));
}

} // namespace

QList<FileRow> Database::fileTypeFiles(qint64 typeId, int limit, int offset, const QString &orderBy)
{
    if (!m_db || typeId <= 0)
        return {};
    const TypeCondition c = typeCondition(listFileTypes(), typeId);
    if (c.sql.isEmpty())
        return {};
    const int n = int(c.extensions.size());
    // A bare ? takes the number after the highest used so far, so three extensions fill ?1 to ?3
    // and leave ?4 for the limit and ?5 for the offset. This holds only while no parameter comes
    // before the condition.
    Statement st(m_db, fileRowColumns()
        + QStringLiteral("FROM files f WHERE f.is_dir = 0 AND %1 ORDER BY %2 LIMIT ?%3 OFFSET ?%4")
              .arg(c.sql, checkedOrderBy(orderBy, QStringLiteral("f.mtime DESC")),
                   QString::number(n + 1), QString::number(n + 2)));
    bindExtensions(st, c.extensions);
    st.bindInt64(n + 1, limit);
    st.bindInt64(n + 2, offset);
    return readFileRows(st);
}

qint64 Database::fileTypeFileCount(qint64 typeId)
{
    if (!m_db || typeId <= 0)
        return 0;
    const TypeCondition c = typeCondition(listFileTypes(), typeId);
    if (c.sql.isEmpty())
        return 0;
    // Must keep the same filter as fileTypeFiles(), folders excluded, or the count would not fit
    // the pages.
    Statement st(m_db, QStringLiteral("SELECT COUNT(*) FROM files f WHERE f.is_dir = 0 AND %1").arg(c.sql));
    bindExtensions(st, c.extensions);
    return st.next() ? st.int64(0) : 0;
}
