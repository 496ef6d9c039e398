#pragma once

#include "fakejournal.h"
#include "store/database.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class UsnMonitor;

// A temporary working folder in which the folder "X:" stands for drive X:
// (relative paths such as "X:/lib/a.txt" name real files there), with the
// catalogue at X:/lib/norvale.db and a fake volume X whose journal has the
// identifier 7, positions 1000 (lowest valid) to 5000 (next), and these
// folder references: 5 = X:/, 0x100 = X:/lib, 0x200 = X:/other.
class MonitorFixture
{
public:
    MonitorFixture();
    ~MonitorFixture();
    MonitorFixture(const MonitorFixture &) = delete;
    MonitorFixture &operator=(const MonitorFixture &) = delete;

    static constexpr uint64_t kRootRef = 5;
    static constexpr uint64_t kLibRef = 0x100;
    static constexpr uint64_t kOtherRef = 0x200;

    bool isValid() const { return m_valid; }
    QString dbPath() const { return QStringLiteral("X:/lib/norvale.db"); }
    Database &db() { return m_db; }
    FakeMonitorSystem &system() { return *m_system; }
    std::shared_ptr<FakeJournal> journal() { return m_system->journal('X'); }
    UsnMonitor &monitor() { return *m_monitor; }

    qint64 addLocation(const QString &path);
    // Writes a file (creating its folders) or a folder.
    static bool writeFile(const QString &path, const QByteArray &content);
    static bool makeFolder(const QString &path);
    // Catalogues a file or folder as it is on disk, with the given
    // reference-number text (empty for none); the row id.
    qint64 catalogue(const QString &path, const QString &frn, qint64 locationId);
    // Gives the row a tag of its own, as a user would.
    bool tag(qint64 fileId);
    qint64 tagCount(qint64 fileId);
    // Sets a folder's final path as the journal reports it, "\\?\" form.
    void setFinalPath(uint64_t reference, const QString &path);

    // Runs the monitor on this thread until the fake system stops it.
    void run();

    qint64 count(const QString &where);

private:
    QTemporaryDir m_dir;
    QString m_previousDir;
    bool m_valid = false;
    Database m_db;
    std::shared_ptr<FakeMonitorSystem> m_system;
    std::unique_ptr<UsnMonitor> m_monitor;
};
