/*
 * Draws lines of text with QPainter and returns them as images together with the text they show,
 * so that a reader's output can be compared with it. Fixed pools of lines feed a table of clean
 * pages, and a second table names some of those pages and the effects to lay over them. A variant
 * is drawn anew from its page's text, then tilted, blurred and given noise in that order. Variants
 * find their page by name and take noise seeds from a running counter, so both the names and the
 * order of the tables shape the result.
 */
#include "samples.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRandomGenerator>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

const QString kSans = QStringLiteral("DejaVu Sans");
const QString kSerif = QStringLiteral("DejaVu Serif");
const QString kNoto = QStringLiteral("Noto Sans CJK SC");
const QString kNotoSerif = QStringLiteral("Noto Serif CJK SC");

const QStringList kSentences = {
    QStringLiteral("The quarterly report was sent to all partners on Monday."),
    QStringLiteral("Please review the attached figures before the meeting."),
    QStringLiteral("Our new office opens in March, next to the central station."),
    QStringLiteral("Backups of the project folder are kept for thirty days."),
    QStringLiteral("She asked whether the photos from the trip were sorted yet."),
};

const QStringList kInvoice = {
    QStringLiteral("Invoice No. 2024-0387, issued 15 March 2024"),
    QStringLiteral("Consulting services (12 hours): 1,440.00 EUR"),
    QStringLiteral("Travel expenses: 86.40 EUR"),
    QStringLiteral("Total amount due: 1,526.40 EUR"),
    QStringLiteral("Pay to IBAN DE44 5001 0517 5407 3249 31"),
};

const QStringList kChinese = {
    QStringLiteral(u"会议纪要：第三季度销售报告已提交"),
    QStringLiteral(u"请各部门在周五之前核对预算数据"),
    QStringLiteral(u"本地文件目录整理与备份方案"),
};

const QStringList kMixed = {
    QStringLiteral(u"发票 Invoice 2024-0387 合计 86.40 元"),
    QStringLiteral(u"使用 Python 编写的 OCR 程序"),
    QStringLiteral(u"会议 Meeting 纪要 Notes 第 3 页"),
};

// Lines `first`, `first` + 1, ... of the pool, `count` of them, wrapping.
QStringList pick(const QStringList &pool, int first, int count)
{
    QStringList lines;
    // The remainder wraps past the end of the pool, which must not be empty. With five sentences,
    // first 4 and count 3 the indexes are 4, 0 and 1.
    for (int i = 0; i < count; ++i)
        lines.append(pool.at((first + i) % pool.size()));
    return lines;
}

// Sizes the canvas from the text before drawing: the widest line plus a margin on both sides, and
// one step of height per line. Three lines at 14 pixels have a margin of 28 and a step of 25 (126
// / 5, rounded down), so the image is 56 + 75 = 131 pixels high.
QImage renderPage(const QStringList &lines, const QString &family, int pixelSize, QRgb ink, QRgb paper)
{
    QFont font(family);
    // A size in pixels, unlike one in points, does not depend on the resolution of the device
    // painted on.
    font.setPixelSize(pixelSize);
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const int margin = 2 * pixelSize;
    const int step = pixelSize * 9 / 5;
    QImage image(width + 2 * margin, 2 * margin + step * int(lines.size()), QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the paper has to be laid down before any text.
    image.fill(paper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(QColor(ink));
    // drawText takes the y of the baseline, not of the top of the line, hence the ascent added to
    // each line's top.
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(margin, margin + step * i + metrics.ascent(), lines.at(i));
    return image;
}

// Two passes of a 3 x 3 box blur, about a Gaussian of radius 1.5.
QImage blurred(const QImage &source)
{
    // The QRgb casts below need four bytes a pixel, which Format_RGB32 guarantees whatever the
    // source's format is.
    QImage image = source.convertToFormat(QImage::Format_RGB32);
    for (int pass = 0; pass < 2; ++pass) {
        // Shares the pixels until the first scanLine call below detaches image. From then on this
        // copy keeps the values from before the pass, so already blurred neighbours do not leak
        // into the sums.
        const QImage in = image;
        for (int y = 0; y < in.height(); ++y) {
            auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < in.width(); ++x) {
                int r = 0, g = 0, b = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    // Outside the image the nearest edge pixel stands in, so n comes to 9
                    // everywhere. The corner pixel at 0, 0 is counted four times in its own
                    // average.
                    const int yy = std::clamp(y + dy, 0, in.height() - 1);
                    const auto *row = reinterpret_cast<const QRgb *>(in.constScanLine(yy));
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QRgb p = row[std::clamp(x + dx, 0, in.width() - 1)];
                        r += qRed(p);
                        g += qGreen(p);
                        b += qBlue(p);
                        ++n;
                    }
                }
                // The division rounds down, and as an average of values from 0 to 255 the result
                // needs no clamping.
                out[x] = qRgb(r / n, g / n, b / n);
            }
        }
    }
    return image;
}

