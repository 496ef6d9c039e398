#pragma once

#include "store/database.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;

// The application trash page: what was deleted from the lists, restorable to
// its former place or purged for good. Items found in the trash folder
// without an entry are listed as recovered and restored into a chosen folder.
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

    // Asks where recovered entries (whose former place is unknown) go; an
    // empty answer leaves them in the trash. A folder dialog by default.
    using FolderChooser = std::function<QString(QWidget *parent)>;
    void setFolderChooser(FolderChooser chooser);

signals:
    void changed();

public slots:
    void onRestore();
    void onPurge();
    void onEmpty();

private:
    QList<qint64> selectedIds() const;
    void updateButtons();
    // Shows every failure of one action, each with the store's reason.
    void reportFailures(const QString &title, const QString &text, const QStringList &failures);

    Database *m_db;
    QLabel *m_summary = nullptr;
    QPushButton *m_restoreButton = nullptr;
    QPushButton *m_purgeButton = nullptr;
    QPushButton *m_emptyButton = nullptr;
    QTableWidget *m_table = nullptr;
    QList<TrashEntry> m_entries;
    FolderChooser m_chooseFolder;
};
