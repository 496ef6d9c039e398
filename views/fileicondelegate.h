#pragma once

#include <QRect>
#include <QStringList>
#include <QStyledItemDelegate>

class QFont;

// Where the parts of one icon-mode cell go: the picture in a square of the
// icon size at the top, the name under it in at most two lines, the second
// elided when the name needs more.
struct IconCellLayout {
    QRect icon;
    QRect text;
    QStringList lines;
    int lineHeight = 0;
};

// Paints the cells of FileIconView: the thumbnail or type icon scaled into
// the icon square, keeping its aspect ratio, and the name below it, never
// over it.
class FileIconDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FileIconDelegate)

public:
    // Space around the cell's contents, and between picture and name.
    static constexpr int Padding = 6;
    static constexpr int Gap = 4;
    // Names get at least this many average characters per line, so the
    // smallest icons still leave a readable name.
    static constexpr int MinLineChars = 12;

    using QStyledItemDelegate::QStyledItemDelegate;

    // The fixed cell of an icon edge: as wide as the icon (or the shortest
    // readable line) plus padding, as tall as the icon plus two lines of text.
    static QSize cellSize(int iconEdge, const QFont &font);
    static IconCellLayout layoutCell(const QRect &cell, int iconEdge, const QFont &font, const QString &name);
    // The height of one line of names in `font`, Chinese names included
    // (their glyphs may come from a taller fallback font).
    static int lineHeight(const QFont &font);
    // The size a picture of `source` size is drawn at in a square of
    // `edge`: fitted, aspect ratio kept, enlarged as well as reduced.
    static QSize fittedSize(const QSize &source, int edge);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
