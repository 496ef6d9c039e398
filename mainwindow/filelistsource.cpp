/*
 * Maps the current view kind and its bound id to the catalogue calls that count and fetch rows.
 * The setters change only stored state; nothing is read until count() or page() is called, and
 * both first ask boundId() whether the view has a paged list. Search and collection views share
 * one compiled query.
 */
#include "mainwindow/filelistsource.h"

#include <algorithm>

void FileListSource::openView(int kind, const ListIds &ids)
{
    m_view = kind;
    m_ids = ids;
}

void FileListSource::openVirtualFolder(qint64 folderId)
{
    m_view = ViewVirtualFolder;
    m_ids.folderId = folderId;
}

void FileListSource::forgetDeleted(int kind, qint64 id)
{
    // Points at the stored id for the kinds that can be deleted; another kind leaves it null and
    // changes nothing. The id is cleared even when another list is shown, so the stale id cannot
    // be listed later.
    qint64 *kept = kind == ViewTag              ? &m_ids.tagId
                 : kind == ViewCollection       ? &m_ids.collectionId
                 : kind == ViewVirtualFolder    ? &m_ids.folderId
                                                : nullptr;
    if (!kept || *kept != id)
        return;
    *kept = 0;
    if (m_view == kind)
        m_view = ViewRecent;
}

void FileListSource::setSearchText(const QString &text)
{
    m_searchText = text.trimmed();
    m_view = m_searchText.isEmpty() ? ViewRecent : ViewSearch;
}

FileSort FileListSource::sortFor(int column, Qt::SortOrder order)
{
    FileSort sort;
    sort.descending = order == Qt::DescendingOrder;
    switch (column) {
    case FileTableModel::NameColumn:
        sort.column = FileSort::Name;
        break;
    case FileTableModel::SizeColumn:
        sort.column = FileSort::Size;
        break;
    case FileTableModel::ModifiedColumn:
        sort.column = FileSort::Modified;
        break;
    case FileTableModel::PathColumn:
        sort.column = FileSort::Path;
        break;
    default:
        // Replaces the whole value, so the requested direction is dropped along with the column.
        sort = FileSort();
        break;
    }
    return sort;
}

qint64 FileListSource::boundId() const
{
    switch (m_view) {
    case ViewLocation:
        return m_ids.locationId;
    case ViewTag:
        return m_ids.tagId;
    case ViewCollection:
        return m_ids.collectionId;
    case ViewVirtualFolder:
        return m_ids.folderId;
    case ViewFileType:
        return m_ids.fileTypeId;
    case ViewAllFiles:
    case ViewSearch:
        // No id is needed here; 1 only has to pass the checks for id <= 0 in count() and page().
        return 1;
    default:
        return 0;
    }
}

const SearchQuery &FileListSource::compiledSearch()
{
    // A collection's query is read again each time (it may have been edited);
    // either text is compiled only when it differs from the last one.
    const QString text = m_view == ViewCollection ? m_db.collectionQuery(m_ids.collectionId) : m_searchText;
    // The flag forces the first compilation even if the text happens to equal that of the unused
    // default m_search.
    if (!m_searchCompiled || text != m_search.text()) {
        m_search = m_db.compileSearchQuery(text);
        m_searchCompiled = true;
    }
    return m_search;
}

qint64 FileListSource::count()
{
    const qint64 id = boundId();
    if (id <= 0)
        return 0;
    qint64 count = 0;
    switch (m_view) {
    case ViewAllFiles:
        count = m_db.allFileCount();
        break;
    case ViewLocation:
        count = m_db.locationFileCount(id);
        break;
    case ViewSearch:
    case ViewCollection:
        count = m_db.queryFileCount(compiledSearch());
        break;
    case ViewTag:
        count = m_db.tagFileCount(id);
        break;
    case ViewVirtualFolder:
        count = m_db.virtualFolderFileCount(id);
        break;
    case ViewFileType:
        count = m_db.fileTypeFileCount(id);
        break;
    default:
        break;
    }
    // A negative count from the catalogue is turned into 0, an empty list.
    return std::max<qint64>(count, 0);
}

QList<FileRow> FileListSource::page(int offset, int limit)
{
    const qint64 id = boundId();
    if (id <= 0)
        return {};
    switch (m_view) {
    case ViewAllFiles:
        // The catalogue takes limit before offset, the reverse of this method's own order.
        return m_db.allFiles(limit, offset, m_sort);
    case ViewLocation:
        return m_db.locationFiles(id, limit, offset, m_sort);
    case ViewSearch:
    case ViewCollection:
        return m_db.queryFiles(compiledSearch(), limit, offset, m_sort);
    case ViewTag:
        return m_db.tagFiles(id, limit, offset, m_sort);
    case ViewVirtualFolder:
        return m_db.virtualFolderFiles(id, limit, offset, m_sort);
    case ViewFileType:
        return m_db.fileTypeFiles(id, limit, offset, m_sort);
    default:
        return {};
    }
}

PageFetch FileListSource::pageFetch()
{
    // Captures this, so the source must outlive the function. View, ids and sort are read at each
    // call, not when the function is made.
    return [this](int offset, int limit) { return page(offset, limit); };
}
