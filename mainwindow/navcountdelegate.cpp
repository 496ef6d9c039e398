#include "mainwindow/navcountdelegate.h"

#include "mainwindow/navroles.h"

#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QStyle>

#include <algorithm>

NavCountDelegate::NavCountDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QRect NavCountDelegate::pillRect(const QRect &cell, int textWidth)
{
    const QRect area = cell.adjusted(4, 2, -6, -2);
    const int height = 18;
    int width = textWidth + 14;
    int left = area.right() + 1 - width;
    if (left < area.left()) {
        left = area.left();
        width = std::max(0, area.width());
    }
    const int top = area.top() + (area.height() - height) / 2;
    return QRect(left, top, width, height);
}

void NavCountDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    const QVariant count = index.column() == 1 ? index.data(KindRole) : QVariant();
    if (!count.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QString text = QLocale().toString(count.toLongLong());

    // The cell's own background first, so a selected row stays highlighted
    // across the count column.
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QStyle *style = cell.widget ? cell.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, cell.widget);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    QFont font = option.font;
    if (font.pointSize() > 0)
        font.setPointSize(std::max(font.pointSize() - 1, 8));
    painter->setFont(font);

    const QRect pill = pillRect(option.rect, QFontMetrics(font).horizontalAdvance(text));
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    QColor fill(59, 130, 196);
    fill.setAlpha(selected ? 80 : 38);
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(pill, 9, 9);
    painter->setPen(QColor(59, 130, 196));
    painter->drawText(pill, Qt::AlignCenter, text);
    painter->restore();
}
