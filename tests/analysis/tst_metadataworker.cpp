/*
 * Drives the metadata worker over small catalogues built in temporary folders and checks which
 * columns it writes and which signals it sends. A test typically generates image files, catalogues
 * them, hands run() the database path and a models folder, then reads exif_json, ocr_text and
 * ai_tags back through its own connection. The checks rest on the difference between NULL and
 * empty: NULL leaves a picture waiting for a later run, while "{}", "[]" or an empty text means it
 * is finished with nothing found. Where run() is called directly, its signals have reached the
 * spies by the time it returns. Two tests move the worker to a QThread instead, and there the
 * order of connections, waiting and event processing matters.
 */
#include "analysis/metadataworker.h"

#include "analysisfixture.h"
#include "store/database.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/stat.h>

#include <algorithm>

namespace {

// A folder, not a file. It is used directly as the models folder, and the other tests link single
// files out of it, so the build has to define the macro as a string literal.
const QString tinyClassifier = QStringLiteral(NORVALE_ANALYSIS_TESTDATA);

// Encodes in memory, so a test can splice an EXIF block into the bytes, or write the same bytes to
// many files without encoding again.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage plain(int width, int height, QRgb colour)
{
    // QImage leaves new pixels uninitialised, so the fill is what makes the content, and with it
    // the classifier's answer, repeatable.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A catalogue in a temporary folder with one location holding the files the
// test writes.
class Catalogue
{
public:
    Catalogue()
    {
        // The images get a subfolder of their own, which keeps the database file outside the
        // catalogued location.
        QDir(m_dir.path()).mkdir(QStringLiteral("files"));
        if (m_dir.isValid() && db.open(dbPath()))
            m_location = db.addLocation(folder());
    }

    // m_location stays 0 when the temporary folder or the database fails, so this one check covers
    // the whole setup. Tests make it before adding files.
    bool isValid() const { return m_location > 0; }
    QString dbPath() const { return m_dir.filePath(QStringLiteral("norvale.db")); }
    QString folder() const { return m_dir.filePath(QStringLiteral("files")); }
    QString path(const QString &name) const { return folder() + QLatin1Char('/') + name; }

    // Writes the file (a folder when isDir) and catalogues it; returns its id.
    qint64 add(const QString &name, const QByteArray &bytes, bool isDir = false)
    {
        // Both kinds of entry get a row below. A folder may carry an image name, which lets a test
        // show that isDir counts and not only the extension.
        if (isDir) {
            QDir(folder()).mkdir(name);
        } else {
            // The file object ends with this block, so the bytes are flushed and closed before the
            // row that points to them is inserted.
            QFile file(path(name));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                return 0;
        }
        FileEntry entry;
        entry.locationId = m_location;
        entry.path = path(name);
        entry.parent = folder();
        entry.name = name;
        // Takes what follows the last dot, in lower case: "photo.JPG" gives "jpg". A name without
        // a dot would give the whole name.
        entry.extension = name.section(QLatin1Char('.'), -1).toLower();
        entry.isDir = isDir;
        entry.size = bytes.size();
        entry.mtime = 1700000000;
        if (!db.insertFiles({entry}))
            return 0;
        // The insert reports only success or failure, so the new row's id is looked up by its
        // path, which is unique here because each test uses distinct names.
        return db.fileIdByPath(entry.path);
    }

    // The column's text, or "NULL" when it was never written.
    QString value(qint64 id, const char *column)
    {
        // NULL is asked for in a query of its own because QCOMPARE treats a null and an empty
        // QString as equal, which would hide whether the worker wrote anything. The column name
        // goes into the SQL as plain text, so pass only literals. An id without a row counts 0 and
        // is therefore not reported as "NULL".
        const qint64 isNull = db.queryInt64(
            QStringLiteral("SELECT COUNT(*) FROM files WHERE id = %1 AND %2 IS NULL").arg(id).arg(QLatin1String(column)));
        if (isNull)
            return QStringLiteral("NULL");
        const FileDetail detail = db.fileDetail(id);
        const QString name = QLatin1String(column);
        // Any name other than the first two falls through to the tags, so a further column needs
        // its own branch here.
        return name == QLatin1String("exif_json") ? detail.exifJson
             : name == QLatin1String("ocr_text")  ? detail.ocrText
                                                  : detail.aiTags;
    }

    // The connection of the test itself. The worker is given only dbPath(), so what is read here
    // has gone through the database file and not through shared objects.
    Database db;

private:
    QTemporaryDir m_dir;
    qint64 m_location = 0;
};

// A models folder with the given files linked in from where they live.
bool linkModels(const QString &folder, const QStringList &files, const QString &from)
{
    // Gives up at the first link that fails, for example because the name is already taken in the
    // folder. QFile::link takes the existing file first and the new link second.
    for (const QString &name : files)
        if (!QFile::link(from + QLatin1Char('/') + name, folder + QLatin1Char('/') + name))
            return false;
    return true;
}

// The network and its label list, under the names they need in a models folder.
// withOcrAndClassifier adds them to a folder that also holds the OCR models.
const QStringList classifierFiles = {QStringLiteral("imagenet_cls.onnx"), QStringLiteral("imagenet_labels.txt")};

} // namespace

// Each slot builds its own files and worker, so the tests share no state and can run alone or in
// another order. A slot ending in _data supplies the rows for the slot of the same name.
class TestMetadataWorker : public QObject
{
    Q_OBJECT

private slots:
    void withoutModels();
    void withClassifierOnly();
    void withOcrAndClassifier();
    void decodeForAnalysis_data();
    void decodeForAnalysis();
    void chunksOf64();
    void stopTakesEffectAtTheEndOfTheChunk();
    void refusedResultLeavesItsChunkPending();
    void unopenableCatalogue();
    void runsOnItsOwnThread();
    void pipeNamedLikeAnImage();
    void failedClassificationStaysPending();
};

// Without models only EXIF is stored; undecodable files are marked done.
void TestMetadataWorker::withoutModels()
{
    Catalogue cat;
    QVERIFY(cat.isValid());
    const TiffBuilder le(true);
    const qint64 photo = cat.add(QStringLiteral("photo.JPG"),
                                 insertExif(encoded(plain(64, 48, qRgb(200, 30, 30)), "JPEG"),
                                            le.block({le.text(0x010F, "Canon"), le.shortValue(0x0112, 6)})));
    // Has an image extension but no image content, so it is picked up and then fails to decode.
    const qint64 fake = cat.add(QStringLiteral("notes.jpg"), "these are not pixels");
    const qint64 gif = cat.add(QStringLiteral("checker.gif"), checkerGif(16, 12));
    const qint64 big = cat.add(QStringLiteral("big.png"), encoded(plain(3000, 2000, qRgb(255, 255, 255)), "PNG"));
    const qint64 text = cat.add(QStringLiteral("readme.txt"), "text");
    const qint64 folder = cat.add(QStringLiteral("album.jpg"), {}, true);
    QTemporaryDir noModels;

    MetadataWorker worker;
    QSignalSpy finished(&worker, &MetadataWorker::finished);
    QSignalSpy progress(&worker, &MetadataWorker::progress);
    QSignalSpy failed(&worker, &MetadataWorker::failed);
    worker.run(cat.dbPath(), noModels.path());

    QCOMPARE(failed.count(), 0);
    QCOMPARE(finished.count(), 1);
    // Four candidates: photo, fake, gif and big. The text file and the folder named album.jpg are
    // not counted, although the folder's extension is that of an image.
    QCOMPARE(finished.at(0).at(0).toLongLong(), 4);
    QCOMPARE(finished.at(0).at(1).toLongLong(), 0);
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last().at(0).toLongLong(), 4);
    QCOMPARE(progress.last().at(1).toLongLong(), 4);

