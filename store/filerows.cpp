/*
 * Builds the common select for file lists, turns its rows into FileRow values and limits the sort
 * texts that may join it. Callers append their own FROM and ORDER BY, then step the statement
 * through readFileRows().
 */
#include "store/filerows.h"

#include "store/statement.h"

QString fileRowColumns()
{
    return QStringLiteral(R"sql(SELECT f.id, f.name, f.extension, f.is_dir, f.size, f.mtime, f.path,
       (SELECT GROUP_CONCAT(t.name, ',') FROM file_tags ft
          JOIN tags t ON t.id = ft.tag_id WHERE ft.file_id = f.id) )sql");
}

FileRow readFileRow(const Statement &st)
{
    FileRow row;
    // The indexes follow the column order of fileRowColumns(), so the two change together.
    row.id = st.int64(0);
    row.name = st.text(1);
    row.extension = st.text(2);
    row.isDir = st.int64(3) != 0;
    row.size = st.int64(4);
    row.mtime = st.int64(5);
    row.path = st.text(6);
    row.tags = st.text(7);
    return row;
}

QList<FileRow> readFileRows(Statement &st, int expected)
{
    QList<FileRow> rows;
    rows.reserve(qBound(0, expected, 20000));
    while (st.next())
        rows.append(readFileRow(st));
    return rows;
}

QString checkedOrderBy(const QString &orderBy, const QString &fallback)
{
    static const QStringList columns = {
        QStringLiteral("f.name COLLATE NOCASE"),
        QStringLiteral("f.size"),
        QStringLiteral("f.mtime"),
        QStringLiteral("f.path COLLATE NOCASE"),
    };
    // The whole text must match, case included: "f.size desc" gives the fallback.
    for (const QString &column : columns) {
        if (orderBy == column + QLatin1String(" ASC") || orderBy == column + QLatin1String(" DESC"))
            return orderBy;
    }
    return fallback;
}
