#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

namespace platform {
class DirectoryWatch;
class JournalVolume;
}

// The system services the live monitor needs besides the catalogue: volumes
// with their change journal, directory watches and the pause between cycles.
// This class hands out the platform's own; tests derive from it to replay
// recorded journals or to script directory notifications.
class MonitorSystem
{
    Q_DISABLE_COPY_MOVE(MonitorSystem)

public:
    MonitorSystem();
    virtual ~MonitorSystem();

    // Null when the volume "\\.\X:" cannot be opened.
    virtual std::unique_ptr<platform::JournalVolume> openVolume(char letter, bool writable);
    // Null when the folder (native separators) cannot be opened for watching.
    virtual std::unique_ptr<platform::DirectoryWatch> openDirectoryWatch(const QString &nativePath);
    // One step of the pause that ends a cycle.
    virtual void sleep(int milliseconds);
};
