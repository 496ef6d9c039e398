#pragma once

#include "store/database.h"
#include "views/latestread.h"

#include <QObject>

// Counts what a rule as written would tag, away from the user-interface
// thread: each count opens its own connection on the catalogue path, so a
// pattern that scans a million file names never stalls typing. One count runs
// at a time; requests made meanwhile collapse into the latest, and a result
// that a newer request has overtaken is dropped.
//
// Without a catalogue file (an in-memory catalogue) the count runs at once on
// the caller's connection.
class RulePreviewer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RulePreviewer)

public:
    static constexpr int kSampleSize = 20;

    RulePreviewer(Database *db, QObject *parent = nullptr);

    void request(const QString &matchType, const QString &pattern);
    bool isBusy() const;

signals:
    void ready(const RuleMatchPreview &preview);

private:
    Database *m_db;
    QString m_path;
    LatestRead<RuleMatchPreview> m_read;
};
