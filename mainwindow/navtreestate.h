#pragma once

#include <QSet>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

// What a rebuild of a navigation tree keeps for the user: the current entry,
// which entries are expanded and the scroll position. Entries are matched by
// what they open (kind and ids), sections by their title, so a rebuild that
// happens while the user works (a rule run ending, a live change, a dialog's
// edit) leaves the tree as the user left it. An entry that is gone is simply
// not restored; new entries keep what the rebuild gave them.
class NavTreeState final
{
public:
    static NavTreeState save(const QTreeWidget *tree);
    // Call with the tree's signals blocked: putting the current entry back
    // is not a new choice of the user.
    void restore(QTreeWidget *tree) const;

private:
    static QString keyOf(const QTreeWidgetItem *item);

    QString m_current;
    QSet<QString> m_expanded;
    QSet<QString> m_collapsed;
    int m_vertical = 0;
    int m_horizontal = 0;
};
