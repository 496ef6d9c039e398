#pragma once

#include <QString>

class Database;
struct sqlite3;

// The one way to write several statements as one unit of the catalogue.
//
//     Transaction txn(db);
//     if (!txn.isActive())
//         return false;            // could not take the write lock
//     ... statements through db ...
//     return txn.commit();         // false: nothing of it was kept
//
// The constructor takes the write lock at once ("BEGIN IMMEDIATE"), waiting
// the busy timeout for another writer, so that no statement inside meets a
// lock it cannot wait for. Leaving scope without commit() rolls back.
//
// Any statement of the connection that fails while the transaction is open
// (a prepare, a step, an exec) marks it failed, as does fail(): a failed
// transaction never commits. commit() then rolls back, returns false and
// keeps the first failure's message as the connection's lastError(), as it
// does when COMMIT itself fails. A rollback leaves lastError() as it was.
//
// Opened on a connection that already has a Transaction open, it joins that
// one: its failures fail the outer one, its commit() only reports whether
// nothing has failed so far, and the outer one commits or rolls back the
// whole. Opened inside a transaction begun by hand it is a savepoint.
class Transaction final
{
public:
    explicit Transaction(Database &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // Began (or joined) and neither committed nor rolled back yet.
    bool isActive() const { return m_state == State::Open; }
    // A statement failed, or fail() was called, since it began.
    bool failed() const;
    // Marks the transaction failed for a reason of the caller's own (a file
    // that could not be moved); `message`, when given, becomes lastError()
    // unless an earlier failure already set one.
    void fail(const QString &message = QString());

    bool commit();
    void rollback();

    // Called by the store's statement runner when a statement of `db`
    // fails: marks the innermost open transaction of that connection.
    static void noteFailure(sqlite3 *db, const QString &message);

private:
    enum class State { NotBegun, Open, Ended };
    enum class Kind { Own, Joined, Savepoint };

    Transaction *root();
    void end(bool keep);

    Database &m_db;
    sqlite3 *m_handle = nullptr;
    Kind m_kind = Kind::Own;
    State m_state = State::NotBegun;
    bool m_failed = false;
    QString m_message;
    Transaction *m_outer = nullptr;   // joined: the transaction it belongs to
    Transaction *m_below = nullptr;   // the thread's chain of open transactions
};
