#pragma once

#include "platform/volumeenum.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <deque>

// Volume services that replay recorded FSCTL_ENUM_USN_DATA answers.
class FakeVolume final : public platform::VolumeEnumeration
{
public:
    struct Reply {
        bool ok = true;
        std::uint32_t error = 0;
        QByteArray bytes;
    };

    // One buffer as the control returns it: the next start reference, then
    // the records.
    static Reply page(quint64 nextStart, const QList<QByteArray> &records);
    static Reply failure(std::uint32_t error);
    // A USN_RECORD_V2, byte by byte: length at 0, major version at 4, file
    // reference at 8, parent at 16, attributes at 52, name length at 56, name
    // offset at 58, the UTF-16 name behind the fixed part, padded to 8 bytes.
    static QByteArray record(quint64 frn, quint64 parent, quint32 attributes, const QString &name);

    bool openVolume(char letter) override;
    void closeVolume() override;
    platform::IoResult enumUsnData(const platform::MftEnumData &input, void *output,
                                   std::uint32_t outputSize) override;
    bool directoryFileIndex(const std::filesystem::path &directory, std::uint64_t &index) override;

    // Set up by the test.
    bool volumeOpens = true;
    std::deque<Reply> replies; // after the last one: end of file
    QHash<QString, quint64> directories;

    // Seen by the test.
    QList<char> openedLetters;
    int closeCount = 0;
    bool isOpen = false;
    QList<quint64> requestedStarts;
    QList<platform::MftEnumData> inputs;
};

// The references of a small volume used across the tests.
namespace fakeRefs {
// The root directory: record 5 with sequence number 5.
inline constexpr quint64 kRoot = 0x0005000000000005ull;
inline constexpr quint32 kDir = 0x10;
inline constexpr quint32 kFile = 0x20;
inline constexpr quint32 kReparse = 0x400;
} // namespace fakeRefs
