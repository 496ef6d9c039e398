#pragma once

#include <QStyledItemDelegate>

// Paints the count of a navigation entry (column 1, KindRole) as a small
// rounded pill, right-aligned; every other cell as the styled delegate does.
class NavCountDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NavCountDelegate)

public:
    explicit NavCountDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    // A count cell is as wide as its whole pill (at least the column's usual
    // width), so a column that resizes to its contents never cuts a count of
    // millions.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    static constexpr int kMinCountWidth = 52;

    // The pill for a cell rectangle and a text width: right-aligned in the
    // rectangle less its margins, squeezed to the space there is.
    static QRect pillRect(const QRect &cell, int textWidth);

    // The pill's fill and text colours, taken from the palette so that the
    // count reads on the row behind it in any theme, selected or not.
    struct PillColors {
        QColor fill;
        QColor text;
    };
    static PillColors pillColors(const QPalette &palette, QPalette::ColorGroup group, bool selected);
};
