/*
 * Lays out one FileDetail, top to bottom, in the constructor: name, path, size and time, then
 * EXIF, AI labels and recognised text. addSection and addForm append to the end of the dialog's
 * box layout, so the order of the calls is the order on screen. The EXIF text doubles as the flag
 * for a finished analysis and decides which of the later parts appear.
 */
#include "views/filepropertiesdialog.h"

#include "analysis/imagemetadata.h"
#include "views/formatsize.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QFrame>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// Word wrap keeps a long path from stretching the dialog, and mouse selection lets the user copy
// the value.
QLabel *valueLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The labels of a stored ai_tags array, or nothing when the text is not one.
QStringList aiLabels(const QString &json)
{
    QStringList labels;
    // Empty or malformed text parses to a null document, which is no array, so it gives the same
    // empty list as a file without labels.
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8());
    if (!doc.isArray())
        return labels;
    // Elements that are not strings go through QVariant, so [3, "cat"] yields "3" and "cat".
    for (const QJsonValue &v : doc.array())
        labels.append(v.isString() ? v.toString() : v.toVariant().toString());
    return labels;
}

} // namespace

FilePropertiesDialog::FilePropertiesDialog(const FileDetail &detail, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("文件属性"));
    setMinimumWidth(520);
    // Must be installed before the first addForm or addSection call, because both reach it through
    // layout().
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(10);

    auto *title = new QLabel(detail.name, this);
    title->setObjectName(QStringLiteral("propTitle"));
    title->setWordWrap(true);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    title->setFont(titleFont);
    layout->addWidget(title);

    QFormLayout *facts = addForm();
    facts->addRow(tr("路径"), valueLabel(QDir::toNativeSeparators(detail.path), this));
    facts->addRow(tr("大小"), valueLabel(formatSize(detail.size), this));
    facts->addRow(tr("修改时间"),
                  valueLabel(QDateTime::fromSecsSinceEpoch(detail.mtime)
                                 .toLocalTime()
                                 .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                             this));

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);

    // An image whose analysis found nothing still carries "{}" here.
    const bool analysed = !detail.exifJson.isEmpty();
    // This one flag covers all later parts: without EXIF text, stored AI labels and recognised
    // text are not shown either.
    if (!analysed) {
        auto *hint = new QLabel(tr("尚未进行内容分析（工具栏 → 内容分析）。"), this);
        hint->setObjectName(QStringLiteral("propHint"));
        hint->setWordWrap(true);
        layout->addWidget(hint);
    } else {
        addSection(QStringLiteral("EXIF"));
        const ExifInfo exif = exifFromJson(detail.exifJson);
        // A missing field is an empty string or a negative number; only when all six are missing
        // does the single line replace the form.
        if (exif.make.isEmpty() && exif.model.isEmpty() && exif.dateTime.isEmpty()
            && exif.orientation < 0 && exif.width < 0 && exif.height < 0) {
            layout->addWidget(new QLabel(tr("无 EXIF 数据"), this));
        } else {
            QFormLayout *form = addForm();
            // Trimming removes the joining space when one half is missing: an empty make and the
            // model "X1" give "X1", and two empty halves give no row.
            const QString device = (exif.make + QLatin1Char(' ') + exif.model).trimmed();
            if (!device.isEmpty())
                form->addRow(tr("设备"), valueLabel(device, this));
            if (!exif.dateTime.isEmpty())
                form->addRow(tr("拍摄时间"), valueLabel(exif.dateTime, this));
            // One dimension alone says little, so the row needs both to be positive.
            if (exif.width > 0 && exif.height > 0)
                form->addRow(tr("尺寸"),
                             valueLabel(QStringLiteral("%1 × %2").arg(exif.width).arg(exif.height), this));
            if (exif.orientation > 0)
                form->addRow(tr("方向"), valueLabel(QString::number(exif.orientation), this));
        }

        addSection(tr("AI 分类"));
        const QStringList labels = aiLabels(detail.aiTags);
        layout->addWidget(valueLabel(labels.isEmpty() ? tr("无") : labels.join(tr("、")), this));
    }

    addSection(tr("OCR 文本"));
    auto *ocr = new QPlainTextEdit(this);
    ocr->setObjectName(QStringLiteral("ocrView"));
    ocr->setReadOnly(true);
    ocr->setMaximumHeight(180);
    if (!analysed)
        ocr->setPlaceholderText(tr("尚未分析"));
    else
        ocr->setPlainText(detail.ocrText.isEmpty() ? tr("（无识别文本）") : detail.ocrText);
    layout->addWidget(ocr, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so a click arrives as rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// The cast relies on the constructor having installed a QVBoxLayout; the dialog owns the label.
void FilePropertiesDialog::addSection(const QString &title)
{
    auto *heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("propSection"));
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    static_cast<QVBoxLayout *>(layout())->addWidget(heading);
}

// The form starts empty, and the box layout takes ownership of it. Rows added later still appear
// at this position.
QFormLayout *FilePropertiesDialog::addForm()
{
    auto *form = new QFormLayout;
    form->setSpacing(6);
    static_cast<QVBoxLayout *>(layout())->addLayout(form);
    return form;
}
