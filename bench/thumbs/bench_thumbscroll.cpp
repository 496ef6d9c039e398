// Scrolling the large-icon file list over a folder of generated photos, as
// the main window shows it: a catalogue listing in paged mode, FileIconView
// at 1280 x 800, thumbnails decoded off the user-interface thread. Every
// frame scrolls one grid row, paints, and handles whatever arrived since (page
// fetches, thumbnails); the frame's wall time is what the user-interface
// thread was busy for. The floor is the same frames done by the toolkit
// alone: a stock icon-mode list over an in-memory model whose thumbnails are
// all made already, with no catalogue and no loading.
//
//   bench_thumbscroll <work folder> [images]   (default 10000; runs offscreen)
//
// Prints "BENCH thumbs.* ..." and "RATIO thumbs.* ..." lines for bench/run.sh;
// exits non-zero on any error, and when the thumbnails never arrive.

#include "bench/common/benchcommon.h"
#include "store/database.h"
#include "views/fileiconview.h"
#include "views/filetablemodel.h"
#include "views/thumbnailloader.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <atomic>
#include <numeric>
#include <cstdio>
#include <vector>

namespace {

constexpr int kFrameMs = 16;
constexpr QSize kWindow(1280, 800);

[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "bench_thumbscroll: %s\n", qPrintable(message));
    std::exit(1);
}

// A 640 x 480 "photo": a sky-to-ground gradient with a few shapes, different
// for every index, saved as JPEG.
bool writePhoto(const QString &path, int index)
{
    QRandomGenerator rng(quint32(index) * 2654435761u);
    QImage image(640, 480, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 480);
    sky.setColorAt(0, QColor::fromHsv(int(rng.bounded(360)), 120, 230));
    sky.setColorAt(1, QColor::fromHsv(int(rng.bounded(360)), 160, 90));
    p.fillRect(image.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 6; ++i) {
        p.setBrush(QColor::fromHsv(int(rng.bounded(360)), 200, 200));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(rng.bounded(640), rng.bounded(480)), 20 + rng.bounded(120), 20 + rng.bounded(90));
    }
    p.end();
    return image.save(path, "JPG", 85);
}

QList<FileEntry> generatePhotos(const QString &folder, qint64 locationId, int count)
{
    if (!QDir().mkpath(folder))
        fail(QStringLiteral("cannot create %1").arg(folder));
    std::vector<int> indexes(count);
    std::iota(indexes.begin(), indexes.end(), 0);
    QThreadPool pool;
    pool.setMaxThreadCount(3);
    std::atomic<int> failures{0};
    QtConcurrent::blockingMap(&pool, indexes, [&](int i) {
        const QString path = QStringLiteral("%1/IMG_%2.jpg").arg(folder).arg(i, 5, 10, QLatin1Char('0'));
        if (!QFileInfo::exists(path) && !writePhoto(path, i))
            ++failures;
    });
    if (failures > 0)
        fail(QStringLiteral("%1 photos could not be written").arg(failures.load()));

    QList<FileEntry> entries;
    for (int i = 0; i < count; ++i) {
        FileEntry e;
        e.locationId = locationId;
        e.parent = folder;
        e.name = QStringLiteral("IMG_%1.jpg").arg(i, 5, 10, QLatin1Char('0'));
        e.path = folder + QLatin1Char('/') + e.name;
        e.extension = QStringLiteral("jpg");
        const QFileInfo info(e.path);
        e.size = info.size();
        e.mtime = info.lastModified().toSecsSinceEpoch();
        e.ctime = e.mtime;
        entries.append(e);
    }
    return entries;
}

struct FrameStats {
    double worst = 0;
    double p99 = 0;
    double median = 0;
    int frames = 0;
};

// Scrolls `view` from the top to the bottom one grid row per frame, paced at
// about 60 frames a second, and times the user-interface thread's work of
// every frame: the scroll, a synchronous paint and the events that came in.
FrameStats scrollThrough(QListView &view)
{
    QScrollBar *bar = view.verticalScrollBar();
    const int step = view.gridSize().height();
    std::vector<double> frames;
    bar->setValue(0);
    QCoreApplication::processEvents();
    while (true) {
        const double t0 = nowMs();
        const bool atEnd = bar->value() >= bar->maximum();
        bar->setValue(bar->value() + step);
        view.viewport()->repaint();
        QCoreApplication::processEvents();
        const double spent = nowMs() - t0;
        frames.push_back(spent);
        if (atEnd)
            break;
        if (spent < kFrameMs)
            QThread::usleep(static_cast<unsigned long>((kFrameMs - spent) * 1000));
    }
    FrameStats stats;
    stats.frames = int(frames.size());
    std::sort(frames.begin(), frames.end());
    stats.worst = frames.back();
    stats.median = frames[frames.size() / 2];
    stats.p99 = frames[std::min(frames.size() - 1, size_t(double(frames.size()) * 0.99))];
    return stats;
}

