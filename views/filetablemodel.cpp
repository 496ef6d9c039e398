/*
 * Serves file rows to views either from a complete list or from a movable window over a paged
 * source; a set m_fetchPage is what marks paged mode. data() gets its record through ensureRow,
 * which may replace the window, while thumbnailReady uses heldRow so that a repaint never triggers
 * a fetch. Image cells show a type icon first: decorationFor notes the wish, a timer passes it to
 * the ThumbnailLoader, and the finished key finds its cell through m_thumbRows. setRows,
 * setPagedSource and clear switch the content inside a model reset.
 */
#include "views/filetablemodel.h"

#include "views/formatsize.h"
#include "views/imageextensions.h"
#include "views/thumbnailloader.h"

#include <QApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QStyle>

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

namespace {

const QString fileIdsMimeType = QStringLiteral("application/x-norvale-fileids");

} // namespace

// The counterpart of mimeData: a bare run of 8-byte big-endian integers without a count. A
// truncated tail ends the loop but keeps the ids before it, so 20 bytes give at most two ids.
QList<qint64> fileIdsFromMime(const QMimeData *mime)
{
    QList<qint64> ids;
    if (!mime || !mime->hasFormat(fileIdsMimeType))
        return ids;
    const QByteArray payload = mime->data(fileIdsMimeType);
    QDataStream in(payload);
    in.setByteOrder(QDataStream::BigEndian);
    while (!in.atEnd()) {
        qint64 id = 0;
        in >> id;
        if (in.status() != QDataStream::Ok)
            break;
        if (id > 0)
            ids.append(id);
    }
    return ids;
}

FileTableModel::FileTableModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_thumbs(new ThumbnailLoader(this))
{
    // Single shot with a short delay: the many data() calls of one paint end in one
    // requestThumbnails.
    m_thumbTimer.setSingleShot(true);
    m_thumbTimer.setInterval(10);
    connect(&m_thumbTimer, &QTimer::timeout, this, &FileTableModel::requestThumbnails);
    connect(m_thumbs, &ThumbnailLoader::ready, this, &FileTableModel::thumbnailReady);
    // A failed key will not be delivered, so its row entry is dropped here; decorationFor then
    // keeps the type icon through hasFailed.
    connect(m_thumbs, &ThumbnailLoader::failed, this, [this](const QString &key) { m_thumbRows.remove(key); });
}

FileTableModel::~FileTableModel() = default;

// Dropping m_fetchPage switches to in-memory mode. The sort column and order survive, so the new
// list appears in the order last chosen; the mapping from sortRows is not needed because a reset
// invalidates persistent indexes anyway.
void FileTableModel::setRows(const QList<FileRow> &rows)
{
    beginResetModel();
    m_fetchPage = nullptr;
    m_total = 0;
    m_rows = rows;
    m_page.clear();
    m_pageOffset = 0;
    m_pageAskedEnd = 0;
    sortRows();
    endResetModel();
}

void FileTableModel::setPagedSource(qint64 total, PageFetch fetchPage)
{
    beginResetModel();
    m_rows.clear();
    m_fetchPage = std::move(fetchPage);
    // A negative total counts as zero, and without a fetch function the model is simply an empty
    // in-memory list.
    m_total = m_fetchPage ? qMax<qint64>(0, total) : 0;
    m_page.clear();
    m_pageOffset = 0;
    m_pageAskedEnd = 0;
    if (m_total > 0) {
        const int limit = int(qMin<qint64>(m_total, PageSize));
        // While the flag is set, ensureRow returns null instead of starting a second fetch, should
        // the callback lead back into the model.
        m_fetching = true;
        m_page = m_fetchPage(0, limit);
        m_fetching = false;
        // Records what was asked for, not what arrived: with a total of 250 this is 250 even if
        // only 240 rows came, and rows 240 to 249 stay blank.
        m_pageAskedEnd = limit;
    }
    endResetModel();
}

void FileTableModel::clear()
{
    beginResetModel();
    m_fetchPage = nullptr;
    m_total = 0;
    m_rows.clear();
    m_page.clear();
    m_pageOffset = 0;
    m_pageAskedEnd = 0;
    endResetModel();
}

bool FileTableModel::isPaged() const
{
    return bool(m_fetchPage);
}

int FileTableModel::sortColumn() const
{
    return m_sortColumn;
}

Qt::SortOrder FileTableModel::sortOrder() const
{
    return m_sortOrder;
}

void FileTableModel::setThumbnailDecoder(ThumbnailDecoder decoder)
{
    m_thumbs->setDecoder(std::move(decoder));
}

// Returns a copy, since the pointer from ensureRow dies with the next window change.
std::optional<FileRow> FileTableModel::rowAt(int row) const
{
    if (const FileRow *found = ensureRow(row))
        return *found;
    return std::nullopt;
}

