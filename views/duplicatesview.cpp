/*
 * Lists groups of duplicate files page by page, keeps a check flag for each file and hands the
 * checked ones to a DuplicateRemover on its own thread. m_groups, m_checks and m_fileItems run in
 * parallel, so group g and file f mean the same file in all three, and each file row carries both
 * numbers. The flags in m_checks are what counts: the bulk actions change them and then copy them
 * to the rows, while a click goes from the row to the flags. Code that changes rows blocks the
 * list's signals so that its own changes are not taken for clicks. Every way of setting flags
 * leaves at least one file of a group unchecked, which gives the remover something to compare
 * with.
 */
#include "views/duplicatesview.h"

#include "views/duplicateremover.h"
#include "views/pluralcount.h"

#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Fingerprints per page, fixed inside the store: a shorter page is the last.
constexpr int GroupPageSize = 50;
// The first load goes on until the list can scroll this far.
constexpr int ScrollableRange = 20;
// Scrolling this close to the end loads the next page.
constexpr int LoadAheadSteps = 40;
// Limits the loop in resetAndLoad. Pages may add no group, so the list might not grow for a long
// time; the loop gives up after 1000 pages of 50, or 50,000 fingerprints.
constexpr int MaxPagesPerReload = 1000;

// Counts separators of both kinds, so "C:\a\b.txt" gives 2 and "/a/b/c.txt" gives 3. The number
// only serves to compare paths with each other.
int pathDepth(const QString &path)
{
    return int(path.count(QLatin1Char('\\')) + path.count(QLatin1Char('/')));
}

} // namespace

DuplicatesView::DuplicatesView(Database *db, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);

    auto *tools = new QHBoxLayout;
    tools->setSpacing(6);
    m_strategy = new QComboBox(this);
    m_strategy->setObjectName(QStringLiteral("dupStrategy"));
    // The strategy travels as item data, so onAutoSelect depends neither on the order of the
    // entries nor on their translated text.
    m_strategy->addItem(tr("保留最新的（勾选其余）"), int(KeepNewest));
    m_strategy->addItem(tr("保留最旧的（勾选其余）"), int(KeepOldest));
    m_strategy->addItem(tr("保留路径最浅的"), int(KeepShallowest));
    m_strategy->addItem(tr("保留路径最深的"), int(KeepDeepest));
    auto *autoSelect = new QPushButton(tr("自动选择"), this);
    autoSelect->setObjectName(QStringLiteral("dupAutoSelect"));
    autoSelect->setToolTip(tr("按左侧保留策略自动勾选各组要删除的副本"));
    auto *selectDupes = new QPushButton(tr("勾选各组重复"), this);
    selectDupes->setObjectName(QStringLiteral("dupSelectAll"));
    selectDupes->setToolTip(tr("每组保留第一个，勾选其余副本"));
    auto *invert = new QPushButton(tr("反选"), this);
    invert->setObjectName(QStringLiteral("dupInvert"));
    auto *clearChecks = new QPushButton(tr("清除勾选"), this);
    clearChecks->setObjectName(QStringLiteral("dupClear"));
    m_verifyButton = new QPushButton(tr("验证内容"), this);
    m_verifyButton->setObjectName(QStringLiteral("dupVerify"));
    m_verifyButton->setToolTip(tr("在后台比对每组文件的全部内容，确认真正相同的副本并识别硬链接；可随时停止"));
    m_deleteButton = new QPushButton(tr("删除勾选项（移入回收站）"), this);
    m_deleteButton->setObjectName(QStringLiteral("dupDelete"));
    // updateSummary enables it as soon as a file is checked.
    m_deleteButton->setEnabled(false);
    tools->addWidget(m_strategy);
    tools->addWidget(autoSelect);
    tools->addWidget(selectDupes);
    tools->addWidget(invert);
    tools->addWidget(clearChecks);
    tools->addStretch();
    tools->addWidget(m_verifyButton);
    tools->addWidget(m_deleteButton);
    layout->addLayout(tools);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("dupSummary"));
    layout->addWidget(m_summary);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("dupList"));
    m_list->setColumnCount(5);
    m_list->setHeaderLabels({QString(), tr("文件名"), tr("大小"), tr("修改时间"), tr("路径")});
    // Headers and files are all top-level rows, not parents and children, so there is nothing to
    // expand or indent.
    m_list->setRootIsDecorated(false);
    m_list->setIndentation(0);
    m_list->setAlternatingRowColors(true);
    m_list->setUniformRowHeights(true);
    m_list->setColumnWidth(0, 36);
    m_list->setColumnWidth(1, 280);
    m_list->setColumnWidth(2, 90);
    m_list->setColumnWidth(3, 150);
    m_list->header()->setStretchLastSection(true);
    layout->addWidget(m_list, 1);

    connect(autoSelect, &QPushButton::clicked, this, &DuplicatesView::onAutoSelect);
    connect(selectDupes, &QPushButton::clicked, this, &DuplicatesView::onSelectAllDupes);
    connect(invert, &QPushButton::clicked, this, &DuplicatesView::onInvertSelection);
    connect(clearChecks, &QPushButton::clicked, this, &DuplicatesView::onClearSelection);
    connect(m_deleteButton, &QPushButton::clicked, this, &DuplicatesView::onDeleteChecked);
    connect(m_verifyButton, &QPushButton::clicked, this, &DuplicatesView::verifyRequested);
    // Connected before the first load, which therefore relies on the signal blocker in
    // appendGroupRows.
    connect(m_list, &QTreeWidget::itemChanged, this, &DuplicatesView::onItemChanged);
    connect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, this, &DuplicatesView::onScrolled);

    // Needs the list, the summary label and the delete button, so it comes after all of them are
    // built.
    reload();
}