void report(const QString &name, const FrameStats &stats)
{
    benchReport(QStringLiteral("thumbs.%1_worst_frame").arg(name), stats.worst, QStringLiteral("ms"));
    benchReport(QStringLiteral("thumbs.%1_p99_frame").arg(name), stats.p99, QStringLiteral("ms"));
    benchReport(QStringLiteral("thumbs.%1_median_frame").arg(name), stats.median, QStringLiteral("ms"));
    benchReport(QStringLiteral("thumbs.%1_frames").arg(name), stats.frames, QStringLiteral("frames"));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2)
        fail(QStringLiteral("usage: bench_thumbscroll <work folder> [images]"));
    const QString work = QString::fromLocal8Bit(argv[1]);
    const int count = argc > 2 ? QByteArray(argv[2]).toInt() : 10000;
    if (count < 100)
        fail(QStringLiteral("at least 100 images"));

    Database db;
    if (!QDir().mkpath(work) || !db.open(work + QStringLiteral("/norvale.db")))
        fail(QStringLiteral("cannot open a catalogue: %1").arg(db.lastError()));
    const QString photos = work + QStringLiteral("/photos");
    const qint64 location = db.addLocation(photos);
    if (location < 0)
        fail(QStringLiteral("cannot add the location: %1").arg(db.lastError()));
    double t0 = nowMs();
    const QList<FileEntry> entries = generatePhotos(photos, location, count);
    benchSay(QStringLiteral("%1 photos generated in %2 ms").arg(count).arg(nowMs() - t0, 0, 'f', 0));
    if (!db.insertFiles(entries))
        fail(QStringLiteral("cannot catalogue the photos: %1").arg(db.lastError()));

    // The view as the main window shows it, large icons.
    std::atomic<int> decoded{0};
    FileTableModel model;
    model.setThumbnailDecoder([&decoded](const QString &path) {
        ++decoded;
        return ThumbnailLoader::decode(path);
    });
    const QString order = QStringLiteral("f.name COLLATE NOCASE ASC");
    bool fetchFailed = false;
    model.setPagedSource(db.allFileCount(), [&](int offset, int limit) {
        QList<FileRow> page = db.allFiles(limit, offset, order);
        if (page.isEmpty() && !db.lastError().isEmpty())
            fetchFailed = true;
        return page;
    });
    if (model.rowCount() != count)
        fail(QStringLiteral("the catalogue lists %1 files, not %2").arg(model.rowCount()).arg(count));
    FileIconView view;
    view.setModel(&model);
    view.setIconMode(2);
    view.resize(kWindow);
    view.show();
    QCoreApplication::processEvents();

    const FrameStats scroll = scrollThrough(view);
    if (fetchFailed)
        fail(QStringLiteral("a page fetch failed: %1").arg(db.lastError()));
    // The thumbnails of the last screen must arrive, or nothing was measured.
    const auto [first, last] = view.visibleRows();
    if (first < 0)
        fail(QStringLiteral("the view shows no rows at the end"));
    auto lastScreenShown = [&] {
        for (int row = first; row <= last; ++row) {
            const QIcon icon = model.data(model.index(row, FileTableModel::NameColumn), Qt::DecorationRole).value<QIcon>();
            if (!icon.availableSizes().contains(QSize(ThumbnailLoader::Edge, ThumbnailLoader::Edge * 3 / 4)))
                return false;
        }
        return true;
    };
    t0 = nowMs();
    while (!lastScreenShown()) {
        if (nowMs() - t0 > 20000)
            fail(QStringLiteral("the thumbnails of the last screen did not arrive within 20 s"));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    benchReport(QStringLiteral("thumbs.last_screen_ready"), nowMs() - t0, QStringLiteral("ms"));
    report(QStringLiteral("scroll"), scroll);
    benchReport(QStringLiteral("thumbs.decoded"), decoded.load(), QStringLiteral("images"));
    view.hide();

    // The floor: the toolkit's own icon list over the same names, every
    // thumbnail made beforehand (a few decoded photos, shared).
    QList<QIcon> icons;
    for (int i = 0; i < 16; ++i)
        icons.append(QIcon(QPixmap::fromImage(ThumbnailLoader::decode(entries.at(i).path))));
    QStandardItemModel plain;
    for (int i = 0; i < count; ++i)
        plain.appendRow(new QStandardItem(icons.at(i % icons.size()), entries.at(i).name));
    QListView stock;
    stock.setViewMode(QListView::IconMode);
    stock.setMovement(QListView::Static);
    stock.setResizeMode(QListView::Adjust);
    stock.setUniformItemSizes(true);
    stock.setLayoutMode(QListView::Batched);
    stock.setBatchSize(300);
    stock.setWordWrap(true);
    stock.setIconSize(view.iconSize());
    stock.setGridSize(view.gridSize());
    stock.setModel(&plain);
    stock.resize(kWindow);
    stock.show();
    QCoreApplication::processEvents();
    const FrameStats floor = scrollThrough(stock);
    report(QStringLiteral("floor"), floor);
    ratioReport(QStringLiteral("thumbs.scroll_p99_vs_floor"), scroll.p99 / std::max(floor.p99, 0.001));
    return 0;
}