// Sensor-like noise: each channel shifted by a normal deviate of sigma 18,
// the same for every run (fixed seed).
QImage noisy(const QImage &source, quint32 seed)
{
    QImage image = source.convertToFormat(QImage::Format_RGB32);
    QRandomGenerator random(seed);
    // Each call takes two numbers from the generator, so a pixel uses six. The same seed and image
    // size therefore give the same noise.
    const auto deviate = [&] {
        // Box-Muller.
        const double u = std::max(1e-12, random.generateDouble());
        const double v = random.generateDouble();
        // The lower bound on u keeps the logarithm finite when the generator returns 0. It also
        // caps the shift: the square root of -2 ln(1e-12) is about 7.43, times 18 about 134
        // levels.
        return std::sqrt(-2 * std::log(u)) * std::cos(2 * M_PI * v) * 18.0;
    };
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Clamped because qRgb keeps just the low eight bits of a channel: paper at 250
            // shifted by 20 would turn from 270 into a dark 14 instead of 255.
            const auto shift = [&](int c) { return std::clamp(int(std::lround(c + deviate())), 0, 255); };
            row[x] = qRgb(shift(qRed(row[x])), shift(qGreen(row[x])), shift(qBlue(row[x])));
        }
    }
    return image;
}

// The page turned by `degrees` about its centre onto a paper-coloured canvas
// of the same size grown by the corners the turn needs.
QImage tilted(const QImage &source, double degrees, QRgb paper)
{
    QTransform turn;
    turn.rotate(-degrees); // counter-clockwise on the screen for positive angles
    // The bounding box of the turned page, rounded outwards to whole pixels. A page of 400 x 200
    // turned by 5 degrees needs 416 x 235.
    const QRect bounds = turn.mapRect(QRectF(source.rect())).toAlignedRect();
    QImage image(bounds.size(), QImage::Format_RGB32);
    // The corners that the turned page leaves uncovered keep this colour, so it has to be the
    // paper colour the page was rendered with.
    image.fill(paper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Painter transforms act on the drawing in reverse order: the page is placed with its centre
    // on the origin, turned there, and then moved to the middle of the canvas. With the two calls
    // swapped the page would swing about the canvas's top left corner.
    painter.translate(image.width() / 2.0, image.height() / 2.0);
    painter.rotate(-degrees);
    painter.drawImage(QPointF(-source.width() / 2.0, -source.height() / 2.0), source);
    return image;
}

// The recipe for one clean page. The name doubles as the key by which a variant picks its page, so
// it has to be unique in the table.
struct Page {
    QString name;
    Script script;
    QStringList lines;
    QString family;
    int pixelSize;
};

// Tesseract language codes, joined by a plus sign where a page needs both. Mixed leaves the switch
// and takes the last return; without a default label compilers can warn when an enumerator is
// added to Script but not here.
QString languagesOf(Script script)
{
    switch (script) {
    case Script::Latin:
        return QStringLiteral("eng");
    case Script::Chinese:
        return QStringLiteral("chi_sim");
    case Script::Mixed:
        break;
    }
    return QStringLiteral("chi_sim+eng");
}

} // namespace

QString scriptName(Script script)
{
    switch (script) {
    case Script::Latin:
        return QStringLiteral("latin");
    case Script::Chinese:
        return QStringLiteral("chinese");
    case Script::Mixed:
        break;
    }
    return QStringLiteral("mixed");
}

