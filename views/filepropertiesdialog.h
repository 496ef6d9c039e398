#pragma once

#include "store/database.h"

#include <QDialog>

class QFormLayout;

// One file's catalogue facts and content-analysis results (EXIF summary, AI
// class labels, recognised text), read-only. Built whole from the FileDetail
// it is given; it reads nothing else.
class FilePropertiesDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FilePropertiesDialog)

public:
    explicit FilePropertiesDialog(const FileDetail &detail, QWidget *parent = nullptr);

private:
    void addSection(const QString &title);
    QFormLayout *addForm();
};
