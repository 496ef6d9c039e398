/*
 * Asks for a name, trims it and stores the tag, its colour picked from the number of tags before
 * the insert; a negative id from createTag brings the warning.
 */
#include "views/newtagprompt.h"

#include "views/tagpalette.h"

#include <QInputDialog>
#include <QMessageBox>

qint64 NewTagPrompt::ask(Database *db, QWidget *parent)
{
    bool ok = false;
    const QString name =
        QInputDialog::getText(parent, tr("新建标签"), tr("标签名称："), QLineEdit::Normal, QString(), &ok)
            .trimmed();
    if (!ok || name.isEmpty())
        return 0;
    const qint64 id = db->createTag(name, newTagColor(db->listTags().size()));
    if (id < 0) {
        QMessageBox::warning(parent, tr("新建标签"), tr("标签已存在或创建失败。"));
        return -1;
    }
    return id;
}
