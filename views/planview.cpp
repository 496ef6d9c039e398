/*
 * Builds a tree of groups for the chosen dimension and lists the files behind the selected node.
 * reload empties both panes and calls one fill method, which reads the figures from the database
 * and stores in each node the key for drilling down: a file type id, a tag id or a query text.
 * onNodeSelected looks for these keys in that order and fills the table model from the first one
 * it finds. Placeholder rows carry no key, so selecting one leaves the table empty. setDatabase
 * only stores the pointer; reload has to follow before the tree shows its data.
 */
#include "views/planview.h"

#include "store/database.h"
#include "views/emptyhint.h"
#include "views/filetablemodel.h"
#include "views/formatsize.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QSplitter>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// Uses the default locale's digit grouping, e.g. 1234567 becomes "1,234,567" in US English.
QString grouped(qint64 value)
{
    return QLocale().toString(value);
}

} // namespace

PlanView::PlanView(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 16);
    layout->setSpacing(10);

    auto *top = new QHBoxLayout;
    top->setSpacing(10);
    auto *title = new QLabel(tr("方案维度"), this);
    title->setObjectName(QStringLiteral("dashCardTitle"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    title->setFont(titleFont);
    m_dimension = new QComboBox(this);
    m_dimension->setObjectName(QStringLiteral("planDimension"));
    m_dimension->addItems({tr("按类型归档"), tr("按标签归档"), tr("按 AI 分类归档"), tr("按修改年份归档")});
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("dashMuted"));
    m_status->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Wrapped rather than cut off at its left end when the page is narrow.
    m_status->setWordWrap(true);
    top->addWidget(title);
    top->addWidget(m_dimension);
    top->addWidget(m_status, 1);
    layout->addLayout(top);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    m_tree = new QTreeWidget(splitter);
    m_tree->setObjectName(QStringLiteral("planTree"));
    m_tree->setRootIsDecorated(true);
    m_tree->setHeaderLabels({tr("虚拟目录"), tr("文件数"), tr("大小")});
    // The last column would otherwise take the spare width, which is meant for the names in column
    // 0.
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_tree->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_tree->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);

    m_model = new FileTableModel(this);
    m_table = new QTableView(splitter);
    m_table->setObjectName(QStringLiteral("planFiles"));
    m_table->setModel(m_model);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->setVisible(false);
    m_table->verticalHeader()->setDefaultSectionSize(26);
    m_table->horizontalHeader()->resizeSection(FileTableModel::NumberColumn, 40);
    m_table->horizontalHeader()->resizeSection(FileTableModel::NameColumn, 220);
    // The model sorts its in-memory rows; by name until the user clicks.
    m_table->horizontalHeader()->setSortIndicator(FileTableModel::NameColumn, Qt::AscendingOrder);
    // Enabling sorting sorts at once by the current indicator, so the indicator has to be set
    // before this call.
    m_table->setSortingEnabled(true);
    new EmptyHint(m_table, tr("选择左侧的分组，查看其中的文件。"));

    splitter->addWidget(m_tree);
    splitter->addWidget(m_table);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    layout->addWidget(splitter, 1);

    auto *note = new QLabel(tr("整理方案仅做虚拟预览与检索下钻，不会移动、重命名或删除任何文件；实际组织通过标签与动态集合实现。"),
                            this);
    note->setObjectName(QStringLiteral("dashMuted"));
    note->setWordWrap(true);
    layout->addWidget(note);

    // addItems has already moved the index from -1 to 0. Connecting only now keeps that change
    // from calling reload before m_tree and m_model exist.
    connect(m_dimension, &QComboBox::currentIndexChanged, this, &PlanView::reload);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &PlanView::onNodeSelected);
}

void PlanView::setDatabase(Database *db)
{
    m_db = db;
}

void PlanView::reload()
{
    m_tree->clear();
    m_model->clear();
    // Both panes are emptied before this check, so without an open database no groups or files of
    // an earlier one stay on show.
    if (!m_db || !m_db->isOpen())
        return;

    // The combo box index is used as the Dimension value, so the entries added in the constructor
    // must keep the order of the enum. ByType and an index of -1 both take the default branch.
    switch (m_dimension->currentIndex()) {
    case ByTag:
        fillByTag();
        break;
    case ByAiClass:
        fillByAiClass();
        break;
    case ByYear:
        fillByYear();
        break;
    default:
        fillByType();
        break;
    }
    // The 500 is written out in the text and has to change together with DrillDownLimit.
    m_status->setText(tr("共 %Ln 个方案分组，点击节点下钻查看文件（最多显示 500 条）", nullptr,
                         m_tree->topLevelItemCount()));
}

