/*
 * Prepares the disk, the catalogue and the fake journal that a monitor test starts from, then runs
 * a UsnMonitor against them on the calling thread. The constructor changes the current directory
 * of the whole process, on which the relative X:/ paths depend, and the destructor restores it.
 * run() passes the monitor only the database path, so test and monitor meet in the same database
 * file.
 */
#include "monitorfixture.h"

#include "monitor/usnmonitor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

MonitorFixture::MonitorFixture()
    : m_previousDir(QDir::currentPath()), m_system(std::make_shared<FakeMonitorSystem>()),
      m_monitor(std::make_unique<UsnMonitor>(m_system))
{
    // sleep() ends a run through this pointer.
    m_system->monitor = m_monitor.get();
    // The order matters: the folders are relative to the new current directory, and X:/lib must
    // exist before the database in it is opened.
    m_valid = m_dir.isValid() && QDir::setCurrent(m_dir.path()) && makeFolder(QStringLiteral("X:/lib"))
        && makeFolder(QStringLiteral("X:/other")) && m_db.open(dbPath());
    platform::JournalInfo info;
    info.journalId = 7;
    info.firstUsn = 0;
    info.lowestValidUsn = 1000;
    info.nextUsn = 5000;
    journal()->info = info;
    setFinalPath(kRootRef, QStringLiteral("X:/"));
    setFinalPath(kLibRef, QStringLiteral("X:/lib"));
    setFinalPath(kOtherRef, QStringLiteral("X:/other"));
}

MonitorFixture::~MonitorFixture()
{
    // This happens before the members are destroyed, so the database is closed and the process has
    // left the folder when m_dir removes it.
    m_db.close();
    QDir::setCurrent(m_previousDir);
}

qint64 MonitorFixture::addLocation(const QString &path)
{
    return m_db.addLocation(path);
}

bool MonitorFixture::writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

bool MonitorFixture::makeFolder(const QString &path)
{
    return QDir().mkpath(path);
}

qint64 MonitorFixture::catalogue(const QString &path, const QString &frn, qint64 locationId)
{
    const QFileInfo info(path);
    FileEntry entry;
    entry.locationId = locationId;
    entry.path = path;
    entry.parent = path.left(path.lastIndexOf(QLatin1Char('/')));
    // For "X:/a.txt" the cut leaves "X:", and the root is written "X:/".
    if (entry.parent.endsWith(QLatin1Char(':')))
        entry.parent += QLatin1Char('/');
    entry.name = info.fileName();
    entry.isDir = info.isDir();
    entry.extension = entry.isDir ? QString() : info.suffix().toLower();
    entry.size = entry.isDir ? 0 : info.size();
    entry.mtime = info.lastModified().toSecsSinceEpoch();
    entry.ctime = entry.mtime;
    // Made from the size alone, not from the content: a one-byte file gets "xxh3:stored:1".
    entry.fingerprint = entry.isDir ? QString() : QStringLiteral("xxh3:stored:%1").arg(entry.size);
    entry.frn = frn;
    return m_db.upsertFile(entry) ? m_db.fileIdByPath(path) : 0;
}

bool MonitorFixture::tag(qint64 fileId)
{
    // The file id in the name keeps tags of different files apart; last_insert_rowid() is the tag
    // just inserted.
    return m_db.exec(QStringLiteral("INSERT INTO tags(name, created_at) VALUES('keep %1', 0);"
                                    "INSERT INTO file_tags(file_id, tag_id) VALUES(%1, last_insert_rowid())")
                         .arg(fileId));
}

qint64 MonitorFixture::tagCount(qint64 fileId)
{
    return m_db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM file_tags WHERE file_id = %1").arg(fileId));
}

void MonitorFixture::setFinalPath(uint64_t reference, const QString &path)
{
    QString native = QStringLiteral("\\\\?\\") + path;
    native.replace(QLatin1Char('/'), QLatin1Char('\\'));
    journal()->finalPaths[reference] = native.toStdU16String();
}

void MonitorFixture::run()
{
    m_monitor->run(dbPath());
}

qint64 MonitorFixture::count(const QString &where)
{
    return m_db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM files WHERE ") + where);
}
