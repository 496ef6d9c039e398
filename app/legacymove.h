#pragma once

#include <QString>

// Copies the folder tree source into target: folders are merged, a file is
// copied only where the target has none yet. Hidden entries are skipped.
// Failures are ignored; whatever could be copied is.
void copyMissingRecursively(const QString &source, const QString &target);

// An older version kept its catalogue in the per-user application-data
// folder. When dbPath does not exist yet: copies "norvale.db" with its "-wal"
// and "-shm" files from legacyFolder beside dbPath, and the missing files of
// legacyFolder's "trash" into dataFolder + "/trash". The old files stay
// where they are; nothing happens when both folders are the same.
void moveLegacyLibrary(const QString &legacyFolder, const QString &dataFolder,
                       const QString &dbPath);