    // The JSON is compared as text, so the order of the keys and the absence of spaces are part of
    // the expectation. Width and height are those of the stored pixels, 64 x 48, even though
    // orientation 6 turns the picture on its side.
    QCOMPARE(cat.value(photo, "exif_json"), QStringLiteral(R"({"height":48,"make":"Canon","orientation":6,"width":64})"));
    QCOMPARE(cat.value(fake, "exif_json"), QStringLiteral("{}"));
    QCOMPARE(cat.value(gif, "exif_json"), QStringLiteral(R"({"height":12,"width":16})"));
    QCOMPARE(cat.value(big, "exif_json"), QStringLiteral(R"({"height":2000,"width":3000})"));
    // These three were decoded but no model has looked at them, so both columns have to stay NULL
    // for a later run.
    for (const qint64 decoded : {photo, gif, big}) {
        QCOMPARE(cat.value(decoded, "ocr_text"), QStringLiteral("NULL"));
        QCOMPARE(cat.value(decoded, "ai_tags"), QStringLiteral("NULL"));
    }
    // A file that cannot be decoded gets final empty values in all three columns. Left at NULL, it
    // would be tried again on every run.
    QCOMPARE(cat.value(fake, "ocr_text"), QString());
    QCOMPARE(cat.value(fake, "ai_tags"), QStringLiteral("[]"));
    for (const qint64 untouched : {text, folder})
        QCOMPARE(cat.value(untouched, "exif_json"), QStringLiteral("NULL"));

