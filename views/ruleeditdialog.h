#pragma once

#include "store/database.h"

#include <QDialog>
#include <QTimer>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class RulePreviewer;

// Edits one automatic tagging rule, or a new one (rule id 0 or less). The
// caller reads the values after the dialog was accepted and writes them.
// While the user edits the match type or the pattern, a preview under the
// pattern tells how many files the rule as written would tag now and lists
// the first of them, or why the pattern matches nothing.
class RuleEditDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RuleEditDialog)

public:
    RuleEditDialog(Database *db, qint64 ruleId, QWidget *parent = nullptr);

    QString name() const;       // as typed
    bool ruleEnabled() const;
    int priority() const;
    QString matchType() const;  // the stored key
    QString pattern() const;    // trimmed
    qint64 targetTagId() const; // 0 when there is no tag

public slots:
    void onMatchTypeChanged(int index);
    void onNewTag();
    void onAccept();

private:
    void fillTags(qint64 selectId);
    void schedulePreview();
    void startPreview();
    void showPreview(const RuleMatchPreview &preview);

    Database *m_db;
    QLineEdit *m_nameEdit = nullptr;
    QCheckBox *m_enabledCheck = nullptr;
    QSpinBox *m_prioritySpin = nullptr;
    QComboBox *m_typeCombo = nullptr;
    QLineEdit *m_patternEdit = nullptr;
    QLabel *m_hintLabel = nullptr;
    QLabel *m_previewLabel = nullptr;
    QTreeWidget *m_previewList = nullptr;
    QComboBox *m_tagCombo = nullptr;
    QPushButton *m_newTagButton = nullptr;
    QTimer m_previewTimer;
    RulePreviewer *m_previewer = nullptr;
};