void PlanView::onNodeSelected()
{
    if (!m_db || !m_db->isOpen())
        return;
    const QTreeWidgetItem *node = m_tree->currentItem();
    // A key that was not set reads as an invalid QVariant, which converts to an empty string or to
    // 0. That is why only ids above 0 count as present below.
    const QString query = node ? node->data(0, Qt::UserRole).toString() : QString();
    const qint64 tagId = node ? node->data(0, TagIdRole).toLongLong() : 0;
    const qint64 typeId = node ? node->data(0, FileTypeIdRole).toLongLong() : 0;
    m_model->clear();
    if (typeId > 0) {
        // The type's own list, so that the plan shows what its navigation
        // entry shows.
        m_model->setRows(m_db->fileTypeFiles(typeId, DrillDownLimit, 0, QStringLiteral("f.mtime DESC")));
    } else if (tagId > 0) {
        // A tag name may hold blanks, which split a query term; the id
        // selects the same files (the tag and the tags below it).
        m_model->setRows(m_db->tagFiles(tagId, DrillDownLimit, 0, QStringLiteral("f.mtime DESC")));
    } else if (!query.isEmpty()) {
        // Reached by the nodes that have a query text and no id: extensions, AI labels and years,
        // with keys such as "ext:pdf".
        m_model->setRows(m_db->queryFiles(query, DrillDownLimit, 0));
    }
}

// Appends to parent, or to the top level when parent is null. The tree owns the node, so the
// returned pointer is good only until the next clear. An empty query stores no key; callers that
// drill down by id set it on the returned node.
QTreeWidgetItem *PlanView::addNode(QTreeWidgetItem *parent, const QString &name, const QString &count,
                                   const QString &size, const QString &query)
{
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
    item->setText(0, name);
    item->setText(1, count);
    item->setText(2, size);
    if (!query.isEmpty())
        item->setData(0, Qt::UserRole, query);
    return item;
}

void PlanView::addPlaceholder(const QString &message)
{
    addNode(nullptr, message, QString(), QString(), QString());
}

