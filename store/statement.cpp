#include "store/statement.h"

#include "store/transaction.h"

#include <sqlite3.h>

#include <cstring>

namespace {

// Text goes to SQLite as UTF-8, except that a lone UTF-16 surrogate (legal in
// an NTFS name) is kept as the three-byte form of its own code point instead
// of becoming U+FFFD, so that two names differing only there stay two rows
// and read back as they were written. Well-formed text, nearly all of it,
// takes the plain conversions.
QByteArray encodeText(const QString &text)
{
    if (text.isValidUtf16())
        return text.toUtf8();
    QByteArray out;
    out.reserve(text.size() * 3);
    const auto *p = reinterpret_cast<const char16_t *>(text.utf16());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = p[i];
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1]))
            c = QChar::surrogateToUcs4(c, p[++i]);
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// A lone surrogate stored by encodeText: 0xED followed by 0xA0..0xBF.
bool holdsSurrogate(const char *data, qsizetype size)
{
    for (const char *p = data, *end = data + size;
         (p = static_cast<const char *>(memchr(p, 0xED, size_t(end - p)))) && p + 1 < end; ++p) {
        if ((uchar(p[1]) & 0xE0) == 0xA0)
            return true;
    }
    return false;
}

QString decodeText(const char *data, qsizetype size)
{
    if (!holdsSurrogate(data, size))
        return QString::fromUtf8(data, size);
    QString out;
    out.reserve(size);
    qsizetype i = 0;
    while (i < size) {
        // The UTF-8 run up to the next stored surrogate goes through the
        // toolkit's decoder; the surrogate itself is put back as one unit.
        qsizetype j = i;
        while (j < size && !(uchar(data[j]) == 0xED && j + 2 < size && (uchar(data[j + 1]) & 0xE0) == 0xA0))
            ++j;
        out += QString::fromUtf8(data + i, j - i);
        if (j < size) {
            out += QChar(char16_t(0xD000 | ((uchar(data[j + 1]) & 0x3F) << 6) | (uchar(data[j + 2]) & 0x3F)));
            j += 3;
        }
        i = j;
    }
    return out;
}

} // namespace

Statement::Statement(sqlite3 *db, const QString &sql)
    : m_db(db)
{
    if (!db)
        return;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &m_stmt, nullptr) != SQLITE_OK) {
        m_stmt = nullptr;
        noteFailure();
    }
}

void Statement::noteFailure() const
{
    m_failed = true;
    Transaction::noteFailure(m_db, errorMessage());
}

Statement::~Statement()
{
    if (m_stmt)
        sqlite3_finalize(m_stmt);
}

void Statement::bindText(int index, const QString &value)
{
    if (!m_stmt)
        return;
    const QByteArray utf8 = encodeText(value);
    sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void Statement::bindUtf8(int index, const QByteArray &utf8)
{
    if (m_stmt)
        sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void Statement::bindTextOrNull(int index, const QString &value)
{
    if (value.isEmpty())
        bindNull(index);
    else
        bindText(index, value);
}

void Statement::bindInt64(int index, qint64 value)
{
    if (m_stmt)
        sqlite3_bind_int64(m_stmt, index, value);
}

void Statement::bindNull(int index)
{
    if (m_stmt)
        sqlite3_bind_null(m_stmt, index);
}

bool Statement::next()
{
    if (!m_stmt)
        return false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        noteFailure();
    return false;
}

bool Statement::exec()
{
    if (!m_stmt)
        return false;
    int rc = sqlite3_step(m_stmt);
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_DONE)
        return true;
    noteFailure();
    return false;
}

void Statement::reset()
{
    if (!m_stmt)
        return;
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

qint64 Statement::int64(int column) const
{
    return m_stmt ? sqlite3_column_int64(m_stmt, column) : 0;
}

QString Statement::text(int column) const
{
    if (!m_stmt)
        return {};
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    if (!data)
        return {};
    return decodeText(data, sqlite3_column_bytes(m_stmt, column));
}

bool Statement::isNull(int column) const
{
    return !m_stmt || sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

QString Statement::errorMessage() const
{
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString();
}