int DuplicatesView::loadedGroupCount() const
{
    return int(m_groups.size());
}

bool DuplicatesView::hasMore() const
{
    return m_hasMore;
}

// A group number out of range gives an empty list.
QList<bool> DuplicatesView::checks(int group) const
{
    return m_checks.value(group);
}

// Steps of 1024 with one decimal, two for GB: 1023 gives "1023 B", 1536 gives "1.5 KB" and
// 1610612736 gives "1.50 GB".
QString DuplicatesView::shortSize(qint64 bytes)
{
    if (bytes < 1024)
        return QStringLiteral("%1 B").arg(bytes);
    if (bytes < 1024 * 1024)
        return QStringLiteral("%1 KB").arg(double(bytes) / 1024.0, 0, 'f', 1);
    if (bytes < 1024 * 1024 * 1024)
        return QStringLiteral("%1 MB").arg(double(bytes) / (1024.0 * 1024.0), 0, 'f', 1);
    return QStringLiteral("%1 GB").arg(double(bytes) / (1024.0 * 1024.0 * 1024.0), 0, 'f', 2);
}

// Index of the file to keep. The comparisons are strict, so the earliest file wins a tie: times
// 100, 300, 300 with KeepNewest give 1. An empty list gives 0, which callers must not use as an
// index.
int DuplicatesView::keepIndex(const QList<FileRow> &files, KeepStrategy strategy)
{
    int best = 0;
    for (int i = 1; i < files.size(); ++i) {
        const FileRow &candidate = files.at(i);
        const FileRow &current = files.at(best);
        bool better = false;
        switch (strategy) {
        case KeepNewest:
            better = candidate.mtime > current.mtime;
            break;
        case KeepOldest:
            better = candidate.mtime < current.mtime;
            break;
        case KeepShallowest:
            better = pathDepth(candidate.path) < pathDepth(current.path);
            break;
        case KeepDeepest:
            better = pathDepth(candidate.path) > pathDepth(current.path);
            break;
        }
        if (better)
            best = i;
    }
    return best;
}

