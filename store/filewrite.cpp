/*
 * Supplies the column list, conflict clause and parameter binding from which an INSERT into files
 * is assembled; all three must agree on the columns, the list and the binding also on their order.
 */
#include "store/filewrite.h"

#include "store/database.h"
#include "store/statement.h"

QString fileEntryColumns()
{
    return QStringLiteral("location_id, path, parent, name, extension, is_dir, size, mtime, ctime, fingerprint, frn");
}

QString fileUpsertConflict()
{
    // Here files.* is the stored row and excluded.* the incoming one; id is not set, so an updated
    // row keeps it. A stored size of 10 against an incoming 12 clears all three analysis columns.
    return QStringLiteral(
    " ON CONFLICT(path) DO UPDATE SET location_id=excluded.location_id, parent=excluded.parent, "
    "name=excluded.name, extension=excluded.extension, is_dir=excluded.is_dir, size=excluded.size, "
    "mtime=excluded.mtime, ctime=excluded.ctime, fingerprint=excluded.fingerprint, frn=excluded.frn, "
    "exif_json=CASE WHEN files.size=excluded.size AND files.mtime=excluded.mtime   THEN files.exif_json ELSE "
    "NULL END, ocr_text=CASE WHEN files.size=excluded.size AND files.mtime=excluded.mtime   THEN "
    "files.ocr_text ELSE NULL END, ai_tags=CASE WHEN files.size=excluded.size AND "
    "files.mtime=excluded.mtime   THEN files.ai_tags ELSE NULL END");
}

void bindFileEntry(Statement &st, int base, const FileEntry &entry)
{
    st.bindInt64(base + 1, entry.locationId);
    st.bindText(base + 2, entry.path);
    st.bindText(base + 3, entry.parent);
    st.bindText(base + 4, entry.name);
    st.bindText(base + 5, entry.extension);
    st.bindInt64(base + 6, entry.isDir ? 1 : 0);
    st.bindInt64(base + 7, entry.size);
    st.bindInt64(base + 8, entry.mtime);
    st.bindInt64(base + 9, entry.ctime);
    // The fingerprint is overwritten on conflict even when NULL is bound here.
    st.bindTextOrNull(base + 10, entry.fingerprint);
    st.bindTextOrNull(base + 11, entry.frn);
}
