#pragma once

#include "store/database.h"

#include <QDialog>
#include <QFuture>
#include <QFutureWatcher>

#include <functional>

class QProgressBar;
class QPushButton;
class QTreeWidget;

// Lists the automatic tagging rules and adds, edits, deletes and applies them.
class RulesDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RulesDialog)

public:
    // Starts a rule application on a connection of its own and returns its
    // future; the window hands over its background rule run.
    using RuleRunner = std::function<QFuture<RuleStats>()>;

    RulesDialog(Database *db, QWidget *parent = nullptr);

    // Without a runner "立即应用" applies the rules on the dialog's own
    // connection and waits for them.
    void setRuleRunner(RuleRunner runner);
    bool isApplying() const;

public slots:
    void onAdd();
    void onEdit();
    void onRemove();
    void onApply();
    void reject() override;

private:
    void refresh();
    qint64 currentRuleId() const;
    void updateButtons();
    void setApplying(bool applying);
    void onApplyFinished();
    void showApplied(const RuleStats &stats);

    Database *m_db;
    RuleRunner m_runner;
    bool m_applying = false;
    QFutureWatcher<RuleStats> m_applyWatcher;
    QTreeWidget *m_list = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_editButton = nullptr;
    QPushButton *m_removeButton = nullptr;
    QPushButton *m_applyButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QProgressBar *m_busy = nullptr;
};
