#pragma once

#include "analysis/analysisthreads.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

// Text recognition with the PP-OCRv4 detection and recognition networks on
// ONNX Runtime (CPU). Loaded once per analysis run and used from that run's
// thread only (recognise starts helper threads of its own and joins them). Runtime errors never leave the engine: load reports them in
// errorText, recognise answers with fewer lines or the empty text.
class OcrEngine final
{
    Q_DECLARE_TR_FUNCTIONS(OcrEngine)
    Q_DISABLE_COPY_MOVE(OcrEngine)

public:
    OcrEngine();
    ~OcrEngine();

    // Loads "PP-OCRv4_det.onnx", "PP-OCRv4_rec.onnx" and the dictionary
    // (the recognition model's "character" metadata, else
    // "ppocr_keys_v1.txt") from modelsDir. Earlier state is released first.
    // Detection runs on `threads` intra-op threads, recognition on up to
    // `threads` lines at once.
    bool load(const QString &modelsDir, QString *errorText = nullptr, int threads = defaultAnalysisThreads());
    bool isReady() const;

    // The ocr_text of an image: its accepted lines in reading order joined
    // with "\n"; empty when not ready or the image is smaller than 8 x 8.
    QString recognise(const QImage &image);

private:
    void release();

    struct Runtime;
    std::unique_ptr<Runtime> m_runtime;
    QStringList m_dictionary;
    int m_threads = 1;
    bool m_ready = false;
};
