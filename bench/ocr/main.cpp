// bench_ocr <workdir> <models dir> [rounds]: renders the benchmark's images
// (samples.cpp: English sentences and invoices in three fonts at 14 to 28
// pixels, Chinese, mixed Chinese/English, and photographed variants: blur,
// noise, low contrast, tilts of 2 to 5 degrees), then per image:
//   - OcrEngine::recognise with its sessions at 1 and at 4 threads (models
//     loaded once, as in an analysis run; median of `rounds`);
//   - the network runs alone at 4 threads: the engine's steps around them,
//     only the ONNX Runtime calls timed (the engine's own limit), the lines'
//     runs shared over the threads as the engine shares them;
//   - the tesseract command (when installed) at 1 and at 4 threads
//     (OMP_THREAD_LIMIT), as a user runs it, and that time less its start-up,
//     a run on a blank image with the same languages and threads just before
//     (start-up medians reported apart). Its OpenMP threads wait passively
//     (OMP_WAIT_POLICY), as the engine's sessions do: spinning threads on a
//     shared machine made 4 threads 5 to 20 x slower than 1 and now and then
//     took over half a minute for one image;
// and the character and word error rates of both readers against the
// rendered text (textmetrics.h). Figures per script (Latin, Chinese,
// mixed), for the tilted images beside their straight originals, and ratios
// for the goals: Latin word errors within 2 x tesseract's, the engine at
// 4 threads no slower than tesseract's recognition on any script.

#include "analysis/ocrengine.h"
#include "analysis/ocrpipeline.h"
#include "analysis/ortmodel.h"
#include "analysis/sharedwork.h"
#include "bench/common/benchcommon.h"
#include "samples.h"
#include "textmetrics.h"

#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <atomic>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kThreadCounts[] = {1, 4};

// The networks alone: the engine's steps around them, only the runs timed.
class BareModels
{
public:
    bool load(const QString &modelsDir, int threads)
    {
        try {
            // The engine's set-up: detection on the threads, lines read that
            // many at once on one thread each.
            m_threads = threads;
            m_detection.emplace(m_env, analysisSessionOptions(threads),
                                readWholeFile(modelsDir + QStringLiteral("/PP-OCRv4_det.onnx")));
            m_recognition.emplace(m_env, analysisSessionOptions(1),
                                  readWholeFile(modelsDir + QStringLiteral("/PP-OCRv4_rec.onnx")));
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
        QList<ocr::TextBox> boxes = ocr::extractTextBoxes(map.data, int(map.shape[3]), int(map.shape[2]));
        for (ocr::TextBox &box : boxes)
            box = ocr::mapBoxToImage(box, size.factor, rgb.size());
        ocr::sortReadingOrder(boxes);
        std::vector<std::vector<float>> inputs;
        std::vector<int> widths;
        for (const ocr::TextBox &box : boxes) {
            const QImage crop = ocr::cropTextBox(rgb, box, 4);
            if (crop.isNull())
                continue;
            widths.push_back(ocr::recognitionWidth(crop.width(), crop.height()));
            ocr::fillRecognitionInput(crop, widths.back(), inputs.emplace_back());
        }
        std::atomic<bool> failed{false};
        t0 = nowMs();
        shareWork(m_threads, qsizetype(inputs.size()), [&](qsizetype i) {
            try {
                m_recognition->run(inputs[size_t(i)].data(), {1, 3, ocr::kRecognitionHeight, widths[size_t(i)]});
            } catch (const std::exception &) {
                failed = true;
            }
        });
        spent += nowMs() - t0;
        if (failed)
            throw std::runtime_error("a recognition run of the bare network failed");
        return spent;
    }

private:
    Ort::Env m_env{ORT_LOGGING_LEVEL_ERROR, "bench"};
    std::optional<OrtModel> m_detection;
    std::optional<OrtModel> m_recognition;
    int m_threads = 1;
};

// One tesseract command on an image: wall milliseconds, the text read; -1
// (said on standard error with the reason) when it fails or takes over half
// a minute.
double tesseract(const QString &program, const QString &image, const QString &languages, int threads,
                 QString *text)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QString::number(threads));
    environment.insert(QStringLiteral("OMP_WAIT_POLICY"), QStringLiteral("PASSIVE"));
    process.setProcessEnvironment(environment);
    const double t0 = nowMs();
    process.start(program, {image, QStringLiteral("stdout"), QStringLiteral("-l"), languages});
    if (!process.waitForFinished(30000)) {
        benchSay(QStringLiteral("tesseract on %1: %2").arg(image, process.errorString()));
        process.kill();
        process.waitForFinished();
        return -1;
    }
    const double ms = nowMs() - t0;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        benchSay(QStringLiteral("tesseract on %1 ended with %2: %3")
                     .arg(image)
                     .arg(process.exitCode())
                     .arg(QString::fromUtf8(process.readAllStandardError()).trimmed()));
        return -1;
    }
    if (text)
        *text = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    return ms;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Sums over a group of images for one reader.
