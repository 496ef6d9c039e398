#pragma once

#include <QString>

// Moving and removing the items of the application trash on disk. A symbolic
// link or junction is always handled as the link itself, never followed.
namespace trashmove {

enum class Kind { Missing, Link, Folder, File, Other };

// What is at `path`, the link itself when it is one (a dangling link too).
Kind kindOf(const QString &path);

enum class Rename { Done, OtherVolume, Failed };

// Renames `from` to `to` within one volume, never replacing an existing `to`
// and never copying. OtherVolume: nothing was done, the caller copies.
Rename rename(const QString &from, const QString &to);

// Copies `from` (a folder with all it holds) into `folder` under a temporary
// name, flushes it to disk and checks it against the source (each file's
// size and content hash, each folder's entry count) and returns the
// temporary path; empty on failure, with nothing left behind and `error`
// saying why. The caller renames it into place and only then removes the
// source.
QString copyToFolder(const QString &from, const QString &folder, QString *error);

// Removes `path` and, for a folder, everything inside it, entering no link.
// Returns the number of entries left (0 when all is gone, a missing path
// included); `error` gets the first reason.
int removeItem(const QString &path, QString *error);

// Names of copies in progress: never taken for items.
bool isTemporaryName(const QString &name);

// For tests: moves copy even on one volume, and the copy's writes fail once
// `failAfterBytes` were written (-1: never), as on a full disk.
void setCopyFaultForTesting(bool alwaysCopy, qint64 failAfterBytes);

} // namespace trashmove