// Bytes that removing the flagged files would free. Hard links share their data, so it counts once
// and only when every name of it is flagged. Take three files of 10 bytes where the second is the
// same file as the first: flagging the first and third frees 10, flagging all three frees 20.
qint64 DuplicatesView::freedBytes(const DuplicateGroup &group, const QList<bool> &flags)
{
    // A member's data is named by the first member it is the same file as.
    const auto dataOf = [&group](int i) {
        // A missing entry reads as -1, so the file then stands for itself.
        const int same = group.sameFileAs.value(i, -1);
        return same >= 0 ? same : i;
    };
    qint64 freed = 0;
    for (int i = 0; i < group.files.size(); ++i) {
        // Another name of data already represented by an earlier member; counting it would add the
        // size twice.
        if (dataOf(i) != i)
            continue;
        bool allFlagged = true;
        // Looks for a name of this data that stays. A flag missing from the list reads as false
        // and so counts as staying.
        for (int j = 0; j < group.files.size() && allFlagged; ++j)
            allFlagged = dataOf(j) != i || flags.value(j);
        if (allFlagged)
            freed += group.files.at(i).size;
    }
    return freed;
}

// Disabling the button for the length of a run keeps a second one from being requested here.
void DuplicatesView::setVerifying(bool running)
{
    m_verifyButton->setEnabled(!running);
    m_verifyButton->setText(running ? tr("正在比对内容…") : tr("验证内容"));
}

// Starts afresh: checks made by hand and those carried over from a removal are both lost.
// onDeleteChecked calls resetAndLoad directly to keep the carried ones.
void DuplicatesView::reload()
{
    m_carriedChecks.clear();
    resetAndLoad();
}

void DuplicatesView::resetAndLoad()
{
    // The item lists hold plain pointers to rows that the list deletes when it is cleared, so they
    // have to be emptied along with it.
    m_groups.clear();
    m_checks.clear();
    m_fileItems.clear();
    m_headerItems.clear();
    // Set before the list is cleared: the blocker below silences the list but not its scroll bar,
    // and a movement of that bar must not load a page through onScrolled.
    m_hasMore = false;
    m_fingerprintsLoaded = 0;
    m_contentChecked = m_db && m_db->hasContentChecks();
    {
        const QSignalBlocker blocker(m_list);
        m_list->clear();
    }

    // Further pages are loaded by scrolling, so a list too short to scroll would stay stuck at its
    // first page. Hence pages are added until there is room to scroll, nothing is left or the
    // limit is reached.
    int pages = 0;
    do {
        loadMore();
        ++pages;
    } while (m_hasMore && m_list->verticalScrollBar()->maximum() < ScrollableRange
             && pages < MaxPagesPerReload);
}

void DuplicatesView::loadMore()
{
    // New rows can move the scroll bar and lead back here through onScrolled; the flag keeps the
    // same page from being read twice.
    if (m_loading)
        return;
    m_loading = true;

    // Pages are of fingerprints: once contents are compared one may give no
    // group, or several.
    const DuplicatePage page = m_db ? m_db->checkedDuplicateGroups(m_fingerprintsLoaded) : DuplicatePage();
    if (page.fingerprintsRead == 0) {
        m_loading = false;
        m_hasMore = false;
        updateSummary();
        return;
    }

    // Only a full page can have a successor. 120 fingerprints come as 50, 50 and 20, and the third
    // page ends it; with exactly 100, a third read returns nothing and the branch above ends it.
    m_hasMore = page.fingerprintsRead == GroupPageSize;
    // The offset for the next read counts fingerprints, not groups, as the two can differ.
    m_fingerprintsLoaded += page.fingerprintsRead;
    const int firstNew = int(m_groups.size());
    // Groups and flags go in together and before the rows are built, since appendGroupRows reads
    // both.
    for (const DuplicateGroup &group : page.groups) {
        m_groups.append(group);
        m_checks.append(initialChecks(group));
    }
    appendGroupRows(firstNew);
    m_loading = false;
    updateSummary();
}

