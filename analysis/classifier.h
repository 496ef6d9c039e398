#pragma once

#include "analysis/analysisthreads.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

namespace Ort {
struct Session;
}
#include <vector>

// Up to three ImageNet labels for an image, from a classification network on
// ONNX Runtime (CPU). Loaded once per analysis run and used from that run's
// thread only. Runtime errors never leave the classifier: load reports them
// in errorText, classify answers with an empty list.
class Classifier final
{
    Q_DECLARE_TR_FUNCTIONS(Classifier)
    Q_DISABLE_COPY_MOVE(Classifier)

public:
    Classifier();
    ~Classifier();

    // Loads "imagenet_cls.onnx" and the exactly 1,000 labels of
    // "imagenet_labels.txt" from modelsDir. Earlier state is released first.
    // The session runs on `threads` intra-op threads.
    bool load(const QString &modelsDir, QString *errorText = nullptr, int threads = defaultAnalysisThreads());
    bool isReady() const;

    // Labels in order of decreasing probability; empty when not ready or the
    // image is 7 pixels or less wide or high. A run that failed (the runtime
    // threw, the output did not hold the scores) also answers empty and sets
    // *failed, so the caller can leave the image for a later run.
    QStringList classify(const QImage &image, bool *failed = nullptr);

private:
    void release();
    // Empty when the network takes the 224 x 224 float input and gives one
    // float score per class; otherwise what it expected and what it found.
    static QString modelMismatch(Ort::Session &session);

    struct Runtime;
    std::unique_ptr<Runtime> m_runtime;
    QStringList m_labels;
    bool m_ready = false;
};

// The stored ai_tags text: a compact JSON array of the labels, "[]" for none.
QString aiTagsJson(const QStringList &labels);

// The 1 x 3 x 224 x 224 network input: the image fitted into 256 x 256, its
// centre 224 x 224 square cut out (black where the square reaches outside),
// normalised per channel.
void fillClassifierInput(const QImage &image, std::vector<float> &tensor);

// Probabilities of raw class scores, computed without overflow.
std::vector<double> softmax(const float *scores, size_t count);

// The chosen classes: the most probable always, then the second and third
// while each reaches 0.15; ties go to the lower class number.
QList<int> chooseClasses(const std::vector<double> &probabilities);
