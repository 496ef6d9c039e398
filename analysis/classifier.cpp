/*
 * Turns an image into up to three text labels with a classification network whose input and output
 * are checked once, on loading. load puts the runtime and the label list in place together and
 * sets the ready flag after them; classify relies on that flag. From there an image becomes an
 * input tensor, the network turns it into raw scores, and softmax and chooseClasses turn those
 * into class numbers, which index the label list. The free functions share no state with the
 * class.
 */
#include "analysis/classifier.h"

#include "analysis/ortmodel.h"
#include "analysis/tensorinput.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

namespace {

constexpr int kMinImageSide = 8;
constexpr int kFitSide = 256;
constexpr int kCropSide = 224;
constexpr qsizetype kLabelCount = 1000;
constexpr int kMaxLabels = 3;
constexpr double kMinFollowingProbability = 0.15;

// Free dimensions are negative and show as "?", so {-1, 3, 224, 224} reads "? × 3 × 224 × 224" in
// the error text.
QString shapeText(const std::vector<int64_t> &shape)
{
    QStringList dims;
    for (const int64_t dim : shape)
        dims.append(dim < 0 ? QStringLiteral("?") : QString::number(dim));
    return dims.join(QStringLiteral(" × "));
}

QString elementTypeText(ONNXTensorElementDataType type)
{
    switch (type) {
    case ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT: return QStringLiteral("float");
    case ONNX_TENSOR_ELEMENT_DATA_TYPE_DOUBLE: return QStringLiteral("double");
    case ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT16: return QStringLiteral("float16");
    case ONNX_TENSOR_ELEMENT_DATA_TYPE_INT64: return QStringLiteral("int64");
    case ONNX_TENSOR_ELEMENT_DATA_TYPE_INT32: return QStringLiteral("int32");
    case ONNX_TENSOR_ELEMENT_DATA_TYPE_UINT8: return QStringLiteral("uint8");
    default: return QStringLiteral("type %1").arg(int(type));
    }
}

// A fixed dimension must have the wanted size; a free one (negative) fits.
bool dimensionFits(int64_t dim, int64_t wanted)
{
    return dim < 0 || dim == wanted;
}

} // namespace

QString Classifier::modelMismatch(Ort::Session &session)
{
    // A network that does not take the 1 x 3 x 224 x 224 float input or does
    // not give one float score per class would answer nothing (or garbage)
    // for every image; it is refused before any image is tried.
    const Ort::TypeInfo inputInfo = session.GetInputTypeInfo(0);
    const Ort::TypeInfo outputInfo = session.GetOutputTypeInfo(0);
    if (inputInfo.GetONNXType() != ONNX_TYPE_TENSOR || outputInfo.GetONNXType() != ONNX_TYPE_TENSOR)
        return tr("分类模型不可用：输入和输出都应为张量");
    const auto input = inputInfo.GetTensorTypeAndShapeInfo();
    const auto output = outputInfo.GetTensorTypeAndShapeInfo();
    const std::vector<int64_t> inShape = input.GetShape();
    const std::vector<int64_t> outShape = output.GetShape();
    const bool inputFits = input.GetElementType() == ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT
        && inShape.size() == 4 && dimensionFits(inShape[0], 1) && dimensionFits(inShape[1], 3)
        && dimensionFits(inShape[2], kCropSide) && dimensionFits(inShape[3], kCropSide);
    // Only the class dimension is compared here; classify checks the element count of each output
    // before it reads the scores.
    const bool outputFits = output.GetElementType() == ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT
        && outShape.size() >= 2 && dimensionFits(outShape[1], kLabelCount);
    if (inputFits && outputFits)
        return QString();
    return tr("分类模型不可用：需要 float 输入 1 × 3 × 224 × 224 和每类一个 float 分数的输出（1 × 1000），"
              "模型的输入为 %1 %2，输出为 %3 %4")
        .arg(elementTypeText(input.GetElementType()), shapeText(inShape),
             elementTypeText(output.GetElementType()), shapeText(outShape));
}

// Members are destroyed in reverse order, so the model goes before the environment its session was
// created in. Keep env first.
struct Classifier::Runtime {
    Ort::Env env{ORT_LOGGING_LEVEL_ERROR, "Norvale"};
    std::optional<OrtModel> model;
};

Classifier::Classifier() = default;

// Defined here because unique_ptr can only delete a Runtime whose full type is known, and the
// header merely declares it.
Classifier::~Classifier() = default;

bool Classifier::isReady() const
{
    return m_ready;
}

void Classifier::release()
{
    m_ready = false;
    m_labels.clear();
    m_runtime.reset();
}

bool Classifier::load(const QString &modelsDir, QString *errorText, int threads)
{
    release();
    QFile modelFile(modelsDir + QStringLiteral("/imagenet_cls.onnx"));
    QFile labelFile(modelsDir + QStringLiteral("/imagenet_labels.txt"));
    if (!modelFile.open(QIODevice::ReadOnly) || !labelFile.open(QIODevice::ReadOnly)) {
        setErrorText(errorText, tr("分类模型缺失（imagenet_cls.onnx / imagenet_labels.txt）"));
        return false;
    }

    QStringList labels;
    const QStringList lines = QString::fromUtf8(labelFile.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // A label may hold several comma-separated synonyms; it stays whole.
        const QString label = line.trimmed();
        if (!label.isEmpty())
            labels.append(label);
    }
    // A label's position is its class number, so one missing line would shift all labels after it.
    // Blank lines are dropped before the count.
    if (labels.size() != kLabelCount) {
        setErrorText(errorText, QStringLiteral("imagenet_labels.txt 应为 1000 行，实际 %1 行").arg(labels.size()));
        return false;
    }

    const QByteArray bytes = modelFile.readAll();
    try {
        // Built in a local variable and moved into the member only after the check, so a refused
        // network leaves the classifier released and not ready.
        auto runtime = std::make_unique<Runtime>();
        runtime->model.emplace(runtime->env, analysisSessionOptions(threads), bytes);
        const QString mismatch = modelMismatch(runtime->model->session());
        if (!mismatch.isEmpty()) {
            setErrorText(errorText, mismatch);
            return false;
        }
        m_runtime = std::move(runtime);
        m_labels = std::move(labels);
        m_ready = true;
        return true;
    } catch (const std::exception &e) {
        release();
        setErrorText(errorText, QString::fromUtf8(e.what()));
        return false;
    }
}