// The flags a group starts with. Normally all but the first are checked, so four separate files
// give false, true, true, true. If the last removal left files of this group behind as differing,
// exactly those are checked instead.
QList<bool> DuplicatesView::initialChecks(const DuplicateGroup &group) const
{
    // Another name of a file that stays frees nothing: left unchecked, and
    // so is every name of a group of hard links.
    QList<bool> flags(group.files.size(), group.check != DuplicateCheck::HardLinks);
    for (int i = 0; i < flags.size(); ++i)
        flags[i] = flags[i] && group.sameFileAs.value(i, -1) < 0;
    bool carried = false;
    for (const FileRow &file : group.files)
        carried = carried || m_carriedChecks.contains(file.path);
    // Carried checks replace the default altogether; the other files of the group start unchecked.
    if (carried) {
        for (int i = 0; i < group.files.size(); ++i)
            flags[i] = m_carriedChecks.contains(group.files.at(i).path);
    }
    // Without carried checks the first file is the one that stays. With them it is unchecked only
    // if every file of the group was carried, so that one still remains.
    if (!flags.isEmpty() && (!carried || !flags.contains(false)))
        flags[0] = false;
    return flags;
}

// Builds the rows of the groups from firstGroup on and leaves earlier rows untouched. For each
// group a header comes first, then its files.
void DuplicatesView::appendGroupRows(int firstGroup)
{
    const QSignalBlocker blocker(m_list);
    QList<QTreeWidgetItem *> items;
    QList<QTreeWidgetItem *> headers;
    for (int g = firstGroup; g < m_groups.size(); ++g) {
        const DuplicateGroup &group = m_groups.at(g);
        auto *header = new QTreeWidgetItem;
        QString title = tr("分组 #%1  （%Ln 个文件，可回收 %2）", nullptr, int(group.files.size()))
                            .arg(QString::number(g + 1), shortSize(group.reclaimableBytes));
        if (m_contentChecked) {
            switch (group.check) {
            case DuplicateCheck::Confirmed:
                title += tr("  · 已比对全部内容，确认相同");
                break;
            case DuplicateCheck::HardLinks:
                title += tr("  · 同一文件的硬链接，删除不释放空间");
                break;
            case DuplicateCheck::Fingerprint:
                title += tr("  · 尚未比对全部内容");
                break;
            }
        }
        header->setText(0, title);
        // Stored under a role of its own. Qt::UserRole stays unset on headers, which is how
        // onItemChanged tells them from file rows.
        header->setData(0, Qt::UserRole + 1, int(group.check));
        header->setFlags(Qt::ItemIsEnabled);
        items.append(header);
        headers.append(header);

        QList<QTreeWidgetItem *> fileItems;
        for (int f = 0; f < group.files.size(); ++f) {
            const FileRow &file = group.files.at(f);
            auto *item = new QTreeWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(0, m_checks.at(g).at(f) ? Qt::Checked : Qt::Unchecked);
            // The way back from a row to its flag: the group number sits in column 0, the file
            // number in column 1. Both stay valid because groups are only appended until the next
            // reset.
            item->setData(0, Qt::UserRole, g);
            item->setData(1, Qt::UserRole, f);
            const int sameAs = group.sameFileAs.value(f, -1);
            item->setText(1, sameAs >= 0 ? tr("%1（硬链接）").arg(file.name) : file.name);
            // Indexes count from 0 but the text counts from 1, so sameAs 0 is shown as file 1.
            if (sameAs >= 0)
                item->setToolTip(1, tr("与本组第 %1 个文件是同一文件").arg(sameAs + 1));
            item->setIcon(1, m_iconProvider.icon(QFileInfo(file.path)));
            item->setText(2, shortSize(file.size));
            item->setText(3, QDateTime::fromSecsSinceEpoch(file.mtime).toString(QStringLiteral("yyyy-MM-dd HH:mm")));
            item->setText(4, file.path);
            item->setToolTip(4, file.path);
            items.append(item);
            fileItems.append(item);
        }
        m_fileItems.append(fileItems);
    }
    // Added in one call, so the view takes in the whole page at once rather than row by row.
    m_list->addTopLevelItems(items);
    // Spanning takes effect only for items that already belong to a tree, so it has to follow the
    // insertion.
    for (QTreeWidgetItem *header : std::as_const(headers))
        header->setFirstColumnSpanned(true);
    paintHeaders(headers);
    m_headerItems.append(headers);
}

