#include "views/rulepreviewer.h"

#include <QtConcurrent>

namespace {

RuleMatchPreview previewOnOwnConnection(const QString &path, const QString &matchType,
                                        const QString &pattern)
{
    Database db;
    if (!db.open(path)) {
        RuleMatchPreview failed;
        failed.failed = true;
        return failed;
    }
    return db.previewRule(matchType, pattern, RulePreviewer::kSampleSize);
}

} // namespace

RulePreviewer::RulePreviewer(Database *db, QObject *parent)
    : QObject(parent)
    , m_db(db)
    , m_path(db->filePath())
{
    connect(&m_watcher, &QFutureWatcher<RuleMatchPreview>::finished, this, &RulePreviewer::onFinished);
}

RulePreviewer::~RulePreviewer()
{
    // The count reads only; it is left to end on its own connection rather
    // than holding up the dialog that closes.
    m_watcher.disconnect(this);
}

void RulePreviewer::request(const QString &matchType, const QString &pattern)
{
    m_matchType = matchType;
    m_pattern = pattern;
    m_pending = true;
    if (!m_reading)
        start();
}

bool RulePreviewer::isBusy() const
{
    return m_pending || m_reading;
}

void RulePreviewer::start()
{
    m_pending = false;
    if (m_path.isEmpty()) {
        emit ready(m_db->previewRule(m_matchType, m_pattern, kSampleSize));
        return;
    }
    m_reading = true;
    m_watcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), previewOnOwnConnection, m_path,
                                          m_matchType, m_pattern));
}

void RulePreviewer::onFinished()
{
    m_reading = false;
    if (m_pending) {
        start();
        return;
    }
    emit ready(m_watcher.result());
}