    // The decoded images wait for models; a second run without them finds
    // nothing to do and says so without progress.
    QCOMPARE(cat.db.pendingAnalysisFiles(true, true).size(), 3);
    // Spies keep collecting over several runs, so they are emptied before the second one is
    // counted.
    finished.clear();
    progress.clear();
    worker.run(cat.dbPath(), noModels.path());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toLongLong(), 0);
    QCOMPARE(finished.at(0).at(1).toLongLong(), 0);
    QVERIFY(finished.at(0).at(2).toLongLong() >= 0);
    QCOMPARE(progress.count(), 0);
}

// With only the classifier present, tags are filled in while the text column of a decoded image
// stays NULL, so each kind of result is tracked separately.
void TestMetadataWorker::withClassifierOnly()
{
    Catalogue cat;
    QVERIFY(cat.isValid());
    const qint64 red = cat.add(QStringLiteral("red.png"), encoded(plain(300, 200, qRgb(255, 0, 0)), "PNG"));
    const qint64 green = cat.add(QStringLiteral("green.bmp"), encoded(plain(40, 40, qRgb(0, 255, 0)), "BMP"));
    // The same red as red.png, so the empty tag list expected below comes from the size alone. Too
    // small to classify counts as done, not as pending.
    const qint64 tiny = cat.add(QStringLiteral("tiny.png"), encoded(plain(7, 7, qRgb(255, 0, 0)), "PNG"));
    const qint64 fake = cat.add(QStringLiteral("fake.webp"), "RIFF....WEBPnot really");

    MetadataWorker worker;
    QSignalSpy finished(&worker, &MetadataWorker::finished);
    worker.run(cat.dbPath(), tinyClassifier);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toLongLong(), 4);

    // One tag, not two: the label itself contains a comma, which is why tags are kept as a JSON
    // array. The green image shows several labels in one list.
    QCOMPARE(cat.value(red, "ai_tags"), QStringLiteral(R"(["scarlet, crimson"])"));
    QCOMPARE(cat.value(green, "ai_tags"), QStringLiteral(R"(["green lizard","lime","grass snake"])"));
    QCOMPARE(cat.value(tiny, "ai_tags"), QStringLiteral("[]"));
    QCOMPARE(cat.value(fake, "ai_tags"), QStringLiteral("[]"));
    QCOMPARE(cat.value(red, "ocr_text"), QStringLiteral("NULL"));
    QCOMPARE(cat.value(green, "exif_json"), QStringLiteral(R"({"height":40,"width":40})"));
    // Nothing is pending although red.png still has no ocr_text: with the first flag false, a
    // missing text does not count.
    QCOMPARE(cat.db.pendingAnalysisFiles(false, true).size(), 0);
}

