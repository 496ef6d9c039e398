/*
 * Measures, lays out and paints one icon-mode cell, with the same geometry behind the size hint
 * and the painting. cellSize() turns an icon edge and a font into a fixed cell, and layoutCell()
 * divides such a cell into icon square, text area and wrapped name lines. paint() asks for that
 * layout on each call, then draws background, focus frame, picture and name in that order. Both
 * geometry functions rely on lineHeight(), whose cache is the only state kept between calls.
 */
#include "views/fileicondelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

namespace {

// The two lines of a name in `width` pixels: wrapped at word boundaries
// (anywhere when a word is too long), the second elided at its end when the
// name needs more.
QStringList nameLines(const QString &name, int width, const QFont &font)
{
    if (name.isEmpty() || width <= 0)
        return {};
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(name, font);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    first.setLineWidth(width);
    // createLine() continues where the previous line ended, so the first line needs its width
    // before this call. The second line is invalid when the whole name fitted on the first.
    QTextLine second = layout.createLine();
    if (second.isValid())
        second.setLineWidth(width);
    layout.endLayout();

    QStringList lines{name.mid(first.textStart(), first.textLength()).trimmed()};
    if (second.isValid()) {
        // Takes everything from the second line's start to the end of the name, not just what
        // wrapped onto that line; otherwise the text would already fit and no ellipsis would show
        // that more follows.
        const QString rest = name.mid(second.textStart());
        lines.append(QFontMetrics(font).elidedText(rest, Qt::ElideRight, width));
    }
    return lines;
}

} // namespace

int FileIconDelegate::lineHeight(const QFont &font)
{
    // Every cell of every paint asks; shaping the probe each time would cost
    // more than the name itself. Fonts are few, and this runs on the
    // user-interface thread only.
    static QHash<QString, int> heights;
    const QString key = font.key();
    if (const auto found = heights.constFind(key); found != heights.constEnd())
        return *found;
    QTextLayout probe(QStringLiteral("Ag\u6c49\u5b57"), font);
    probe.beginLayout();
    const QTextLine line = probe.createLine();
    probe.endLayout();
    // The larger of the font's own spacing and the probe's measured height wins, rounded up so
    // that a fractional height doesn't lose a pixel.
    const int height = qMax(QFontMetrics(font).lineSpacing(), qCeil(line.height()));
    heights.insert(key, height);
    return height;
}

// With edge 48, average character width 7 and line height 16, the width is max(48, 84) + 12 = 96
// and the height 6 + 48 + 4 + 32 + 6 = 96.
QSize FileIconDelegate::cellSize(int iconEdge, const QFont &font)
{
    const int width = qMax(iconEdge, MinLineChars * QFontMetrics(font).averageCharWidth()) + 2 * Padding;
    const int height = Padding + iconEdge + Gap + 2 * lineHeight(font) + Padding;
    return {width, height};
}

IconCellLayout FileIconDelegate::layoutCell(const QRect &cell, int iconEdge, const QFont &font, const QString &name)
{
    IconCellLayout layout;
    const QRect inner = cell.adjusted(Padding, Padding, -Padding, -Padding);
    layout.icon = QRect(inner.left() + (inner.width() - iconEdge) / 2, inner.top(), iconEdge, iconEdge);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. In a 96 by 96 cell at
    // the origin with edge 48, the icon covers rows 6 to 53, text starts at 58 and 32 pixels
    // remain, two lines of 16.
    const int textTop = layout.icon.bottom() + 1 + Gap;
    layout.text = QRect(inner.left(), textTop, inner.width(), qMax(0, inner.bottom() + 1 - textTop));
    layout.lines = nameLines(name, layout.text.width(), font);
    layout.lineHeight = lineHeight(font);
    return layout;
}

QSize FileIconDelegate::fittedSize(const QSize &source, int edge)
{
    // An empty source has no aspect ratio to keep, so the result is an invalid size. Otherwise 200
    // by 100 in an edge of 96 gives 96 by 48.
    if (source.isEmpty())
        return {};
    return source.scaled(edge, edge, Qt::KeepAspectRatio);
}

QSize FileIconDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_UNUSED(index);
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    const int edge = view ? view->iconSize().width() : option.decorationSize.width();
    return cellSize(edge, option.font);
}

void FileIconDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    const int edge = view ? view->iconSize().width() : opt.decorationSize.width();
    const IconCellLayout cell = layoutCell(opt.rect, edge, opt.font, opt.text);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QPalette::ColorGroup group = opt.state & QStyle::State_Enabled
        ? (opt.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive)
        : QPalette::Disabled;
    const bool selected = opt.state & QStyle::State_Selected;
    // The half pixel puts the one-pixel focus frame on pixel centres, and the inset keeps its
    // stroke inside the cell.
    const QRectF panel = QRectF(opt.rect).adjusted(1.5, 1.5, -1.5, -1.5);
    if (selected || opt.state & QStyle::State_MouseOver) {
        QColor fill = opt.palette.color(group, QPalette::Highlight);
        if (!selected)
            fill.setAlpha(60);
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        painter->drawRoundedRect(panel, 4, 4);
    }
    if (opt.state & QStyle::State_HasFocus) {
        // On a selected cell the panel is already filled with Highlight, so the frame needs the
        // contrasting colour to show.
        QColor frame = opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Highlight);
        frame.setAlpha(160);
        painter->setPen(QPen(frame, 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(panel, 4, 4);
    }

    // The icon engine hands out its pixmap already reduced to the square (and
    // caches that), so a thumbnail is drawn 1:1; a type icon smaller than the
    // square is enlarged to fill it.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap pixmap = opt.icon.pixmap(QSize(edge, edge), ratio,
                                           opt.state & QStyle::State_Enabled ? QIcon::Normal : QIcon::Disabled);
    if (!pixmap.isNull()) {
        // Fitting works in logical pixels: at ratio 2, a pixmap of 192 by 128 device pixels counts
        // as 96 by 64 and, with edge 96, is drawn 16 pixels below the square's top.
        const QSize drawn = fittedSize(pixmap.deviceIndependentSize().toSize(), edge);
        const QRect target(cell.icon.left() + (edge - drawn.width()) / 2,
                           cell.icon.top() + (edge - drawn.height()) / 2, drawn.width(), drawn.height());
        painter->setRenderHint(QPainter::SmoothPixmapTransform, target.size() != pixmap.size() / ratio);
        painter->drawPixmap(target, pixmap);
    }

    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    QRect line(cell.text.left(), cell.text.top(), cell.text.width(), cell.lineHeight);
    for (const QString &text : cell.lines) {
        painter->drawText(line, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip, text);
        line.translate(0, cell.lineHeight);
    }
    painter->restore();
}
