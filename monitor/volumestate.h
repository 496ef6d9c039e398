#pragma once

#include "platform/journal.h"
#include "store/database.h"

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

// One drive letter that holds at least one location, as the monitor follows
// it through the change journal.
struct VolumeState {
    char letter = 0;
    // Open volume; null while the volume is not open.
    std::unique_ptr<platform::JournalVolume> handle;
    // Names the cursor "usn_cursor_%1" in meta.
    uint32_t volumeSerial = 0;
    uint64_t journalId = 0;
    // Journal position from which the next read starts.
    int64_t nextUsn = 0;
    // Opened and its journal queried.
    bool ready = false;
    // The fall-back message for this volume has been sent.
    bool warned = false;
    // Folder reference-number text -> full path, bounded by the applier.
    QHash<QString, QString> parentCache;
    // Renames whose old name ended a buffer: reference-number text -> old
    // path. Their new name may open the next buffer, so their rows are kept
    // until that buffer has been applied (or the journal has nothing more).
    QHash<QString, QString> carriedRenames;
    // The locations on this volume, longest path first.
    QList<FileRef> locations;
};
