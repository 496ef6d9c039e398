#pragma once

#include "store/database.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

// The application trash page: what was deleted from the lists, restorable to
// its former place or purged for good.
//
// Works on the caller's Database, which must outlive the view. Emits changed
// after a restore that brought something back and after every confirmed purge
// or empty run; the owner refreshes its navigation counts then.
class TrashView final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrashView)

public:
    explicit TrashView(Database *db, QWidget *parent = nullptr);

    void reload();

signals:
    void changed();

public slots:
    void onRestore();
    void onPurge();
    void onEmpty();

private:
    QList<qint64> selectedIds() const;
    void updateButtons();

    Database *m_db;
    QLabel *m_summary = nullptr;
    QPushButton *m_restoreButton = nullptr;
    QPushButton *m_purgeButton = nullptr;
    QPushButton *m_emptyButton = nullptr;
    QTableWidget *m_table = nullptr;
    QList<TrashEntry> m_entries;
};
