#pragma once

#include <QWidget>

class Database;
class FileTableModel;
class QComboBox;
class QLabel;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;

// A virtual filing plan: the catalogue grouped by type, tag, AI class or
// modification year, with counts and sizes; selecting a group lists (up to
// DrillDownLimit of) its files. A preview only: nothing on disk or in the
// catalogue changes.
//
// Works on the Database handed in with setDatabase, which must outlive the
// view (or be replaced first).
class PlanView final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlanView)

public:
    enum Dimension { ByType, ByTag, ByAiClass, ByYear };
    static constexpr int DrillDownLimit = 500;
    // Each node's drill-down query text (collection query language) is kept
    // under Qt::UserRole of column 0; tag nodes also carry their tag id, the
    // nodes of file types their type id.
    static constexpr int TagIdRole = Qt::UserRole + 1;
    static constexpr int FileTypeIdRole = Qt::UserRole + 2;

    explicit PlanView(QWidget *parent = nullptr);

    void setDatabase(Database *db);
    // Rebuilds the tree for the selected dimension and empties the file list.
    void reload();

public slots:
    void onNodeSelected();

private:
    QTreeWidgetItem *addNode(QTreeWidgetItem *parent, const QString &name, const QString &count,
                             const QString &size, const QString &query);
    void addPlaceholder(const QString &message);
    void fillByType();
    void fillByTag();
    void fillByAiClass();
    void fillByYear();

    Database *m_db = nullptr;
    QComboBox *m_dimension = nullptr;
    QLabel *m_status = nullptr;
    QTreeWidget *m_tree = nullptr;
    QTableView *m_table = nullptr;
    FileTableModel *m_model = nullptr;
};
