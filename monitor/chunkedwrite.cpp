#include "monitor/chunkedwrite.h"

#include "store/database.h"

ChunkedWrite::ChunkedWrite(Database &db)
    : m_db(db)
{
}

ChunkedWrite::~ChunkedWrite()
{
    rollback();
}

bool ChunkedWrite::open()
{
    if (m_open)
        return true;
    if (!m_db.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    m_open = true;
    m_rows = 0;
    m_clock.start();
    return true;
}

void ChunkedWrite::wrote(qint64 rows)
{
    if (!m_open)
        return;
    m_rows += rows;
    if (m_rows >= kMaxRows || m_clock.elapsed() >= kMaxMs)
        commit();
}

bool ChunkedWrite::commit()
{
    if (!m_open)
        return true;
    m_open = false;
    if (m_db.exec(QStringLiteral("COMMIT")))
        return true;
    // A COMMIT that fails leaves the transaction open; it must not swallow
    // the next chunk.
    m_db.exec(QStringLiteral("ROLLBACK"));
    m_lost = true;
    return false;
}

void ChunkedWrite::rollback()
{
    if (!m_open)
        return;
    m_open = false;
    m_db.exec(QStringLiteral("ROLLBACK"));
}
