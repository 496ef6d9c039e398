#include "analysis/ortmodel.h"

#include <QFile>

#include <algorithm>

QByteArray readWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void setErrorText(QString *errorText, const QString &message)
{
    if (errorText)
        *errorText = message;
}

Ort::SessionOptions analysisSessionOptions(int threads)
{
    Ort::SessionOptions options;
    options.SetIntraOpNumThreads(std::max(1, threads));
    options.SetGraphOptimizationLevel(GraphOptimizationLevel::ORT_ENABLE_ALL);
    // Idle threads sleep instead of spinning: analysis runs in the background
    // beside other programs, and on a busy machine spinning threads take the
    // cores their own pool waits for (4 threads ran 2.5 x slower than 1 with
    // spinning at a load of 16 on 8 cores, 1.6 x without).
    options.AddConfigEntry("session.intra_op.allow_spinning", "0");
    return options;
}

OrtModel::OrtModel(const Ort::Env &env, const Ort::SessionOptions &options, const QByteArray &bytes)
    : m_session(env, bytes.constData(), size_t(bytes.size()), options),
      m_memory(Ort::MemoryInfo::CreateCpu(OrtArenaAllocator, OrtMemTypeDefault))
{
    Ort::AllocatorWithDefaultOptions allocator;
    m_inputName = m_session.GetInputNameAllocated(0, allocator).get();
    m_outputName = m_session.GetOutputNameAllocated(0, allocator).get();
}

Ort::Value OrtModel::run(float *input, const std::array<int64_t, 4> &shape)
{
    const size_t count = size_t(shape[0] * shape[1] * shape[2] * shape[3]);
    const Ort::Value tensor =
        Ort::Value::CreateTensor<float>(m_memory, input, count, shape.data(), shape.size());
    const char *inputName = m_inputName.c_str();
    const char *outputName = m_outputName.c_str();
    std::vector<Ort::Value> outputs =
        m_session.Run(Ort::RunOptions{nullptr}, &inputName, &tensor, 1, &outputName, 1);
    return std::move(outputs.front());
}

FloatOutput floatOutput(Ort::Value &value)
{
    FloatOutput out;
    if (!value.IsTensor())
        return out;
    const Ort::TensorTypeAndShapeInfo info = value.GetTensorTypeAndShapeInfo();
    if (info.GetElementType() != ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT)
        return out;
    out.shape = info.GetShape();
    out.elementCount = info.GetElementCount();
    out.data = value.GetTensorData<float>();
    return out;
}
