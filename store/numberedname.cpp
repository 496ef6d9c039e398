#include "store/numberedname.h"

#include <QFileInfo>

QString numberedFileName(const QString &fileName, int n)
{
    const QString counter = QString::number(n);
    // One arg() pass, so that a name holding "%2" is not substituted again.
    if (!fileName.contains(QLatin1Char('.')))
        return QStringLiteral("%1 (%2)").arg(fileName, counter);
    const QFileInfo item(fileName);
    return QStringLiteral("%1 (%2).%3").arg(item.completeBaseName(), counter, item.suffix());
}
