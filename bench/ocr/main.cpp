// bench_ocr <workdir> <models dir> [rounds]: renders text images (English
// lines, a Chinese line, mixed), then per image:
//   - OcrEngine::recognise (models loaded once, median of `rounds`);
//   - the same network runs alone: detection and recognition inputs built by
//     the same steps, only the ONNX Runtime calls timed (the model limit);
//   - tesseract (when installed) as a command per image, as a user runs it
//     (loading its language data each time; OcrEngine loads once per run),
//     and that time less its start-up (the time on a blank image), a rough
//     figure for its recognition alone;
// and the character error rate of both against the rendered text (edit
// distance over characters, whitespace ignored, divided by the reference
// length).

#include "analysis/ocrengine.h"
#include "analysis/ocrpipeline.h"
#include "analysis/ortmodel.h"
#include "bench/common/benchcommon.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

#include <optional>
#include <vector>

namespace {

struct Sample {
    QString name;
    QStringList lines;
    QString tesseractLanguages;
};

const QList<Sample> &samples()
{
    static const QList<Sample> all = {
        {QStringLiteral("english3"),
         {QStringLiteral("Invoice number 2023-0457"), QStringLiteral("Total amount due 1,284.50 EUR"),
          QStringLiteral("Thank you for your business")},
         QStringLiteral("eng")},
        {QStringLiteral("english_sign"), {QStringLiteral("Boarding pass gate 42"), QStringLiteral("Departure 14:35")},
         QStringLiteral("eng")},
        {QStringLiteral("chinese"), {QStringLiteral("会议纪要第三季度销售报告")}, QStringLiteral("chi_sim")},
        {QStringLiteral("mixed"), {QStringLiteral("发票金额合计"), QStringLiteral("Receipt total 86.40")},
         QStringLiteral("chi_sim+eng")},
    };
    return all;
}

QImage render(const Sample &sample)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(34);
    const int lineHeight = 56;
    QImage image(900, 40 + lineHeight * int(sample.lines.size()), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int i = 0; i < sample.lines.size(); ++i)
        painter.drawText(40, 20 + lineHeight * i + 40, sample.lines.at(i));
    return image;
}

QString withoutSpace(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (!c.isSpace())
            out.append(c);
    }
    return out;
}

