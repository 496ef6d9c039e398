/*
 * Shows the catalogue's figures as tiles, cards and bars in a scrolling page. The constructor
 * builds the fixed frame once and keeps pointers to the labels, bars and card bodies that change
 * later. reload() asks the loader for figures, and its ready() signal leads to showFigures(),
 * which sets the fixed widgets and rebuilds the types, AI and largest-files lists from scratch.
 * Bars work in whole percent: percentOf() computes the value and setBar() applies it.
 */
#include "views/dashboardview.h"

#include "store/database.h"
#include "views/dashboardloader.h"
#include "views/formatsize.h"
#include "views/pluralcount.h"

#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

// Groups digits by the default locale, so 1234567 reads 1,234,567 in an English one.
QString grouped(qint64 value)
{
    return QLocale().toString(value);
}

// The range of 0 to 100 matches what percentOf() returns. The text is off because the value stands
// in a label of its own.
QProgressBar *newBar(QWidget *parent)
{
    auto *bar = new QProgressBar(parent);
    bar->setRange(0, 100);
    bar->setTextVisible(false);
    bar->setFixedHeight(8);
    bar->setValue(0);
    return bar;
}

QLabel *namedLabel(const QString &objectName, const QString &text, QWidget *parent = nullptr)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    return label;
}

// Headline figures and titles stand out in any theme without a style sheet.
QLabel *emphasised(QLabel *label, qreal scale)
{
    QFont font = label->font();
    font.setBold(true);
    // A font set in pixels reports a point size of -1; it only turns bold, as scaling that number
    // would make no sense.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    label->setFont(font);
    return label;
}

// Bars of one card start and end at the same place whatever their value
// texts, so that their lengths compare.
void alignValues(QVBoxLayout *body)
{
    // Takes two passes: the widest value has to be known before any label can be set. Values 40
    // and 70 pixels wide both get a minimum of 70.
    QList<QLabel *> values;
    int width = 0;
    for (int i = 0; i < body->count(); ++i) {
        // Spacers and nested layouts have no widget, and a plain note has no value label inside;
        // both are passed over.
        QWidget *row = body->itemAt(i)->widget();
        if (auto *value = row ? row->findChild<QLabel *>(QStringLiteral("dashBarValue")) : nullptr) {
            values.append(value);
            width = std::max(width, value->sizeHint().width());
        }
    }
    for (QLabel *value : values)
        value->setMinimumWidth(width);
}

} // namespace

DashboardView::DashboardView(QWidget *parent)
    : QWidget(parent)
    , m_loader(new DashboardLoader(this))
{
    setObjectName(QStringLiteral("dashPage"));
    // Connected before any reload, because an in-memory catalogue makes the loader emit ready()
    // while request() is still running.
    connect(m_loader, &DashboardLoader::ready, this, &DashboardView::showFigures);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the container follow the width of the page, so the cards stretch instead of keeping
    // their smallest size.
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);

    auto *container = new QWidget(scroll);
    container->setObjectName(QStringLiteral("dashContainer"));
    auto *layout = new QVBoxLayout(container);
    layout->setContentsMargins(18, 16, 18, 16);
    layout->setSpacing(12);
    scroll->setWidget(container);

    auto *tiles = new QHBoxLayout;
    tiles->setSpacing(12);
    m_filesTile = addTile(tiles, tr("文件"));
    m_sizeTile = addTile(tiles, tr("总大小"));
    m_dirsTile = addTile(tiles, tr("目录"));
    m_locationsTile = addTile(tiles, tr("位置"));
    layout->addLayout(tiles);

    auto *charts = new QHBoxLayout;
    charts->setSpacing(12);
    m_typesBody = addCard(charts, tr("类型分布（按占用空间）"));
    m_aiBody = addCard(charts, tr("AI 分类 TOP"));
    layout->addLayout(charts);

    auto *summaries = new QHBoxLayout;
    summaries->setSpacing(12);
    QVBoxLayout *dupBody = addCard(summaries, tr("重复文件"));
    // Created without a parent; adding it to the card's layout below gives it one, and with it an
    // owner.
    m_dupHeadline = emphasised(namedLabel(QStringLiteral("dashBigValue"), QString()), 1.3);
    m_dupHeadline->setWordWrap(true);
    dupBody->addWidget(m_dupHeadline);
    m_dupText = addMuted(dupBody, QString());

    m_analysisBody = addCard(summaries, tr("内容分析"));
    // These three rows live as long as the page and are only updated, so their bars and labels can
    // be kept in members.
    m_exifRow = addBarRow(m_analysisBody, QStringLiteral("EXIF"), 56, false);
    m_ocrRow = addBarRow(m_analysisBody, QStringLiteral("OCR"), 56, false);
    m_aiRow = addBarRow(m_analysisBody, tr("AI 分类"), 56, false);
    // Built once like the rows above it, and shown only while the index holds no images.
    m_noImagesText = addMuted(m_analysisBody,
                              tr("索引中暂无图片（jpg/png/bmp/webp/tif/gif 等），无内容可分析。"));

    QVBoxLayout *tagsBody = addCard(summaries, tr("标签与整理"));
    m_tagsHeadline = emphasised(namedLabel(QStringLiteral("dashBigValue"), QString()), 1.3);
    m_tagsHeadline->setWordWrap(true);
    tagsBody->addWidget(m_tagsHeadline);
    m_tagsBar = newBar(nullptr);
    tagsBody->addWidget(m_tagsBar);
    m_tagsText = addMuted(tagsBody, QString());
    layout->addLayout(summaries);

    auto *largest = new QHBoxLayout;
    m_largestBody = addCard(largest, tr("占用最大的文件 TOP 10"));
    layout->addLayout(largest);
    // Takes up the spare height, so the cards stay at the top of a tall window.
    layout->addStretch(1);
}

