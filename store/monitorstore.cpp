#include "store/database.h"

#include "store/statement.h"

bool Database::updateChangedFile(qint64 id, const FileEntry &entry)
{
    if (!updateFile(id, entry))
        return false;
    Statement st(m_db, QStringLiteral("UPDATE files SET fingerprint=?2, exif_json=NULL, "
                                      "ocr_text=NULL, ai_tags=NULL WHERE id=?1"));
    st.bindInt64(1, id);
    st.bindTextOrNull(2, entry.fingerprint);
    if (st.exec())
        return true;
    recordError();
    return false;
}