QStringList Classifier::classify(const QImage &image, bool *failed)
{
    if (failed)
        *failed = false;
    // None of these cases counts as a failed run: *failed stays false, and the worker stores an
    // empty label list for an image that is too small.
    if (!m_ready || image.isNull() || image.width() < kMinImageSide || image.height() < kMinImageSide)
        return {};
    try {
        std::vector<float> input;
        fillClassifierInput(image, input);
        Ort::Value output = m_runtime->model->run(input.data(), {1, 3, kCropSide, kCropSide});
        const FloatOutput scores = floatOutput(output);
        // An output with fewer than two dimensions is read as 1000 scores. A negative class
        // dimension becomes 0 and is refused below.
        const size_t classes =
            scores.shape.size() >= 2 ? size_t(std::max<int64_t>(scores.shape[1], 0)) : size_t(kLabelCount);
        // softmax reads `classes` floats straight from the output, so the output must hold at
        // least that many.
        if (!scores.data || classes == 0 || scores.elementCount < classes) {
            if (failed)
                *failed = true;
            return {};
        }

        QStringList labels;
        // A network with a free class dimension may return more than 1000 scores; a class number
        // past the list then takes the last label.
        for (const int k : chooseClasses(softmax(scores.data, classes)))
            labels.append(k < m_labels.size() ? m_labels.at(k) : m_labels.last());
        return labels;
    } catch (const std::exception &) {
        if (failed)
            *failed = true;
        return {};
    }
}

QString aiTagsJson(const QStringList &labels)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(labels)).toJson(QJsonDocument::Compact));
}

void fillClassifierInput(const QImage &image, std::vector<float> &tensor)
{
    // A 4000 × 3000 image becomes 256 × 192. The offsets below are then -16 and 16: 16 columns are
    // cut off at each side, and 16 rows stay black above and below.
    const QImage scaled = image.scaled(kFitSide, kFitSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    // Where the square reaches past a short side, fillPlanes leaves black.
    fillPlanes(scaled, -((scaled.width() - kCropSide) / 2), -((scaled.height() - kCropSide) / 2),
               kCropSide, kCropSide, imageNetNorm(), tensor);
}

std::vector<double> softmax(const float *scores, size_t count)
{
    // A score that is not a number counts as no chance at all, so it never
    // reaches the threshold (NaN would otherwise poison every comparison).
    std::vector<double> probabilities(count, 0.0);
    double largest = -std::numeric_limits<double>::infinity();
    for (size_t k = 0; k < count; ++k) {
        if (!std::isnan(scores[k]))
            largest = std::max(largest, double(scores[k]));
    }
    // Without a finite largest score (no scores, only NaN or minus infinity, or a plus infinity
    // among them) every probability stays 0, and chooseClasses picks nothing.
    if (!std::isfinite(largest))
        return probabilities;
    double sum = 0;
    for (size_t k = 0; k < count; ++k) {
        if (std::isnan(scores[k]))
            continue;
        // Subtracting the largest score keeps every exponent at 0 or below, so exp cannot
        // overflow. Scores 1000 and 999 give 1 and about 0.368, and after the division 0.731 and
        // 0.269. The largest score itself adds 1, so the sum is never 0.
        probabilities[k] = std::exp(double(scores[k]) - largest);
        sum += probabilities[k];
    }
    for (double &p : probabilities)
        p /= sum;
    return probabilities;
}

QList<int> chooseClasses(const std::vector<double> &probabilities)
{
    std::vector<int> order(probabilities.size());
    std::iota(order.begin(), order.end(), 0);
    const size_t top = std::min<size_t>(kMaxLabels, order.size());
    // NaN sorts last, keeping the order strict.
    const auto key = [&](int k) { return std::isnan(probabilities[k]) ? -1.0 : probabilities[k]; };
    // Only the first `top` places get sorted. Comparing class numbers on equal probabilities makes
    // the result the same on every run.
    std::partial_sort(order.begin(), order.begin() + top, order.end(), [&](int a, int b) {
        return key(a) > key(b) || (key(a) == key(b) && a < b);
    });
    QList<int> chosen;
    for (size_t k = 0; k < top; ++k) {
        // Written so that NaN fails both tests; nothing at all gives no label.
        const double p = probabilities[order[k]];
        // The order is descending, so the first class that fails ends the search. Probabilities
        // 0.40, 0.20 and 0.10 give two classes; a best class of 0.05 is still chosen, because the
        // threshold applies only from the second on.
        if (!(p > 0) || (k > 0 && !(p >= kMinFollowingProbability)))
            break;
        chosen.append(order[k]);
    }
    return chosen;
}
