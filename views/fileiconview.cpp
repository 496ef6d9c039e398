#include "views/fileiconview.h"

#include "views/fileicondelegate.h"
#include "views/filetablemodel.h"

#include <QEvent>

namespace {

constexpr int kIconEdges[] = {48, 96, 192};

} // namespace

int FileIconView::iconEdge(int mode)
{
    return kIconEdges[std::clamp(mode, 1, 3) - 1];
}

FileIconView::FileIconView(QWidget *parent)
    : QListView(parent)
    , m_delegate(new FileIconDelegate(this))
{
    setViewMode(QListView::IconMode);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    // Every cell is the grid cell: the layout never asks the model for rows
    // off screen, which matters for a paged model of many thousand rows.
    setUniformItemSizes(true);
    setLayoutMode(QListView::Batched);
    setBatchSize(300);
    setWordWrap(true);
    setSpacing(0);
    setMouseTracking(true);
    setItemDelegate(m_delegate);
    m_reportTimer.setSingleShot(true);
    m_reportTimer.setInterval(30);
    connect(&m_reportTimer, &QTimer::timeout, this, &FileIconView::reportVisibleRows);
    applyGrid();
}

void FileIconView::setModel(QAbstractItemModel *model)
{
    QListView::setModel(model);
    // Only a model with columns takes the column: set it after the model.
    setModelColumn(FileTableModel::NameColumn);
    scheduleReport();
}

void FileIconView::setIconMode(int mode)
{
    m_mode = std::clamp(mode, 1, 3);
    applyGrid();
}

void FileIconView::applyGrid()
{
    const int edge = iconEdge(m_mode);
    setIconSize(QSize(edge, edge));
    setGridSize(FileIconDelegate::cellSize(edge, font()));
    scheduleReport();
}

QPair<int, int> FileIconView::visibleRows() const
{
    if (!model() || model()->rowCount(rootIndex()) == 0)
        return {-1, -1};
    // Cells are laid out in reading order, so the first hit probing from the
    // top left is the first row shown and the first hit from the bottom right
    // the last. Probing at half-cell steps hits every cell that shows.
    const QSize step = gridSize().isValid() ? gridSize() / 2 : QSize(16, 16);
    const QRect area = viewport()->rect();
    int first = -1;
    for (int y = area.top() + 1; y <= area.bottom() && first < 0; y += step.height()) {
        for (int x = area.left() + 1; x <= area.right(); x += step.width()) {
            const QModelIndex hit = indexAt(QPoint(x, y));
            if (hit.isValid()) {
                first = hit.row();
                break;
            }
        }
    }
    if (first < 0)
        return {-1, -1};
    int last = first;
    bool found = false;
    for (int y = area.bottom() - 1; y >= area.top() && !found; y -= step.height()) {
        for (int x = area.right() - 1; x >= area.left(); x -= step.width()) {
            const QModelIndex hit = indexAt(QPoint(x, y));
            if (hit.isValid()) {
                last = qMax(first, hit.row());
                found = true;
                break;
            }
        }
    }
    return {first, last};
}

void FileIconView::scheduleReport()
{
    if (!m_reportTimer.isActive())
        m_reportTimer.start();
}

void FileIconView::reportVisibleRows()
{
    auto *files = qobject_cast<FileTableModel *>(model());
    if (!files || !isVisible())
        return;
    const auto [first, last] = visibleRows();
    files->setVisibleRows(first, last);
}

void FileIconView::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    scheduleReport();
}

void FileIconView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    scheduleReport();
}

void FileIconView::showEvent(QShowEvent *event)
{
    QListView::showEvent(event);
    scheduleReport();
}

void FileIconView::hideEvent(QHideEvent *event)
{
    QListView::hideEvent(event);
    m_reportTimer.stop();
    // The details table may show the same model now; it gets thumbnails for
    // what it paints, not for this view's last rows.
    if (auto *files = qobject_cast<FileTableModel *>(model()))
        files->setVisibleRows(-1, -1);
}

void FileIconView::changeEvent(QEvent *event)
{
    QListView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyGrid();
}

void FileIconView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QListView::rowsInserted(parent, start, end);
    scheduleReport();
}

void FileIconView::reset()
{
    QListView::reset();
    scheduleReport();
}

void FileIconView::updateGeometries()
{
    QListView::updateGeometries();
    scheduleReport();
}
