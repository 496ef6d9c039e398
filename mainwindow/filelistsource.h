#pragma once

#include "mainwindow/navroles.h"
#include "store/database.h"
#include "views/filetablemodel.h"

#include <QString>

// The ids a navigation entry carries. A list reads the one its kind needs.
struct ListIds {
    qint64 locationId = 0;
    qint64 tagId = 0;
    qint64 collectionId = 0;
    qint64 folderId = 0;
    qint64 fileTypeId = 0;
};

// What the file list shows: the view kind, the ids it is bound to, the search
// text (compiled once per text) and the sort order. It answers the row count
// and the pages of the current list from the window's catalogue connection;
// the paged model pulls its pages through pageFetch(). Every decision that
// depends on the view kind's list is taken here.
class FileListSource final
{
public:
    explicit FileListSource(Database &db) : m_db(db) {}

    int curView() const { return m_view; }
    const ListIds &ids() const { return m_ids; }
    const QString &searchText() const { return m_searchText; }
    FileSort sort() const { return m_sort; }

    // A navigation entry: the kind and all its ids (those it lacks become 0).
    void openView(int kind, const ListIds &ids);
    // The kind alone; the ids stay as they were (search, overview root).
    void setView(int kind) { m_view = kind; }
    // One virtual folder of the overview; the other ids stay.
    void openVirtualFolder(qint64 folderId);
    // A tag, collection or virtual folder was deleted: its id is forgotten,
    // and when its list is shown the recently modified files come instead.
    void forgetDeleted(int kind, qint64 id);

    // The id the current list is bound to; 1 for the lists without one, 0 for
    // kinds that list nothing.
    qint64 boundId() const;
    bool isShowing(int kind, qint64 id) const { return m_view == kind && boundId() == id; }
    // The search box's text, trimmed: the search list when it has any, else
    // back to the recently modified files.
    void setSearchText(const QString &text);
    void clearSearchText() { m_searchText.clear(); }

    // The model's sort column and order as the catalogue sorts (Default for a
    // column it does not sort by: the listing's own order).
    static FileSort sortFor(int column, Qt::SortOrder order);
    void setSort(FileSort sort) { m_sort = sort; }

    // The recently modified files: one list the model holds and sorts itself.
    bool isInMemory() const { return m_view == ViewRecent; }
    QList<FileRow> recentRows() { return m_db.recentFiles(); }

    // Rows of the current paged list: never negative; 0 for a kind without a
    // list or an id of 0 or less.
    qint64 count();
    QList<FileRow> page(int offset, int limit);
    // page() of whatever the source shows when the model asks.
    PageFetch pageFetch();

private:
    // The current search or collection text, compiled when it changed.
    const SearchQuery &compiledSearch();

    Database &m_db;
    int m_view = ViewRecent;
    ListIds m_ids;
    QString m_searchText;
    FileSort m_sort;
    SearchQuery m_search;
    bool m_searchCompiled = false;
};
