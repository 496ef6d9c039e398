#include "views/trashview.h"

#include "views/formatsize.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TrashView::TrashView(Database *db, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);

    auto *top = new QHBoxLayout;
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("trashSummary"));
    m_restoreButton = new QPushButton(tr("恢复选中"), this);
    m_restoreButton->setObjectName(QStringLiteral("trashRestore"));
    m_purgeButton = new QPushButton(tr("彻底删除"), this);
    m_purgeButton->setObjectName(QStringLiteral("trashPurge"));
    m_emptyButton = new QPushButton(tr("清空回收站"), this);
    m_emptyButton->setObjectName(QStringLiteral("trashEmpty"));
    top->addWidget(m_summary);
    top->addStretch();
    top->addWidget(m_restoreButton);
    top->addWidget(m_purgeButton);
    top->addWidget(m_emptyButton);
    layout->addLayout(top);

    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("trashTable"));
    m_table->setColumnCount(3);
    m_table->setHorizontalHeaderLabels({tr("原路径"), tr("大小"), tr("删除时间")});
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    m_table->verticalHeader()->setVisible(false);
    m_table->verticalHeader()->setDefaultSectionSize(26);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    m_table->setAlternatingRowColors(true);
    layout->addWidget(m_table, 1);

    connect(m_restoreButton, &QPushButton::clicked, this, &TrashView::onRestore);
    connect(m_purgeButton, &QPushButton::clicked, this, &TrashView::onPurge);
    connect(m_emptyButton, &QPushButton::clicked, this, &TrashView::onEmpty);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TrashView::updateButtons);

    reload();
}

void TrashView::reload()
{
    m_entries = m_db ? m_db->listTrash() : QList<TrashEntry>();
    m_table->clearContents();
    m_table->setRowCount(int(m_entries.size()));
    for (int row = 0; row < m_entries.size(); ++row) {
        const TrashEntry &entry = m_entries.at(row);
        auto *path = new QTableWidgetItem(entry.origPath);
        path->setData(Qt::UserRole, entry.id);
        m_table->setItem(row, 0, path);
        m_table->setItem(row, 1, new QTableWidgetItem(entry.isDir ? QStringLiteral("—")
                                                                  : formatSize(entry.size)));
        m_table->setItem(row, 2, new QTableWidgetItem(QDateTime::fromSecsSinceEpoch(entry.deletedAt)
                                                          .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
    }

    m_summary->setText(m_entries.isEmpty()
                           ? tr("回收站为空。列表中删除的文件会先移到这里，可随时恢复。")
                           : tr("共 %1 个条目。删除仅移入应用回收站，物理删除需在下方确认。")
                                 .arg(m_entries.size()));
    updateButtons();
}

QList<qint64> TrashView::selectedIds() const
{
    QList<qint64> ids;
    const QModelIndexList rows = m_table->selectionModel()->selectedRows(0);
    for (const QModelIndex &index : rows)
        ids.append(index.data(Qt::UserRole).toLongLong());
    return ids;
}

void TrashView::updateButtons()
{
    const bool anySelected = m_table->selectionModel()->hasSelection();
    m_restoreButton->setEnabled(anySelected);
    m_purgeButton->setEnabled(anySelected);
    m_emptyButton->setEnabled(!m_entries.isEmpty());
}

void TrashView::onRestore()
{
    const QList<qint64> ids = selectedIds();
    if (ids.isEmpty())
        return;
    int restored = 0;
    int failed = 0;
    for (qint64 id : ids) {
        if (m_db && m_db->restoreFromTrash(id))
            ++restored;
        else
            ++failed;
    }
    if (failed > 0)
        QMessageBox::warning(this, tr("恢复"),
                             tr("%1 个条目恢复失败（原位置已被同名文件占用？）。").arg(failed));
    if (restored > 0)
        emit changed();
    reload();
}

void TrashView::onPurge()
{
    const QList<qint64> ids = selectedIds();
    if (ids.isEmpty())
        return;
    const auto answer = QMessageBox::warning(
        this, tr("彻底删除"),
        tr("将永久删除所选 %1 个条目，此操作不可恢复。\n确定继续？").arg(ids.size()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    // Entries that cannot be purged simply stay listed after the reload.
    for (qint64 id : ids) {
        if (m_db)
            m_db->purgeTrashEntry(id);
    }
    emit changed();
    reload();
}

void TrashView::onEmpty()
{
    if (m_entries.isEmpty())
        return;
    const auto answer = QMessageBox::warning(
        this, tr("清空回收站"),
        tr("将永久删除回收站中的全部 %1 个条目，此操作不可恢复。\n确定继续？").arg(m_entries.size()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    if (m_db && m_db->isOpen()) {
        // Read afresh: the list on screen may be older than the trash.
        const QList<TrashEntry> entries = m_db->listTrash();
        for (const TrashEntry &entry : entries) {
            if (!m_db->purgeTrashEntry(entry.id))
                break;
        }
    }
    emit changed();
    reload();
}