// The pointer refers into m_rows or m_page and holds only until the list or window is replaced, so
// use it before asking for another row.
const FileRow *FileTableModel::ensureRow(int row) const
{
    if (row < 0)
        return nullptr;
    if (!m_fetchPage)
        return row < m_rows.size() ? &m_rows.at(row) : nullptr;
    if (row >= m_total)
        return nullptr;

    if (row >= m_pageOffset && row < m_pageOffset + m_page.size())
        return &m_page.at(row - m_pageOffset);
    // The last fetch covered this row and came back short (rows deleted since
    // the total was counted, or a failed query): fetching the same window
    // again on every paint would stall the list.
    if (row >= m_pageOffset && row < m_pageAskedEnd)
        return nullptr;
    // Reached when the callback asks for a row outside the window during a fetch; a nested call
    // would replace the window under the outer one.
    if (m_fetching)
        return nullptr;

    m_fetching = true;
    // Row 5000 gives a start of 4880 and a window up to 5479; row 50 is clamped to start at 0. The
    // lead of 120 plus the widest visible range of 400 stays below the 600 rows of a page, so one
    // fetch at the first visible row covers the whole range.
    const qint64 start = qMax<qint64>(0, qMin<qint64>(row - PageLead, qMax<qint64>(0, m_total - 1)));
    QList<FileRow> page = m_fetchPage(int(start), PageSize);
    m_page = std::move(page);
    m_pageOffset = int(start);
    m_pageAskedEnd = start + PageSize;
    m_fetching = false;

    // A short answer can still miss the row; the raised m_pageAskedEnd then stops the next paint
    // from repeating the fetch.
    if (row >= m_pageOffset && row < m_pageOffset + m_page.size())
        return &m_page.at(row - m_pageOffset);
    return nullptr;
}

const FileRow *FileTableModel::heldRow(int row) const
{
    if (row < 0)
        return nullptr;
    if (!m_fetchPage)
        return row < m_rows.size() ? &m_rows.at(row) : nullptr;
    if (row >= m_pageOffset && row < m_pageOffset + m_page.size())
        return &m_page.at(row - m_pageOffset);
    return nullptr;
}

int FileTableModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    if (parent.isValid())
        return 0;
    if (m_fetchPage)
        return int(qMin<qint64>(m_total, std::numeric_limits<int>::max()));
    return int(m_rows.size());
}

int FileTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// Also supplies the sort keys of the type column, so the order matches the text on screen.
QString FileTableModel::typeText(const FileRow &row) const
{
    if (row.isDir)
        return tr("文件夹");
    if (row.extension.isEmpty())
        return tr("文件");
    return row.extension.toUpper();
}

QVariant FileTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() >= ColumnCount)
        return {};
    // Comes before the role switch, so even the number column stays blank for a row that could not
    // be loaded.
    const FileRow *row = ensureRow(index.row());
    if (!row)
        return {};

    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case NumberColumn:
            // The position in the current order, not an id, so it stays with the place when rows
            // are sorted.
            return index.row() + 1;
        case NameColumn:
            return row->name;
        case TypeColumn:
            return typeText(*row);
        case SizeColumn:
            return row->isDir ? QString() : formatSize(row->size);
        case ModifiedColumn:
            return QDateTime::fromSecsSinceEpoch(row->mtime).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        case TagsColumn:
            return row->tags;
        case PathColumn:
            return QDir::toNativeSeparators(row->path);
        }
        return {};
    case Qt::DecorationRole:
        if (index.column() == NameColumn)
            return decorationFor(index.row(), *row);
        return {};
    case Qt::ToolTipRole:
        return QStringLiteral("%1\n%2").arg(row->path, formatSize(row->size));
    case Qt::TextAlignmentRole:
        if (index.column() == SizeColumn)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        if (index.column() == NumberColumn)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        return {};
    default:
        return {};
    }
}

QVariant FileTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case NumberColumn:
        return QStringLiteral("#");
    case NameColumn:
        return tr("名称");
    case TypeColumn:
        return tr("类型");
    case SizeColumn:
        return tr("大小");
    case ModifiedColumn:
        return tr("修改时间");
    case TagsColumn:
        return tr("标签");
    case PathColumn:
        return tr("路径");
    }
    return {};
}

Qt::ItemFlags FileTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (index.isValid())
        result |= Qt::ItemIsDragEnabled;
    return result;
}

bool FileTableModel::isThumbnailCandidate(const FileRow &row)
{
    // The lower bound leaves out empty files and the upper one, 64 MiB inclusive, limits the cost
    // of a decode.
    return !row.isDir && row.size >= 1 && row.size <= MaxThumbnailBytes
        && isImageExtension(row.extension);
}

