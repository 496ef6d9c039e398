#include "views/newtagprompt.h"

#include <QInputDialog>
#include <QMessageBox>

QString NewTagPrompt::paletteColor(qsizetype existingTags)
{
    static const char *const palette[] = {"#3B82C4", "#3FA66A", "#D6923B", "#A85FC8",
                                          "#C46A5B", "#4CA6A6", "#8A7BC8", "#B8B42D"};
    const qsizetype n = std::size(palette);
    return QString::fromLatin1(palette[((existingTags % n) + n) % n]);
}

qint64 NewTagPrompt::ask(Database *db, QWidget *parent)
{
    bool ok = false;
    const QString name =
        QInputDialog::getText(parent, tr("新建标签"), tr("标签名称："), QLineEdit::Normal, QString(), &ok)
            .trimmed();
    if (!ok || name.isEmpty())
        return 0;
    const qint64 id = db->createTag(name, paletteColor(db->listTags().size()));
    if (id < 0) {
        QMessageBox::warning(parent, tr("新建标签"), tr("标签已存在或创建失败。"));
        return -1;
    }
    return id;
}
