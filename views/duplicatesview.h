#pragma once

#include "store/database.h"

#include <QFileIconProvider>
#include <QSet>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The duplicates page: groups of files sharing a content fingerprint, loaded
// 50 at a time as the list scrolls, one check flag per file (checked = move to
// the trash), and at least one unchecked file in every group. Once contents
// have been compared in full, a fingerprint's members show as the groups of
// equal contents they form, marked confirmed, or as hard links to one file,
// which free nothing; fingerprint groups not compared since are marked so.
//
// Works on the caller's Database, which must outlive the view. Emits changed
// after every deletion run; the owner refreshes its counts then.
class DuplicatesView final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DuplicatesView)

public:
    enum KeepStrategy { KeepNewest, KeepOldest, KeepShallowest, KeepDeepest };

    explicit DuplicatesView(Database *db, QWidget *parent = nullptr);

    // Forgets groups and flags and loads from the start (until the list can
    // scroll).
    void reload();
    void loadMore();

    int loadedGroupCount() const;
    // The loaded groups, in list order.
    const QList<DuplicateGroup> &groups() const { return m_groups; }
    bool hasMore() const;
    // Flags of one loaded group, one per file in group order.
    QList<bool> checks(int group) const;

    // This page's own short size text ("1.5 KB", "3.00 GB").
    static QString shortSize(qint64 bytes);
    // Index of the file to keep in a group; ties keep the earliest.
    static int keepIndex(const QList<FileRow> &files, KeepStrategy strategy);
    // Bytes freed by moving the flagged members of `group` away: a file's
    // data is freed once, and only when none of its names stays.
    static qint64 freedBytes(const DuplicateGroup &group, const QList<bool> &flags);

    // While a comparison runs its button is off and says so.
    void setVerifying(bool running);

signals:
    void changed();
    // The user asks for the groups' contents to be compared in full.
    void verifyRequested();

public slots:
    void onAutoSelect();
    void onSelectAllDupes();
    void onInvertSelection();
    void onClearSelection();
    void onDeleteChecked();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onItemChanged(QTreeWidgetItem *item, int column);
    void onScrolled(int value);

private:
    void resetAndLoad();
    void appendGroupRows(int firstGroup);
    // Group header rows take the palette's alternate base, again after a
    // theme switch.
    void paintHeaders(const QList<QTreeWidgetItem *> &headers);
    QList<bool> initialChecks(const DuplicateGroup &group) const;
    void syncChecks();
    void updateSummary();

    Database *m_db;
    QFileIconProvider m_iconProvider;
    QComboBox *m_strategy = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QPushButton *m_verifyButton = nullptr;
    QLabel *m_summary = nullptr;
    QTreeWidget *m_list = nullptr;

    QList<DuplicateGroup> m_groups;
    QList<QList<bool>> m_checks;
    QList<QList<QTreeWidgetItem *>> m_fileItems;
    QList<QTreeWidgetItem *> m_headerItems;
    // Duplicate fingerprints read so far: the offset of the next page.
    int m_fingerprintsLoaded = 0;
    // Whether any comparison of contents is recorded: the wording follows.
    bool m_contentChecked = false;
    bool m_loading = false;
    bool m_hasMore = false;
    // Paths a deletion run left checked because they are not exact copies of
    // a kept file; honoured as groups come back, until the next reload().
    QSet<QString> m_carriedChecks;
};
