#include "mainwindow/navcountdelegate.h"

#include "mainwindow/navroles.h"

#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

// The count's font: one point smaller than the entry's name.
QFont countFont(const QFont &entryFont)
{
    QFont font = entryFont;
    if (font.pointSize() > 0)
        font.setPointSize(std::max(font.pointSize() - 1, 8));
    return font;
}

QVariant countOf(const QModelIndex &index)
{
    return index.column() == 1 ? index.data(KindRole) : QVariant();
}

} // namespace

NavCountDelegate::NavCountDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QSize NavCountDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QVariant count = countOf(index);
    if (!count.isValid())
        return size;
    const int textWidth = QFontMetrics(countFont(option.font)).horizontalAdvance(QLocale().toString(count.toLongLong()));
    // pillRect's margins (4 + 6) and padding (14) around the text.
    size.setWidth(std::max(kMinCountWidth, textWidth + 14 + 10));
    return size;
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

NavCountDelegate::PillColors NavCountDelegate::pillColors(const QPalette &palette,
                                                          QPalette::ColorGroup group, bool selected)
{
    // The highlight colour, moved towards the text colour until it reads on
    // the base in either theme.
    const QColor base = palette.color(group, QPalette::Base);
    const QColor highlight = palette.color(group, QPalette::Highlight);
    const QColor text = palette.color(group, QPalette::Text);
    PillColors colors;
    colors.text = highlight;
    for (int step = 1; step <= 4 && std::abs(qGray(colors.text.rgb()) - qGray(base.rgb())) < 90; ++step) {
        const double t = step / 4.0;
        colors.text = QColor::fromRgbF(float(highlight.redF() * (1 - t) + text.redF() * t),
                                       float(highlight.greenF() * (1 - t) + text.greenF() * t),
                                       float(highlight.blueF() * (1 - t) + text.blueF() * t));
    }
    // On a selected row (the highlight behind it) the pill is the base
    // colour, opaque: stronger than elsewhere, and the text on it reads as it
    // does on an unselected row.
    colors.fill = selected ? base : highlight;
    colors.fill.setAlpha(selected ? 255 : 38);
    return colors;
}

void NavCountDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    const QVariant count = countOf(index);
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
    const QFont font = countFont(option.font);
    painter->setFont(font);

    const QRect pill = pillRect(option.rect, QFontMetrics(font).horizontalAdvance(text));
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette::ColorGroup group = !option.state.testFlag(QStyle::State_Enabled) ? QPalette::Disabled
        : option.state.testFlag(QStyle::State_Active)                                ? QPalette::Active
                                                                                     : QPalette::Inactive;
    const PillColors colors = pillColors(option.palette, group, selected);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colors.fill);
    painter->drawRoundedRect(pill, 9, 9);
    painter->setPen(colors.text);
    painter->drawText(pill, Qt::AlignCenter, text);
    painter->restore();
}
