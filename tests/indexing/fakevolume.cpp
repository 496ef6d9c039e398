/*
 * Stands in for a volume by building enumeration buffers byte by byte and handing them out in
 * queue order. Tests compose the replies from `record`, `page` and `failure`. While the volume is
 * open `enumUsnData` uses up one reply per call, and it logs each request, even one refused
 * because the volume is closed.
 */
#include "fakevolume.h"

#include <cstring>

namespace {

void putLe(QByteArray &bytes, int offset, quint64 value, int size)
{
    // Least significant byte first, whatever the host's order: 0x0105 in two bytes becomes 05 01.
    for (int i = 0; i < size; ++i)
        bytes[offset + i] = char((value >> (8 * i)) & 0xFF);
}

} // namespace

FakeVolume::Reply FakeVolume::page(quint64 nextStart, const QList<QByteArray> &records)
{
    Reply reply;
    reply.bytes = QByteArray(8, '\0');
    putLe(reply.bytes, 0, nextStart, 8);
    for (const QByteArray &record : records)
        reply.bytes += record;
    return reply;
}

FakeVolume::Reply FakeVolume::failure(std::uint32_t error)
{
    Reply reply;
    reply.ok = false;
    reply.error = error;
    return reply;
}

QByteArray FakeVolume::record(quint64 frn, quint64 parent, quint32 attributes, const QString &name)
{
    const int nameBytes = int(name.size() * 2);
    // Rounds up to a multiple of 8: a name of five units gives 60 + 10 + 7 = 77, hence 72 bytes.
    const int length = (60 + nameBytes + 7) / 8 * 8;
    QByteArray bytes(length, '\0');
    putLe(bytes, 0, quint64(length), 4);
    putLe(bytes, 4, 2, 2);   // major version
    putLe(bytes, 8, frn, 8);
    putLe(bytes, 16, parent, 8);
    putLe(bytes, 24, 0x1234, 8); // USN, not read
    putLe(bytes, 52, attributes, 4);
    putLe(bytes, 56, quint64(nameBytes), 2);
    putLe(bytes, 58, 60, 2);
    for (qsizetype i = 0; i < name.size(); ++i)
        putLe(bytes, int(60 + 2 * i), name.at(i).unicode(), 2);
    return bytes;
}

bool FakeVolume::openVolume(char letter)
{
    openedLetters.append(letter);
    isOpen = volumeOpens;
    return volumeOpens;
}

void FakeVolume::closeVolume()
{
    ++closeCount;
    isOpen = false;
}

platform::IoResult FakeVolume::enumUsnData(const platform::MftEnumData &input, void *output,
                                           std::uint32_t outputSize)
{
    requestedStarts.append(input.startFileReferenceNumber);
    inputs.append(input);
    platform::IoResult result;
    if (!isOpen) {
        result.error = platform::kErrorInvalidHandle;
        return result;
    }
    // An exhausted queue reports end of file, the regular end of an enumeration, so tests need not
    // queue one.
    if (replies.empty()) {
        result.error = platform::kErrorHandleEof;
        return result;
    }
    const Reply reply = replies.front();
    replies.pop_front();
    result.ok = reply.ok;
    result.error = reply.error;
    // Cuts a reply to the caller's buffer so that the copy cannot overrun it; the rest is lost, as
    // the reply has already left the queue.
    result.bytes = std::uint32_t(std::min<qsizetype>(reply.bytes.size(), outputSize));
    std::memcpy(output, reply.bytes.constData(), result.bytes);
    return result;
}

bool FakeVolume::directoryFileIndex(const std::filesystem::path &directory, std::uint64_t &index)
{
    const QString key = QString::fromStdString(directory.generic_string());
    const auto it = directories.constFind(key);
    // A folder that the test did not list cannot be identified, and `index` keeps its old value.
    if (it == directories.constEnd())
        return false;
    index = *it;
    return true;
}
