/*
 * Builds a preview above a list of facts and refills both for one catalogue record at a time.
 * showFile empties the form and the preview, adds the catalogue facts and then picks one of the
 * three pages of the preview stack; the helpers it calls end by making their page current.
 * showAnalysis only appends rows to the same form, so it has to run after showFile, and once per
 * call of it, or rows pile up. An image or text file that cannot be read falls back to the icon
 * page.
 */
#include "views/detailpane.h"

#include "views/formatsize.h"
#include "views/imageextensions.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFormLayout>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSet>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Matches exactly, so the extension has to come in lower case and without its dot: "txt" is found,
// "TXT" and ".txt" are not.
bool isTextPreviewExtension(const QString &extension)
{
    static const QSet<QString> extensions = {
        QStringLiteral("txt"),  QStringLiteral("md"),   QStringLiteral("log"),  QStringLiteral("json"),
        QStringLiteral("xml"),  QStringLiteral("csv"),  QStringLiteral("ini"),  QStringLiteral("cfg"),
        QStringLiteral("bat"),  QStringLiteral("ps1"),  QStringLiteral("py"),   QStringLiteral("js"),
        QStringLiteral("ts"),   QStringLiteral("html"), QStringLiteral("css"),  QStringLiteral("cpp"),
        QStringLiteral("c"),    QStringLiteral("h"),    QStringLiteral("hpp"),  QStringLiteral("cs"),
        QStringLiteral("java"), QStringLiteral("sql"),  QStringLiteral("yml"),  QStringLiteral("yaml"),
        QStringLiteral("toml"), QStringLiteral("srt"),  QStringLiteral("lrc"),
    };
    return extensions.contains(extension);
}

// One provider for the process: it caches per type and is costly to build.
QFileIconProvider &iconProvider()
{
    static QFileIconProvider provider;
    return provider;
}

} // namespace

DetailPane::DetailPane(QWidget *parent)
    : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *splitter = new QSplitter(Qt::Vertical, this);
    // Neither half can be dragged down to nothing, so preview and facts both stay visible.
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(4);
    outer->addWidget(splitter);

    m_preview = new QStackedWidget(splitter);
    m_preview->setObjectName(QStringLiteral("detailPreview"));

    m_image = new QLabel(m_preview);
    m_image->setObjectName(QStringLiteral("detailImage"));
    m_image->setAlignment(Qt::AlignCenter);
    m_image->setMinimumSize(160, 160);
    m_preview->addWidget(m_image);

    m_text = new QPlainTextEdit(m_preview);
    m_text->setObjectName(QStringLiteral("detailText"));
    m_text->setReadOnly(true);
    m_text->setFrameShape(QFrame::NoFrame);
    m_preview->addWidget(m_text);

    m_placeholderPage = new QWidget(m_preview);
    auto *placeholderLayout = new QVBoxLayout(m_placeholderPage);
    placeholderLayout->addStretch();
    m_placeholderIcon = new QLabel(m_placeholderPage);
    m_placeholderIcon->setObjectName(QStringLiteral("detailPlaceholderIcon"));
    m_placeholderIcon->setAlignment(Qt::AlignCenter);
    placeholderLayout->addWidget(m_placeholderIcon);
    m_placeholderCaption = new QLabel(m_placeholderPage);
    m_placeholderCaption->setObjectName(QStringLiteral("detailPlaceholderCaption"));
    m_placeholderCaption->setAlignment(Qt::AlignCenter);
    placeholderLayout->addWidget(m_placeholderCaption);
    placeholderLayout->addStretch();
    m_preview->addWidget(m_placeholderPage);

    auto *facts = new QWidget(splitter);
    auto *factsLayout = new QVBoxLayout(facts);
    factsLayout->setContentsMargins(8, 6, 8, 8);
    auto *scroll = new QScrollArea(facts);
    scroll->setFrameShape(QFrame::NoFrame);
    // The form follows the width of the scroll area, which lets long values such as paths wrap.
    scroll->setWidgetResizable(true);
    auto *formWidget = new QWidget(scroll);
    formWidget->setObjectName(QStringLiteral("detailFacts"));
    m_form = new QFormLayout(formWidget);
    m_form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_form->setHorizontalSpacing(10);
    m_form->setVerticalSpacing(4);
    scroll->setWidget(formWidget);
    factsLayout->addWidget(scroll);

    splitter->addWidget(m_preview);
    splitter->addWidget(facts);
    // Height is shared out 2 to 3 between the preview and the facts when the pane grows.
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);

    // Has to come last, because it writes to the labels and the stack created above.
    showNothing();
}