// Edit distance between the texts without their whitespace.
int editDistance(const QString &a0, const QString &b0)
{
    const QString a = withoutSpace(a0);
    const QString b = withoutSpace(b0);
    std::vector<int> row(size_t(b.size()) + 1);
    for (int j = 0; j <= b.size(); ++j)
        row[size_t(j)] = j;
    for (int i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = i;
        for (int j = 1; j <= b.size(); ++j) {
            const int up = row[size_t(j)];
            row[size_t(j)] = std::min({up + 1, row[size_t(j) - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = up;
        }
    }
    return row[size_t(b.size())];
}

// The networks alone: the engine's steps around them, only the runs timed.
class BareModels
{
public:
    bool load(const QString &modelsDir)
    {
        try {
            const Ort::SessionOptions options = analysisSessionOptions(defaultAnalysisThreads());
            m_detection.emplace(m_env, options, readWholeFile(modelsDir + QStringLiteral("/PP-OCRv4_det.onnx")));
            m_recognition.emplace(m_env, options, readWholeFile(modelsDir + QStringLiteral("/PP-OCRv4_rec.onnx")));
            return true;
        } catch (const std::exception &e) {
            benchSay(QStringLiteral("bare models: %1").arg(QString::fromUtf8(e.what())));
            return false;
        }
    }

    // Milliseconds spent inside the network runs for one image.
    double runMs(const QImage &image)
    {
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        const ocr::DetectionSize size = ocr::detectionSize(rgb.width(), rgb.height());
        std::vector<float> input;
        ocr::fillDetectionInput(rgb, size, input);
        double t0 = nowMs();
        Ort::Value output = m_detection->run(input.data(), {1, 3, size.paddedHeight, size.paddedWidth});
        double spent = nowMs() - t0;
        const FloatOutput map = floatOutput(output);
        QList<QRect> boxes = ocr::extractTextBoxes(map.data, int(map.shape[3]), int(map.shape[2]));
        for (QRect &box : boxes)
            box = ocr::mapBoxToImage(box, size.factor, rgb.size());
        ocr::sortReadingOrder(boxes);
        for (const QRect &box : boxes) {
            if (box.width() < 4 || box.height() < 4)
                continue;
            const int width = ocr::recognitionWidth(box.width(), box.height());
            ocr::fillRecognitionInput(rgb.copy(box), width, input);
            t0 = nowMs();
            Ort::Value scores = m_recognition->run(input.data(), {1, 3, ocr::kRecognitionHeight, width});
            spent += nowMs() - t0;
        }
        return spent;
    }

private:
    Ort::Env m_env{ORT_LOGGING_LEVEL_ERROR, "bench"};
    std::optional<OrtModel> m_detection;
    std::optional<OrtModel> m_recognition;
};

// The time and errors of one reader on one image; returns the errors.
int reportImage(const QString &reader, const QString &image, double ms, const QString &reference,
                const QString &read)
{
    const int errors = editDistance(reference, read);
    benchReport(QStringLiteral("ocr.%1.%2").arg(reader, image), ms, QStringLiteral("ms"));
    benchReport(QStringLiteral("ocr.%1_errors.%2").arg(reader, image), errors, QStringLiteral("chars"));
    benchSay(QStringLiteral("%1: %2 read \"%3\"").arg(image, reader, QString(read).replace(QLatin1Char('\n'), QLatin1String(" | "))));
    return errors;
}

// One tesseract command on an image: wall milliseconds, the text read.
double tesseract(const QString &program, const QString &image, const QString &languages, QString *text)
{
    QProcess process;
    // Tesseract's own threads fight each other on a busy machine (a run of a
    // few lines took a minute); one thread is also its documented advice for
    // running several images.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    const double t0 = nowMs();
    process.start(program, {image, QStringLiteral("stdout"), QStringLiteral("-l"), languages});
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    const double ms = nowMs() - t0;
    if (text)
        *text = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    return process.exitCode() == 0 ? ms : -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        benchSay(QStringLiteral("usage: bench_ocr <workdir> <models dir> [rounds]"));
        return 2;
    }
    const QString workdir = args.at(1);
    const QString models = args.at(2);
    const int rounds = args.size() > 3 ? args.at(3).toInt() : 5;
    QDir().mkpath(workdir);

    OcrEngine engine;
    QString error;
    if (!engine.load(models, &error)) {
        benchSay(QStringLiteral("OcrEngine cannot load %1: %2").arg(models, error));
        return 1;
    }
    BareModels bare;
    if (!bare.load(models))
        return 1;
    const QString tesseractProgram = QStandardPaths::findExecutable(QStringLiteral("tesseract"));
    if (tesseractProgram.isEmpty())
        benchSay(QStringLiteral("tesseract not installed: the peer is skipped"));

    double engineTotal = 0, modelTotal = 0, tessTotal = 0, tessNetTotal = 0;
    int referenceChars = 0, engineErrors = 0, tessErrors = 0;
    QHash<QString, double> tessStartup;
    bool tesseractFailed = false;
    for (const Sample &sample : samples()) {
        const QImage image = render(sample);
        const QString file = workdir + QStringLiteral("/%1.png").arg(sample.name);
        image.save(file);
        const QString reference = sample.lines.join(QLatin1Char('\n'));
        referenceChars += int(withoutSpace(reference).size());

        engine.recognise(image); // first run allocates
        QString read;
        const double engineMs = medianMs([&] { read = engine.recognise(image); }, rounds, 10000);
        double modelMs = 0;
        {
            bare.runMs(image); // the same first-run allocation as above
            std::vector<double> times;
            for (int i = 0; i < rounds; ++i)
                times.push_back(bare.runMs(image));
            std::sort(times.begin(), times.end());
            modelMs = times[times.size() / 2];
        }
        engineErrors += reportImage(QStringLiteral("engine"), sample.name, engineMs, reference, read);
        engineTotal += engineMs;
        modelTotal += modelMs;
        benchReport(QStringLiteral("ocr.model.%1").arg(sample.name), modelMs, QStringLiteral("ms"));

        if (tesseractProgram.isEmpty())
            continue;
        if (!tessStartup.contains(sample.tesseractLanguages)) {
            QImage blank(64, 64, QImage::Format_RGB32);
            blank.fill(Qt::white);
            const QString blankFile = workdir + QStringLiteral("/blank.png");
            blank.save(blankFile);
            std::vector<double> times;
            for (int i = 0; i < 3; ++i)
                times.push_back(tesseract(tesseractProgram, blankFile, sample.tesseractLanguages, nullptr));
            std::sort(times.begin(), times.end());
            tessStartup.insert(sample.tesseractLanguages, times[1]);
        }
        QString tessRead;
        std::vector<double> times;
        for (int i = 0; i < std::max(3, rounds / 2); ++i)
            times.push_back(tesseract(tesseractProgram, file, sample.tesseractLanguages, &tessRead));
        std::sort(times.begin(), times.end());
        const double tessMs = times[times.size() / 2];
        if (times.front() < 0) {
            benchSay(QStringLiteral("%1: tesseract failed or took over a minute").arg(sample.name));
            tesseractFailed = true;
            continue;
        }
        const double tessNet = std::max(0.0, tessMs - tessStartup.value(sample.tesseractLanguages));
        tessErrors += reportImage(QStringLiteral("tesseract"), sample.name, tessMs, reference, tessRead);
        tessTotal += tessMs;
        tessNetTotal += tessNet;
        benchReport(QStringLiteral("ocr.tesseract_net.%1").arg(sample.name), tessNet, QStringLiteral("ms"));
    }
    const int n = int(samples().size());
    benchReport(QStringLiteral("ocr.engine_per_image"), engineTotal / n, QStringLiteral("ms"));
    benchReport(QStringLiteral("ocr.model_per_image"), modelTotal / n, QStringLiteral("ms"));
    benchReport(QStringLiteral("ocr.engine_cer"), 100.0 * engineErrors / referenceChars, QStringLiteral("%"));
    ratioReport(QStringLiteral("ocr.engine_vs_model"), engineTotal / modelTotal);
    if (!tesseractProgram.isEmpty() && !tesseractFailed) {
        benchReport(QStringLiteral("ocr.tesseract_per_image"), tessTotal / n, QStringLiteral("ms"));
        benchReport(QStringLiteral("ocr.tesseract_net_per_image"), tessNetTotal / n, QStringLiteral("ms"));
        benchReport(QStringLiteral("ocr.tesseract_cer"), 100.0 * tessErrors / referenceChars, QStringLiteral("%"));
        ratioReport(QStringLiteral("ocr.engine_vs_tesseract"), engineTotal / std::max(tessTotal, 0.001));
        ratioReport(QStringLiteral("ocr.engine_vs_tesseract_net"), engineTotal / std::max(tessNetTotal, 0.001));
    }
    return 0;
}