// Gives the headers the palette's alternate colour. Each item keeps its own copy of the brush, so
// this has to be repeated when the palette changes.
void DuplicatesView::paintHeaders(const QList<QTreeWidgetItem *> &headers)
{
    const QSignalBlocker blocker(m_list);
    const QBrush brush = palette().alternateBase();
    for (QTreeWidgetItem *header : headers) {
        for (int c = 0; c < 5; ++c)
            header->setBackground(c, brush);
    }
}

void DuplicatesView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // m_headerItems holds only rows still in the list, since resetAndLoad empties both together.
    if (event->type() == QEvent::PaletteChange)
        paintHeaders(m_headerItems);
}

// Loads the next page shortly before the end is reached: with a maximum of 200, from position 160
// on.
void DuplicatesView::onScrolled(int value)
{
    if (m_hasMore && !m_loading && value >= m_list->verticalScrollBar()->maximum() - LoadAheadSteps)
        loadMore();
}

// Takes a click on a check box over into m_checks, or undoes it if the group would lose its last
// unchecked file.
void DuplicatesView::onItemChanged(QTreeWidgetItem *item, int column)
{
    if (column != 0 || m_loading || !item)
        return;
    const QVariant groupData = item->data(0, Qt::UserRole);
    const QVariant fileData = item->data(1, Qt::UserRole);
    if (!groupData.isValid() || !fileData.isValid())
        return;
    const int g = groupData.toInt();
    const int f = fileData.toInt();
    if (g < 0 || g >= m_checks.size() || f < 0 || f >= m_checks.at(g).size())
        return;

    const bool checked = item->checkState(0) == Qt::Checked;
    if (checked) {
        // m_checks still holds the state before the click, so the clicked file itself is left out
        // of the test. In a group of three with the first two checked, a click on the third is
        // refused.
        bool othersFlagged = true;
        for (int i = 0; i < m_checks.at(g).size(); ++i)
            othersFlagged = othersFlagged && (i == f || m_checks.at(g).at(i));
        if (othersFlagged) {
            {
                // Without the blocker, taking the check back would call this method again.
                const QSignalBlocker blocker(m_list);
                item->setCheckState(0, Qt::Unchecked);
            }
            // Row and flag agree again before the message box opens, because events are handled
            // while it is shown. The flag was false before the click as well, so the summary needs
            // no update.
            m_checks[g][f] = false;
            QMessageBox::information(this, tr("无法勾选"),
                                     tr("每组至少需要保留一个文件。如需删除整组请逐组确认后再处理。"));
            return;
        }
    }
    m_checks[g][f] = checked;
    updateSummary();
}

// Replaces all flags of the loaded groups, including those set by hand. Groups loaded later start
// from initialChecks, not from the chosen strategy.
void DuplicatesView::onAutoSelect()
{
    const auto strategy = KeepStrategy(m_strategy->currentData().toInt());
    for (int g = 0; g < m_groups.size(); ++g) {
        const int keep = keepIndex(m_groups.at(g).files, strategy);
        for (int f = 0; f < m_checks[g].size(); ++f)
            m_checks[g][f] = f != keep;
    }
    syncChecks();
    updateSummary();
}

// Checks all but the first file of each loaded group, other names of the same file included,
// unlike the flags a group starts with.
void DuplicatesView::onSelectAllDupes()
{
    for (QList<bool> &flags : m_checks) {
        for (int f = 0; f < flags.size(); ++f)
            flags[f] = f != 0;
    }
    syncChecks();
    updateSummary();
}

// Flags false, true, true become true, false, false. A group with nothing checked would end up
// fully checked, so its first file is unchecked again: false, true, true.
void DuplicatesView::onInvertSelection()
{
    for (QList<bool> &flags : m_checks) {
        for (bool &flag : flags)
            flag = !flag;
        if (!flags.isEmpty() && !flags.contains(false))
            flags[0] = false;
    }
    syncChecks();
    updateSummary();
}

