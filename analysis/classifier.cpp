#include "analysis/classifier.h"

#include "analysis/ortmodel.h"
#include "analysis/tensorinput.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace {

constexpr int kMinImageSide = 8;
constexpr int kFitSide = 256;
constexpr int kCropSide = 224;
constexpr qsizetype kLabelCount = 1000;
constexpr int kMaxLabels = 3;
constexpr double kMinFollowingProbability = 0.15;

} // namespace

struct Classifier::Runtime {
    Ort::Env env{ORT_LOGGING_LEVEL_ERROR, "Norvale"};
    std::optional<OrtModel> model;
};

Classifier::Classifier() = default;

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
    if (labels.size() != kLabelCount) {
        setErrorText(errorText, QStringLiteral("imagenet_labels.txt 应为 1000 行，实际 %1 行").arg(labels.size()));
        return false;
    }

    const QByteArray bytes = modelFile.readAll();
    try {
        auto runtime = std::make_unique<Runtime>();
        runtime->model.emplace(runtime->env, analysisSessionOptions(threads), bytes);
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

QStringList Classifier::classify(const QImage &image)
{
    if (!m_ready || image.isNull() || image.width() < kMinImageSide || image.height() < kMinImageSide)
        return {};
    try {
        std::vector<float> input;
        fillClassifierInput(image, input);
        Ort::Value output = m_runtime->model->run(input.data(), {1, 3, kCropSide, kCropSide});
        const FloatOutput scores = floatOutput(output);
        const size_t classes =
            scores.shape.size() >= 2 ? size_t(std::max<int64_t>(scores.shape[1], 0)) : size_t(kLabelCount);
        if (!scores.data || classes == 0 || scores.elementCount < classes)
            return {};

        QStringList labels;
        for (const int k : chooseClasses(softmax(scores.data, classes)))
            labels.append(k < m_labels.size() ? m_labels.at(k) : m_labels.last());
        return labels;
    } catch (const std::exception &) {
        return {};
    }
}

QString aiTagsJson(const QStringList &labels)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(labels)).toJson(QJsonDocument::Compact));
}

void fillClassifierInput(const QImage &image, std::vector<float> &tensor)
{
    const QImage scaled = image.scaled(kFitSide, kFitSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    // Where the square reaches past a short side, fillPlanes leaves black.
    fillPlanes(scaled, -((scaled.width() - kCropSide) / 2), -((scaled.height() - kCropSide) / 2),
               kCropSide, kCropSide, imageNetNorm(), tensor);
}

std::vector<double> softmax(const float *scores, size_t count)
{
    std::vector<double> probabilities(count);
    if (count == 0)
        return probabilities;
    const double largest = *std::max_element(scores, scores + count);
    double sum = 0;
    for (size_t k = 0; k < count; ++k) {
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
    std::partial_sort(order.begin(), order.begin() + top, order.end(), [&](int a, int b) {
        return probabilities[a] > probabilities[b] || (probabilities[a] == probabilities[b] && a < b);
    });
    QList<int> chosen;
    for (size_t k = 0; k < top; ++k) {
        if (k > 0 && probabilities[order[k]] < kMinFollowingProbability)
            break;
        chosen.append(order[k]);
    }
    return chosen;
}
