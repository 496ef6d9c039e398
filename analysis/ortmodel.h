#pragma once

#include "analysis/analysisthreads.h"

#include <onnxruntime_cxx_api.h>

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Shared ONNX Runtime plumbing of the analysis engines. Everything here may
// throw Ort::Exception; the engines catch it.

// The whole file, or an empty array when it cannot be opened or is empty.
QByteArray readWholeFile(const QString &path);

// Stores message in *errorText when the caller asked for it.
void setErrorText(QString *errorText, const QString &message);

// CPU session options with `threads` intra-op threads and every graph
// optimisation.
Ort::SessionOptions analysisSessionOptions(int threads);

// One network loaded from memory, with one float input and one output, each
// at index 0.
class OrtModel final
{
public:
    OrtModel(const Ort::Env &env, const Ort::SessionOptions &options, const QByteArray &bytes);
    OrtModel(const OrtModel &) = delete;
    OrtModel &operator=(const OrtModel &) = delete;

    // Runs on caller memory (a 1 x 3 x H x W float tensor) without copying it.
    Ort::Value run(float *input, const std::array<int64_t, 4> &shape);

    Ort::Session &session() { return m_session; }

private:
    Ort::Session m_session;
    Ort::MemoryInfo m_memory;
    std::string m_inputName;
    std::string m_outputName;
};

// The data, shape and element count of a float output; data is null when the
// output is not a float tensor. Callers check the count against the shape
// before reading.
struct FloatOutput {
    const float *data = nullptr;
    std::vector<int64_t> shape;
    size_t elementCount = 0;
};
FloatOutput floatOutput(Ort::Value &value);
