#include "views/planview.h"

#include "store/database.h"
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

#include <algorithm>
#include <array>

namespace {

struct Category {
    const char *name;
    QStringList extensions;
};

const std::array<Category, 7> &categories()
{
    static const std::array<Category, 7> table = {{
        {QT_TRANSLATE_NOOP("PlanView", "图片"),
         {"jpg", "jpeg", "png", "bmp", "webp", "gif", "tif", "tiff", "svg", "ico", "heic", "avif"}},
        {QT_TRANSLATE_NOOP("PlanView", "视频"),
         {"mp4", "mkv", "avi", "mov", "wmv", "flv", "webm", "m4v", "mpg", "mpeg"}},
        {QT_TRANSLATE_NOOP("PlanView", "音频"), {"mp3", "wav", "flac", "aac", "ogg", "m4a", "wma", "opus"}},
        {QT_TRANSLATE_NOOP("PlanView", "文档"),
         {"pdf", "doc", "docx", "xls", "xlsx", "ppt", "pptx", "txt", "md", "csv", "epub", "rtf"}},
        {QT_TRANSLATE_NOOP("PlanView", "压缩包"), {"zip", "rar", "7z", "tar", "gz", "bz2", "xz", "iso"}},
        {QT_TRANSLATE_NOOP("PlanView", "程序与代码"),
         {"exe", "msi", "dll", "bat", "ps1", "py", "js", "ts", "cpp", "h", "hpp", "c", "java", "rs", "go", "cs"}},
        {QT_TRANSLATE_NOOP("PlanView", "其他"), {}},
    }};
    return table;
}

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
    m_table->setSortingEnabled(true);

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

    connect(m_dimension, &QComboBox::currentIndexChanged, this, &PlanView::reload);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &PlanView::onNodeSelected);
}

void PlanView::setDatabase(Database *db)
{
    m_db = db;
}

int PlanView::categoryCount()
{
    return int(categories().size());
}

int PlanView::categoryOf(const QString &extension)
{
    const auto &table = categories();
    for (int i = 0; i + 1 < int(table.size()); ++i) {
        if (table[i].extensions.contains(extension))
            return i;
    }
    return int(table.size()) - 1;
}

QString PlanView::categoryName(int category)
{
    const auto &table = categories();
    return tr(table[std::clamp(category, 0, int(table.size()) - 1)].name);
}

void PlanView::reload()
{
    m_tree->clear();
    m_model->clear();
    if (!m_db || !m_db->isOpen())
        return;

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
    m_status->setText(tr("共 %Ln 个方案分组，点击节点下钻查看文件（最多显示 500 条）", nullptr,
                         m_tree->topLevelItemCount()));
}

void PlanView::onNodeSelected()
{
    if (!m_db || !m_db->isOpen())
        return;
    const QTreeWidgetItem *node = m_tree->currentItem();
    const QString query = node ? node->data(0, Qt::UserRole).toString() : QString();
    const qint64 tagId = node ? node->data(0, TagIdRole).toLongLong() : 0;
    m_model->clear();
    if (tagId > 0) {
        // A tag name may hold blanks, which split a query term; the id
        // selects the same files (the tag and the tags below it).
        m_model->setRows(m_db->tagFiles(tagId, DrillDownLimit, 0, QStringLiteral("f.mtime DESC")));
    } else if (!query.isEmpty()) {
        m_model->setRows(m_db->queryFiles(query, DrillDownLimit, 0));
    }
}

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
    const QList<ExtensionStat> stats = m_db->topExtensionsBySize(200);
    if (stats.isEmpty()) {
        addPlaceholder(tr("暂无文件，请先建立索引"));
        return;
    }
    QList<QList<ExtensionStat>> byCategory(categoryCount());
    for (const ExtensionStat &stat : stats)
        byCategory[categoryOf(stat.extension)].append(stat);
    for (int category = 0; category < categoryCount(); ++category) {
        const QList<ExtensionStat> &members = byCategory.at(category);
        if (members.isEmpty())
            continue;
        qint64 count = 0;
        qint64 bytes = 0;
        for (const ExtensionStat &stat : members) {
            count += stat.count;
            bytes += stat.bytes;
        }
        QTreeWidgetItem *node = addNode(nullptr, categoryName(category), grouped(count), formatSize(bytes),
                                        QString());
        for (const ExtensionStat &stat : members)
            addNode(node, QStringLiteral(".%1").arg(stat.extension), grouped(stat.count),
                    formatSize(stat.bytes), QStringLiteral("ext:%1").arg(stat.extension));
    }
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
    for (const YearStat &year : years)
        addNode(nullptr, tr("%1 年").arg(year.year), grouped(year.count), formatSize(year.bytes),
                QStringLiteral("year:%1").arg(year.year));
}
