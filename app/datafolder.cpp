#include "app/datafolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

// Nothing here may log: the log handler asks for the data folder, and a
// message from inside that question would come back to it.
QMutex folderMutex;
QString chosenDataFolder;
QString overriddenLegacyFolder;
bool overridden = false;

bool usableFolder(const QString &path)
{
    if (path.isEmpty() || !QDir().mkpath(path))
        return false;
    // A folder can exist and still refuse new files (permissions, ACLs, a
    // read-only medium): only creating one tells.
    QTemporaryFile probe(QDir(path).filePath(QStringLiteral(".write-probe-XXXXXX")));
    return probe.open();
}

} // namespace

QString chooseDataFolder(const QString &preferred, const QString &fallback)
{
    if (usableFolder(preferred))
        return QDir::cleanPath(QDir(preferred).absolutePath());
    if (usableFolder(fallback))
        return QDir::cleanPath(QDir(fallback).absolutePath());
    return QString();
}

QString dataFolder()
{
    QMutexLocker lock(&folderMutex);
    if (chosenDataFolder.isEmpty()) {
        const QString preferred = QCoreApplication::applicationDirPath() + QStringLiteral("/data");
        chosenDataFolder = chooseDataFolder(preferred, legacyDataFolder());
        // Neither is usable: keep the usual place, so that the failure to open
        // the catalogue names the folder a user expects.
        if (chosenDataFolder.isEmpty())
            chosenDataFolder = preferred;
    }
    return chosenDataFolder;
}

QString legacyDataFolder()
{
    if (overridden)
        return overriddenLegacyFolder;
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString defaultModelsFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/models");
}

void overrideAppFolders(const QString &data, const QString &legacy)
{
    QMutexLocker lock(&folderMutex);
    overridden = true;
    overriddenLegacyFolder = legacy;
    QDir().mkpath(data);
    chosenDataFolder = QDir::cleanPath(QDir(data).absolutePath());
}
