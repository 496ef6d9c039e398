#pragma once

#include "store/database.h"

#include <QList>
#include <QString>

// Path rules shared by the journal and the directory-watch side of the live
// monitor. Paths use "/"; a drive root keeps its trailing "/" ("X:/"), and a
// child of it gets no second one, as the scanner writes paths.

// parent + "/" + name, with a single "/" when the parent already ends in one.
QString joinChildPath(const QString &parent, const QString &name);

// The path is the location or lies below it (letter case ignored).
bool isInsideLocation(const QString &path, const QString &locationPath);

// The first location of the list (longest first) that holds the path, or null.
const FileRef *containingLocation(const QString &path, const QList<FileRef> &locations);

// The catalogue path in the form its own events are recognised by: cleaned,
// "/" separators, lower case.
QString catalogueFileOf(const QString &dbPath);

// The catalogue file itself or its "-wal"/"-shm" companion.
bool isCatalogueFile(const QString &path, const QString &catalogueFile);

// The facts of a path that make a catalogue entry: directory flag, extension,
// size, modification time and creation time (the modification time where the
// platform reports no birth time). False, with the entry untouched, when the
// path does not exist, is a symbolic link or alias, or is neither a regular
// file nor a folder (a pipe, socket or device).
bool readEntryFacts(const QString &path, FileEntry &entry);
