/*
 * Tests the image classifier from model loading to the stored tag text, and its numeric helpers on
 * their own. The loading tests fill a temporary folder with a model and a generated label file,
 * load it, then classify a plain red picture to see whether the classifier is usable. The
 * table-driven tests pair a _data() function with the slot of the same name, which runs once per
 * row. The softmax, class choice and input tensor tests call free functions directly and need no
 * model.
 */
#include "analysis/classifier.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

// The tiny model of data/ (see make_tiny_classifier.py) turns plain colours
// into known probabilities: red -> class 10 at 0.80; green -> 20, 21, 22 at
// 0.40, 0.30, 0.20; blue -> 30, 31 at 0.10, 0.09; black -> 40, 41, 42 at
// 0.50, 0.30, 0.05.

namespace {

// The macro must expand to a string literal, since QStringLiteral does not take a runtime value.
const QString testData = QStringLiteral(NORVALE_ANALYSIS_TESTDATA);

QImage plain(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A models folder holding the tiny model and the given label text.
bool writeModels(const QString &folder, const QByteArray &labels)
{
    // QFile::copy refuses to overwrite, so an old model has to go first for the folder to be
    // reusable.
    QFile::remove(folder + QStringLiteral("/imagenet_cls.onnx"));
    QFile out(folder + QStringLiteral("/imagenet_labels.txt"));
    return QFile::copy(testData + QStringLiteral("/imagenet_cls.onnx"), folder + QStringLiteral("/imagenet_cls.onnx"))
        && out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(labels) == labels.size();
}

// Line k names class k, counted from 0. Class 10, the one red maps to, carries stray spaces and a
// carriage return, so a test that expects "scarlet, crimson" also proves that labels are trimmed
// while the inner comma and space survive.
QByteArray labelLines(int count, const QByteArray &separator)
{
    QByteArray text;
    for (int k = 0; k < count; ++k)
        text += (k == 10 ? QByteArray("  scarlet, crimson \r") : "label " + QByteArray::number(k)) + separator;
    return text;
}

} // namespace

class TestClassifier : public QObject
{
    Q_OBJECT

private slots:
    void knownLabels_data();
    void knownLabels();
    void labelFile_data();
    void labelFile();
    void unusableModel();
    void unfitModel_data();
    void unfitModel();
    void aiTagsForm();
    void chooseClasses_data();
    void chooseClasses();
    void softmaxOfLargeScores();
    void softmaxOfNaN();
    void wideImageCropIsBlackAboveAndBelow();
};

void TestClassifier::knownLabels_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("red: one strong class") << plain(300, 300, qRgb(255, 0, 0)) << QStringList{"scarlet, crimson"};
    QTest::newRow("green: three classes at 0.15 or more")
        << plain(64, 64, qRgb(0, 255, 0)) << QStringList{"green lizard", "lime", "grass snake"};
    QTest::newRow("blue: a winner at 0.10 still counts alone")
        << plain(500, 500, qRgb(0, 0, 255)) << QStringList{"blue sky"};
    QTest::newRow("black: third class below 0.15 dropped")
        << plain(256, 256, qRgb(0, 0, 0)) << QStringList{"night, darkness", "coal"};
    // This row and the next pin the size limit: a side of 8 pixels is enough, a side of 7 is not,
    // however long the other one is. Too small and null pictures give an empty list.
    QTest::newRow("8 x 8 is classified") << plain(8, 8, qRgb(255, 0, 0)) << QStringList{"scarlet, crimson"};
    QTest::newRow("7 x 100 is too small") << plain(7, 100, qRgb(255, 0, 0)) << QStringList{};
    QTest::newRow("null image") << QImage() << QStringList{};
}

void TestClassifier::knownLabels()
{
    QFETCH(QImage, image);
    QFETCH(QStringList, labels);

    Classifier classifier;
    QString error;
    // The loader's own message is shown when loading fails, which tells a missing file from a
    // rejected one.
    QVERIFY2(classifier.load(testData, &error), qPrintable(error));
    QVERIFY(classifier.isReady());
    QCOMPARE(classifier.classify(image), labels);
}

void TestClassifier::labelFile_data()
{
    QTest::addColumn<QByteArray>("labels");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("error");

    // The separator adds an empty line and a line of spaces after each label. Neither may count,
    // or the total would pass 1000 and shift the labels against their classes.
    QTest::newRow("1,000 labels between blank and CRLF lines, trimmed")
        << "\n\n" + labelLines(1000, "\r\n\n   \n") << true << QString();
    // Without the last line feed there are only 999 of them, so counting line feeds instead of
    // lines would reject this file.
    QTest::newRow("1,000 labels without a final line feed") << labelLines(1000, "\n").chopped(1) << true << QString();
    QTest::newRow("1,001 labels") << labelLines(1001, "\n") << false
                                  << QStringLiteral("imagenet_labels.txt 应为 1000 行，实际 1001 行");
    QTest::newRow("999 labels") << labelLines(999, "\n") << false
                                << QStringLiteral("imagenet_labels.txt 应为 1000 行，实际 999 行");
}

