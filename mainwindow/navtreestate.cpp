#include "mainwindow/navtreestate.h"

#include "mainwindow/navroles.h"

#include <QScrollBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

QString NavTreeState::keyOf(const QTreeWidgetItem *item)
{
    const QVariant kind = item->data(0, KindRole);
    if (!kind.isValid())
        return QLatin1String("section:") + item->text(0);
    QString key = QString::number(kind.toInt());
    for (int role : {LocationIdRole, TagIdRole, CollectionIdRole, FolderIdRole, FileTypeIdRole})
        key += QLatin1Char(':') + QString::number(item->data(0, role).toLongLong());
    return key;
}

NavTreeState NavTreeState::save(const QTreeWidget *tree)
{
    NavTreeState state;
    if (const QTreeWidgetItem *current = tree->currentItem())
        state.m_current = keyOf(current);
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it) {
        // A leaf's flag means nothing to the user; one that gains children
        // gets what the rebuild gives it.
        if ((*it)->childCount() == 0)
            continue;
        ((*it)->isExpanded() ? state.m_expanded : state.m_collapsed).insert(keyOf(*it));
    }
    state.m_vertical = tree->verticalScrollBar()->value();
    state.m_horizontal = tree->horizontalScrollBar()->value();
    return state;
}

void NavTreeState::restore(QTreeWidget *tree) const
{
    QTreeWidgetItem *current = nullptr;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const QString key = keyOf(*it);
        if (m_expanded.contains(key))
            (*it)->setExpanded(true);
        else if (m_collapsed.contains(key))
            (*it)->setExpanded(false);
        if (!current && !m_current.isEmpty() && key == m_current)
            current = *it;
    }
    if (current)
        tree->setCurrentItem(current);
    // Making an entry current scrolls to it, and the scroll range follows the
    // new rows only after a layout: lay out now, then put the position back.
    tree->doItemsLayout();
    tree->verticalScrollBar()->setValue(m_vertical);
    tree->horizontalScrollBar()->setValue(m_horizontal);
}