void DuplicatesView::onClearSelection()
{
    for (QList<bool> &flags : m_checks)
        flags.fill(false);
    syncChecks();
    updateSummary();
}

// Copies the flags to the rows after a bulk change. With the signals blocked, onItemChanged does
// not run for each row and cannot refuse an intermediate state.
void DuplicatesView::syncChecks()
{
    const QSignalBlocker blocker(m_list);
    for (int g = 0; g < m_fileItems.size(); ++g) {
        for (int f = 0; f < m_fileItems.at(g).size(); ++f)
            m_fileItems.at(g).at(f)->setCheckState(0, m_checks.at(g).at(f) ? Qt::Checked : Qt::Unchecked);
    }
}

// Adds everything up anew from the loaded groups, so the figures grow as more pages come in. Has
// to run after each change to m_checks or m_groups.
void DuplicatesView::updateSummary()
{
    qint64 reclaimable = 0;
    qint64 checkedCount = 0;
    qint64 checkedBytes = 0;
    // Hard links to one file are listed but are no duplicates to count.
    qint64 counted = 0;
    qint64 confirmed = 0;
    qint64 hardLinks = 0;
    for (int g = 0; g < m_groups.size(); ++g) {
        const DuplicateGroup &group = m_groups.at(g);
        reclaimable += group.reclaimableBytes;
        checkedCount += m_checks.at(g).count(true);
        // Can be less than the sizes of the checked files together, as hard links free nothing
        // while another name stays.
        checkedBytes += freedBytes(group, m_checks.at(g));
        counted += group.check != DuplicateCheck::HardLinks ? 1 : 0;
        confirmed += group.check == DuplicateCheck::Confirmed ? 1 : 0;
        hardLinks += group.check == DuplicateCheck::HardLinks ? 1 : 0;
    }
    const QString text = m_hasMore
        ? tr("已加载 %1（向下滚动加载更多），可回收 %2   |   %3")
        : tr("共 %1，可回收 %2   |   %3");
    QString summary = text.arg(tr("%Ln 组重复文件", nullptr, pluralCount(counted)), shortSize(reclaimable),
                               tr("已勾选 %Ln 个（%1）", nullptr, pluralCount(checkedCount)).arg(shortSize(checkedBytes)));
    if (m_contentChecked) {
        // Groups not yet compared are what remains of the counted ones. With 10 groups, 2 of them
        // hard links and 5 confirmed, 8 are counted and 3 are left.
        summary += tr("   |   已确认 %1 组 · 未比对 %2 组 · 硬链接 %3 组")
                       .arg(QString::number(confirmed), QString::number(counted - confirmed),
                            QString::number(hardLinks));
    }
    m_summary->setText(summary);
    m_deleteButton->setEnabled(checkedCount > 0);
}

