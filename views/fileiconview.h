#pragma once

#include <QListView>
#include <QTimer>

class FileIconDelegate;

// The icon modes of the file list: a fixed grid computed from the icon size,
// every cell a picture with the name under it in at most two lines
// (FileIconDelegate). The view reports the rows it shows to its
// FileTableModel, throttled by a timer, so thumbnails are decoded for those
// rows only and requests for rows scrolled away are dropped.
class FileIconView final : public QListView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FileIconView)

public:
    // The view modes 1 … 3 (medium, large, extra-large icons); larger values
    // are extra-large, smaller ones medium.
    static int iconEdge(int mode);

    explicit FileIconView(QWidget *parent = nullptr);

    // Shows the name column of a FileTableModel.
    void setModel(QAbstractItemModel *model) override;

    // Sets the icon size of the mode and the grid that follows from it.
    void setIconMode(int mode);
    int iconMode() const { return m_mode; }

    // The first and last row with a cell in the viewport, or (-1, -1).
    QPair<int, int> visibleRows() const;

protected:
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void reset() override;
    void updateGeometries() override;

private:
    void applyGrid();
    void scheduleReport();
    void reportVisibleRows();

    FileIconDelegate *m_delegate = nullptr;
    int m_mode = 1;
    // Merges the scroll and resize events of a burst into one report, at most
    // one per interval while the user keeps scrolling.
    QTimer m_reportTimer;
};
