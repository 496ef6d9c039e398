/*
 * Brings an older library over by copying, without overwriting a file that is already at the
 * target. The database path serves as the marker: once a file exists there, later calls return at
 * the first test, and the trash is not looked at again.
 */
#include "app/legacymove.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void copyMissingRecursively(const QString &source, const QString &target)
{
    QDir().mkpath(target);
    const QFileInfoList entries = QDir(source).entryInfoList(
        QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    // The test for an existing destination lets the copy be repeated: files from an earlier run
    // stay as they are, and only the gaps are filled.
    for (const QFileInfo &entry : entries) {
        const QString destination = target + QLatin1Char('/') + entry.fileName();
        // A link to a folder would copy a tree from elsewhere, or loop.
        if (entry.isDir() && !entry.isSymLink())
            copyMissingRecursively(entry.filePath(), destination);
        else if (entry.isFile() && !QFileInfo::exists(destination))
            QFile::copy(entry.filePath(), destination);
    }
}

void moveLegacyLibrary(const QString &legacyFolder, const QString &dataFolder,
                       const QString &dbPath)
{
    if (legacyFolder.isEmpty() || QFileInfo::exists(dbPath))
        return;
    const QDir legacy(legacyFolder);
    if (!legacy.exists())
        return;
    // With the data folder itself in the per-user folder there is nothing
    // older to bring over.
    if (QFileInfo(legacyFolder).canonicalFilePath() == QFileInfo(dataFolder).canonicalFilePath())
        return;
    const QString legacyDb = legacy.filePath(QStringLiteral("norvale.db"));
    if (QFileInfo(legacyDb).isFile()) {
        // In WAL mode, committed changes may still be only in the "-wal" file, so the database
        // alone could lack the latest ones. A side file that does not exist just makes its copy
        // fail, which is ignored.
        for (const char *suffix : {"", "-wal", "-shm"}) {
            const QString tail = QString::fromLatin1(suffix);
            QFile::copy(legacyDb + tail, dbPath + tail);
        }
    }
    const QString legacyTrash = legacy.filePath(QStringLiteral("trash"));
    if (QFileInfo(legacyTrash).isDir())
        copyMissingRecursively(legacyTrash, dataFolder + QStringLiteral("/trash"));
}
