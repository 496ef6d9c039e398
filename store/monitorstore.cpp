/*
 * Writes file entries to the files table, either one known row by id or a list by path. The list
 * goes out in multi-row upserts, and a chunk that cannot be written that way is retried entry by
 * entry through upsertFile, so the result tells for each entry whether it was stored.
 */
#include "store/database.h"

#include "store/filewrite.h"
#include "store/statement.h"

#include <algorithm>
#include <memory>

namespace {

// Eleven parameters a row; far below SQLite's limit on parameters.
constexpr qsizetype kRowsPerStatement = 256;
// The stride between rows' parameters, so it must match fileEntryColumns, bindFileEntry and the
// question marks in upsertRowsSql: row 2 has base 22 and binds 23 to 33.
constexpr int kColumnsPerRow = 11;

QString upsertRowsSql(qsizetype rows)
{
    QString sql = QStringLiteral("INSERT INTO files(") + fileEntryColumns() + QStringLiteral(") VALUES ");
    for (qsizetype row = 0; row < rows; ++row)
        sql += row == 0 ? QStringLiteral("(?,?,?,?,?,?,?,?,?,?,?)") : QStringLiteral(",(?,?,?,?,?,?,?,?,?,?,?)");
    return sql + fileUpsertConflict();
}

} // namespace

bool Database::updateChangedFile(qint64 id, const FileEntry &entry)
{
    if (!updateFile(id, entry))
        return false;
    // Unlike the upsert, this clears the analysis results even when size and modification time are
    // unchanged.
    Statement st(m_db, QStringLiteral("UPDATE files SET fingerprint=?2, exif_json=NULL, "
                                      "ocr_text=NULL, ai_tags=NULL WHERE id=?1"));
    st.bindInt64(1, id);
    st.bindTextOrNull(2, entry.fingerprint);
    if (st.exec())
        return true;
    recordError();
    return false;
}

QList<bool> Database::upsertFileRows(const QList<FileEntry> &entries)
{
    QList<bool> written(entries.size(), false);
    if (!m_db)
        return written;
    // Prepared once and reused for every full chunk; only the last chunk can be shorter and need
    // its own statement. 600 entries make chunks of 256, 256 and 88.
    std::unique_ptr<Statement> fullStatement;
    for (qsizetype start = 0; start < entries.size(); start += kRowsPerStatement) {
        const qsizetype rows = std::min(kRowsPerStatement, entries.size() - start);
        const auto chunk = entries.cbegin() + start;
        // One empty path sends its whole chunk to upsertFile.
        const bool pathless = std::any_of(chunk, chunk + rows,
                                          [](const FileEntry &entry) { return entry.path.isEmpty(); });
        bool done = false;
        if (!pathless) {
            std::unique_ptr<Statement> partial;
            if (rows == kRowsPerStatement && !fullStatement)
                fullStatement = std::make_unique<Statement>(m_db, upsertRowsSql(rows));
            else if (rows < kRowsPerStatement)
                partial = std::make_unique<Statement>(m_db, upsertRowsSql(rows));
            Statement &st = partial ? *partial : *fullStatement;
            for (qsizetype row = 0; row < rows; ++row)
                bindFileEntry(st, int(row) * kColumnsPerRow, entries.at(start + row));
            done = st.exec();
            // The statement must be reset before the next full chunk can bind to it again.
            st.reset();
        }
        if (done) {
            std::fill(written.begin() + start, written.begin() + start + rows, true);
            continue;
        }
        // The statement is undone as a whole; row by row, only the rows that
        // are refused stay out.
        for (qsizetype i = start; i < start + rows; ++i)
            written[i] = upsertFile(entries.at(i));
    }
    return written;
}
