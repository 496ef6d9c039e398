#pragma once

#include <QString>

// The one place that decides where the catalogue, the trash and the log live.
//
// The data folder is "data" beside the executable. When that folder cannot be
// created or written (an install under a read-only system folder) the
// per-user application-data folder is used instead, so that the program still
// starts. The choice is made once per process, on first use; the log handler
// and the main window both ask here. Call it first after the application
// object has its organisation and application names.
QString dataFolder();

// The per-user application-data folder of this application; it is also where
// an older version kept its catalogue (the legacy move copies it from there).
QString legacyDataFolder();

// The preferred folder when it exists or can be created and takes a new file,
// else the fallback (created when missing). Empty when neither can be used.
QString chooseDataFolder(const QString &preferred, const QString &fallback);

// Application directory + "/models": where the recognition models are looked
// for unless the catalogue names another folder.
QString defaultModelsFolder();

// Makes dataFolder() and legacyDataFolder() return the given folders for the
// rest of the process. Tests use it so that nothing touches a real data
// folder; call it before the first dataFolder().
void overrideAppFolders(const QString &dataFolder, const QString &legacyFolder);
