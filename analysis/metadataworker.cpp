#include "analysis/metadataworker.h"

#include "analysis/classifier.h"
#include "analysis/imagemetadata.h"
#include "analysis/ocrengine.h"
#include "store/database.h"

#include <QElapsedTimer>
#include <QImageReader>

#include <algorithm>

namespace {

constexpr qsizetype kChunkSize = 64;
constexpr int kMaxSideWithOcr = 1600;
constexpr int kMaxSideWithoutOcr = 512;
constexpr qint64 kProgressEvery = 4;

} // namespace

MetadataWorker::MetadataWorker(QObject *parent) : QObject(parent) {}

MetadataWorker::~MetadataWorker() = default;

AnalysisImage decodeForAnalysis(const QString &path, int maxSide, int exifOrientation)
{
    AnalysisImage result;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    result.fullSize = reader.size();
    if (result.fullSize.isEmpty())
        return result;
    const int longer = std::max(result.fullSize.width(), result.fullSize.height());
    if (longer > maxSide) {
        const double factor = double(maxSide) / longer;
        reader.setScaledSize(QSize(std::max(1, qRound(result.fullSize.width() * factor)),
                                   std::max(1, qRound(result.fullSize.height() * factor))));
    }
    result.image = reader.read();
    if (!result.image.isNull() && reader.transformation() == QImageIOHandler::TransformationNone)
        result.image = applyExifOrientation(result.image, exifOrientation);
    return result;
}

void MetadataWorker::run(const QString &dbPath, const QString &modelsDir)
{
    stopRequested = false;
    QElapsedTimer clock;
    clock.start();

    Database db;
    if (!db.open(dbPath)) {
        emit failed(tr("打开本地库失败：%1").arg(db.lastError()));
        return;
    }

    const int threads = analysisThreadsFromSetting(db.metaValue(QString::fromLatin1(kAnalysisThreadsKey)));
    OcrEngine ocr;
    Classifier classifier;
    const bool ocrReady = ocr.load(modelsDir, nullptr, threads);
    const bool classifierReady = classifier.load(modelsDir, nullptr, threads);
    const QList<FileRef> pending = db.pendingAnalysisFiles(ocrReady, classifierReady);
    const int maxSide = ocrReady ? kMaxSideWithOcr : kMaxSideWithoutOcr;
    const qlonglong total = pending.size();
    qlonglong processed = 0;
    qlonglong ocrLines = 0;

    for (qsizetype start = 0; start < pending.size() && !stopRequested; start += kChunkSize) {
        const qsizetype end = std::min(start + kChunkSize, pending.size());
        // A failed BEGIN leaves each update to commit on its own.
        const bool inTransaction = db.exec(QStringLiteral("BEGIN IMMEDIATE"));
        for (qsizetype k = start; k < end; ++k) {
            const FileRef &file = pending.at(k);
            ExifInfo exif;
            readImageMetadata(file.path, exif);
            db.setExifJson(file.id, exifToJson(exif));

            const AnalysisImage decoded = decodeForAnalysis(file.path, maxSide, exif.orientation);
            ++processed;
            if (decoded.image.isNull()) {
                // Marked done for both analyses so that later runs skip it.
                db.setOcrText(file.id, QString());
                db.setAiTags(file.id, aiTagsJson({}));
                continue;
            }
            if (exif.width < 1) {
                exif.width = decoded.fullSize.width();
                exif.height = decoded.fullSize.height();
                db.setExifJson(file.id, exifToJson(exif));
            }
            if (ocrReady) {
                const QString text = ocr.recognise(decoded.image);
                if (!text.isEmpty())
                    ocrLines += text.count(QLatin1Char('\n')) + 1;
                db.setOcrText(file.id, text);
            }
            if (classifierReady)
                db.setAiTags(file.id, aiTagsJson(classifier.classify(decoded.image)));
            if (processed % kProgressEvery == 0)
                emit progress(processed, total, file.path);
        }
        // A COMMIT that fails would leave the transaction open, swallowing every
        // later chunk into it until the connection closes and drops them all.
        if (inTransaction && !db.exec(QStringLiteral("COMMIT")))
            db.exec(QStringLiteral("ROLLBACK"));
        emit progress(processed, total, pending.at(end - 1).path);
    }

    emit finished(processed, ocrLines, clock.elapsed());
    db.close();
}
