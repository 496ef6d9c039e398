#include "indexing/mftscan.h"

#include "indexing/fingerprint.h"
#include "indexing/scanrecorder.h"
#include "platform/journal.h"
#include "platform/volumeenum.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QSet>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr std::uint32_t kBufferSize = 65536;
// The file reference carries a sequence number in its upper 16 bits.
constexpr quint64 kRecordNumberMask = 0x0000FFFFFFFFFFFFull;

// Adds the version-2 records behind the next start reference to `table`.
// Parsing stops at a record of length 0, or one that runs past the returned
// bytes, is too short for its own fields or has no name inside itself.
void parseRecords(const std::uint8_t *buffer, std::uint32_t bytes, MftTable &table)
{
    std::uint32_t offset = 8;
    platform::JournalRecord record;
    while (quint64(offset) + 4 <= bytes) {
        const std::uint32_t length = platform::readLe32(buffer + offset);
        if (length == 0 || quint64(offset) + length > bytes)
            break;
        if (!platform::parseJournalRecord(buffer + offset, length, record) || record.name.empty())
            break;
        table.insert(record.fileReference,
                     MftEntry{fromSystemUnits(record.name), record.parentReference, record.attributes});
        offset += length;
    }
}

// The directory part of a path built from the table: "X:/a" lies in "X:/".
QString parentOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    if (slash == 2 && path.at(1) == QLatin1Char(':'))
        return path.left(3);
    return path.left(slash);
}

} // namespace

bool enumerateVolume(platform::VolumeEnumeration &volumes, char letter, MftTable &table, quint64 &rootFrn)
{
    table.clear();
    rootFrn = kMftRootRecord;
    if (!volumes.openVolume(letter))
        return false;

    platform::MftEnumData input;
    input.startFileReferenceNumber = 0;
    input.lowUsn = 0;
    // No upper bound: every record's USN is below the largest signed value.
    input.highUsn = std::numeric_limits<std::int64_t>::max();
    input.minMajorVersion = 2;
    input.maxMajorVersion = 2;
    std::vector<std::uint8_t> buffer(kBufferSize);

    platform::IoResult result = volumes.enumUsnData(input, buffer.data(), kBufferSize);
    bool complete = false;
    if (!result.ok) {
        complete = result.error == platform::kErrorHandleEof;
    } else {
        for (;;) {
            if (result.bytes < 8 || result.bytes > kBufferSize)
                break;
            const quint64 next = platform::readLe64(buffer.data());
            if (next == input.startFileReferenceNumber) {
                complete = true;
                break;
            }
            input.startFileReferenceNumber = next;
            parseRecords(buffer.data(), result.bytes, table);
            result = volumes.enumUsnData(input, buffer.data(), kBufferSize);
            if (!result.ok) {
                complete = result.error == platform::kErrorHandleEof;
                break;
            }
        }
    }
    volumes.closeVolume();
    if (!complete)
        table.clear();
    return complete;
}

bool scanViaMft(platform::VolumeEnumeration &volumes, const QString &rootPath, ScanRecorder &recorder,
                const std::atomic<bool> &stopRequested)
{
    // Location paths are Windows paths: a backslash separates on any system.
    const QString root = QDir::cleanPath(QString(rootPath).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (root.size() < 2 || root.at(1) != QLatin1Char(':'))
        return false;

    MftTable table;
    quint64 rootFrn = 0;
    if (!enumerateVolume(volumes, root.at(0).toUpper().toLatin1(), table, rootFrn))
        return false;

    const bool volumeRoot = root.size() == 2 || (root.size() == 3 && root.endsWith(QLatin1Char('/')));
    quint64 start = 0;
    bool found = false;
    if (volumeRoot) {
        // The table holds full references; the root is known by its record
        // number, whatever its sequence number.
        found = table.contains(rootFrn);
        start = rootFrn;
        for (auto it = table.cbegin(); !found && it != table.cend(); ++it) {
            if ((it.key() & kRecordNumberMask) == rootFrn) {
                start = it.key();
                found = true;
            }
        }
    } else {
        std::uint64_t index = 0;
        if (volumes.directoryFileIndex(nativePath(root), index)) {
            start = index;
            found = table.contains(start);
        }
    }
    if (!found)
        return false;

    QHash<quint64, QList<quint64>> children;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        const QString &name = it->name;
        if (it->parentFrn == it.key() || name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        children[it->parentFrn].append(it.key());
    }

    // "X:/" and "X:" both give first-level paths of the form "X:/name".
    const QString base = volumeRoot ? root.left(2) : root;
    recorder.begin(volumeRoot ? base + QLatin1Char('/') : root);

    QList<QPair<quint64, QString>> pending;
    for (quint64 child : children.value(start)) {
        const QString name = table.value(child).name;
        if (volumeRoot && name.startsWith(QLatin1Char('$')))
            continue;
        pending.append({child, base + QLatin1Char('/') + name});
    }

    // A table read while the volume changes can hold a directory cycle; no
    // directory is entered twice.
    QSet<quint64> entered{start};
    while (!pending.isEmpty() && !stopRequested.load()) {
        const auto [frn, path] = pending.takeLast();
        const MftEntry entry = table.value(frn);
        if (entry.attributes & platform::kAttributeReparsePoint)
            continue;
        const bool isDir = entry.attributes & platform::kAttributeDirectory;
        const QFileInfo info(path);
        if (!isDir && info.isSymLink())
            continue;

        FileEntry fileEntry;
        fileEntry.path = path;
        fileEntry.parent = parentOf(path);
        fileEntry.name = entry.name;
        fileEntry.isDir = isDir;
        fileEntry.frn = referenceText(frn);
        ScanRecorder::fillFromFileInfo(fileEntry, info);
        recorder.record(std::move(fileEntry), false);

        if (isDir && !entered.contains(frn)) {
            entered.insert(frn);
            for (quint64 child : children.value(frn))
                pending.append({child, path + QLatin1Char('/') + table.value(child).name});
        }
    }
    recorder.finish(pending.isEmpty());
    return true;
}
