/*
 * Shows the trash entries of a Database in a table and restores or purges them. reload() copies
 * the listing into m_entries and builds one row per entry, with the entry's id stored in the first
 * column. Restore and purge turn the selection back into those ids, while emptying reads the
 * listing again. Each action that goes ahead collects the store's error messages, shows them in
 * one box and ends in reload(), so the table again matches the store.
 */
#include "views/trashview.h"

#include "views/formatsize.h"

#include <QDateTime>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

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
    // Wrapped rather than cut off beside the buttons on a narrow page.
    m_summary->setWordWrap(true);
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
    // Selection changes reach the buttons through this connection; changes to m_entries do not, so
    // reload() calls updateButtons() itself.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TrashView::updateButtons);

    // A cancelled dialog returns an empty string, which onRestore() takes as leaving the entry
    // where it is.
    m_chooseFolder = [](QWidget *parent) {
        return QFileDialog::getExistingDirectory(parent, tr("选择恢复到的文件夹"));
    };

    // Comes last because it fills the table, label and buttons created above.
    reload();
}

void TrashView::setFolderChooser(FolderChooser chooser)
{
    m_chooseFolder = std::move(chooser);
}

void TrashView::reload()
{
    // Runs ahead of listTrash() so that whatever it recovers can appear in the same listing.
    if (m_db)
        m_db->recoverTrashOrphans();
    m_entries = m_db ? m_db->listTrash() : QList<TrashEntry>();
    m_table->clearContents();
    m_table->setRowCount(int(m_entries.size()));
    for (int row = 0; row < m_entries.size(); ++row) {
        const TrashEntry &entry = m_entries.at(row);
        // An empty origPath marks a recovered entry, which is shown under its name in the trash
        // instead.
        auto *path = new QTableWidgetItem(entry.origPath.isEmpty() ? tr("（找回的项目）%1").arg(entry.trashedName)
                                                                   : entry.origPath);
        // selectedIds() reads the id from this column and role, so both places must change
        // together.
        path->setData(Qt::UserRole, entry.id);
        m_table->setItem(row, 0, path);
        m_table->setItem(row, 1, new QTableWidgetItem(entry.isDir ? QStringLiteral("—")
                                                                  : formatSize(entry.size)));
        // deletedAt counts seconds since the epoch and is shown in local time: 86400 reads
        // 1970-01-02 00:00:00 where local time is UTC.
        m_table->setItem(row, 2, new QTableWidgetItem(QDateTime::fromSecsSinceEpoch(entry.deletedAt)
                                                          .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
    }

    m_summary->setText(m_entries.isEmpty()
                           ? tr("回收站为空。列表中删除的文件会先移到这里，可随时恢复。")
                           : tr("共 %n 个条目。删除仅移入应用回收站，物理删除需在下方确认。", nullptr,
                                m_entries.size()));
    updateButtons();
}

QList<qint64> TrashView::selectedIds() const
{
    QList<qint64> ids;
    // Gives one index per selected row, in column 0 where the id is kept. Asking for selected
    // cells would yield each id three times, once per column.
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
    // Emptying needs no selection, only a listing with entries in it.
    m_emptyButton->setEnabled(!m_entries.isEmpty());
}

void TrashView::reportFailures(const QString &title, const QString &text, const QStringList &failures)
{
    // Lets callers report unconditionally; with no failures no box appears.
    if (failures.isEmpty())
        return;
    QMessageBox::warning(this, title, text + QLatin1Char('\n') + failures.join(QLatin1Char('\n')));
}

void TrashView::onRestore()
{
    const QList<qint64> ids = selectedIds();
    if (ids.isEmpty() || !m_db)
        return;
    int restored = 0;
    QStringList failures;
    QString folder;
    bool asked = false;
    for (qint64 id : ids) {
        // Looks in the listing from the last reload(). An id not found there takes the ordinary
        // restore path below.
        const auto entry = std::find_if(m_entries.cbegin(), m_entries.cend(),
                                        [id](const TrashEntry &e) { return e.id == id; });
        // A recovered entry has no former place: one folder for all of them.
        if (entry != m_entries.cend() && entry->origPath.isEmpty()) {
            // `asked` is kept apart from `folder` because a cancelled dialog leaves the folder
            // empty too. With three recovered entries selected and the dialog cancelled, it opens
            // once, all three are skipped without counting as failures, and other selected entries
            // are still restored.
            if (!asked) {
                folder = m_chooseFolder ? m_chooseFolder(this) : QString();
                asked = true;
            }
            if (folder.isEmpty())
                continue;
            if (m_db->restoreFromTrashTo(id, folder))
                ++restored;
            else
                failures.append(m_db->lastError());
            continue;
        }
        // The error is fetched right after the failing call, before the next entry's call can
        // replace it.
        if (m_db->restoreFromTrash(id))
            ++restored;
        else
            failures.append(m_db->lastError());
    }
    reportFailures(tr("恢复"), tr("%n 个条目恢复失败：", nullptr, failures.size()), failures);
    // Partial success counts: with five selected and two failing, restored is 3 and changed is
    // emitted. If nothing came back, only the table is refreshed.
    if (restored > 0)
        emit changed();
    reload();
}

void TrashView::onPurge()
{
    const QList<qint64> ids = selectedIds();
    if (ids.isEmpty())
        return;
    // No is the default button, so pressing Enter at once deletes nothing.
    const auto answer = QMessageBox::warning(
        this, tr("彻底删除"),
        tr("将永久删除所选 %n 个条目，此操作不可恢复。\n确定继续？", nullptr, ids.size()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    QStringList failures;
    // A failed entry does not end the loop; its message is kept and the remaining ids are still
    // tried.
    for (qint64 id : ids) {
        if (m_db && !m_db->purgeTrashEntry(id))
            failures.append(m_db->lastError());
    }
    reportFailures(tr("彻底删除"), tr("%n 个条目未能彻底删除：", nullptr, failures.size()), failures);
    emit changed();
    reload();
}

void TrashView::onEmpty()
{
    if (m_entries.isEmpty())
        return;
    const auto answer = QMessageBox::warning(
        this, tr("清空回收站"),
        tr("将永久删除回收站中的全部 %n 个条目，此操作不可恢复。\n确定继续？", nullptr, m_entries.size()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // Closing the box without choosing Yes also ends here, before the store is touched.
    if (answer != QMessageBox::Yes)
        return;
    QStringList failures;
    if (m_db && m_db->isOpen()) {
        // Read afresh: the list on screen may be older than the trash. One
        // entry that cannot go does not keep the others.
        const QList<TrashEntry> entries = m_db->listTrash();
        for (const TrashEntry &entry : entries) {
            if (!m_db->purgeTrashEntry(entry.id))
                failures.append(m_db->lastError());
        }
    }
    reportFailures(tr("清空回收站"), tr("%n 个条目未能彻底删除：", nullptr, failures.size()), failures);
    // Emitted even when some entries failed, since others may be gone; reload() then lists what
    // remains.
    emit changed();
    reload();
}