void PlanView::fillByType()
{
    // The groups are the file types of the navigation, with the same rule for
    // the catch-all type (every file whose extension no ordinary type claims,
    // files without one included), so that both show the same figures.
    const QList<ExtensionStat> stats = m_db->topExtensionsBySize(-1);
    const qint64 allFiles = m_db->allFileCount();
    if (allFiles <= 0) {
        addPlaceholder(tr("暂无文件，请先建立索引"));
        return;
    }
    const QList<FileTypeInfo> types = m_db->listFileTypes();
    QHash<qint64, QList<qint64>> children;
    QHash<qint64, const FileTypeInfo *> byId;
    // The map points into types, which is const and outlives it, so the pointers stay valid
    // throughout the method.
    for (const FileTypeInfo &type : types)
        byId.insert(type.id, &type);
    // Extensions named by any ordinary type; whatever is not in here falls to the catch-all. A
    // list such as "PDF, docx" is split, trimmed and lower-cased to pdf and docx, because the
    // lookups below compare exactly.
    QSet<QString> claimed;
    for (const FileTypeInfo &type : types) {
        if (type.parentId > 0 && byId.contains(type.parentId))
            children[type.parentId].append(type.id);
        if (!type.catchAll) {
            for (const QString &ext : type.extensions.split(QLatin1Char(','), Qt::SkipEmptyParts))
                claimed.insert(ext.trimmed().toLower());
        }
    }
    // Files without an extension are what the per-extension figures leave.
    qint64 withExtension = 0;
    qint64 withExtensionBytes = 0;
    for (const ExtensionStat &stat : stats) {
        withExtension += stat.count;
        withExtensionBytes += stat.bytes;
    }
    // With 100 files in all and 90 counted by extension, 10 have none. The clamp keeps the
    // remainder from going below zero should the separate database reads disagree.
    const qint64 noExtensionCount = std::max<qint64>(0, allFiles - withExtension);
    const qint64 noExtensionBytes = std::max<qint64>(0, m_db->totalFileBytes() - withExtensionBytes);

    for (const FileTypeInfo &type : types) {
        // Child types get no node; their extensions are gathered into the top-level type above
        // them. A type whose parent is not in the list is itself treated as top-level, so its
        // files still appear.
        if (type.parentId > 0 && byId.contains(type.parentId))
            continue;
        // The extensions of the subtree (its ordinary members), and whether a
        // catch-all type is in it; a damaged tree with a cycle is walked once.
        QSet<QString> own;
        bool catchAll = false;
        QSet<qint64> visited;
        // Depth-first walk over the type and its descendants. The order of visits does not matter,
        // since it only collects a set and a flag.
        QList<qint64> stack{type.id};
        while (!stack.isEmpty()) {
            const qint64 id = stack.takeLast();
            if (visited.contains(id) || !byId.contains(id))
                continue;
            visited.insert(id);
            const FileTypeInfo *member = byId.value(id);
            catchAll = catchAll || member->catchAll;
            if (!member->catchAll) {
                for (const QString &ext : member->extensions.split(QLatin1Char(','), Qt::SkipEmptyParts))
                    own.insert(ext.trimmed().toLower());
            }
            stack.append(children.value(id));
        }
        QList<ExtensionStat> members;
        for (const ExtensionStat &stat : stats) {
            // If pdf is claimed and xyz is not, a group with a catch-all in its subtree takes xyz
            // besides its own extensions. The two conditions never hold together, as own is a
            // subset of claimed. An extension listed by types in two top-level groups is counted
            // in both.
            if (own.contains(stat.extension) || (catchAll && !claimed.contains(stat.extension)))
                members.append(stat);
        }
        qint64 count = 0;
        qint64 bytes = 0;
        for (const ExtensionStat &stat : std::as_const(members)) {
            count += stat.count;
            bytes += stat.bytes;
        }
        if (catchAll) {
            count += noExtensionCount;
            bytes += noExtensionBytes;
        }
        // Groups without files are left out, so a configured type can be absent from the tree.
        if (count == 0)
            continue;
        // The group's query is empty because its files are found by type id; its extension
        // children have only a query.
        QTreeWidgetItem *node = addNode(nullptr, type.name, grouped(count), formatSize(bytes), QString());
        node->setData(0, FileTypeIdRole, type.id);
        for (const ExtensionStat &stat : std::as_const(members))
            addNode(node, QStringLiteral(".%1").arg(stat.extension), grouped(stat.count),
                    formatSize(stat.bytes), QStringLiteral("ext:%1").arg(stat.extension));
        // Files without an extension have no node of their own: they are in
        // the catch-all group's figures and in its list.
    }
    if (m_tree->topLevelItemCount() == 0)
        addPlaceholder(tr("暂无文件类型，可在“文件类型配置”中添加"));
}

void PlanView::fillByTag()
{
    const QList<TagInfo> tags = m_db->listTags();
    if (tags.isEmpty()) {
        addPlaceholder(tr("暂无标签，可在规则或右键菜单中创建"));
        return;
    }
    for (const TagInfo &tag : tags) {
        QTreeWidgetItem *node = addNode(nullptr, tag.name, grouped(tag.fileCount), QStringLiteral("—"),
                                        QStringLiteral("tag:%1").arg(tag.name));
        // The node holds a query as well, but onNodeSelected tests the id first, so the query is
        // not used while the id is above 0.
        node->setData(0, TagIdRole, tag.id);
    }
}

void PlanView::fillByAiClass()
{
    const QList<LabelCount> labels = m_db->topAiLabels(100);
    if (labels.isEmpty()) {
        addPlaceholder(tr("尚无 AI 分类结果，先运行“内容分析”"));
        return;
    }
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const LabelCount &label : labels) {
        // Labels such as "golden retriever" would split into two terms; the
        // ai: value is a LIKE pattern, so "%" bridges the blank.
        QString value = label.label;
        // A run of blanks becomes a single "%", so the key for that label is
        // "ai:golden%retriever", while the node still shows the label as it was read.
        value.replace(blanks, QStringLiteral("%"));
        addNode(nullptr, label.label, grouped(label.count), QStringLiteral("—"),
                QStringLiteral("ai:%1").arg(value));
    }
}

void PlanView::fillByYear()
{
    const QList<YearStat> years = m_db->yearStats();
    if (years.isEmpty()) {
        addPlaceholder(tr("暂无文件，请先建立索引"));
        return;
    }
    // Unlike tags and AI labels, years come with byte totals, so the size column is filled. The
    // key is a single term, e.g. "year:2023".
    for (const YearStat &year : years)
        addNode(nullptr, tr("%1 年").arg(year.year), grouped(year.count), formatSize(year.bytes),
                QStringLiteral("year:%1").arg(year.year));
}
