#include "analysis/metadataworker.h"

#include "analysis/classifier.h"
#include "analysis/imagemetadata.h"
#include "analysis/ocrengine.h"
#include "store/database.h"
#include "store/transaction.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <optional>
#include <vector>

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

namespace {

// What the analysis of one image found; written to the catalogue afterwards,
// so that no file is read or decoded while the write lock is held.
struct ImageResult {
    qint64 id = 0;
    QString exifJson;
    // Unset: leave the column as it is (engine missing, or its run failed
    // and the image is to be tried again by a later run).
    std::optional<QString> ocrText;
    std::optional<QString> aiTags;
};

} // namespace

void MetadataWorker::run(const QString &dbPath, const QString &modelsDir)
{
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

    const auto analyse = [&](const FileRef &file) {
        ImageResult result;
        result.id = file.id;
        ++processed;
        // A pipe, socket or device named like an image would block the
        // reader (or never end); like a vanished file it is no image.
        const QFileInfo info(file.path);
        if (!info.isFile()) {
            result.exifJson = exifToJson(ExifInfo());
            result.ocrText = QString();
            result.aiTags = aiTagsJson({});
            return result;
        }
        ExifInfo exif;
        readImageMetadata(file.path, exif);
        const AnalysisImage decoded = decodeForAnalysis(file.path, maxSide, exif.orientation);
        if (decoded.image.isNull()) {
            // Marked done for both analyses so that later runs skip it.
            result.exifJson = exifToJson(exif);
            result.ocrText = QString();
            result.aiTags = aiTagsJson({});
            return result;
        }
        if (exif.width < 1) {
            exif.width = decoded.fullSize.width();
            exif.height = decoded.fullSize.height();
        }
        result.exifJson = exifToJson(exif);
        if (ocrReady) {
            const QString text = ocr.recognise(decoded.image);
            if (!text.isEmpty())
                ocrLines += text.count(QLatin1Char('\n')) + 1;
            result.ocrText = text;
        }
        if (classifierReady) {
            bool classifyFailed = false;
            const QStringList labels = classifier.classify(decoded.image, &classifyFailed);
            // A failed run says nothing about the image: it stays pending.
            if (!classifyFailed)
                result.aiTags = aiTagsJson(labels);
        }
        if (processed % kProgressEvery == 0)
            emit progress(processed, total, file.path);
        return result;
    };

    for (qsizetype start = 0; start < pending.size() && !stopRequested; start += kChunkSize) {
        const qsizetype end = std::min(start + kChunkSize, pending.size());
        std::vector<ImageResult> results;
        results.reserve(std::size_t(end - start));
        for (qsizetype k = start; k < end; ++k)
            results.push_back(analyse(pending.at(k)));

        // The chunk's results go in together or not at all: a result that
        // cannot be written rolls back the chunk, whose images stay pending
        // for a later run. Without the write lock (the catalogue busy past
        // its timeout) each update commits on its own.
        std::optional<Transaction> txn(std::in_place, db);
        if (!txn->isActive())
            txn.reset();
        for (const ImageResult &result : results) {
            db.setExifJson(result.id, result.exifJson);
            if (result.ocrText)
                db.setOcrText(result.id, *result.ocrText);
            if (result.aiTags)
                db.setAiTags(result.id, *result.aiTags);
        }
        if (txn && !txn->commit())
            qWarning().noquote() << QStringLiteral("[analysis] results of %1 images not written: %2")
                                        .arg(results.size())
                                        .arg(db.lastError());
        emit progress(processed, total, pending.at(end - 1).path);
    }

    emit finished(processed, ocrLines, clock.elapsed());
    db.close();
}
