#include "indexing/fingerprint.h"

#include "platform/fileidentity.h"

#include <QDir>
#include <QFile>

#include <memory>
#include <xxhash.h>

namespace {

constexpr std::uint32_t kHashedBytes = 65536;

} // namespace

QString referenceText(quint64 reference)
{
    return QString::number(reference, 16);
}

std::filesystem::path nativePath(const QString &path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(QDir::toNativeSeparators(path).toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(QDir::toNativeSeparators(path)).toStdString());
#endif
}

QString fromSystemUnits(const std::u16string &units)
{
    return QString(reinterpret_cast<const QChar *>(units.data()), qsizetype(units.size()));
}

QString fileFingerprint(const QString &path, qint64 size, bool &ok, QString *frnText)
{
    ok = false;
    if (frnText)
        frnText->clear();

    platform::FileReader file;
    if (!file.open(nativePath(path)))
        return QString();

    // One buffer per thread that fingerprints, kept: a fresh zero-filled
    // 64 KiB per file cost more than reading the file from the cache.
    thread_local std::unique_ptr<char[]> buffer;
    if (!buffer)
        buffer = std::make_unique_for_overwrite<char[]>(kHashedBytes);
    std::uint32_t filled = 0;
    while (filled < kHashedBytes) {
        const std::int64_t got = file.read(buffer.get() + filled, kHashedBytes - filled);
        if (got <= 0)
            break;
        filled += static_cast<std::uint32_t>(got);
    }

    std::uint64_t index = 0;
    if (frnText && file.fileIndex(index))
        *frnText = referenceText(index);
    file.close();

    // A file that says it is empty hashes as empty even if unreadable; a file
    // with content of which nothing could be read gets no fingerprint.
    if (filled == 0 && size >= 1)
        return QString();
    ok = true;
    const XXH64_hash_t hash = XXH3_64bits(buffer.get(), filled);
    return QStringLiteral("xxh3:%1:%2").arg(QString::number(hash, 16), QString::number(size));
}
