/*
 * Edits one tagging rule and shows which files it would mark. The constructor builds the fields,
 * loads the rule when ruleId is above 0 and only then connects the change signals. A new pattern
 * or match type restarts a timer; when it fires, startPreview passes the fields to the previewer,
 * whose ready signal brings the result to showPreview. onAccept checks the fields before the
 * dialog closes. The rule itself is not saved here, the getters only hand out the field values; a
 * tag made with the button is stored at once and stays after a cancel.
 */
#include "views/ruleeditdialog.h"

#include "views/newtagprompt.h"
#include "views/pluralcount.h"
#include "views/rulematchtypes.h"
#include "views/rulepreviewer.h"
#include "views/tagcoloricon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char kNoteStyle[] = "color:#8A96A5; font-size:12px;";
const char kProblemStyle[] = "color:#D6923B; font-size:12px;";

} // namespace

RuleEditDialog::RuleEditDialog(Database *db, qint64 ruleId, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
{
    setWindowTitle(ruleId > 0 ? tr("编辑规则") : tr("新建规则"));
    setMinimumWidth(480);

    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("ruleNameEdit"));
    m_nameEdit->setPlaceholderText(tr("规则名称，如：报告类文档"));
    m_enabledCheck = new QCheckBox(tr("启用该规则"), this);
    m_enabledCheck->setChecked(true);
    m_prioritySpin = new QSpinBox(this);
    m_prioritySpin->setRange(-100, 100);
    m_prioritySpin->setValue(0);
    m_prioritySpin->setToolTip(tr("数值越小越先应用"));
    m_typeCombo = new QComboBox(this);
    m_typeCombo->setObjectName(QStringLiteral("ruleTypeCombo"));
    // The entries keep the order of ruleMatchTypes, which lets onMatchTypeChanged look up the hint
    // by combo index. The key goes in as item data and is what matchType returns.
    for (const RuleMatchType &type : ruleMatchTypes())
        m_typeCombo->addItem(type.label, type.key);
    m_patternEdit = new QLineEdit(this);
    m_patternEdit->setObjectName(QStringLiteral("rulePatternEdit"));
    m_hintLabel = new QLabel(this);
    m_hintLabel->setObjectName(QStringLiteral("ruleHintLabel"));
    m_hintLabel->setWordWrap(true);
    m_hintLabel->setStyleSheet(QLatin1String(kNoteStyle));

    m_previewLabel = new QLabel(this);
    m_previewLabel->setObjectName(QStringLiteral("rulePreviewLabel"));
    m_previewLabel->setWordWrap(true);
    m_previewList = new QTreeWidget(this);
    m_previewList->setObjectName(QStringLiteral("rulePreviewList"));
    m_previewList->setColumnCount(2);
    m_previewList->setHeaderLabels({tr("名称"), tr("文件夹")});
    m_previewList->setRootIsDecorated(false);
    m_previewList->setAlternatingRowColors(true);
    m_previewList->setSelectionMode(QAbstractItemView::NoSelection);
    m_previewList->setFocusPolicy(Qt::NoFocus);
    m_previewList->header()->resizeSection(0, 180);
    m_previewList->setFixedHeight(132);

    m_tagCombo = new QComboBox(this);
    m_tagCombo->setObjectName(QStringLiteral("ruleTagCombo"));
    m_tagCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_newTagButton = new QPushButton(tr("新建标签…"), this);
    m_newTagButton->setObjectName(QStringLiteral("ruleNewTagButton"));
    auto *tagRow = new QHBoxLayout;
    tagRow->addWidget(m_tagCombo, 1);
    tagRow->addWidget(m_newTagButton);

    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    form->addRow(tr("名称："), m_nameEdit);
    form->addRow(QString(), m_enabledCheck);
    form->addRow(tr("优先级："), m_prioritySpin);
    form->addRow(tr("匹配方式："), m_typeCombo);
    form->addRow(tr("匹配模式："), m_patternEdit);
    form->addRow(QString(), m_hintLabel);
    form->addRow(QString(), m_previewLabel);
    form->addRow(QString(), m_previewList);
    form->addRow(tr("目标标签："), tagRow);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &RuleEditDialog::onAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    fillTags(0);
    // An id that is not among the rules leaves the fields at the defaults of a new rule.
    if (ruleId > 0) {
        const QList<RuleInfo> rules = m_db->listRules();
        for (const RuleInfo &rule : rules) {
            if (rule.id != ruleId)
                continue;
            m_nameEdit->setText(rule.name);
            m_enabledCheck->setChecked(rule.enabled);
            // The spin box clamps to its range, so a stored priority of 250 would show, and be
            // returned, as 100.
            m_prioritySpin->setValue(rule.priority);
            // findData gives -1 for a match type that is not offered; the first entry is then
            // selected instead of none.
            m_typeCombo->setCurrentIndex(std::max(0, m_typeCombo->findData(rule.matchType)));
            m_patternEdit->setText(rule.pattern);
            fillTags(rule.targetTagId);
            break;
        }
    }
    // The combo box is not connected yet, so the first hint has to be set by hand.
    onMatchTypeChanged(m_typeCombo->currentIndex());

    // Typing is debounced, so a count runs once the user pauses.
    m_previewTimer.setSingleShot(true);
    m_previewTimer.setInterval(300);
    // Must exist before startPreview, which uses it without a check.
    m_previewer = new RulePreviewer(m_db, this);
    connect(&m_previewTimer, &QTimer::timeout, this, &RuleEditDialog::startPreview);
    connect(m_previewer, &RulePreviewer::ready, this, &RuleEditDialog::showPreview);
    // Connected after the rule is loaded, so filling the fields does not schedule a preview; the
    // direct call at the end starts the first one without the delay.
    connect(m_typeCombo, &QComboBox::currentIndexChanged, this, &RuleEditDialog::onMatchTypeChanged);
    connect(m_typeCombo, &QComboBox::currentIndexChanged, this, &RuleEditDialog::schedulePreview);
    connect(m_patternEdit, &QLineEdit::textChanged, this, &RuleEditDialog::schedulePreview);
    connect(m_newTagButton, &QPushButton::clicked, this, &RuleEditDialog::onNewTag);
    startPreview();
}

