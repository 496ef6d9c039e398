#pragma once

#include <QString>

#include <filesystem>
#include <string>

// The content fingerprint "xxh3:<hash>:<size>": the XXH3 64-bit hash (seed 0)
// of the file's first 64 KiB in lower-case hexadecimal without leading zeros,
// and `size` as the caller gives it, in decimal. Files with equal fingerprints
// count as duplicates.
//
// `path` may use either separator. `ok` tells whether a fingerprint was
// produced: not when the file cannot be opened, nor when nothing can be read
// from a file whose given size is at least 1. When `frnText` is given it is
// cleared and then filled with the file's reference-number text if the file
// was opened and its identity could be read.
//
// Stateless and safe to call from several threads at once.
QString fileFingerprint(const QString &path, qint64 size, bool &ok, QString *frnText = nullptr);

// A 64-bit file reference (or, off Windows, inode number) as the catalogue
// stores it: lower-case hexadecimal without leading zeros.
QString referenceText(quint64 reference);

// `path` (either separator) as the operating system's path.
std::filesystem::path nativePath(const QString &path);

// A name or path as the system's UTF-16 units, every unit kept as it is.
// QString::fromUtf16 would take a leading U+FEFF or U+FFFE, both legal in NTFS
// names, for a byte-order mark: it drops the first and byte-swaps the rest of
// the name after the second.
QString fromSystemUnits(const std::u16string &units);