// Once contents have been compared, the card counts the groups confirmed
// by it; hard links to one file and groups not compared since are told apart.
void DashboardView::showComparedDuplicates(const DuplicateFigures &figures)
{
    QStringList text;
    // Unchecked groups also rule out "none found". With 0 confirmed and 2 unchecked groups the
    // headline reads 0 groups and a further line names the 2. Hard-link groups alone leave "none
    // found" standing, with their own line below.
    if (figures.confirmedGroups < 1 && figures.uncheckedGroups < 1) {
        m_dupHeadline->setText(tr("未发现"));
        text.append(tr("比对全部内容后未发现重复的文件。"));
    } else {
        m_dupHeadline->setText(tr("%Ln 组", nullptr, pluralCount(figures.confirmedGroups)));
        text.append(tr("经全部内容比对确认的重复副本共占用 %1，去重后可释放该空间（不会自动删除任何文件）。")
                        .arg(formatSize(figures.confirmedBytes)));
    }
    if (figures.uncheckedGroups > 0)
        text.append(tr("另有 %Ln 组（按指纹约 %1）在比对后新增或有改动，尚未比对内容。", nullptr,
                           pluralCount(figures.uncheckedGroups))
                        .arg(formatSize(figures.uncheckedBytes)));
    if (figures.hardLinkGroups > 0)
        text.append(tr("%Ln 组是同一文件的硬链接，删除不释放空间，未计入。", nullptr, pluralCount(figures.hardLinkGroups)));
    // One to three lines, depending on which kinds of groups exist.
    m_dupText->setText(text.join(QLatin1Char('\n')));
}

// Rounds down in whole numbers: 1 of 3 gives 33 and 999 of 1000 gives 99.
int DashboardView::percentOf(qint64 part, qint64 whole)
{
    // Covers an empty whole, so the divisions below never divide by zero, and makes a negative
    // part an empty bar.
    if (whole < 1 || part < 1)
        return 0;
    // Beyond this point part is smaller than whole, so a limit checked on whole holds for part
    // too.
    if (part >= whole)
        return 100;
    // part × 100 would overflow for totals beyond 92 PB; there the ratio in
    // floating point is exact enough for a bar.
    if (whole <= std::numeric_limits<qint64>::max() / 100)
        return int(part * 100 / whole);
    return int(double(part) / double(whole) * 100.0);
}

// Without an open database the page falls back to default figures, which clears whatever an
// earlier catalogue left on it. Otherwise the new figures may arrive after this call has returned.
void DashboardView::reload(Database *db)
{
    if (db && db->isOpen())
        m_loader->request(db);
    else
        showFigures(DashboardFigures());
}

bool DashboardView::isLoading() const
{
    return m_loader->isBusy();
}

