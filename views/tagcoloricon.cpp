/*
 * Paints a tag's colour as a small round icon.
 */
#include "views/tagcoloricon.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>

QIcon tagColorIcon(const QString &color)
{
    QColor fill = QColor::fromString(color);
    if (color.isEmpty() || !fill.isValid())
        fill = QColor(138, 150, 165);

    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // The one-pixel margin keeps the smoothed edge inside the pixmap.
    painter.drawEllipse(QRectF(1, 1, 10, 10));
    // Painting must end before the pixmap is copied into the icon.
    painter.end();
    return QIcon(pixmap);
}