void TestMetadataWorker::withOcrAndClassifier()
{
    if (!ocrModelsInstalled())
        QSKIP(qPrintable(missingModelsMessage()));
    // The OCR models come from the installed folder and the classifier from the test data. Linking
    // both into one folder gives run() the single models path it takes.
    QTemporaryDir models;
    QVERIFY(linkModels(models.path(), ocrModelFiles(), installedModelsDir()));
    QVERIFY(linkModels(models.path(), classifierFiles, tinyClassifier));

    Catalogue cat;
    QVERIFY(cat.isValid());
    const QString latin = QStringLiteral("DejaVu Sans");
    const QImage page = renderTextLines({{latin, QStringLiteral("Invoice number 48213")},
                                         {latin, QStringLiteral("Pay before March 2025")}},
                                        QSize(700, 220));
    const qint64 text = cat.add(QStringLiteral("scan.png"), encoded(page, "PNG"));
    const qint64 blank = cat.add(QStringLiteral("blank.jpeg"), encoded(plain(64, 64, qRgb(255, 255, 255)), "JPEG"));
    const qint64 fake = cat.add(QStringLiteral("fake.tif"), "II*\0 broken");

    MetadataWorker worker;
    QSignalSpy finished(&worker, &MetadataWorker::finished);
    worker.run(cat.dbPath(), models.path());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toLongLong(), 3);
    QCOMPARE(finished.at(0).at(1).toLongLong(), 2);

    // Recognised lines are joined by a line feed, with none after the last.
    QCOMPARE(cat.value(text, "ocr_text"), QStringLiteral("Invoice number 48213\nPay before March 2025"));
    // value() would return "NULL" for an unwritten column, so an empty text here proves that the
    // blank page was marked as done.
    QCOMPARE(cat.value(blank, "ocr_text"), QString());
    QCOMPARE(cat.value(fake, "ocr_text"), QString());
    QCOMPARE(cat.value(fake, "ai_tags"), QStringLiteral("[]"));
    // The classifier's opinion of a page of text is not fixed here. The bracket shows only that a
    // list was written, which "NULL" would fail.
    QVERIFY(cat.value(text, "ai_tags").startsWith(QLatin1Char('[')));
    QCOMPARE(cat.db.pendingAnalysisFiles(true, true).size(), 0);
}

void TestMetadataWorker::decodeForAnalysis_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("maxSide");
    QTest::addColumn<int>("exifOrientation");
    QTest::addColumn<QSize>("fullSize");
    QTest::addColumn<QSize>("decoded");

    // In the rows below, -1 stands for no EXIF orientation. The longer side shrinks to maxSide and
    // the other is rounded: 2000 * 1600 / 3000 = 1066.7 gives 1067, and 2000 * 512 / 3000 = 341.3
    // gives 341.
    const QByteArray big = encoded(plain(3000, 2000, qRgb(10, 20, 30)), "PNG");
    QTest::newRow("3000 x 2000 with OCR") << big << 1600 << -1 << QSize(3000, 2000) << QSize(1600, 1067);
    QTest::newRow("3000 x 2000 without OCR") << big << 512 << -1 << QSize(3000, 2000) << QSize(512, 341);
    // Already within the limit of 512, so it is not enlarged.
    QTest::newRow("small image kept") << encoded(plain(300, 100, qRgb(1, 2, 3)), "PNG") << 512 << -1
                                      << QSize(300, 100) << QSize(300, 100);
    QTest::newRow("GIF scaled after decoding") << checkerGif(40, 20) << 16 << -1 << QSize(40, 20) << QSize(16, 8);

    const TiffBuilder be(false);
    // The orientation is both in the file and passed in, yet the picture may be turned only once:
    // a second quarter turn would bring 48 x 64 back to 64 x 48. The full size stays that of the
    // stored pixels.
    QTest::newRow("JPEG turned upright by the reader")
        << insertExif(encoded(plain(64, 48, qRgb(9, 9, 9)), "JPEG"), be.block({be.shortValue(0x0112, 6)}))
        << 512 << 6 << QSize(64, 48) << QSize(48, 64);
    // The reader knows no orientation for PNG; the one read from EXIF turns it.
    QTest::newRow("PNG turned by the EXIF orientation") << encoded(plain(64, 48, qRgb(9, 9, 9)), "PNG") << 512
                                                        << 8 << QSize(64, 48) << QSize(48, 64);
    QTest::newRow("not an image") << QByteArray("plain words") << 512 << -1 << QSize() << QSize();
}

