/*
 * Shows the rules as rows and turns button clicks into database calls. Each change follows one
 * path: an editor or question box, then a write through m_db, then refresh(), which rebuilds all
 * rows. Applying goes through m_runner and the watcher when a runner is set, or straight through
 * m_db otherwise; both ways end in showApplied(). While a run lasts, m_applying locks the buttons,
 * the slots and closing.
 */
#include "views/rulesdialog.h"

#include "views/ruleeditdialog.h"
#include "views/rulematchtypes.h"

#include <QHBoxLayout>
#include <QColor>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Column 0 of each row carries the rule id under this role; currentRuleId() reads it back.
const int kRuleIdRole = Qt::UserRole + 1;

} // namespace

RulesDialog::RulesDialog(Database *db, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
{
    setWindowTitle(tr("自动打标签规则"));
    resize(640, 420);

    auto *note = new QLabel(
        tr("按优先级从小到大依次应用；应用时会先清空规则打的标签再重新标记。扫描完成后也会自动应用。"), this);
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color:#8A96A5; font-size:12px;"));

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("rulesList"));
    m_list->setRootIsDecorated(false);
    m_list->setAlternatingRowColors(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setColumnCount(6);
    m_list->setHeaderLabels({tr("启用"), tr("名称"), tr("匹配方式"), tr("模式"), tr("目标标签"), tr("优先级")});
    // One entry per column, so the array must grow with setColumnCount(). The -1 leaves the
    // pattern column at the header's default width.
    const int widths[] = {46, 150, 90, -1, 90, 56};
    for (int column = 0; column < 6; ++column) {
        if (widths[column] > 0)
            m_list->header()->resizeSection(column, widths[column]);
    }

    m_addButton = new QPushButton(tr("新建规则…"), this);
    m_editButton = new QPushButton(tr("编辑…"), this);
    m_removeButton = new QPushButton(tr("删除"), this);
    m_applyButton = new QPushButton(tr("立即应用"), this);
    m_applyButton->setObjectName(QStringLiteral("rulesApplyButton"));
    m_closeButton = new QPushButton(tr("关闭"), this);
    m_busy = new QProgressBar(this);
    m_busy->setObjectName(QStringLiteral("rulesBusy"));
    // An empty range makes the bar a moving busy indicator, since a run reports no progress.
    m_busy->setRange(0, 0);
    m_busy->setTextVisible(false);
    m_busy->setFixedWidth(120);
    m_busy->hide();
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then press
    // one of them.
    for (QPushButton *button : {m_addButton, m_editButton, m_removeButton, m_applyButton, m_closeButton})
        button->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_addButton);
    buttons->addWidget(m_editButton);
    buttons->addWidget(m_removeButton);
    buttons->addStretch();
    buttons->addWidget(m_busy);
    buttons->addWidget(m_applyButton);
    buttons->addWidget(m_closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(m_addButton, &QPushButton::clicked, this, &RulesDialog::onAdd);
    connect(m_editButton, &QPushButton::clicked, this, &RulesDialog::onEdit);
    connect(m_removeButton, &QPushButton::clicked, this, &RulesDialog::onRemove);
    connect(m_applyButton, &QPushButton::clicked, this, &RulesDialog::onApply);
    connect(m_closeButton, &QPushButton::clicked, this, &RulesDialog::reject);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &RulesDialog::updateButtons);
    // A double click reaches onEdit() even while the edit button is disabled, which is why the
    // slot checks again for a rule and a running application.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &RulesDialog::onEdit);
    connect(&m_applyWatcher, &QFutureWatcher<RuleStats>::finished, this, &RulesDialog::onApplyFinished);

    refresh();
}

void RulesDialog::setRuleRunner(RuleRunner runner)
{
    // An empty runner is accepted and makes onApply() use the dialog's own connection.
    m_runner = std::move(runner);
}

bool RulesDialog::isApplying() const
{
    return m_applying;
}

void RulesDialog::refresh()
{
    m_list->clear();
    const QList<RuleInfo> rules = m_db->listRules();
    for (const RuleInfo &rule : rules) {
        auto *item = new QTreeWidgetItem(m_list);
        item->setText(0, rule.enabled ? tr("是") : tr("否"));
        item->setForeground(0, rule.enabled ? QColor(63, 166, 106) : QColor(138, 150, 165));
        item->setData(0, kRuleIdRole, rule.id);
        item->setText(1, rule.name);
        item->setText(2, ruleMatchTypeLabel(rule.matchType));
        item->setText(3, rule.pattern);
        item->setText(4, rule.targetTagName);
        item->setText(5, QString::number(rule.priority));
    }
    // After the rebuild the former current row is gone, so editing and deleting must be disabled
    // until a row becomes current again.
    updateButtons();
}

