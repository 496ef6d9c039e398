/*
 * Turns a buffer of linked change records into a list of DirChange, stopping at the first record
 * that does not fit; null data gives an empty list.
 */
#include "platform/dirwatch.h"
#include "platform/journal.h"

namespace platform {

std::vector<DirChange> parseNotifyRecords(const uint8_t *data, std::size_t size)
{
    std::vector<DirChange> changes;
    constexpr std::size_t headerSize = 12;
    std::size_t offset = 0;
    while (data && offset + headerSize <= size) {
        const uint8_t *entry = data + offset;
        const uint32_t next = readLe32(entry);
        DirChange change;
        change.action = readLe32(entry + 4);
        const std::size_t nameBytes = readLe32(entry + 8);
        // The length counts bytes, not characters: a 10-byte name at offset 0 needs 22 bytes in
        // all and gives 5 units.
        if (offset + headerSize + nameBytes > size)
            break;
        change.name.resize(nameBytes / 2);
        for (std::size_t i = 0; i < nameBytes / 2; ++i) {
            const uint8_t *unit = entry + headerSize + 2 * i;
            change.name[i] = char16_t(unit[0] | (unit[1] << 8));
        }
        changes.push_back(std::move(change));
        // Links count from the start of the current record; zero marks the last one.
        if (next == 0)
            break;
        offset += next;
    }
    return changes;
}

} // namespace platform