void TestMetadataWorker::decodeForAnalysis()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, maxSide);
    QFETCH(int, exifOrientation);
    QFETCH(QSize, fullSize);
    QFETCH(QSize, decoded);

    QTemporaryDir dir;
    // The name's extension lies: the content decides the format.
    QFile file(dir.filePath(QStringLiteral("image.jpg")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing flushes the bytes, so the decoder, which opens the file by name, sees all of them.
    file.close();

    // The leading :: is needed because inside the class the test slot of the same name hides the
    // free function.
    const AnalysisImage image = ::decodeForAnalysis(file.fileName(), maxSide, exifOrientation);
    // Failure has several shapes: a default QSize is -1 x -1, while a null image reports 0 x 0.
    // Both sides are reduced to QSize() so that one expected value covers them.
    QCOMPARE(image.fullSize.isValid() ? image.fullSize : QSize(), fullSize);
    QCOMPARE(image.image.isNull() ? QSize() : image.image.size(), decoded);
}

// 65 images: a chunk of 64 and one of 1, each ending with a progress report,
// besides the report after every 4th image.
void TestMetadataWorker::chunksOf64()
{
    Catalogue cat;
    QVERIFY(cat.isValid());
    const QByteArray png = encoded(plain(8, 8, qRgb(1, 2, 3)), "PNG");
    for (int k = 0; k < 65; ++k)
        QVERIFY(cat.add(QStringLiteral("img%1.png").arg(k, 2, 10, QLatin1Char('0')), png) > 0);
    // Fetched before the run, which empties the list. Its order is the order in which the worker
    // is expected to report paths.
    const QList<FileRef> pending = cat.db.pendingAnalysisFiles(false, false);
    QCOMPARE(pending.size(), 65);

    MetadataWorker worker;
    QSignalSpy progress(&worker, &MetadataWorker::progress);
    QSignalSpy finished(&worker, &MetadataWorker::finished);
    worker.run(cat.dbPath(), QString());

    QList<qlonglong> counts;
    for (const QList<QVariant> &signal : progress) {
        counts.append(signal.at(0).toLongLong());
        QCOMPARE(signal.at(1).toLongLong(), 65);
    }
    QList<qlonglong> expected;
    for (int k = 4; k <= 64; k += 4)
        expected.append(k);
    // 64 occurs twice, first as a multiple of four and again as the end of the first chunk. The
    // last chunk holds one image and so reports only its end, 65.
    expected << 64 << 65;
    QCOMPARE(counts, expected);
    // Reports 0 to 15 are the multiples of four, so 16 and 17 are the two chunk ends. Each names
    // the last image of its chunk, at positions 63 and 64 of the pending list.
    QCOMPARE(progress.at(16).at(2).toString(), pending.at(63).path);
    QCOMPARE(progress.at(17).at(2).toString(), pending.at(64).path);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toLongLong(), 65);
    QCOMPARE(cat.db.pendingAnalysisFiles(false, false).size(), 0);
}

void TestMetadataWorker::stopTakesEffectAtTheEndOfTheChunk()
{
    Catalogue cat;
    QVERIFY(cat.isValid());
    const QByteArray png = encoded(plain(8, 8, qRgb(1, 2, 3)), "PNG");
    for (int k = 0; k < 70; ++k)
        QVERIFY(cat.add(QStringLiteral("img%1.png").arg(k), png) > 0);

    // A stop set before the run starts (Stop pressed while the thread was
    // still starting) is kept: nothing is analysed.
    {
        MetadataWorker early;
        early.stopRequested = true;
        QSignalSpy finished(&early, &MetadataWorker::finished);
        early.run(cat.dbPath(), QString());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toLongLong(), 0);
        QCOMPARE(cat.db.pendingAnalysisFiles(false, false).size(), 70);
    }

    MetadataWorker worker;
    // Sender and receiver live on the same thread, so this runs inside run(), in the middle of the
    // first chunk. The other 56 images of that chunk are still finished: 64 of 70 are done and 6
    // remain.
    connect(&worker, &MetadataWorker::progress, this, [&worker](qlonglong processed) {
        if (processed == 8)
            worker.stopRequested = true;
    });
    QSignalSpy finished(&worker, &MetadataWorker::finished);
    worker.run(cat.dbPath(), QString());

    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toLongLong(), 64);
    QCOMPARE(cat.db.pendingAnalysisFiles(false, false).size(), 6);
}

