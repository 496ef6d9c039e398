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
    if (m_txn)
        return true;
    m_txn.emplace(m_db);
    if (!m_txn->isActive()) {
        m_txn.reset();
        return false;
    }
    m_rows = 0;
    m_clock.start();
    return true;
}

void ChunkedWrite::wrote(qint64 rows)
{
    if (!m_txn)
        return;
    m_rows += rows;
    if (m_rows >= kMaxRows || m_clock.elapsed() >= kMaxMs)
        commit();
}

bool ChunkedWrite::commit()
{
    if (!m_txn)
        return true;
    // A statement of the chunk that failed fails the whole chunk: it is
    // rolled back rather than committed without that row.
    const bool kept = m_txn->commit();
    m_txn.reset();
    if (!kept)
        m_lost = true;
    return kept;
}

void ChunkedWrite::rollback()
{
    m_txn.reset();
}
