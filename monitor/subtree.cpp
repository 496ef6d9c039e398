/*
 * Walks a folder tree and hands each usable entry to the sink as a filled FileEntry, one at a
 * time, so the tree is never held in memory here.
 */
#include "monitor/subtree.h"

#include "indexing/fingerprint.h"
#include "monitor/monitorpaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

void forEachSubtreeEntry(const QString &folder, qint64 locationId, const QString &catalogueFile,
                         const std::atomic<bool> &stop, const std::function<void(FileEntry &&)> &sink)
{
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    // The stop flag is read between entries, so a fingerprint already under way is finished first.
    while (it.hasNext() && !stop.load()) {
        it.next();
        const QString path = QDir::fromNativeSeparators(it.filePath());
        // Without this the monitor would catalogue its own database files.
        if (isCatalogueFile(path, catalogueFile))
            continue;
        FileEntry entry;
        if (!readEntryFacts(path, entry))
            continue;
        entry.locationId = locationId;
        entry.path = path;
        entry.parent = QDir::fromNativeSeparators(it.fileInfo().path());
        entry.name = it.fileName();
        if (!entry.isDir) {
            bool ok = false;
            // The same call also fills the reference number through entry.frn.
            entry.fingerprint = fileFingerprint(path, entry.size, ok, &entry.frn);
        }
        sink(std::move(entry));
    }
}
