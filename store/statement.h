#pragma once

#include <QByteArray>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement, finalized when it goes out of scope, so that every
// return path of a store operation releases it. Parameters are numbered from 1
// as in "?1"; text is bound as UTF-8 with a transient copy (a lone UTF-16
// surrogate kept as its own three-byte form, so that no text is altered). A failure to
// prepare or to step fails the connection's open Transaction, if any.
class Statement final
{
public:
    Statement(sqlite3 *db, const QString &sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool isValid() const { return m_stmt != nullptr; }

    void bindText(int index, const QString &value);
    // Text already in UTF-8, bound byte for byte.
    void bindUtf8(int index, const QByteArray &utf8);
    // Empty text is bound as NULL (fingerprints, reference numbers, colours).
    void bindTextOrNull(int index, const QString &value);
    void bindInt64(int index, qint64 value);
    void bindNull(int index);

    // True while a row is available.
    bool next();
    // Runs a statement that returns no rows; true when it completed.
    bool exec();
    void reset();

    qint64 int64(int column) const;
    QString text(int column) const;
    bool isNull(int column) const;

    // A prepare or a step of this statement failed, in a transaction or not.
    bool failed() const { return m_failed; }

    // SQLite's message for the last failure on the owning connection.
    QString errorMessage() const;

private:
    void noteFailure() const;

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    mutable bool m_failed = false;
};