// Returned as typed, blanks at the ends included, unlike pattern.
QString RuleEditDialog::name() const
{
    return m_nameEdit->text();
}

bool RuleEditDialog::ruleEnabled() const
{
    return m_enabledCheck->isChecked();
}

int RuleEditDialog::priority() const
{
    return m_prioritySpin->value();
}

QString RuleEditDialog::matchType() const
{
    return m_typeCombo->currentData().toString();
}

QString RuleEditDialog::pattern() const
{
    return m_patternEdit->text().trimmed();
}

// Gives 0 when there are no tags, because the missing item data converts to 0; onAccept relies on
// this to refuse.
qint64 RuleEditDialog::targetTagId() const
{
    return m_tagCombo->currentData().toLongLong();
}

// The range check also covers -1, the index of a combo box without a selection, and clears the
// hint.
void RuleEditDialog::onMatchTypeChanged(int index)
{
    const QList<RuleMatchType> &types = ruleMatchTypes();
    m_hintLabel->setText(index >= 0 && index < types.size() ? types.at(index).hint : QString());
}

void RuleEditDialog::onNewTag()
{
    const qint64 id = NewTagPrompt::ask(m_db, this);
    // A cancelled or refused prompt gives 0 or -1 and leaves the list and the selected tag as they
    // were.
    if (id > 0)
        fillTags(id);
}

// Reports only the first problem, in this order, and keeps the dialog open with its input. Only
// blank fields and a missing tag are refused; a pattern that the preview reports as matching
// nothing is still accepted.
void RuleEditDialog::onAccept()
{
    QString problem;
    if (m_nameEdit->text().trimmed().isEmpty())
        problem = tr("请填写规则名称。");
    else if (pattern().isEmpty())
        problem = tr("请填写匹配模式。");
    else if (targetTagId() <= 0)
        problem = tr("还没有可选的标签，请先新建一个。");
    if (!problem.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), problem);
        return;
    }
    accept();
}