void TestMetadataWorker::refusedResultLeavesItsChunkPending()
{
    Catalogue cat;
    QVERIFY(cat.isValid());
    const QByteArray png = encoded(plain(8, 8, qRgb(1, 2, 3)), "PNG");
    for (int k = 0; k < 65; ++k)
        QVERIFY(cat.add(QStringLiteral("img%1.png").arg(k, 2, 10, QLatin1Char('0')), png) > 0);
    // The trigger is stored in the database, so it also acts on the worker's connection. It makes
    // the update of img10.png fail, which belongs to the first chunk of 64.
    QVERIFY(cat.db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF exif_json ON files "
                                       "WHEN NEW.name = 'img10.png' BEGIN SELECT RAISE(ABORT, 'refused'); END")));

    MetadataWorker worker;
    QSignalSpy finished(&worker, &MetadataWorker::finished);
    // Has to be set up before the run. QTest also fails the test if the announced warning never
    // appears, so this checks the message as well.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("results of 64 images not written: .*refused")));
    worker.run(cat.dbPath(), QString());

    // Nothing of the first chunk is kept after the refused result; its images
    // stay pending for a later run. The second chunk is written.
    QCOMPARE(finished.count(), 1);
    const QList<FileRef> pending = cat.db.pendingAnalysisFiles(false, false);
    QCOMPARE(pending.size(), 64);
    // With 64 of 65 still pending, the one written must be img64.png, the only member of the
    // second chunk.
    QVERIFY(std::none_of(pending.cbegin(), pending.cend(),
                         [](const FileRef &f) { return f.path.endsWith(QLatin1String("img64.png")); }));
}

void TestMetadataWorker::unopenableCatalogue()
{
    QTemporaryDir dir;
    MetadataWorker worker;
    QSignalSpy failed(&worker, &MetadataWorker::failed);
    QSignalSpy finished(&worker, &MetadataWorker::finished);
    // A folder where the catalogue file should be.
    worker.run(dir.path(), QString());
    // A catalogue that cannot be opened is answered by failed alone, and finished must not follow.
    // The message is a fixed prefix with a reason after it, and only the presence of that reason
    // is checked.
    QCOMPARE(failed.count(), 1);
    QVERIFY(failed.at(0).at(0).toString().startsWith(QStringLiteral("打开本地库失败：")));
    QVERIFY(failed.at(0).at(0).toString().size() > QStringLiteral("打开本地库失败：").size());
    QCOMPARE(finished.count(), 0);
}

// The way the window runs it: moved to a thread, answering through queued
// signals.
void TestMetadataWorker::runsOnItsOwnThread()
{
    Catalogue cat;
    QVERIFY(cat.isValid());
    cat.add(QStringLiteral("one.png"), encoded(plain(20, 10, qRgb(1, 2, 3)), "PNG"));
    const QString dbPath = cat.dbPath();

    QThread thread;
    auto *worker = new MetadataWorker;
    worker->moveToThread(&thread);
    // The worker is the context object, so the lambda runs on the worker's thread. Without it,
    // run() would not be tied to that thread.
    connect(&thread, &QThread::started, worker, [worker, dbPath] { worker->run(dbPath, QString()); });
    // The QThread object belongs to the test's thread, which is blocked in wait() below. A queued
    // quit would never be delivered there, so it is called directly from the worker's thread.
    connect(worker, &MetadataWorker::finished, &thread, &QThread::quit, Qt::DirectConnection);
    connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    QList<qlonglong> processed;
    QStringList paths;
    // With this as context, the calls are queued to the test's thread, so the lists are touched by
    // one thread only.
    connect(worker, &MetadataWorker::progress, this,
            [&](qlonglong, qlonglong, const QString &path) { paths.append(path); });
    connect(worker, &MetadataWorker::finished, this, [&](qlonglong count) { processed.append(count); });
    thread.start();
    QVERIFY(thread.wait(10000));
    // wait() processes no events, so the queued signals arrive only while this macro runs the
    // event loop. Progress was queued before finished, so paths is complete once the count is
    // there.
    QTRY_COMPARE(processed, QList<qlonglong>{1});
    QCOMPARE(paths, QStringList{cat.path(QStringLiteral("one.png"))});
    QCOMPARE(cat.value(cat.db.fileIdByPath(cat.path(QStringLiteral("one.png"))), "exif_json"),
             QStringLiteral(R"({"height":10,"width":20})"));
}