// Collects the checked files, asks, runs the removal while a local event loop waits for it, then
// reloads the page and reports. It returns only after the run has ended and its thread has
// stopped.
void DuplicatesView::onDeleteChecked()
{
    // Taken whole before the run: the progress dialog lets events through,
    // and a reload of the page meanwhile must not change what is compared.
    QList<MarkedCopy> marked;
    qint64 markedBytes = 0;
    for (int g = 0; g < m_groups.size(); ++g) {
        markedBytes += freedBytes(m_groups.at(g), m_checks.at(g));
        // Gathered over the whole group first, so that each checked copy gets the full list of
        // files that stay, including those further down.
        QStringList keptPaths;
        for (int f = 0; f < m_checks.at(g).size(); ++f) {
            if (!m_checks.at(g).at(f))
                keptPaths.append(m_groups.at(g).files.at(f).path);
        }
        for (int f = 0; f < m_checks.at(g).size(); ++f) {
            if (m_checks.at(g).at(f)) {
                marked.append({m_groups.at(g).files.at(f).path, keptPaths});
            }
        }
    }
    if (marked.isEmpty()) {
        QMessageBox::information(this, tr("提示"), tr("请先勾选要删除的重复副本。"));
        return;
    }

    const auto answer = QMessageBox::question(
        this, tr("删除确认"),
        tr("将把 %Ln 个重复副本移入应用回收站，可随时恢复。\n预计释放空间：%1\n\n是否继续？", nullptr,
           int(marked.size()))
            .arg(shortSize(markedBytes)),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;

    // The comparison and the moves run on a thread of their own; this loop
    // keeps the window painting behind the window-modal progress dialog, whose
    // Cancel stops the run before the next file is moved.
    QProgressDialog progress(tr("正在移入回收站…"), tr("取消"), 0, int(marked.size()), this);
    progress.setWindowModality(Qt::WindowModal);
    // Shows the dialog at once instead of after Qt's usual delay.
    progress.setMinimumDuration(0);
    // Reaching the last file would otherwise reset and hide the dialog before the finished signal
    // has been handled.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setValue(0);

    auto *remover = new DuplicateRemover;
    auto *thread = new QThread;
    // Works only because the remover was created without a parent.
    remover->moveToThread(thread);
    connect(thread, &QThread::finished, remover, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Only the path is passed on: the remover opens a Database of its own on its thread instead of
    // sharing m_db.
    const QString catalogue = m_db ? m_db->filePath() : QString();
    // With the remover as context the call runs on its thread. The list is captured by value and
    // so does not depend on this page any more.
    connect(thread, &QThread::started, remover, [remover, catalogue, marked] { remover->run(catalogue, marked); });
    connect(remover, &DuplicateRemover::progress, &progress, &QProgressDialog::setValue);
    // Has to be direct: run() keeps the remover's thread busy, so a queued call would be delivered
    // only after the run is over. Setting the atomic flag from this thread is seen between two
    // reads.
    connect(&progress, &QProgressDialog::canceled, remover, [remover] { remover->stopRequested = true; },
            Qt::DirectConnection);

    int moved = 0;
    QStringList failed;
    QStringList notExact;
    bool cancelled = false;
    QEventLoop loop;
    // The loop as context brings the call to this thread, so the local variables need no lock.
    // Connected before the thread starts, so the signal cannot be missed.
    connect(remover, &DuplicateRemover::finished, &loop,
            [&](int movedCount, const QStringList &failedPaths, const QStringList &differing, bool stopped) {
                moved = movedCount;
                failed = failedPaths;
                notExact = differing;
                cancelled = stopped;
                loop.quit();
            });
    thread->start();
    loop.exec();
    // The remover has returned from its run: its thread only idles now.
    thread->quit();
    // The thread object is deleted through this thread's event loop, which does not run between
    // quit and wait, so the pointer is still valid here.
    thread->wait();
    progress.close();

    // Files found to differ keep their check across the reload, which is why resetAndLoad is
    // called here and not reload, which would drop them.
    m_carriedChecks = QSet<QString>(notExact.cbegin(), notExact.cend());
    resetAndLoad();
    // Sent once the page shows the new state of the catalogue, and before the message box holds up
    // this method.
    emit changed();

    const QString movedText =
        cancelled ? tr("已取消：已移入回收站 %Ln 个文件，其余勾选项未处理。", nullptr, moved)
                  : tr("已移入回收站 %Ln 个文件。", nullptr, moved);
    QString text = failed.isEmpty()
        ? movedText
        : tr("成功 %1 个，失败 %2 个：\n%3")
              .arg(QString::number(moved), QString::number(failed.size()),
                   failed.join(QLatin1Char('\n')));
    // Differing files get a paragraph of their own, as they were left in place on purpose and are
    // not among the failures.
    if (!notExact.isEmpty()) {
        text += QStringLiteral("\n\n")
            + tr("以下 %Ln 个文件与保留的副本内容不同，不是完全相同的副本，未移入回收站，仍保持勾选：\n%1", nullptr,
                 int(notExact.size()))
                  .arg(notExact.join(QLatin1Char('\n')));
    }
    // A single failed or differing path is enough to turn the report into a warning.
    if (failed.isEmpty() && notExact.isEmpty())
        QMessageBox::information(this, cancelled ? tr("已取消") : tr("完成"), text);
    else
        QMessageBox::warning(this, tr("部分失败"), text);
}
