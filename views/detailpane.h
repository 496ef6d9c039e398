#pragma once

#include "store/database.h"

#include <QWidget>

class QFormLayout;
class QLabel;
class QPlainTextEdit;
class QStackedWidget;

// The right-hand panel of the file page: a preview of the current file (the
// image, the start of a text file, or a large type icon) above its catalogue
// facts and analysis results. Only reads the file system, never writes.
//
// The owner calls showFile whenever the current file changes and then
// showAnalysis with the same file's detail. A record without a path (no
// current file) leaves the pane empty.
class DetailPane final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DetailPane)

public:
    static constexpr qint64 MaxImageBytes = 64 * 1024 * 1024;
    static constexpr qint64 MaxTextBytes = 4 * 1024 * 1024;
    static constexpr qint64 TextPreviewBytes = 64 * 1024;

    explicit DetailPane(QWidget *parent = nullptr);

    void showFile(const FileRow &row);
    void showAnalysis(const FileDetail &detail);

private:
    void clearForm();
    void addRow(const QString &label, const QString &value);
    void showImage(const FileRow &row);
    void showText(const FileRow &row);
    void showPlaceholder(const QString &name, const QString &caption, bool isDir = false);
    void showNothing();

    QStackedWidget *m_preview = nullptr;
    QLabel *m_image = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QWidget *m_placeholderPage = nullptr;
    QLabel *m_placeholderIcon = nullptr;
    QLabel *m_placeholderCaption = nullptr;
    QFormLayout *m_form = nullptr;
};
