#pragma once

#include <QObject>
#include <QString>

#include <atomic>

// Compares the members of every duplicate group (files sharing a fingerprint,
// which covers only size and first 64 KiB) in full: a 128-bit XXH3 hash of the
// whole content, then byte by byte where hashes are equal. Records per file a
// content key (equal exactly for equal contents) and the identity of its data
// (volume and file index), so that hard links to one file are known as such.
//
// A group whose members all have a current record (same size and
// modification time as compared) is not read again; in a group with new or
// changed members only those are hashed and compared with the others.
//
// Lives on a thread of its own for one run, opens its own Database on the
// catalogue path and answers through queued signals only. A stop request is
// seen within one read of 1 MiB; the groups compared before it stay
// recorded, each group whole or not at all.
class DuplicateVerifier final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DuplicateVerifier)

public:
    explicit DuplicateVerifier(QObject *parent = nullptr) : QObject(parent) {}

    std::atomic<bool> stopRequested{false};

public slots:
    void run(const QString &dbPath);

signals:
    // `done` of `total` duplicate fingerprints handled; `currentPath` a file
    // of the group under way.
    void progress(qlonglong done, qlonglong total, const QString &currentPath);
    // checked: groups compared in this run (not counting those still current);
    // confirmed and hardLinks: the catalogue's figures after it. stopped: the
    // run ended on a stop request.
    void finished(qlonglong checked, qlonglong confirmed, qlonglong hardLinks, qlonglong elapsedMs,
                  bool stopped);
    void failed(const QString &message);
};
