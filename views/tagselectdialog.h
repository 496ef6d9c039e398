#pragma once

#include "store/database.h"

#include <QDialog>
#include <QList>

class QLineEdit;
class QListWidget;

// Sets the tags of a set of files: every tag with a check that shows whether
// none, some or all of the files carry it. A row the user leaves partially
// checked means "leave each file as it is"; the user can only toggle a row
// between checked and unchecked. New tags can be created on the spot.
//
// Reads the caller's Database, which must outlive the dialog; writes nothing
// but new tags. The caller applies choices() after acceptance.
class TagSelectDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TagSelectDialog)

public:
    struct Choice {
        qint64 tagId = 0;
        QString name;
        Qt::CheckState state = Qt::Unchecked;
    };

    TagSelectDialog(Database *db, const QList<qint64> &fileIds, QWidget *parent = nullptr);

    // Every row of the list in order, as it stands now.
    QList<Choice> choices() const;

public slots:
    void onNewTag();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fill();

    Database *m_db;
    const QList<qint64> m_fileIds;
    QListWidget *m_list = nullptr;
    QLineEdit *m_newTagEdit = nullptr;
};
