#include "store/database.h"

#include "store/statement.h"

// Rescans keep the rows of paths found again. The statements name their
// index through the shape of the WHERE clause: "+location_id" keeps the
// planner off idx_files_location, which would visit every row of a large
// location for each folder.

bool Database::locationHasFiles(qint64 locationId)
{
    Statement st(m_db, QStringLiteral("SELECT 1 FROM files WHERE location_id = ?1 LIMIT 1"));
    st.bindInt64(1, locationId);
    return st.next();
}

QList<StoredFile> Database::storedChildren(qint64 locationId, const QString &parent)
{
    QList<StoredFile> rows;
    Statement st(m_db, QStringLiteral("SELECT id, path, is_dir, size, mtime, ctime, fingerprint, frn FROM files "
                                      "WHERE parent = ?1 AND +location_id = ?2"));
    if (!st.isValid()) {
        recordError();
        return rows;
    }
    st.bindText(1, parent);
    st.bindInt64(2, locationId);
    while (st.next())
        rows.append({st.int64(0), st.text(1), st.int64(2) != 0, st.int64(3), st.int64(4), st.int64(5),
                     st.text(6), st.text(7)});
    return rows;
}

bool Database::upsertFiles(const QList<FileEntry> &entries)
{
    if (!m_db || entries.isEmpty())
        return true;
    if (!exec(QStringLiteral("BEGIN")))
        return false;
    for (const FileEntry &entry : entries) {
        if (!upsertFile(entry)) {
            // Keep the failing row's message, not the rollback's.
            const QString message = m_lastError;
            exec(QStringLiteral("ROLLBACK"));
            m_lastError = message;
            return false;
        }
    }
    return exec(QStringLiteral("COMMIT"));
}

bool Database::deleteVanishedFiles(qint64 locationId, const QList<qint64> &fileIds,
                                   const QStringList &folders)
{
    if (!m_db)
        return false;
    if (fileIds.isEmpty() && folders.isEmpty())
        return true;
    Statement byId(m_db, QStringLiteral("DELETE FROM files WHERE id = ?1 AND location_id = ?2"));
    // Everything below "a/b" sorts from "a/b/" up to, not including, "a/b0"
    // ('0' follows '/'), so the path index serves the subtree as one range.
    Statement below(m_db, QStringLiteral("DELETE FROM files WHERE path >= ?1 AND path < ?2 AND +location_id = ?3"));
    if (!byId.isValid() || !below.isValid()) {
        recordError();
        return false;
    }
    if (!exec(QStringLiteral("BEGIN")))
        return false;
    bool ok = true;
    for (qint64 id : fileIds) {
        byId.bindInt64(1, id);
        byId.bindInt64(2, locationId);
        ok = byId.exec();
        byId.reset();
        if (!ok)
            break;
    }
    for (int i = 0; ok && i < folders.size(); ++i) {
        below.bindText(1, folders.at(i) + QLatin1Char('/'));
        below.bindText(2, folders.at(i) + QLatin1Char('0'));
        below.bindInt64(3, locationId);
        ok = below.exec();
        below.reset();
    }
    if (!ok) {
        recordError();
        const QString message = m_lastError;
        exec(QStringLiteral("ROLLBACK"));
        m_lastError = message;
        return false;
    }
    return exec(QStringLiteral("COMMIT"));
}
