#pragma once

#include <QHash>
#include <QString>

#include <atomic>

namespace platform {
class VolumeEnumeration;
}
class ScanRecorder;

// What the volume's master file table says of one entry.
struct MftEntry {
    QString name;
    quint64 parentFrn = 0;
    quint32 attributes = 0;
};

// Every entry of a volume by its full 64-bit file reference number.
using MftTable = QHash<quint64, MftEntry>;

// Record number of an NTFS volume's root directory.
inline constexpr quint64 kMftRootRecord = 5;

// Reads the whole file table of the volume of drive `letter` (upper case)
// through `volumes`, 64 KiB at a time. `rootFrn` is set to the root's record
// number. False, with an empty table, when the volume cannot be opened or the
// enumeration fails; the volume is closed on every path.
bool enumerateVolume(platform::VolumeEnumeration &volumes, char letter, MftTable &table, quint64 &rootFrn);

// Scans the location `rootPath` from its volume's file table into `recorder`:
// the tree below the root is rebuilt from the table and each entry recorded
// as the directory walk records it. False when it declines (not a
// drive-letter path, the volume cannot be enumerated, the root is not in the
// table): then nothing was recorded. After accepting it always finishes the
// recorder and returns true, also when `stopRequested` ended it early.
bool scanViaMft(platform::VolumeEnumeration &volumes, const QString &rootPath, ScanRecorder &recorder,
                const std::atomic<bool> &stopRequested);
