#pragma once

#include <QDialog>
#include <QTimer>

class Database;
class QLabel;
class QLineEdit;

// Creates or edits a collection: its name and its query, with a live count of
// the files the query matches. The caller stores the result itself, reading
// name() and query() after acceptance.
class CollectionDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CollectionDialog)

public:
    // collectionId 0 or less: a new collection.
    CollectionDialog(Database *db, qint64 collectionId, QWidget *parent = nullptr);

    // As typed; the query trimmed.
    QString name() const;
    QString query() const;

    QLineEdit *nameEdit() const { return m_nameEdit; }
    QLineEdit *queryEdit() const { return m_queryEdit; }
    QLabel *previewLabel() const { return m_preview; }

    // The count waits this long after the last change of the query, so
    // typing runs one count query instead of one per keystroke.
    static constexpr int kPreviewDelayMs = 300;

public slots:
    void onPreview();
    void onAccept();

private:
    Database *m_db = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    QLineEdit *m_queryEdit = nullptr;
    QLabel *m_preview = nullptr;
    QTimer *m_previewTimer = nullptr;
};