QString FileTableModel::thumbnailKey(const FileRow &row)
{
    // The path last: numbers hold no ':', so the key reads back unambiguously.
    return QStringLiteral("%1:%2:%3").arg(row.size).arg(row.mtime).arg(row.path);
}

QIcon FileTableModel::decorationFor(int rowNumber, const FileRow &row) const
{
    if (!isThumbnailCandidate(row))
        return typeIcon(row);
    const QString key = thumbnailKey(row);
    // The cheap lookups come first: a cached picture is returned at once, and a known failure is
    // not requested again on every paint.
    if (const QPixmap *thumb = m_thumbs->find(key))
        return QIcon(*thumb);
    if (m_thumbs->hasFailed(key))
        return typeIcon(row);
    if (m_visibleFirst >= 0) {
        // The reported range decides what loads; a row painted inside it
        // (after a reset, say) only asks for the range to be looked at again.
        if (rowNumber >= m_visibleFirst && rowNumber <= m_visibleLast && !m_thumbs->isQueued(key))
            m_thumbTimer.start();
    } else if (!m_thumbs->isQueued(key) && !m_wantedKeys.contains(key)) {
        // m_wantedKeys mirrors m_wanted for a quick duplicate test, and both are emptied together
        // in requestThumbnails. The row number is kept so that the finished picture can repaint
        // its cell.
        m_wanted.append({key, row.path});
        m_wantedKeys.insert(key);
        m_thumbRows.insert(key, rowNumber);
        // Started only when idle, so a steady stream of paints cannot keep pushing the deadline
        // back.
        if (!m_thumbTimer.isActive())
            m_thumbTimer.start();
    }
    return typeIcon(row);
}

QIcon FileTableModel::typeIcon(const FileRow &row) const
{
    // One icon per extension, whatever its case: "JPG" and "jpg" share an entry, and the provider
    // is asked once with a made-up name such as "x.jpg" instead of once per file.
    const QString key = row.isDir ? QStringLiteral("<dir>") : row.extension.toLower();
    const auto cached = m_iconCache.constFind(key);
    if (cached != m_iconCache.constEnd())
        return *cached;
    QIcon icon = row.isDir
        ? m_iconProvider.icon(QAbstractFileIconProvider::Folder)
        : m_iconProvider.icon(QFileInfo(QStringLiteral("x.") + key));
    // Without an icon theme (a bare Linux desktop) the provider has nothing:
    // the style's generic file and folder icons keep the item recognisable.
    if (icon.isNull() && qobject_cast<QApplication *>(QCoreApplication::instance()))
        icon = QApplication::style()->standardIcon(row.isDir ? QStyle::SP_DirIcon : QStyle::SP_FileIcon);
    m_iconCache.insert(key, icon);
    return icon;
}

void FileTableModel::setVisibleRows(int first, int last)
{
    // Withdrawing also forgets the waiting cells and empties the request queue. With
    // m_visibleFirst at -1, decorationFor goes back to collecting wishes from data().
    if (first < 0 || last < first) {
        m_visibleFirst = m_visibleLast = -1;
        m_thumbRows.clear();
        m_thumbs->replaceRequests({});
        return;
    }
    m_visibleFirst = first;
    // The range is inclusive, hence the -1: first 10 allows a last row of at most 409.
    m_visibleLast = qMin(last, first + MaxVisibleRows - 1);
    // The request is made right now, so a pending timer would only repeat it.
    m_thumbTimer.stop();
    requestThumbnails();
}

void FileTableModel::requestThumbnails()
{
    if (m_visibleFirst < 0) {
        m_thumbs->addRequests(m_wanted);
        m_wanted.clear();
        m_wantedKeys.clear();
        return;
    }
    // With a reported range the wishes of data() no longer count. The list and the row map are
    // rebuilt from the range alone, so keys of rows scrolled away no longer lead to a repaint.
    m_wanted.clear();
    m_wantedKeys.clear();
    m_thumbRows.clear();
    QList<ThumbnailRequest> requests;
    // An empty model gives -1, the loop does not run, and the empty list clears the queue.
    const int last = qMin(m_visibleLast, rowCount() - 1);
    for (int rowNumber = m_visibleFirst; rowNumber <= last; ++rowNumber) {
        const FileRow *row = ensureRow(rowNumber);
        if (!row || !isThumbnailCandidate(*row))
            continue;
        const QString key = thumbnailKey(*row);
        if (m_thumbs->find(key) || m_thumbs->hasFailed(key))
            continue;
        requests.append({key, row->path});
        m_thumbRows.insert(key, rowNumber);
    }
    m_thumbs->replaceRequests(requests);
}

