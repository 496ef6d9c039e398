/*
 * Passes the monitor's requests straight to the platform layer and to QThread, keeping no state of
 * its own.
 */
#include "monitor/monitorsystem.h"

#include "platform/dirwatch.h"
#include "platform/journal.h"

#include <QThread>

MonitorSystem::MonitorSystem() = default;

MonitorSystem::~MonitorSystem() = default;

std::unique_ptr<platform::JournalVolume> MonitorSystem::openVolume(char letter, bool writable)
{
    return platform::openJournalVolume(letter, writable);
}

// The path is converted to std::u16string because the platform interface takes no Qt types.
std::unique_ptr<platform::DirectoryWatch> MonitorSystem::openDirectoryWatch(const QString &nativePath)
{
    return platform::openDirectoryWatch(nativePath.toStdU16String());
}

void MonitorSystem::sleep(int milliseconds)
{
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}
