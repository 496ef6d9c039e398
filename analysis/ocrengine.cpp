#include "analysis/ocrengine.h"

#include "analysis/ocrpipeline.h"
#include "analysis/ortmodel.h"
#include "analysis/sharedwork.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

namespace {

constexpr int kMinImageSide = 8;
constexpr int kMinBoxSide = 4;
constexpr qsizetype kMinDictionarySize = 1000;

// One entry per line; a final line feed adds no entry, so the minimum size
// counts real entries (999 lines and a line feed are too few).
QStringList dictionaryEntries(const QString &text)
{
    QStringList entries = text.split(QLatin1Char('\n'));
    if (!entries.isEmpty() && entries.last().isEmpty())
        entries.removeLast();
    return entries;
}

} // namespace

// Declared in this order so that the sessions go before the environment.
struct OcrEngine::Runtime {
    Ort::Env env{ORT_LOGGING_LEVEL_ERROR, "Norvale"};
    std::optional<OrtModel> detection;
    std::optional<OrtModel> recognition;
};

OcrEngine::OcrEngine() = default;

OcrEngine::~OcrEngine() = default;

bool OcrEngine::isReady() const
{
    return m_ready;
}

void OcrEngine::release()
{
    m_ready = false;
    m_dictionary.clear();
    m_runtime.reset();
}

bool OcrEngine::load(const QString &modelsDir, QString *errorText, int threads)
{
    release();
    const QByteArray detection = readWholeFile(modelsDir + QStringLiteral("/PP-OCRv4_det.onnx"));
    const QByteArray recognition = readWholeFile(modelsDir + QStringLiteral("/PP-OCRv4_rec.onnx"));
    if (detection.isEmpty() || recognition.isEmpty()) {
        setErrorText(errorText, tr("模型文件缺失（PP-OCRv4_det/rec.onnx）"));
        return false;
    }
    try {
        auto runtime = std::make_unique<Runtime>();
        // Detection splits its one image over the threads; recognition reads
        // that many lines at once, each on one thread. A line is a few tens of
        // milliseconds of work without a wait in it, where splitting every
        // operator of one line has each wait for the slowest thread: on a
        // busy machine that made 4 threads slower than 1.
        runtime->detection.emplace(runtime->env, analysisSessionOptions(threads), detection);
        runtime->recognition.emplace(runtime->env, analysisSessionOptions(1), recognition);

        QStringList dictionary;
        {
            Ort::AllocatorWithDefaultOptions allocator;
            const Ort::ModelMetadata metadata = runtime->recognition->session().GetModelMetadata();
            const Ort::AllocatedStringPtr embedded =
                metadata.LookupCustomMetadataMapAllocated("character", allocator);
            if (embedded)
                dictionary = dictionaryEntries(QString::fromUtf8(embedded.get()));
        }
        if (dictionary.size() < kMinDictionarySize)
            dictionary = dictionaryEntries(QString::fromUtf8(
                readWholeFile(modelsDir + QStringLiteral("/ppocr_keys_v1.txt"))));
        if (dictionary.size() < kMinDictionarySize) {
            setErrorText(errorText, QStringLiteral("rec 模型无内嵌字典且缺少 ppocr_keys_v1.txt"));
            return false;
        }

        m_runtime = std::move(runtime);
        m_dictionary = std::move(dictionary);
        m_threads = std::max(1, threads);
        m_ready = true;
        return true;
    } catch (const std::exception &e) {
        release();
        setErrorText(errorText, QString::fromUtf8(e.what()));
        return false;
    }
}

QString OcrEngine::recognise(const QImage &image)
{
    if (!m_ready || image.isNull() || image.width() < kMinImageSide || image.height() < kMinImageSide)
        return {};

    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const ocr::DetectionSize size = ocr::detectionSize(rgb.width(), rgb.height());
    if (size.scaledWidth < 1 || size.scaledHeight < 1)
        return {};

    std::vector<float> input;
    QList<ocr::TextBox> boxes;
    try {
        ocr::fillDetectionInput(rgb, size, input);
        Ort::Value output = m_runtime->detection->run(
            input.data(), {1, 3, size.paddedHeight, size.paddedWidth});
        const FloatOutput map = floatOutput(output);
        int64_t mapHeight = size.paddedHeight;
        int64_t mapWidth = size.paddedWidth;
        if (map.shape.size() == 4) {
            mapHeight = map.shape[2];
            mapWidth = map.shape[3];
        }
        if (!map.data || mapHeight <= 0 || mapWidth <= 0
            || map.elementCount < size_t(mapHeight) * size_t(mapWidth))
            return {};
        boxes = ocr::extractTextBoxes(map.data, int(mapWidth), int(mapHeight));
    } catch (const std::exception &) {
        return {};
    }

    for (ocr::TextBox &box : boxes)
        box = ocr::mapBoxToImage(box, size.factor, rgb.size());
    ocr::sortReadingOrder(boxes);

    QList<QImage> crops;
    for (const ocr::TextBox &box : boxes) {
        const QImage crop = ocr::cropTextBox(rgb, box, kMinBoxSide);
        if (!crop.isNull())
            crops.append(crop);
    }
    // Sessions may run concurrently; every line has its own input and result.
    // The widest lines go first, so that no long one is left to run alone
    // at the end.
    std::vector<qsizetype> order(size_t(crops.size()));
    std::iota(order.begin(), order.end(), 0);
    const auto cost = [&](qsizetype i) { return double(crops.at(i).width()) / crops.at(i).height(); };
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return cost(a) > cost(b); });
    std::vector<QString> read(size_t(crops.size()));
    shareWork(m_threads, crops.size(), [&](qsizetype k) {
        const qsizetype i = order[size_t(k)];
        try {
            const QImage &crop = crops.at(i);
            const int width = ocr::recognitionWidth(crop.width(), crop.height());
            std::vector<float> lineInput;
            ocr::fillRecognitionInput(crop, width, lineInput);
            Ort::Value output =
                m_runtime->recognition->run(lineInput.data(), {1, 3, ocr::kRecognitionHeight, width});
            const FloatOutput scores = floatOutput(output);
            if (!scores.data || scores.shape.size() != 3 || scores.shape[1] <= 0 || scores.shape[2] <= 0
                || scores.elementCount < size_t(scores.shape[1]) * size_t(scores.shape[2]))
                return;
            read[size_t(i)] = ocr::decodeLine(scores.data, scores.shape[1], scores.shape[2], m_dictionary);
        } catch (const std::exception &) {
            // A box the network cannot read costs only its own line.
        }
    });
    QStringList lines;
    for (const QString &line : std::as_const(read))
        if (!line.isEmpty())
            lines.append(line);
    return lines.join(QLatin1Char('\n'));
}