void TestClassifier::labelFile()
{
    QFETCH(QByteArray, labels);
    QFETCH(bool, loads);
    QFETCH(QString, error);

    QTemporaryDir models;
    QVERIFY(models.isValid());
    QVERIFY(writeModels(models.path(), labels));

    Classifier classifier;
    QString message;
    // One expected flag drives the whole check: a refused file must leave the classifier not
    // ready, with the exact message and no labels, while an accepted one leaves the message empty.
    QCOMPARE(classifier.load(models.path(), &message), loads);
    QCOMPARE(classifier.isReady(), loads);
    QCOMPARE(message, error);
    QCOMPARE(classifier.classify(plain(32, 32, qRgb(255, 0, 0))),
             loads ? QStringList{"scarlet, crimson"} : QStringList{});
}

void TestClassifier::unusableModel()
{
    QTemporaryDir models;
    QVERIFY(models.isValid());

    Classifier classifier;
    // Starts from a working classifier, so the failed load below also shows that the earlier model
    // does not stay in use.
    QVERIFY(classifier.load(testData));
    QString message;
    QVERIFY(!classifier.load(models.path(), &message));
    QCOMPARE(message, QStringLiteral("分类模型缺失（imagenet_cls.onnx / imagenet_labels.txt）"));
    QVERIFY(!classifier.isReady());
    QVERIFY(classifier.classify(plain(32, 32, qRgb(255, 0, 0))).isEmpty());

    // A model file the runtime rejects: its message comes back, nothing throws.
    QVERIFY(writeModels(models.path(), labelLines(1000, "\n")));
    // The label file is complete here, which leaves the model file as the only reason to refuse
    // the folder.
    QFile model(models.filePath(QStringLiteral("imagenet_cls.onnx")));
    QVERIFY(model.open(QIODevice::WriteOnly | QIODevice::Truncate));
    model.write("not a network");
    model.close();
    // Emptied so that the text of the previous failure cannot satisfy the check below.
    message.clear();
    QVERIFY(!classifier.load(models.path(), &message));
    QVERIFY(!message.isEmpty());
    QVERIFY(!classifier.isReady());
}

void TestClassifier::unfitModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("found");
    QTest::addColumn<bool>("runFails");

    // See make_unfit_classifiers.py.
    QTest::newRow("32 x 32 input") << "input32" << false << "float 1 × 3 × 32 × 32" << false;
    QTest::newRow("int64 scores") << "int64out" << false << "int64 1 × 1000" << false;
    // The last two rows both load and both yield no labels; only the failure flag tells scores
    // that are not numbers from a run that breaks.
    QTest::newRow("NaN scores: no label, not a failure") << "nan" << true << QString() << false;
    QTest::newRow("fails at every run") << "failing" << true << QString() << true;
}

void TestClassifier::unfitModel()
{
    QFETCH(QString, model);
    QFETCH(bool, loads);
    QFETCH(QString, found);
    QFETCH(bool, runFails);

    QTemporaryDir models;
    QVERIFY(models.isValid());
    QVERIFY(writeModels(models.path(), labelLines(1000, "\n")));
    // writeModels() has put the good model in place, and the copy below would fail while it
    // exists.
    QVERIFY(QFile::remove(models.filePath(QStringLiteral("imagenet_cls.onnx"))));
    QVERIFY(QFile::copy(testData + QStringLiteral("/unfit/%1.onnx").arg(model),
                        models.filePath(QStringLiteral("imagenet_cls.onnx"))));

    Classifier classifier;
    QString message;
    QVERIFY2(classifier.load(models.path(), &message) == loads, qPrintable(message));
    QCOMPARE(classifier.isReady(), loads);
    if (!loads) {
        // Says what it wanted and what it got.
        QVERIFY2(message.contains(QStringLiteral("1 × 3 × 224 × 224")) && message.contains(found),
                 qPrintable(message));
    }
    // Starts as the opposite of the expected value, so classify() has to write the flag on success
    // as well as on failure.
    bool failed = !runFails;
    QCOMPARE(classifier.classify(plain(32, 32, qRgb(255, 0, 0)), &failed), QStringList{});
    QCOMPARE(failed, runFails);
}

void TestClassifier::aiTagsForm()
{
    QCOMPARE(aiTagsJson({}), QStringLiteral("[]"));
    // The comma inside a label stays within its JSON string, so two labels remain two elements.
    // Below, non-ASCII text is kept as it is and quotes are escaped.
    QCOMPARE(aiTagsJson({"scarlet, crimson", "coal"}), QStringLiteral(R"(["scarlet, crimson","coal"])"));
    QCOMPARE(aiTagsJson({QStringLiteral(u"猫"), "say \"cheese\""}),
             QStringLiteral(u"[\"猫\",\"say \\\"cheese\\\"\"]"));
}

