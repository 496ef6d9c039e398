#pragma once

#include "store/database.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

// Edits the tree of file-type categories and their extension lists. Every
// change is written at once and announced with changed, so that whoever
// shows the types can follow while the dialog is still open.
class FileTypeDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FileTypeDialog)

public:
    explicit FileTypeDialog(Database *db, QWidget *parent = nullptr);

signals:
    void changed();

public slots:
    void onTypeSelected();
    void onAddTopLevel();
    void onAddSubLevel();
    void onRenameType();
    void onRemoveType();
    void onAddExt();
    void onRemoveExts();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild(qint64 selectId);
    void addType(qint64 parentId, const QString &title, const QString &label);
    qint64 currentId() const;
    bool currentIsCatchAll() const;
    FileTypeInfo currentType();
    bool saveExtensions(const FileTypeInfo &type, const QString &extensions);

    Database *m_db;
    QTreeWidget *m_tree = nullptr;
    QLabel *m_extCaption = nullptr;
    QListWidget *m_extList = nullptr;
    QLineEdit *m_extEdit = nullptr;
    QPushButton *m_addExtButton = nullptr;
    QPushButton *m_removeExtsButton = nullptr;
};