// Reads the tags again and selects selectId. With 0, or an id that is no longer there, the first
// tag is selected; with no tags at all, nothing is.
void RuleEditDialog::fillTags(qint64 selectId)
{
    m_tagCombo->clear();
    const QList<TagInfo> tags = m_db->listTags();
    for (const TagInfo &tag : tags)
        m_tagCombo->addItem(tagColorIcon(tag.color), tag.name, tag.id);
    const int wanted = selectId > 0 ? m_tagCombo->findData(selectId) : -1;
    if (wanted >= 0)
        m_tagCombo->setCurrentIndex(wanted);
    else if (m_tagCombo->count() > 0)
        m_tagCombo->setCurrentIndex(0);
}

void RuleEditDialog::schedulePreview()
{
    // Starting a running timer restarts it: changes at 0, 100 and 250 ms give one preview, at 550
    // ms.
    m_previewTimer.start();
}

// Only sends the request. The label changes at once, while the files of the previous preview stay
// listed until showPreview clears them.
void RuleEditDialog::startPreview()
{
    m_previewLabel->setStyleSheet(QLatin1String(kNoteStyle));
    m_previewLabel->setText(tr("正在统计匹配的文件…"));
    m_previewer->request(matchType(), m_patternEdit->text());
}

void RuleEditDialog::showPreview(const RuleMatchPreview &preview)
{
    m_previewList->clear();
    QString text;
    // Picks the warning colour. It starts as true, so the cases that are no problem, an empty
    // pattern and a usable one, have to switch it off.
    bool problem = true;
    switch (preview.problem) {
    case RulePatternProblem::Empty:
        text = tr("填写匹配模式后，这里会显示将被标记的文件。");
        problem = false;
        break;
    case RulePatternProblem::NoExtension:
        text = tr("没有可用的扩展名：请用逗号分隔，如 pdf,docx。");
        break;
    case RulePatternProblem::SizeNotRange:
        text = tr("大小区间需要恰好一个冒号，如 100MB:1GB、1GB: 或 :10KB。");
        break;
    case RulePatternProblem::SizeNoBound:
        text = tr("冒号两边都不是有效的大小（单位 B/KB/MB/GB/TB），该规则不会匹配任何文件。");
        break;
    case RulePatternProblem::BadDays:
        text = tr("天数应为不小于 1 的整数，如 7 或 30d；该规则不会匹配任何文件。");
        break;
    case RulePatternProblem::UnknownType:
        text = tr("未知的匹配方式，该规则不会匹配任何文件。");
        break;
    case RulePatternProblem::None:
        problem = false;
        // Tested before the count, so that a failed read is not shown as "no files". If 1200 files
        // match and 10 are listed, the text names both numbers: tr fills in %Ln and leaves %1 to
        // arg.
        if (preview.failed)
            text = tr("无法统计匹配的文件。");
        else if (preview.count == 0)
            text = tr("现在应用不会标记任何文件。");
        else if (preview.count > preview.files.size())
            text = tr("现在应用将标记 %Ln 个文件（下面列出前 %1 个）。", nullptr, pluralCount(preview.count))
                       .arg(preview.files.size());
        else
            text = tr("现在应用将标记 %Ln 个文件。", nullptr, pluralCount(preview.count));
        break;
    }
    // A pattern can work in part, so the idle parts are added below whichever text was chosen and
    // force the warning colour even when files match.
    if (!preview.idleParts.isEmpty()) {
        text += QLatin1Char('\n') + tr("不起作用的部分：%1").arg(preview.idleParts.join(tr("、")));
        problem = true;
    }
    m_previewLabel->setStyleSheet(QLatin1String(problem ? kProblemStyle : kNoteStyle));
    m_previewLabel->setText(text);

    for (const FileRow &row : preview.files) {
        // "D:/docs/a.pdf" gives the folder "D:/docs". With no slash, or only a leading one as in
        // "/a.pdf", the whole path is shown.
        const qsizetype slash = row.path.lastIndexOf(QLatin1Char('/'));
        auto *item = new QTreeWidgetItem(m_previewList);
        item->setText(0, row.name);
        item->setText(1, QDir::toNativeSeparators(slash > 0 ? row.path.left(slash) : row.path));
        item->setToolTip(1, QDir::toNativeSeparators(row.path));
    }
}