void TestClassifier::chooseClasses_data()
{
    QTest::addColumn<std::vector<double>>("probabilities");
    QTest::addColumn<QList<int>>("classes");

    // The best class is taken even below 0.15; the threshold applies to the second and third. Here
    // class 1 wins with 0.10 and 0.09 is not enough to join it.
    QTest::newRow("weak winner alone") << std::vector<double>{0.05, 0.10, 0.09, 0.08} << QList<int>{1};
    // In descending order the values are 0.5, 0.2, 0.15 and 0.149, at classes 2, 3, 1 and 0. The
    // limit is inclusive, so class 1 still counts.
    QTest::newRow("second at exactly 0.15 taken, third at 0.149 not")
        << std::vector<double>{0.149, 0.15, 0.5, 0.2} << QList<int>{2, 3, 1};
    QTest::newRow("second at 0.149 stops the walk")
        << std::vector<double>{0.5, 0.149, 0.149, 0.2} << QList<int>{0, 3};
    QTest::newRow("ties go to the lower class") << std::vector<double>{0.2, 0.3, 0.3, 0.2} << QList<int>{1, 2, 0};
    QTest::newRow("never more than three")
        << std::vector<double>{0.25, 0.25, 0.25, 0.25} << QList<int>{0, 1, 2};
    QTest::newRow("fewer classes than three") << std::vector<double>{0.4, 0.6} << QList<int>{1, 0};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("NaN is below the threshold") << std::vector<double>{nan, 0.5, nan, 0.3} << QList<int>{1, 3};
    QTest::newRow("nothing but NaN: no label") << std::vector<double>{nan, nan, nan} << QList<int>{};
}

void TestClassifier::chooseClasses()
{
    QFETCH(std::vector<double>, probabilities);
    QFETCH(QList<int>, classes);

    // The leading :: is needed, because the test slot of the same name hides the free function
    // inside this class.
    QCOMPARE(::chooseClasses(probabilities), classes);
}

void TestClassifier::softmaxOfLargeScores()
{
    // e^1000 overflows a double, so exponentiating the raw scores would give infinity over
    // infinity. Only differences matter: 1000 against 999 gives 1 / (1 + e^-1), about 0.731, and
    // 0.269 for the second. The third is e^-2000 relative to the first, too small for a double,
    // hence exactly 0.
    const float scores[] = {1000.0f, 999.0f, -1000.0f};
    const std::vector<double> p = softmax(scores, 3);
    QCOMPARE(p.size(), size_t(3));
    const double first = 1.0 / (1.0 + std::exp(-1.0));
    QVERIFY(qAbs(p[0] - first) < 1e-12);
    QVERIFY(qAbs(p[1] - (1.0 - first)) < 1e-12);
    QCOMPARE(p[2], 0.0);
}

void TestClassifier::softmaxOfNaN()
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float scores[] = {nan, 0.0f, 0.0f};
    // A NaN score gets probability 0 and stays out of the sum, so the two equal scores share 1 as
    // 0.5 each. With nothing but NaN the result is zeros, not a division of 0 by 0.
    QCOMPARE(softmax(scores, 3), (std::vector<double>{0.0, 0.5, 0.5}));
    const float none[] = {nan, nan};
    QCOMPARE(softmax(none, 2), (std::vector<double>{0.0, 0.0}));
}

// 1,000 x 200 fits as 256 x 51; the centre square takes rows 86 to 136 of it
// from the picture and leaves the rest black.
void TestClassifier::wideImageCropIsBlackAboveAndBelow()
{
    std::vector<float> tensor;
    fillClassifierInput(plain(1000, 200, qRgb(255, 255, 255)), tensor);
    QCOMPARE(tensor.size(), size_t(3 * 224 * 224));
    // Input values are normalised as (value - mean) / deviation with the red channel's constants,
    // so black is about -2.118 and white about 2.249.
    const float black = -0.485f / 0.229f;
    const float white = (1.0f - 0.485f) / 0.229f;
    // The tensor holds one full 224 x 224 plane per channel with red first, so an index without a
    // plane offset reads red.
    const auto red = [&](int x, int y) { return tensor[size_t(y) * 224 + size_t(x)]; };
    QVERIFY(qAbs(red(0, 0) - black) < 1e-4f);
    QVERIFY(qAbs(red(223, 85) - black) < 1e-4f);
    QVERIFY(qAbs(red(0, 86) - white) < 1e-3f);
    QVERIFY(qAbs(red(223, 136) - white) < 1e-3f);
    QVERIFY(qAbs(red(100, 137) - black) < 1e-4f);
    QVERIFY(qAbs(red(100, 223) - black) < 1e-4f);
}

// Supplies main(). The .moc file has to be included after it because the Q_OBJECT class is defined
// in a .cpp file.
QTEST_MAIN(TestClassifier)
#include "tst_classifier.moc"