qint64 RulesDialog::currentRuleId() const
{
    const QTreeWidgetItem *item = m_list->currentItem();
    // No current row gives 0, which the callers treat as no rule; they accept positive ids only.
    return item ? item->data(0, kRuleIdRole).toLongLong() : 0;
}

void RulesDialog::updateButtons()
{
    const bool idle = !isApplying();
    const bool hasRule = currentRuleId() > 0;
    m_addButton->setEnabled(idle);
    m_editButton->setEnabled(idle && hasRule);
    m_removeButton->setEnabled(idle && hasRule);
    m_applyButton->setEnabled(idle);
    m_closeButton->setEnabled(idle);
}

void RulesDialog::onAdd()
{
    if (isApplying())
        return;
    RuleEditDialog dialog(m_db, 0, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The values are read from the dialog while it is still in scope; it has written no rule
    // itself.
    m_db->addRule(dialog.name(), dialog.ruleEnabled(), dialog.priority(), dialog.matchType(), dialog.pattern(),
                  dialog.targetTagId());
    refresh();
}

void RulesDialog::onEdit()
{
    const qint64 id = currentRuleId();
    if (id <= 0 || isApplying())
        return;
    RuleEditDialog dialog(m_db, id, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The whole rule is replaced, so a field added to the editor must be copied here too. The
    // target tag goes by id; targetTagName stays unset.
    RuleInfo rule;
    rule.id = id;
    rule.name = dialog.name();
    rule.enabled = dialog.ruleEnabled();
    rule.priority = dialog.priority();
    rule.matchType = dialog.matchType();
    rule.pattern = dialog.pattern();
    rule.targetTagId = dialog.targetTagId();
    m_db->updateRule(rule);
    refresh();
}

void RulesDialog::onRemove()
{
    const qint64 id = currentRuleId();
    if (id <= 0 || isApplying())
        return;
    // No is the default button, so a stray Enter deletes nothing; any answer but Yes also keeps
    // the rule.
    if (QMessageBox::question(this, tr("删除规则"), tr("确定删除该规则？文件上的标签不会被删除。"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    m_db->deleteRule(id);
    refresh();
}

void RulesDialog::onApply()
{
    if (isApplying())
        return;
    // Set before the run starts, so that a second request is turned away. showApplied() clears it
    // on both paths.
    setApplying(true);
    if (m_runner) {
        // The window keeps painting while the run writes on its own
        // connection; the result box follows when it ends.
        m_applyWatcher.setFuture(m_runner());
        return;
    }
    // Without a runner this call blocks the interface until the rules have been applied.
    showApplied(m_db->applyRules());
}

void RulesDialog::onApplyFinished()
{
    const QFuture<RuleStats> future = m_applyWatcher.future();
    // The count is checked first because result() must not be called on a finished future that
    // holds no result.
    if (future.resultCount() > 0) {
        showApplied(future.result());
        return;
    }
    // A run that ended without a result (it could not start) applied nothing.
    RuleStats none;
    none.failed = true;
    none.error = tr("规则运行未能开始。");
    showApplied(none);
}

void RulesDialog::showApplied(const RuleStats &stats)
{
    // The lock is lifted before a message box opens, so the buttons are ready again whatever the
    // outcome.
    setApplying(false);
    if (stats.failed) {
        // Rolled back: nothing of the run is in the catalogue.
        QMessageBox::warning(this, tr("应用规则"), tr("规则应用失败：%1").arg(stats.error));
        return;
    }
    // The two counted phrases are translated separately because each needs its own plural form.
    // The two-argument arg() then fills both places in one pass.
    QMessageBox::information(this, tr("应用规则"),
                             tr("%1，%2。")
                                 .arg(tr("已应用 %Ln 条规则", nullptr, stats.rulesApplied),
                                      tr("当前规则标签共 %Ln 处", nullptr, stats.tagsAssigned)));
}

void RulesDialog::setApplying(bool applying)
{
    // The flag must change before updateButtons(), which reads it through isApplying().
    m_applying = applying;
    m_busy->setVisible(applying);
    if (applying)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
    updateButtons();
}

// Escape, the window's close control and the dialog's close button all arrive here, so this one
// check covers every way for the user to close the dialog.
void RulesDialog::reject()
{
    // Closing mid-run would drop the result the user asked for.
    if (isApplying())
        return;
    QDialog::reject();
}
