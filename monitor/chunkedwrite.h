#pragma once

#include "store/transaction.h"

#include <QElapsedTimer>
#include <QtGlobal>

#include <optional>

class Database;

// The monitor's writes in transactions of bounded length. A cycle may bring
// tens of thousands of changes; written in one transaction they would hold
// the catalogue's write lock for seconds and fail every other writer at its
// busy timeout. Here a transaction is begun when a change is to be written
// and committed once it holds kMaxRows rows or has been open kMaxMs, and
// before the monitor reads files (commit() between changes), so the lock is
// never held while the disk is read.
class ChunkedWrite final
{
    Q_DISABLE_COPY_MOVE(ChunkedWrite)

public:
    static constexpr qint64 kMaxRows = 1000;
    static constexpr qint64 kMaxMs = 200;

    explicit ChunkedWrite(Database &db);
    // Rolls back what is still open: a caller that did not commit wrote
    // nothing it meant to keep.
    ~ChunkedWrite();

    // Begins a transaction unless one is open. False when it cannot begin
    // (the catalogue stayed busy past its timeout): the caller's statements
    // then commit one by one, or fail on their own.
    bool open();
    // After `rows` rows were written: commits once past either bound.
    void wrote(qint64 rows);
    // Commits what is open. False when a statement of the chunk or the commit
    // failed: the whole chunk is rolled back and lost() is set.
    bool commit();
    // Undoes what is open.
    void rollback();

    bool isOpen() const { return m_txn.has_value(); }
    // Some chunk could not be written since the last clearLost().
    bool lost() const { return m_lost; }
    void markLost() { m_lost = true; }
    void clearLost() { m_lost = false; }

private:
    Database &m_db;
    std::optional<Transaction> m_txn;
    bool m_lost = false;
    qint64 m_rows = 0;
    QElapsedTimer m_clock;
};
