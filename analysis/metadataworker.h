#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <atomic>

// Analyses every image of the catalogue that still lacks EXIF data, text or
// labels: stores exif_json, ocr_text and ai_tags. Lives on a thread of its own
// for one run, opens its own Database on dbPath and loads the engines from
// modelsDir for that run; a missing model only means that its analysis is not
// done. Answers through queued signals only.
class MetadataWorker final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MetadataWorker)

public:
    explicit MetadataWorker(QObject *parent = nullptr);
    ~MetadataWorker() override;

    // Set from any thread; the run stops after the chunk it is working on.
    // Never cleared by the run: a stop set before it starts is kept.
    std::atomic<bool> stopRequested{false};

public slots:
    void run(const QString &dbPath, const QString &modelsDir);

signals:
    void progress(qlonglong processed, qlonglong total, const QString &currentPath);
    void finished(qlonglong processed, qlonglong ocrLines, qlonglong elapsedMs);
    void failed(const QString &message);
};

// An image as the analysis sees it: decoded with its content deciding the
// format, scaled while decoding so that its longer side is at most maxSide,
// and turned upright (by the reader, or else by exifOrientation). image is
// null when the file cannot be decoded; fullSize is the stored size before
// scaling, empty when unknown.
struct AnalysisImage {
    QImage image;
    QSize fullSize;
};
AnalysisImage decodeForAnalysis(const QString &path, int maxSide, int exifOrientation);
