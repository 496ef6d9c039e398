#pragma once

#include "store/database.h"
#include "views/thumbnailworker.h"

#include <QAbstractTableModel>
#include <QFileIconProvider>
#include <QHash>
#include <QIcon>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

class QMimeData;
class ThumbnailLoader;

// Pulls one page of a catalogue listing: rows offset … offset + limit − 1 in
// the order the model last asked for (sortColumn/sortOrder).
using PageFetch = std::function<QList<FileRow>(int offset, int limit)>;

// Ids carried by a file drag ("application/x-norvale-fileids"), in payload
// order; ids below 1 are dropped. Empty when the format is missing.
QList<qint64> fileIdsFromMime(const QMimeData *mime);

// The item model behind the file lists. In-memory mode holds a complete list
// and sorts it itself; paged mode knows only a total and a PageFetch, holds
// one window of PageSize rows and leaves sorting to the catalogue (it emits
// sortRequested and the owner rebuilds the paged source).
//
// Only rows a view asks for are touched: icons, thumbnails and texts are made
// in data(), so a million-row view costs one window of rows and whatever is
// on screen. Thumbnails are the expensive role: a view that reports the rows
// it shows (setVisibleRows) gets them decoded for those rows only, requests
// for rows scrolled away dropped; without a report, the rows data() was asked
// for are decoded. Either way requests are merged by a short timer and
// decoded off the user-interface thread (ThumbnailLoader).
class FileTableModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FileTableModel)

public:
    enum Column { NumberColumn, NameColumn, TypeColumn, SizeColumn, ModifiedColumn, TagsColumn,
                  PathColumn, ColumnCount };

    static constexpr int PageSize = 600;
    // A fetched window starts this many rows before the row that caused it,
    // so scrolling back a little needs no new fetch.
    static constexpr int PageLead = 120;
    static constexpr qint64 MaxThumbnailBytes = 64 * 1024 * 1024;
    // The widest range of rows setVisibleRows takes; a view shows far fewer,
    // and the range must fit one paged window.
    static constexpr int MaxVisibleRows = 400;

    explicit FileTableModel(QObject *parent = nullptr);
    ~FileTableModel() override;

    void setRows(const QList<FileRow> &rows);
    void setPagedSource(qint64 total, PageFetch fetchPage);
    void clear();

    bool isPaged() const;
    // The record of a row, fetching its window in paged mode; nullopt when the
    // row is out of range or could not be loaded.
    std::optional<FileRow> rowAt(int row) const;

    int sortColumn() const;
    Qt::SortOrder sortOrder() const;

    // Replaces the decoder used for thumbnails (the default is
    // ThumbnailLoader::decode); set it before the first thumbnail is asked for.
    void setThumbnailDecoder(ThumbnailDecoder decoder);

    // The rows a view shows now, first to last; thumbnails are requested for
    // these only and every request for another row not yet started is
    // dropped. first < 0 withdraws the report (the view was hidden): nothing
    // is requested until data() asks again.
    void setVisibleRows(int first, int last);
    // The range last reported, or (-1, -1).
    QPair<int, int> visibleRows() const { return {m_visibleFirst, m_visibleLast}; }

    static bool isThumbnailCandidate(const FileRow &row);
    // Path, size and modification time: a changed file gets a new thumbnail.
    static QString thumbnailKey(const FileRow &row);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;

signals:
    void sortRequested(int column, Qt::SortOrder order);

private:
    const FileRow *ensureRow(int row) const;
    // The row if it is held now, without fetching.
    const FileRow *heldRow(int row) const;
    QString typeText(const FileRow &row) const;
    QIcon decorationFor(int rowNumber, const FileRow &row) const;
    void requestThumbnails();
    void thumbnailReady(const QString &key);
    QIcon typeIcon(const FileRow &row) const;
    // Sorts m_rows by the current key; the result maps each old row to its
    // new one (empty when the column does not sort).
    std::vector<int> sortRows();

    QList<FileRow> m_rows;
    PageFetch m_fetchPage;
    qint64 m_total = 0;
    // The paged window changes inside const data(): it is a cache of the
    // catalogue, not part of the model's observable state.
    mutable QList<FileRow> m_page;
    mutable int m_pageOffset = 0;
    // Rows from m_pageOffset up to here were asked for by the last fetch; a
    // short answer leaves the rest empty instead of refetching them on every
    // paint.
    mutable qint64 m_pageAskedEnd = 0;
    mutable bool m_fetching = false;
    int m_sortColumn = NameColumn;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;

    QFileIconProvider m_iconProvider;
    mutable QHash<QString, QIcon> m_iconCache;
    ThumbnailLoader *m_thumbs = nullptr;
    // Merges the requests of one burst of paints or scrolls into one.
    mutable QTimer m_thumbTimer;
    int m_visibleFirst = -1;
    int m_visibleLast = -1;
    // Asked for by data() without a visible range, since the last request.
    mutable QList<ThumbnailRequest> m_wanted;
    mutable QSet<QString> m_wantedKeys;
    // The row each requested key was for, to repaint just that cell.
    mutable QHash<QString, int> m_thumbRows;
};