// A pipe named like an image is never opened: the run ends, and another
// connection writes meanwhile, because no file is read inside a transaction.
void TestMetadataWorker::pipeNamedLikeAnImage()
{
    Catalogue cat;
    QVERIFY(cat.isValid());
    const qint64 red = cat.add(QStringLiteral("red.png"), encoded(plain(30, 20, qRgb(255, 0, 0)), "PNG"));
    const qint64 pipe = cat.add(QStringLiteral("pipe.jpg"), QByteArray());
    // The row was made with an ordinary file, and only the file on disk is swapped for a pipe.
    // Opening a pipe for reading blocks until a writer appears, and none ever does here.
    QVERIFY(QFile::remove(cat.path(QStringLiteral("pipe.jpg"))));
    QCOMPARE(::mkfifo(QFile::encodeName(cat.path(QStringLiteral("pipe.jpg"))).constData(), 0644), 0);
    const QString dbPath = cat.dbPath();

    QThread thread;
    auto *worker = new MetadataWorker;
    worker->moveToThread(&thread);
    connect(&thread, &QThread::started, worker, [worker, dbPath] { worker->run(dbPath, tinyClassifier); });
    connect(worker, &MetadataWorker::finished, &thread, &QThread::quit, Qt::DirectConnection);
    connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    thread.start();
    // Within the busy timeout, whatever the worker is doing.
    QVERIFY2(cat.db.setMetaValue(QStringLiteral("probe"), QStringLiteral("written")), qPrintable(cat.db.lastError()));
    // A hung worker would never end; this bound only guards the suite.
    QVERIFY(thread.wait(120000));

    // The pipe ends up like an undecodable file, marked as done, and the real image beside it is
    // still classified.
    QCOMPARE(cat.value(pipe, "exif_json"), QStringLiteral("{}"));
    QCOMPARE(cat.value(pipe, "ai_tags"), QStringLiteral("[]"));
    QCOMPARE(cat.value(red, "ai_tags"), QStringLiteral(R"(["scarlet, crimson"])"));
}

// A classifier run that fails says nothing about the image: it stays pending
// for a later run instead of being marked done with "[]".
void TestMetadataWorker::failedClassificationStaysPending()
{
    Catalogue cat;
    QVERIFY(cat.isValid());
    const qint64 red = cat.add(QStringLiteral("red.png"), encoded(plain(30, 20, qRgb(255, 0, 0)), "PNG"));
    QTemporaryDir models;
    QVERIFY(models.isValid());
    // The failing network takes the name of the real one, while the labels linked next are
    // genuine, so the network is the only thing that differs from a working folder.
    QVERIFY(QFile::link(tinyClassifier + QStringLiteral("/unfit/failing.onnx"),
                        models.filePath(QStringLiteral("imagenet_cls.onnx"))));
    QVERIFY(linkModels(models.path(), {QStringLiteral("imagenet_labels.txt")}, tinyClassifier));

    MetadataWorker worker;
    worker.run(cat.dbPath(), models.path());

    // The EXIF result does not depend on the classifier and is kept even though its run failed.
    QCOMPARE(cat.value(red, "exif_json"), QStringLiteral(R"({"height":20,"width":30})"));
    QCOMPARE(cat.value(red, "ai_tags"), QStringLiteral("NULL"));
    QCOMPARE(cat.db.pendingAnalysisFiles(false, true).size(), 1);
}

QTEST_MAIN(TestMetadataWorker)
#include "tst_metadataworker.moc"