// Runs for each delivery of figures and must leave no trace of the previous one: every fixed label
// is set again and every variable list is cleared before it is filled.
void DashboardView::showFigures(const DashboardFigures &figures)
{
    const LibraryStats &stats = figures.stats;

    m_filesTile->setText(grouped(stats.fileCount));
    m_sizeTile->setText(formatSize(stats.totalBytes));
    m_dirsTile->setText(grouped(stats.folderCount));
    m_locationsTile->setText(grouped(stats.locationCount));

    clearBody(m_typesBody);
    const QList<ExtensionStat> &types = figures.types;
    if (types.isEmpty()) {
        addMuted(m_typesBody, tr("暂无文件，请先添加位置并建立索引。"));
    } else {
        // The first entry is the full bar, which relies on the list coming largest first. With 400
        // MB in front, a type of 100 MB gets 25 percent.
        const qint64 largest = types.first().bytes;
        for (const ExtensionStat &type : types) {
            setBar(addBarRow(m_typesBody, type.extension.isEmpty() ? tr("（无扩展名）") : type.extension, 150, true),
                   percentOf(type.bytes, largest), tr("%Ln 个 · %1", nullptr, pluralCount(type.count)).arg(formatSize(type.bytes)));
        }
        // Has to follow the loop, since the widths depend on the texts just set.
        alignValues(m_typesBody);
    }

    clearBody(m_aiBody);
    const QList<LabelCount> &labels = figures.labels;
    if (labels.isEmpty()) {
        addMuted(m_aiBody, tr("尚无 AI 分类结果。运行“内容分析”后，图片将按识别到的对象自动归入类目。"));
    } else {
        // Here too the first entry sets the scale, by number of labels and not by bytes.
        const qint64 most = labels.first().count;
        for (const LabelCount &label : labels)
            setBar(addBarRow(m_aiBody, label.label, 150, true), percentOf(label.count, most),
                   tr("%1 次").arg(grouped(label.count)));
        alignValues(m_aiBody);
    }

    // A finished content comparison outranks the fingerprint figures, which only suspect
    // duplicates and are worded that way below.
    if (figures.duplicates.contentChecked) {
        showComparedDuplicates(figures.duplicates);
    } else if (stats.duplicateGroupTotal < 1) {
        m_dupHeadline->setText(tr("未发现"));
        m_dupText->setText(tr("未发现指纹重复的文件。可在“视图 → 重复文件”中查看明细。"));
    } else {
        m_dupHeadline->setText(tr("%Ln 组", nullptr, pluralCount(stats.duplicateGroupTotal)));
        m_dupText->setText(tr("按指纹识别的疑似重复副本共占用 %1，去重后可释放该空间（不会自动删除任何文件）。")
                               .arg(formatSize(stats.duplicateBytes)));
    }

    // Points to the rows held in members, pairing each with its count, so one loop serves all
    // three.
    const std::pair<const BarRow *, qint64> analysed[] = {
        {&m_exifRow, stats.exifDoneCount}, {&m_ocrRow, stats.ocrDoneCount}, {&m_aiRow, stats.aiDoneCount}};
    for (const auto &[row, done] : analysed)
        setBar(*row, percentOf(done, stats.imageCount),
               QStringLiteral("%1 / %2").arg(grouped(done), grouped(stats.imageCount)));
    // These rows stay across reloads, so the width is worked out again from the new texts.
    alignValues(m_analysisBody);
    // Without images the rows above read "0 / 0" with empty bars, and this note explains why.
    m_noImagesText->setVisible(stats.imageCount < 1);

    // The total fills %Ln inside tr(), and the tagged count goes into %1 afterwards: 3 of 10 files
    // reads "3 / 10".
    m_tagsHeadline->setText(
        tr("%1 / %Ln 个文件已打标签", nullptr, pluralCount(stats.fileCount)).arg(grouped(stats.taggedFileCount)));
    m_tagsBar->setValue(percentOf(stats.taggedFileCount, stats.fileCount));
    const qint64 tagCount = figures.tagCount;
    m_tagsText->setText(tr("标签 %1 · 规则 %2 · 动态集合 %3")
                            .arg(grouped(tagCount), grouped(stats.ruleCount), grouped(stats.collectionCount)));

    clearBody(m_largestBody);
    const QList<FileRow> &files = figures.largest;
    if (files.isEmpty()) {
        addMuted(m_largestBody, tr("暂无文件。"));
    } else {
        for (const FileRow &file : files) {
            // Both parts go into one arg() call, so a file name that itself contains "%2" is not
            // replaced a second time. A name "report" with extension "pdf" becomes "report（.pdf）".
            const QString name = file.extension.isEmpty() ? file.name
                                                          : tr("%1（.%2）").arg(file.name, file.extension);
            addFileRow(m_largestBody, name, QDir::toNativeSeparators(file.path), formatSize(file.size));
        }
    }
}