void FileTableModel::thumbnailReady(const QString &key)
{
    // Only the cell that shows the thumbnail repaints; after a reset or a new
    // page the row may hold another file, which then has nothing to repaint.
    const auto found = m_thumbRows.constFind(key);
    if (found == m_thumbRows.constEnd())
        return;
    const int rowNumber = *found;
    // The row number was copied first because erasing invalidates the iterator.
    m_thumbRows.erase(found);
    const FileRow *row = heldRow(rowNumber);
    if (row && thumbnailKey(*row) == key) {
        const QModelIndex cell = index(rowNumber, NameColumn);
        emit dataChanged(cell, cell, {Qt::DecorationRole});
    }
}

void FileTableModel::sort(int column, Qt::SortOrder order)
{
    m_sortColumn = column;
    m_sortOrder = order;
    // The window holds only part of the listing, so sorting it here would give a wrong order; the
    // rows stay as they are until the owner supplies a new source.
    if (m_fetchPage) {
        emit sortRequested(column, order);
        return;
    }
    // Must come before the rows move, and layoutChanged only after the persistent indexes are
    // remapped; otherwise views would tie selections to the wrong files.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const std::vector<int> newRowOf = sortRows();
    // Selections and the current item follow their rows to the new places.
    if (!newRowOf.empty()) {
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex &old : before)
            after.append(index(newRowOf.at(old.row()), old.column()));
        changePersistentIndexList(before, after);
    }
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Sorts row numbers first and moves the records afterwards, which yields the old-to-new mapping as
// a by-product. Names C, A, B give order 1, 2, 0 and the mapping 2, 0, 1: old row 0 is now row 2.
std::vector<int> FileTableModel::sortRows()
{
    const int count = int(m_rows.size());
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);

    // One "less than" per column; column 0 and unknown columns keep the order.
    std::function<bool(int, int)> less;
    // Declared outside the switch because the comparison captures it by reference and runs after
    // the switch. Building the keys once avoids a translation and an upper-casing per comparison.
    QStringList typeKeys;
    switch (m_sortColumn) {
    case NameColumn:
        less = [this](int a, int b) {
            return m_rows.at(a).name.compare(m_rows.at(b).name, Qt::CaseInsensitive) < 0;
        };
        break;
    case TypeColumn:
        typeKeys.reserve(count);
        for (const FileRow &row : std::as_const(m_rows))
            typeKeys.append(typeText(row));
        less = [&typeKeys](int a, int b) { return typeKeys.at(a) < typeKeys.at(b); };
        break;
    case SizeColumn:
        less = [this](int a, int b) { return m_rows.at(a).size < m_rows.at(b).size; };
        break;
    case ModifiedColumn:
        less = [this](int a, int b) { return m_rows.at(a).mtime < m_rows.at(b).mtime; };
        break;
    case TagsColumn:
        less = [this](int a, int b) {
            return m_rows.at(a).tags.compare(m_rows.at(b).tags, Qt::CaseInsensitive) < 0;
        };
        break;
    case PathColumn:
        less = [this](int a, int b) {
            return m_rows.at(a).path.compare(m_rows.at(b).path, Qt::CaseInsensitive) < 0;
        };
        break;
    default:
        return {};
    }
    if (m_sortOrder == Qt::AscendingOrder)
        std::sort(order.begin(), order.end(), less);
    else
        std::sort(order.begin(), order.end(), [&less](int a, int b) { return less(b, a); });

    QList<FileRow> sorted;
    sorted.reserve(count);
    std::vector<int> newRowOf(count);
    for (int i = 0; i < count; ++i) {
        sorted.append(m_rows.at(order[i]));
        newRowOf[order[i]] = i;
    }
    m_rows = std::move(sorted);
    return newRowOf;
}

QStringList FileTableModel::mimeTypes() const
{
    return {fileIdsMimeType};
}

// A selection lists one index per cell, so a row with seven selected cells arrives seven times;
// the set keeps its id once, in order of first appearance. The caller owns the result, and null
// means there is nothing to drag.
QMimeData *FileTableModel::mimeData(const QModelIndexList &indexes) const
{
    QList<qint64> ids;
    QSet<qint64> seen;
    for (const QModelIndex &index : indexes) {
        if (!index.isValid())
            continue;
        const FileRow *row = ensureRow(index.row());
        if (row && !seen.contains(row->id)) {
            seen.insert(row->id);
            ids.append(row->id);
        }
    }
    if (ids.isEmpty())
        return nullptr;

    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    // Must match the byte order that fileIdsFromMime reads.
    out.setByteOrder(QDataStream::BigEndian);
    for (qint64 id : std::as_const(ids))
        out << id;
    auto *mime = new QMimeData;
    mime->setData(fileIdsMimeType, payload);
    return mime;
}