QList<OcrSample> renderOcrSamples()
{
    // The smallest sizes come out of pick with different starting sentences, so pages in the same
    // pool do not all show the same text.
    const QList<Page> pages = {
        {QStringLiteral("en_sentences_sans14"), Script::Latin, pick(kSentences, 0, 3), kSans, 14},
        {QStringLiteral("en_sentences_sans24"), Script::Latin, pick(kSentences, 1, 3), kSans, 24},
        {QStringLiteral("en_sentences_serif18"), Script::Latin, pick(kSentences, 2, 3), kSerif, 18},
        {QStringLiteral("en_sentences_serif28"), Script::Latin, pick(kSentences, 3, 3), kSerif, 28},
        {QStringLiteral("en_sentences_noto16"), Script::Latin, pick(kSentences, 4, 3), kNoto, 16},
        {QStringLiteral("en_sentences_noto22"), Script::Latin, pick(kSentences, 0, 3), kNoto, 22},
        {QStringLiteral("en_invoice_sans20"), Script::Latin, kInvoice, kSans, 20},
        {QStringLiteral("en_invoice_sans28"), Script::Latin, kInvoice, kSans, 28},
        {QStringLiteral("en_invoice_serif14"), Script::Latin, kInvoice, kSerif, 14},
        {QStringLiteral("en_invoice_serif22"), Script::Latin, kInvoice, kSerif, 22},
        {QStringLiteral("en_invoice_noto18"), Script::Latin, kInvoice, kNoto, 18},
        {QStringLiteral("en_invoice_noto26"), Script::Latin, kInvoice, kNoto, 26},
        {QStringLiteral("zh_sans18"), Script::Chinese, kChinese, kNoto, 18},
        {QStringLiteral("zh_serif24"), Script::Chinese, kChinese, kNotoSerif, 24},
        {QStringLiteral("zh_sans28"), Script::Chinese, pick(kChinese, 1, 2), kNoto, 28},
        {QStringLiteral("mixed_sans16"), Script::Mixed, kMixed, kNoto, 16},
        {QStringLiteral("mixed_serif22"), Script::Mixed, kMixed, kNotoSerif, 22},
        {QStringLiteral("mixed_sans28"), Script::Mixed, pick(kMixed, 1, 2), kNoto, 28},
    };
    // Bit flags that are or-ed together in Variant::effects: all three make 7, and 0 leaves the
    // page without any of them.
    enum Effect { Blur = 1, Noise = 2, LowContrast = 4 };
    // What to do to one of the pages above: base is the name of the page, and a tilt of 0 means
    // that it is not turned at all.
    struct Variant {
        QString base;
        int effects;
        double tilt;
    };
    const QList<Variant> variants = {
        {QStringLiteral("en_sentences_sans24"), Blur, 0},
        {QStringLiteral("en_invoice_serif22"), Noise, 0},
        {QStringLiteral("en_sentences_noto22"), LowContrast, 0},
        {QStringLiteral("en_sentences_sans24"), 0, 2},
        {QStringLiteral("en_invoice_sans20"), 0, 2},
        {QStringLiteral("en_invoice_sans28"), 0, -3.5},
        {QStringLiteral("en_sentences_serif28"), 0, 5},
        {QStringLiteral("en_invoice_noto26"), 0, -5},
        {QStringLiteral("en_invoice_serif22"), Blur | Noise | LowContrast, 2},
        {QStringLiteral("zh_serif24"), Blur, 0},
        {QStringLiteral("zh_sans28"), Noise, 0},
        {QStringLiteral("zh_serif24"), LowContrast, 0},
        {QStringLiteral("zh_sans18"), 0, 2},
        {QStringLiteral("mixed_sans28"), Blur, 0},
        {QStringLiteral("mixed_sans16"), Noise, 0},
        {QStringLiteral("mixed_serif22"), 0, 2},
        {QStringLiteral("mixed_sans28"), 0, -4},
        // The photographed invoice straight: what its tilted twin is judged
        // against (last, so that the other variants keep their noise).
        {QStringLiteral("en_invoice_serif22"), Blur | Noise | LowContrast, 0},
    };

    const QRgb ink = qRgb(20, 20, 30);
    const QRgb paper = qRgb(250, 250, 247);
    QList<OcrSample> samples;
    // Clean pages come first and carry an empty base and a tilt of 0, which marks them as derived
    // from nothing.
    for (const Page &page : pages)
        samples.append({page.name, page.script, page.lines, languagesOf(page.script), QString(), 0,
                        renderPage(page.lines, page.family, page.pixelSize, ink, paper)});
    // Advanced by the variants with noise alone: en_invoice_serif22_noise gets seed 1 and the last
    // entry of the table seed 5. A noise variant inserted further up would change the noise of
    // those after it.
    quint32 seed = 1;
    for (const Variant &variant : variants) {
        // Every base in the table has to match a page name exactly, since the iterator is
        // dereferenced without a test for the end.
        const auto page = std::find_if(pages.begin(), pages.end(), [&](const Page &p) { return p.name == variant.base; });
        const bool low = variant.effects & LowContrast;
        // Low contrast: grey ink on grey paper, 60 levels apart.
        const QRgb variantPaper = low ? qRgb(178, 176, 170) : paper;
        // Drawn again from the text rather than recoloured, so the antialiased edges blend between
        // the variant's own ink and paper.
        QImage image = renderPage(page->lines, page->family, page->pixelSize, low ? qRgb(118, 118, 122) : ink,
                                  variantPaper);
        QString name = page->name;
        QString effects;
        // The tilt comes before blur and noise. Its interpolation would otherwise smooth the
        // noise, which is meant to differ from pixel to pixel, and the paper in the new corners
        // would stay free of both effects.
        if (variant.tilt != 0) {
            image = tilted(image, variant.tilt, variantPaper);
            // The minus sign becomes an m in the name: a tilt of 2 gives _tilt2 and one of -3.5
            // gives _tiltm3.5.
            name += QStringLiteral("_tilt%1").arg(variant.tilt).replace(QLatin1Char('-'), QLatin1Char('m'));
        }
        // The suffixes are gathered apart from the name, as the twin's name below needs them
        // without the tilt. Their order is fixed here, so equal effects spell equal names.
        if (variant.effects & Blur) {
            image = blurred(image);
            effects += QStringLiteral("_blur");
        }
        if (variant.effects & Noise) {
            image = noisy(image, seed++);
            effects += QStringLiteral("_noise");
        }
        if (low)
            effects += QStringLiteral("_lowcontrast");
        // A tilted image's straight twin has the same effects.
        const QString base = variant.tilt != 0 ? page->name + effects : page->name;
        // The base must be the name of another sample. The invoice tilted by 2 with all effects
        // points to en_invoice_serif22_blur_noise_lowcontrast, which the last variant supplies; a
        // tilted page without effects points to the clean page.
        samples.append({name + effects, page->script, page->lines, languagesOf(page->script), base, variant.tilt, image});
    }
    return samples;
}
