#pragma once

#include <QString>

class Statement;
struct FileEntry;

// The one form in which a FileEntry's eleven columns are written, for the
// single-row and the many-row writers alike.

// "location_id, path, ..., frn", in the order bindFileEntry binds them.
QString fileEntryColumns();

// The upsert's conflict clause: a row found again takes the new facts; its
// analysis results survive only an unchanged size and modification time.
QString fileUpsertConflict();

// Binds the entry's columns to the parameters base + 1 to base + 11.
void bindFileEntry(Statement &st, int base, const FileEntry &entry);
