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
// Regions lying closer to level than this are read along their bounding box.
constexpr double kMinTiltDegrees = 0.5;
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

double cross(const QPointF &o, const QPointF &a, const QPointF &b)
{
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

// Convex hull (monotone chain), counter-clockwise, without collinear points.
QList<QPointF> convexHull(QList<QPointF> points)
{
    std::sort(points.begin(), points.end(), [](const QPointF &a, const QPointF &b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    if (points.size() < 3)
        return points;
    QList<QPointF> hull(2 * points.size());
    qsizetype k = 0;
    for (qsizetype i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    for (qsizetype i = points.size() - 2, lower = k + 1; i >= 0; --i) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return hull;
}

// The minimum-area rectangle around the points: one of its sides lies on an
// edge of their convex hull, so each edge's direction is tried. The angle is
// brought into (-45, 45] degrees, swapping width and height as it turns by a
// quarter.
TextBox minimumAreaBox(const QList<QPointF> &points)
{
    const QList<QPointF> hull = convexHull(points);
    TextBox best;
    double bestArea = -1;
    for (qsizetype i = 0; i < hull.size(); ++i) {
        const QPointF edge = hull[(i + 1) % hull.size()] - hull[i];
        const double length = std::hypot(edge.x(), edge.y());
        if (length <= 0)
            continue;
        const QPointF u = edge / length;
        const QPointF n(-u.y(), u.x());
        double u0 = 1e300, u1 = -1e300, v0 = 1e300, v1 = -1e300;
        for (const QPointF &p : hull) {
            const double a = QPointF::dotProduct(p, u);
            const double b = QPointF::dotProduct(p, n);
            u0 = std::min(u0, a);
            u1 = std::max(u1, a);
            v0 = std::min(v0, b);
            v1 = std::max(v1, b);
        }
        const double area = (u1 - u0) * (v1 - v0);
        if (bestArea < 0 || area < bestArea) {
            bestArea = area;
            best.center = u * ((u0 + u1) / 2) + n * ((v0 + v1) / 2);
            best.size = QSizeF(u1 - u0, v1 - v0);
            best.angle = std::atan2(u.y(), u.x()) * 180 / M_PI;
        }
    }
    while (best.angle > 45) {
        best.angle -= 90;
        best.size.transpose();
    }
    while (best.angle <= -45) {
        best.angle += 90;
        best.size.transpose();
    }
    return best;
}

int growth(double width, double height)
{
    return int(width * height * kBoxGrowth / (2.0 * (width + height)) + 0.5);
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

TextBox TextBox::upright(const QRect &rect)
{
    return {QPointF(rect.left() + rect.width() / 2.0, rect.top() + rect.height() / 2.0), QSizeF(rect.size()), 0};
}

QRect TextBox::rect() const
{
    return QRect(qRound(center.x() - size.width() / 2), qRound(center.y() - size.height() / 2), qRound(size.width()),
                 qRound(size.height()));
}

QList<TextBox> extractTextBoxes(const float *map, int width, int height)
{
    QList<TextBox> boxes;
    if (!map || width <= 0 || height <= 0)
        return boxes;
    const qsizetype total = qsizetype(width) * height;
    std::vector<uchar> visited(size_t(total), 0);
    std::vector<qsizetype> stack;
    // Each row's leftmost and rightmost pixel of the region being grown; its
    // rows are contiguous (4-neighbour growth), so only minY..maxY are reset.
    std::vector<int> rowLeft(size_t(height), width);
    std::vector<int> rowRight(size_t(height), -1);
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
            rowLeft[size_t(y)] = std::min(rowLeft[size_t(y)], x);
            rowRight[size_t(y)] = std::max(rowRight[size_t(y)], x);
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
        // The corners of each row's outer pixels outline the region.
        QList<QPointF> outline;
        outline.reserve(4 * (maxY - minY + 1));
        for (int y = minY; y <= maxY; ++y) {
            const double left = rowLeft[size_t(y)];
            const double right = rowRight[size_t(y)] + 1;
            outline.append({QPointF(left, y), QPointF(left, y + 1), QPointF(right, y), QPointF(right, y + 1)});
            rowLeft[size_t(y)] = width;
            rowRight[size_t(y)] = -1;
        }
        const int bw = maxX - minX + 1;
        const int bh = maxY - minY + 1;
        if (sum / double(count) < kMinBoxScore || bw < 2 || bh < 2)
            continue;
        TextBox box = minimumAreaBox(outline);
        if (std::abs(box.angle) < kMinTiltDegrees) {
            const int d = growth(bw, bh);
            boxes.append(TextBox::upright(QRect(QPoint(std::max(0, minX - d), std::max(0, minY - d)),
                                                QPoint(std::min(maxX + d, width - 1), std::min(maxY + d, height - 1)))));
            continue;
        }
        const int d = growth(box.size.width(), box.size.height());
        box.size += QSizeF(2 * d, 2 * d);
        boxes.append(box);
    }
    return boxes;
}

TextBox mapBoxToImage(const TextBox &box, double factor, const QSize &imageSize)
{
    if (!box.isUpright())
        return {box.center / factor, box.size / factor, box.angle};
    const QRect rect = box.rect();
    const QRect mapped(int(rect.left() / factor), int(rect.top() / factor), int(rect.width() / factor),
                       int(rect.height() / factor));
    return TextBox::upright(mapped.intersected(QRect(QPoint(0, 0), imageSize)));
}

void sortReadingOrder(QList<TextBox> &boxes)
{
    const auto before = [](const TextBox &a, const TextBox &b) {
        // Measured across and along the two boxes' mean slope.
        const double radians = (a.angle + b.angle) / 2 * M_PI / 180;
        const QPointF along(std::cos(radians), std::sin(radians));
        const QPointF across(-along.y(), along.x());
        const double below = QPointF::dotProduct(b.center - a.center, across);
        if (std::abs(below) > std::max(a.size.height(), b.size.height()) / 2)
            return below > 0;
        return QPointF::dotProduct(a.center, along) - a.size.width() / 2
            < QPointF::dotProduct(b.center, along) - b.size.width() / 2;
    };
    // "Same line" is not transitive, so this is no strict weak order; the
    // stable sort never reads outside the range with such an order, which
    // std::sort does not promise.
    std::stable_sort(boxes.begin(), boxes.end(), before);
}

QImage cropTextBox(const QImage &rgb, const TextBox &box, int minSide)
{
    if (box.isUpright()) {
        const QRect rect = box.rect();
        return rect.width() < minSide || rect.height() < minSide ? QImage() : rgb.copy(rect);
    }
    const int width = qRound(box.size.width());
    const int height = qRound(box.size.height());
    if (width < minSide || height < minSide || rgb.isNull())
        return {};
    QImage crop(width, height, QImage::Format_RGB32);
    const double radians = box.angle * M_PI / 180;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const int lastX = rgb.width() - 1;
    const int lastY = rgb.height() - 1;
    for (int j = 0; j < height; ++j) {
        auto *out = reinterpret_cast<QRgb *>(crop.scanLine(j));
        const double v = j + 0.5 - height / 2.0;
        for (int i = 0; i < width; ++i) {
            const double u = i + 0.5 - width / 2.0;
            // Pixel centres sit at half coordinates; outside the image the
            // edge pixels repeat.
            const double x = box.center.x() + u * c - v * s - 0.5;
            const double y = box.center.y() + u * s + v * c - 0.5;
            const int x0 = int(std::floor(x));
            const int y0 = int(std::floor(y));
            const double fx = x - x0;
            const double fy = y - y0;
            const int xa = std::clamp(x0, 0, lastX), xb = std::clamp(x0 + 1, 0, lastX);
            const auto *rowA = reinterpret_cast<const QRgb *>(rgb.constScanLine(std::clamp(y0, 0, lastY)));
            const auto *rowB = reinterpret_cast<const QRgb *>(rgb.constScanLine(std::clamp(y0 + 1, 0, lastY)));
            const auto mix = [&](int (*channel)(QRgb)) {
                const double top = channel(rowA[xa]) * (1 - fx) + channel(rowA[xb]) * fx;
                const double bottom = channel(rowB[xa]) * (1 - fx) + channel(rowB[xb]) * fx;
                return int(top * (1 - fy) + bottom * fy + 0.5);
            };
            out[i] = qRgb(mix(qRed), mix(qGreen), mix(qBlue));
        }
    }
    return crop;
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
