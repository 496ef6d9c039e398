/*
 * Runs rule previews and reports each result through ready(), either directly or by way of m_read,
 * which decides what runs and what is dropped.
 */
#include "views/rulepreviewer.h"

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
    , m_read(this, [this](const RuleMatchPreview &preview) { emit ready(preview); })
{
}

void RulePreviewer::request(const QString &matchType, const QString &pattern)
{
    if (m_path.isEmpty()) {
        // Here ready() fires before request() returns, so receivers must be connected beforehand.
        emit ready(m_db->previewRule(matchType, pattern, kSampleSize));
        return;
    }
    // The task captures copies and not the previewer, so it touches no member from another thread.
    m_read.request([path = m_path, matchType, pattern] { return previewOnOwnConnection(path, matchType, pattern); });
}

bool RulePreviewer::isBusy() const
{
    return m_read.isBusy();
}