// Returns the value label so that the caller can update it later; it shows 0 until the first
// figures arrive.
QLabel *DashboardView::addTile(QBoxLayout *row, const QString &caption)
{
    auto *tile = new QFrame;
    tile->setObjectName(QStringLiteral("dashTile"));
    tile->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(tile);
    layout->setContentsMargins(14, 10, 14, 10);
    layout->setSpacing(2);
    QLabel *value = emphasised(namedLabel(QStringLiteral("dashTileValue"), QStringLiteral("0"), tile), 1.8);
    layout->addWidget(value);
    layout->addWidget(namedLabel(QStringLiteral("dashTileCaption"), caption, tile));
    // The same stretch for each tile divides the width evenly.
    row->addWidget(tile, 1);
    return value;
}

// Returns an inner layout below the title, so clearing the body leaves the title and the card in
// place.
QVBoxLayout *DashboardView::addCard(QBoxLayout *row, const QString &title)
{
    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("dashCard"));
    card->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(8);
    layout->addWidget(emphasised(namedLabel(QStringLiteral("dashCardTitle"), title, card), 1.0));
    auto *body = new QVBoxLayout;
    body->setSpacing(6);
    layout->addLayout(body);
    row->addWidget(card, 1);
    return body;
}

// Wraps the row in a widget of its own, so clearBody() removes it with all its children and
// alignValues() can search inside it. Callers reach that widget through the layout's
// parentWidget().
QHBoxLayout *DashboardView::addRowWidget(QVBoxLayout *body)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    body->addWidget(row);
    return layout;
}

DashboardView::BarRow DashboardView::addBarRow(QVBoxLayout *body, const QString &label, int labelWidth,
                                               bool aligned)
{
    QHBoxLayout *layout = addRowWidget(body);
    QWidget *row = layout->parentWidget();
    QLabel *name = namedLabel(QStringLiteral("dashBarLabel"), label, row);
    // A fixed label width makes the bars of a card start at the same place; alignValues() takes
    // care of where they end.
    name->setFixedWidth(labelWidth);
    BarRow result;
    result.bar = newBar(row);
    result.value = namedLabel(QStringLiteral("dashBarValue"), QString(), row);
    // Set for the generated lists only; the three analysis rows keep the default alignment.
    if (aligned) {
        name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        result.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    layout->addWidget(name);
    layout->addWidget(result.bar, 1);
    layout->addWidget(result.value);
    return result;
}

void DashboardView::setBar(const BarRow &row, int percent, const QString &value)
{
    // QProgressBar ignores a value outside its range and would keep showing the old one, hence the
    // clamp.
    row.bar->setValue(std::clamp(percent, 0, 100));
    row.value->setText(value);
}

void DashboardView::addFileRow(QVBoxLayout *body, const QString &name, const QString &tip,
                               const QString &size)
{
    QHBoxLayout *layout = addRowWidget(body);
    QLabel *nameLabel = namedLabel(QStringLiteral("dashFileRow"), name, layout->parentWidget());
    nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The row has room for the name only, so the full path is given as a tooltip.
    nameLabel->setToolTip(tip);
    QLabel *sizeLabel = namedLabel(QStringLiteral("dashFileRowSize"), size, layout->parentWidget());
    sizeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(nameLabel, 1);
    layout->addWidget(sizeLabel);
}

// Returns the label for callers that change or hide it later; the list notes ignore it, as
// clearBody() removes them.
QLabel *DashboardView::addMuted(QVBoxLayout *body, const QString &text)
{
    QLabel *label = namedLabel(QStringLiteral("dashMuted"), text);
    label->setWordWrap(true);
    body->addWidget(label);
    return label;
}

// Use it only on bodies whose widgets no member points to, such as the types, AI and largest-files
// lists. On the analysis body it would leave m_exifRow and its neighbours pointing at deleted
// widgets.
void DashboardView::clearBody(QVBoxLayout *body)
{
    // A reload may come from a signal of one of these widgets' ancestors, so
    // they go after the event loop regains control, hidden until then.
    while (QLayoutItem *item = body->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        // takeAt() hands over the item, and deleting it does not delete the widget it wraps; that
        // is why the widget is dealt with separately above.
        delete item;
    }
}