struct Tally {
    int images = 0;
    double ms[2] = {0, 0};    // at 1 and at 4 threads
    double netMs[2] = {0, 0}; // tesseract: less its start-up
    ErrorCount chars;
    ErrorCount words;

    void add(const ErrorCount &c, const ErrorCount &w)
    {
        chars.errors += c.errors;
        chars.reference += c.reference;
        words.errors += w.errors;
        words.reference += w.reference;
    }
    double cer() const { return chars.reference ? 100.0 * chars.errors / chars.reference : 0; }
    double wer() const { return words.reference ? 100.0 * words.errors / words.reference : 0; }
};

QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1String(" | "));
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
    const int rounds = args.size() > 3 ? std::max(1, args.at(3).toInt()) : 3;
    QDir().mkpath(workdir);

    const QString tesseractProgram = QStandardPaths::findExecutable(QStringLiteral("tesseract"));
    if (tesseractProgram.isEmpty())
        benchSay(QStringLiteral("tesseract not installed: the peer is skipped"));
    const int tesseractRounds = std::min(rounds, 3);

    const QList<OcrSample> samples = renderOcrSamples();
    benchSay(QStringLiteral("%1 images, engine rounds %2, tesseract rounds %3")
                 .arg(samples.size())
                 .arg(rounds)
                 .arg(tesseractRounds));
    std::map<QString, Tally> engineBy, tessBy; // by script, "all", "tilted", "tilted_straight"
    double modelTotal = 0, engineTotal4 = 0;
    QHash<QString, ErrorCount> engineChars; // per image, for the tilted ones' originals
    QHash<QString, ErrorCount> tessChars;
    std::map<std::pair<QString, int>, std::vector<double>> tessStartup; // runs on the blank image by languages, threads
    bool failed = false;

    QImage blank(64, 64, QImage::Format_RGB32);
    blank.fill(Qt::white);
    const QString blankFile = workdir + QStringLiteral("/blank.png");
    if (!blank.save(blankFile)) {
        benchSay(QStringLiteral("cannot write %1").arg(blankFile));
        return 1;
    }
    for (const OcrSample &sample : samples) {
        const QString file = workdir + QStringLiteral("/%1.png").arg(sample.name);
        if (!sample.image.save(file)) {
            benchSay(QStringLiteral("cannot write %1").arg(file));
            return 1;
        }
        if (tesseractProgram.isEmpty())
            continue;
        const QString reference = sample.lines.join(QLatin1Char('\n'));
        Tally &tess = tessBy[scriptName(sample.script)];
        QString tessRead;
        for (int k = 0; k < 2; ++k) {
            const int threads = kThreadCounts[k];
            // Each run on the image right after one on the blank image, so
            // that the start-up taken off is that of the same moment: on a
            // shared machine both drift by more than the recognition takes.
            std::vector<double> times, net;
            for (int i = 0; i < tesseractRounds && !failed; ++i) {
                const double startup = tesseract(tesseractProgram, blankFile, sample.tesseractLanguages, threads, nullptr);
                const double total = tesseract(tesseractProgram, file, sample.tesseractLanguages, threads, &tessRead);
                failed = startup < 0 || total < 0;
                tessStartup[{sample.tesseractLanguages, threads}].push_back(startup);
                times.push_back(total);
                net.push_back(std::max(0.0, total - startup));
            }
            if (failed) {
                benchSay(QStringLiteral("%1: tesseract failed or took over half a minute").arg(sample.name));
                break;
            }
            tess.ms[k] += median(times);
            tess.netMs[k] += median(net);
            benchReport(QStringLiteral("ocr.tesseract_%1t.%2").arg(threads).arg(sample.name), median(times),
                        QStringLiteral("ms"));
        }
        if (failed)
            break;
        const ErrorCount tc = characterErrors(reference, tessRead);
        const ErrorCount tw = wordErrors(reference, tessRead);
        tessChars.insert(sample.name, tc);
        ++tess.images;
        tess.add(tc, tw);
        benchSay(QStringLiteral("%1: tesseract %2 / %3 chars, %4 / %5 words wrong: \"%6\"")
                     .arg(sample.name)
                     .arg(tc.errors)
                     .arg(tc.reference)
                     .arg(tw.errors)
                     .arg(tw.reference)
                     .arg(oneLine(tessRead)));
    }
    for (const auto &[key, times] : tessStartup)
        benchReport(QStringLiteral("ocr.tesseract_startup_%1t.%2").arg(key.second).arg(key.first), median(times),
                    QStringLiteral("ms"));
    if (failed) {
        benchSay(QStringLiteral("tesseract failed (said above): no comparison, the benchmark fails"));
        return 1;
    }

    // The engine after the peer, so that neither's threads wait on the other's.
    OcrEngine engines[2];
    for (int k = 0; k < 2; ++k) {
        QString error;
        if (!engines[k].load(models, &error, kThreadCounts[k])) {
            benchSay(QStringLiteral("OcrEngine cannot load %1: %2").arg(models, error));
            return 1;
        }
    }
    BareModels bare;
    if (!bare.load(models, kThreadCounts[1]))
        return 1;
    for (const OcrSample &sample : samples) {
        const QString reference = sample.lines.join(QLatin1Char('\n'));
        const QString script = scriptName(sample.script);
        Tally &engine = engineBy[script];
        QString read;
        double ms[2];
        for (int k = 1; k >= 0; --k) {
            engines[k].recognise(sample.image); // the first run allocates
            ms[k] = medianMs([&] { read = engines[k].recognise(sample.image); }, rounds, 20000);
            engine.ms[k] += ms[k];
            benchReport(QStringLiteral("ocr.engine_%1t.%2").arg(kThreadCounts[k]).arg(sample.name), ms[k],
                        QStringLiteral("ms"));
        }
        engineTotal4 += ms[1];
        bare.runMs(sample.image);
        const double modelMs = medianMs([&] { bare.runMs(sample.image); }, rounds, 20000);
        modelTotal += modelMs;
        const ErrorCount c = characterErrors(reference, read);
        const ErrorCount w = wordErrors(reference, read);
        engineChars.insert(sample.name, c);
        ++engine.images;
        engine.add(c, w);
        benchSay(QStringLiteral("%1: engine %2 / %3 chars, %4 / %5 words wrong: \"%6\"")
                     .arg(sample.name)
                     .arg(c.errors)
                     .arg(c.reference)
                     .arg(w.errors)
                     .arg(w.reference)
                     .arg(oneLine(read)));

    }

    // The tilted images beside the same images straight.
    ErrorCount tilted, straight, tessTilted, tessStraight;
    for (const OcrSample &sample : samples) {
        if (sample.tilt == 0)
            continue;
        if (!engineChars.contains(sample.base)) {
            benchSay(QStringLiteral("%1: no straight image %2 to judge it against").arg(sample.name, sample.base));
            return 1;
        }
        const auto add = [](ErrorCount &to, const ErrorCount &c) {
            to.errors += c.errors;
            to.reference += c.reference;
        };
        add(tilted, engineChars.value(sample.name));
        add(straight, engineChars.value(sample.base));
        add(tessTilted, tessChars.value(sample.name));
        add(tessStraight, tessChars.value(sample.base));
    }
    const auto percent = [](const ErrorCount &c) { return c.reference ? 100.0 * c.errors / c.reference : 0.0; };
    benchReport(QStringLiteral("ocr.tilted.engine_cer"), percent(tilted), QStringLiteral("%"));
    benchReport(QStringLiteral("ocr.tilted.engine_cer_straight"), percent(straight), QStringLiteral("%"));
    if (!tesseractProgram.isEmpty()) {
        benchReport(QStringLiteral("ocr.tilted.tesseract_cer"), percent(tessTilted), QStringLiteral("%"));
        benchReport(QStringLiteral("ocr.tilted.tesseract_cer_straight"), percent(tessStraight), QStringLiteral("%"));
    }

    for (const auto &[script, engine] : engineBy) {
        const QString prefix = QStringLiteral("ocr.%1.").arg(script);
        benchReport(prefix + QStringLiteral("images"), engine.images, QStringLiteral("images"));
        for (int k = 0; k < 2; ++k)
            benchReport(prefix + QStringLiteral("engine_%1t").arg(kThreadCounts[k]), engine.ms[k] / engine.images,
                        QStringLiteral("ms/image"));
        benchReport(prefix + QStringLiteral("engine_cer"), engine.cer(), QStringLiteral("%"));
        benchReport(prefix + QStringLiteral("engine_wer"), engine.wer(), QStringLiteral("%"));
        const auto found = tessBy.find(script);
        if (found == tessBy.end())
            continue;
        const Tally &tess = found->second;
        for (int k = 0; k < 2; ++k) {
            benchReport(prefix + QStringLiteral("tesseract_%1t").arg(kThreadCounts[k]), tess.ms[k] / tess.images,
                        QStringLiteral("ms/image"));
            benchReport(prefix + QStringLiteral("tesseract_net_%1t").arg(kThreadCounts[k]),
                        tess.netMs[k] / tess.images, QStringLiteral("ms/image"));
            ratioReport(prefix + QStringLiteral("engine_vs_tesseract_net_%1t").arg(kThreadCounts[k]),
                        engine.ms[k] / std::max(tess.netMs[k], 0.001));
        }
        benchReport(prefix + QStringLiteral("tesseract_cer"), tess.cer(), QStringLiteral("%"));
        benchReport(prefix + QStringLiteral("tesseract_wer"), tess.wer(), QStringLiteral("%"));
    }
    ratioReport(QStringLiteral("ocr.engine_vs_model"), engineTotal4 / std::max(modelTotal, 0.001));
    return 0;
}
