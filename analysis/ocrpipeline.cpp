#include "analysis/ocrpipeline.h"

#include "analysis/tensorinput.h"

#include <algorithm>
#include <cmath>

namespace ocr {

namespace {

constexpr int kDetectionLimit = 960;
constexpr int kDetectionStride = 32;
constexpr double kTextThreshold = 0.3;
constexpr double kMinBoxScore = 0.5;
constexpr double kBoxGrowth = 1.6;
constexpr int kMinRecognitionWidth = 16;
constexpr int kMaxRecognitionWidth = 2400;
constexpr double kMinLineScore = 0.5;
// A word gap: at least two blank steps (16 pixels of the 48-pixel-high input)
// in which the space class reaches 0.0006. Measured on 1,750 letter pairs of
// rendered English, Chinese and mixed lines in three fonts at 14 to 28
// pixels: in such gaps inside words the space class stayed at or below
// 0.00048, in gaps between words it rose to 0.00079 or more.
constexpr qint64 kMinWordGapSteps = 2;
constexpr float kMinWordGapSpace = 0.0006f;

int roundUp(int value, int step)
{
    return (value + step - 1) / step * step;
}

} // namespace

DetectionSize detectionSize(int width, int height)
{
    DetectionSize size;
    size.factor = std::min(1.0, double(kDetectionLimit) / std::max(width, height));
    size.scaledWidth = qRound(width * size.factor);
    size.scaledHeight = qRound(height * size.factor);
    size.paddedWidth = roundUp(size.scaledWidth, kDetectionStride);
    size.paddedHeight = roundUp(size.scaledHeight, kDetectionStride);
    return size;
}

void fillDetectionInput(const QImage &rgb, const DetectionSize &size, std::vector<float> &tensor)
{
    const QImage scaled = rgb.scaled(size.scaledWidth, size.scaledHeight, Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    fillPlanes(scaled, 0, 0, size.paddedWidth, size.paddedHeight, imageNetNorm(), tensor);
}

QList<QRect> extractTextBoxes(const float *map, int width, int height)
{
    QList<QRect> boxes;
    if (!map || width <= 0 || height <= 0)
        return boxes;
    const qsizetype total = qsizetype(width) * height;
    std::vector<uchar> visited(size_t(total), 0);
    std::vector<qsizetype> stack;
    const auto isText = [&](qsizetype i) { return map[i] > kTextThreshold && !visited[size_t(i)]; };

    for (qsizetype start = 0; start < total; ++start) {
        if (!isText(start))
            continue;
        visited[size_t(start)] = 1;
        stack.push_back(start);
        int minX = width, minY = height, maxX = -1, maxY = -1;
        qint64 count = 0;
        double sum = 0;
        while (!stack.empty()) {
            const qsizetype i = stack.back();
            stack.pop_back();
            const int x = int(i % width);
            const int y = int(i / width);
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
            ++count;
            sum += map[i];
            const auto visit = [&](qsizetype n) {
                if (isText(n)) {
                    visited[size_t(n)] = 1;
                    stack.push_back(n);
                }
            };
            if (x > 0)
                visit(i - 1);
            if (x + 1 < width)
                visit(i + 1);
            if (y > 0)
                visit(i - width);
            if (y + 1 < height)
                visit(i + width);
        }
        const int bw = maxX - minX + 1;
        const int bh = maxY - minY + 1;
        if (sum / double(count) < kMinBoxScore || bw < 2 || bh < 2)
            continue;
        const int d = int(double(bw) * bh * kBoxGrowth / (2.0 * (bw + bh)) + 0.5);
        boxes.append(QRect(QPoint(std::max(0, minX - d), std::max(0, minY - d)),
                           QPoint(std::min(maxX + d, width - 1), std::min(maxY + d, height - 1))));
    }
    return boxes;
}

QRect mapBoxToImage(const QRect &box, double factor, const QSize &imageSize)
{
    const QRect mapped(int(box.left() / factor), int(box.top() / factor), int(box.width() / factor),
                       int(box.height() / factor));
    return mapped.intersected(QRect(QPoint(0, 0), imageSize));
}

void sortReadingOrder(QList<QRect> &boxes)
{
    const auto before = [](const QRect &a, const QRect &b) {
        const int ca = (a.top() + a.bottom()) / 2;
        const int cb = (b.top() + b.bottom()) / 2;
        if (std::abs(ca - cb) > std::max(a.height(), b.height()) / 2)
            return ca < cb;
        return a.left() < b.left();
    };
    // "Same line" is not transitive, so this is no strict weak order; the
    // stable sort never reads outside the range with such an order, which
    // std::sort does not promise.
    std::stable_sort(boxes.begin(), boxes.end(), before);
}

int recognitionWidth(int boxWidth, int boxHeight)
{
    const int width = qRound(double(boxWidth) * kRecognitionHeight / boxHeight);
    return std::clamp(width, kMinRecognitionWidth, kMaxRecognitionWidth);
}

void fillRecognitionInput(const QImage &crop, int width, std::vector<float> &tensor)
{
    const QImage scaled =
        crop.scaled(width, kRecognitionHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    fillPlanes(scaled, 0, 0, width, kRecognitionHeight, symmetricNorm(), tensor);
}

QString decodeLine(const float *scores, qint64 steps, qint64 classes, const QStringList &dictionary)
{
    if (!scores || steps <= 0 || classes <= 0)
        return {};
    // The class past the dictionary is the network's space, when it has one.
    const qint64 spaceClass = dictionary.size() + 1 < classes ? dictionary.size() + 1 : -1;
    QString text;
    qint64 emitted = 0;
    double sum = 0;
    qint64 previous = 0;
    qint64 gapSteps = 0;
    float gapSpace = 0;
    for (qint64 t = 0; t < steps; ++t) {
        const float *row = scores + t * classes;
        qint64 best = 0;
        float bestValue = row[0];
        for (qint64 c = 1; c < classes; ++c) {
            if (row[c] > bestValue) {
                best = c;
                bestValue = row[c];
            }
        }
        if (best == 0) {
            ++gapSteps;
            if (spaceClass > 0)
                gapSpace = std::max(gapSpace, row[spaceClass]);
        } else {
            if (best != previous) {
                const bool isSpace = best > dictionary.size();
                // The network often lets the blank win over its space between
                // words (next to digits, punctuation and CJK above all); a gap
                // of blanks in which the space still rises is read as one.
                if (!isSpace && gapSteps >= kMinWordGapSteps && gapSpace >= kMinWordGapSpace
                    && !text.isEmpty() && !text.endsWith(QLatin1Char(' ')))
                    text += QLatin1Char(' ');
                // Classes past the dictionary stand for the space.
                text += isSpace ? QStringLiteral(" ") : dictionary.at(best - 1);
                ++emitted;
                sum += bestValue;
            }
            gapSteps = 0;
            gapSpace = 0;
        }
        previous = best;
    }
    text = text.trimmed();
    if (text.isEmpty() || sum / double(emitted) < kMinLineScore)
        return {};
    return text;
}

} // namespace ocr