void DetailPane::showFile(const FileRow &row)
{
    // Done ahead of the test for an empty path: showNothing resets the preview but leaves the form
    // alone, so the old facts have to go here.
    clearForm();
    m_image->clear();
    m_text->clear();
    // The owner's "no current file": nothing of any earlier file may remain.
    if (row.path.isEmpty()) {
        showNothing();
        return;
    }

    const QString typeText = row.isDir ? tr("文件夹")
                             : row.extension.isEmpty() ? tr("文件")
                                                       : row.extension.toUpper();
    addRow(tr("名称"), row.name);
    addRow(tr("类型"), typeText);
    addRow(tr("大小"), row.isDir ? QStringLiteral("-") : formatSize(row.size));
    // The catalogue keeps the time in seconds since the epoch; it is shown in local time.
    addRow(tr("修改时间"),
           QDateTime::fromSecsSinceEpoch(row.mtime).toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    addRow(tr("路径"), QDir::toNativeSeparators(row.path));
    if (!row.tags.isEmpty())
        addRow(tr("标签"), row.tags);

    // The order matters: a folder is settled before any look at the extension, and a missing file
    // before anything tries to open it. The size limits are tested against the catalogue's size,
    // not the one on disk. An image above MaxImageBytes fails its test, is no text type either,
    // and ends at the icon.
    if (row.isDir) {
        showPlaceholder(row.name, tr("文件夹"), true);
    } else if (!QFileInfo::exists(row.path)) {
        qDebug().noquote() << "[detail] file missing (stale index)" << row.path;
        showPlaceholder(row.name, tr("文件不存在（索引可能过期）"));
    } else if (isImageExtension(row.extension) && row.size <= MaxImageBytes) {
        showImage(row);
    } else if (isTextPreviewExtension(row.extension) && row.size <= MaxTextBytes) {
        showText(row);
    } else {
        showPlaceholder(row.name, typeText);
    }
}

// Adds the EXIF values and the AI labels below the facts already shown. Empty or malformed JSON
// parses to an empty object or array, so it adds no rows.
void DetailPane::showAnalysis(const FileDetail &detail)
{
    const QJsonObject exif = QJsonDocument::fromJson(detail.exifJson.toUtf8()).object();
    for (auto it = exif.constBegin(); it != exif.constEnd(); ++it) {
        const QJsonValue value = it.value();
        // Numbers are cut to six significant digits: 0.0333333333 is shown as 0.0333333, and
        // 1234567 as 1.23457e+06.
        addRow(it.key(), value.isString() ? value.toString() : QString::number(value.toDouble(), 'g', 6));
    }

    const QJsonArray labels = QJsonDocument::fromJson(detail.aiTags.toUtf8()).array();
    if (!labels.isEmpty()) {
        QStringList texts;
        for (const QJsonValue &label : labels)
            texts.append(label.toString());
        addRow(tr("AI 标签"), texts.join(QStringLiteral(", ")));
    }
}

void DetailPane::clearForm()
{
    // Removing a row also deletes its two widgets, and the rows below move up, so index 0 is right
    // until none is left.
    while (m_form->rowCount() > 0)
        m_form->removeRow(0);
}

void DetailPane::addRow(const QString &label, const QString &value)
{
    // Created without a parent; the form takes ownership when the row is added.
    auto *valueLabel = new QLabel(value);
    valueLabel->setWordWrap(true);
    valueLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_form->addRow(label, valueLabel);
}

void DetailPane::showImage(const FileRow &row)
{
    QImageReader reader(row.path);
    // Applies the orientation stored in the image, and must be set before the read so that width
    // and height below are those of the turned picture.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) {
        qDebug().noquote() << "[detail] image preview failed" << row.path << reader.errorString();
        showPlaceholder(QFileInfo(row.path).fileName(), tr("图片"));
        return;
    }
    // Only shrinks, never enlarges: 4000 x 3000 in an area of 400 x 400 becomes 400 x 300. A stack
    // of 20 pixels or less in either direction has no useful size yet, so the image is then left
    // unscaled.
    const QSize area = m_preview->size();
    if (area.width() > 20 && area.height() > 20
        && (image.width() > area.width() || image.height() > area.height()))
        image = image.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_image->setPixmap(QPixmap::fromImage(image));
    m_preview->setCurrentWidget(m_image);
}

void DetailPane::showText(const FileRow &row)
{
    QFile file(row.path);
    if (!file.open(QIODevice::ReadOnly)) {
        showPlaceholder(QFileInfo(row.path).fileName(), tr("文件"));
        return;
    }
    // At most the first 64 KiB are loaded, even though files up to 4 MiB get this far.
    const QByteArray head = file.read(TextPreviewBytes);
    file.close();
    m_text->setPlainText(QString::fromUtf8(head));
    m_preview->setCurrentWidget(m_text);
}

void DetailPane::showPlaceholder(const QString &name, const QString &caption, bool isDir)
{
    // The name comes without its folder, so it cannot tell a folder from a file; the caller has to
    // say so through isDir.
    const QIcon icon = isDir ? iconProvider().icon(QFileIconProvider::Folder)
                             : iconProvider().icon(QFileInfo(name));
    m_placeholderIcon->setPixmap(icon.pixmap(96, 96));
    m_placeholderCaption->setText(caption);
    m_preview->setCurrentWidget(m_placeholderPage);
}

// Resets the preview only. The form must already be empty, as it is in the constructor and after
// clearForm in showFile.
void DetailPane::showNothing()
{
    m_image->clear();
    m_text->clear();
    m_placeholderIcon->clear();
    m_placeholderCaption->setText(tr("选择一个文件以查看详情"));
    m_preview->setCurrentWidget(m_placeholderPage);
}
