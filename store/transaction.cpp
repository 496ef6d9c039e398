#include "store/transaction.h"

#include "store/database.h"

#include <sqlite3.h>

namespace {

// The open transactions of this thread, innermost first. A connection belongs
// to one thread, so a failing statement finds its transaction here.
thread_local Transaction *t_innermost = nullptr;

constexpr char kSavepoint[] = "norvale_txn";

} // namespace

Transaction::Transaction(Database &db)
    : m_db(db)
    , m_handle(db.m_db)
{
    if (!m_handle)
        return;
    for (Transaction *t = t_innermost; t; t = t->m_below) {
        if (t->m_handle == m_handle && t->m_state == State::Open) {
            m_kind = Kind::Joined;
            m_outer = t->root();
            m_state = State::Open;
            return;
        }
    }
    if (!sqlite3_get_autocommit(m_handle)) {
        m_kind = Kind::Savepoint;
        if (!m_db.exec(QStringLiteral("SAVEPOINT %1").arg(QLatin1String(kSavepoint))))
            return;
    } else if (!m_db.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        return;
    }
    m_state = State::Open;
    m_below = t_innermost;
    t_innermost = this;
}

Transaction::~Transaction()
{
    if (m_state == State::Open)
        end(false);
}

Transaction *Transaction::root()
{
    return m_kind == Kind::Joined ? m_outer : this;
}

bool Transaction::failed() const
{
    return m_kind == Kind::Joined ? m_outer->m_failed : m_failed;
}

void Transaction::fail(const QString &message)
{
    Transaction *target = root();
    target->m_failed = true;
    if (target->m_message.isEmpty() && !message.isEmpty())
        target->m_message = message;
}

void Transaction::noteFailure(sqlite3 *db, const QString &message)
{
    for (Transaction *t = t_innermost; t; t = t->m_below) {
        if (t->m_handle == db && t->m_state == State::Open) {
            t->fail(message);
            return;
        }
    }
}

bool Transaction::commit()
{
    if (m_state != State::Open)
        return false;
    if (m_kind == Kind::Joined) {
        m_state = State::Ended;
        return !m_outer->m_failed;
    }
    if (!m_failed) {
        const QString sql = m_kind == Kind::Own ? QStringLiteral("COMMIT")
                                                : QStringLiteral("RELEASE %1").arg(QLatin1String(kSavepoint));
        // A failing COMMIT marks this transaction through noteFailure.
        if (m_db.exec(sql)) {
            end(true);
            return true;
        }
    }
    end(false);
    // The first failure explains the refusal, not the rollback.
    if (!m_message.isEmpty())
        m_db.m_lastError = m_message;
    return false;
}

void Transaction::rollback()
{
    if (m_state == State::Open)
        end(false);
}

void Transaction::end(bool keep)
{
    if (m_kind == Kind::Joined) {
        // Part of the outer transaction cannot be undone on its own.
        if (!keep)
            fail();
        m_state = State::Ended;
        return;
    }
    if (!keep) {
        const QString before = m_db.m_lastError;
        // After some failures (a full disk, an I/O error) SQLite has already
        // rolled the whole transaction back; there is nothing left to undo.
        if (!sqlite3_get_autocommit(m_handle)) {
            if (m_kind == Kind::Own) {
                m_db.exec(QStringLiteral("ROLLBACK"));
            } else {
                m_db.exec(QStringLiteral("ROLLBACK TO %1").arg(QLatin1String(kSavepoint)));
                m_db.exec(QStringLiteral("RELEASE %1").arg(QLatin1String(kSavepoint)));
            }
        }
        // Whatever the caller has said about the failure stays.
        m_db.m_lastError = before;
    }
    m_state = State::Ended;
    for (Transaction **link = &t_innermost; *link; link = &(*link)->m_below) {
        if (*link == this) {
            *link = m_below;
            break;
        }
    }
}
