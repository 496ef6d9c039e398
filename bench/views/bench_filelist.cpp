// The file list over a large catalogue, as the main window drives it: the
// "all files" view opened with one page fetch, a table and an icon list
// scrolled to the end and back. Reports wall time per step, every page fetch
// and the process's resident memory. Then the model alone: data() for every
// row in scroll order and for random jumps, in milliseconds per page fetch
// ("BENCH filelist.* ..." lines for bench/run.sh).
//
//   bench_filelist [rows]   (default 1000000; runs offscreen; building the
//   million-row catalogue takes a few minutes)
//   bench_filelist --catalogue <path> [scroll rows] [prefix]   an existing
//   catalogue (gen-catalogue); scroll rows default to all, the figures' names
//   begin with the prefix (default "filelist")

#include "bench/common/benchcommon.h"
#include "store/database.h"
#include "views/filetablemodel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>
#include <random>

namespace {

QString g_prefix = QStringLiteral("filelist");

QString residentMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return QStringLiteral("n/a");
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return QString::fromLatin1(line.mid(6).trimmed());
    }
    return QStringLiteral("n/a");
}

bool fillCatalogue(Database &db, qint64 locationId, int rows)
{
    static const char *const extensions[] = {"jpg", "txt", "pdf", "docx", "mp4", "png"};
    constexpr int batch = 20000;
    for (int first = 0; first < rows; first += batch) {
        QList<FileEntry> entries;
        for (int i = first; i < qMin(rows, first + batch); ++i) {
            FileEntry e;
            e.locationId = locationId;
            e.extension = QLatin1String(extensions[i % 6]);
            e.parent = QStringLiteral("/bench/d%1").arg(i / 1000);
            e.name = QStringLiteral("file%1.%2").arg(i * 7919 % rows, 7, 10, QLatin1Char('0')).arg(e.extension);
            e.path = e.parent + QLatin1Char('/') + e.name;
            e.size = 1000 + (i * 37) % 5000000;
            e.mtime = 1500000000 + i;
            e.ctime = e.mtime;
            entries.append(e);
        }
        if (!db.insertFiles(entries))
            return false;
    }
    return true;
}

// Runs one step, lets the view paint, and prints what it cost.
template<typename Step>
void measure(const char *label, QAbstractItemView &view, int &fetches, Step step)
{
    const int before = fetches;
    QElapsedTimer timer;
    timer.start();
    step();
    QCoreApplication::processEvents();
    view.viewport()->repaint();
    std::printf("  %-34s %7lld ms, %d page fetch(es)\n", label, timer.elapsed(), fetches - before);
}

void scrollRun(const char *name, QAbstractItemView &view, int &fetches)
{
    std::printf("%s\n", name);
    view.resize(1200, 800);
    measure("show", view, fetches, [&view] { view.show(); });
    QScrollBar *bar = view.verticalScrollBar();
    measure("scroll to the end", view, fetches, [&view] { view.scrollToBottom(); });
    measure("scroll to the middle", view, fetches, [bar] { bar->setValue(bar->maximum() / 2); });
    measure("one page down", view, fetches, [bar] { bar->setValue(bar->value() + bar->pageStep()); });
    measure("back to the top", view, fetches, [&view] { view.scrollToTop(); });
    view.hide();
}

// The model as a view drives it, without painting: data() row after row
// from the top, then rows picked at random; every page fetch timed.
void dataPasses(Database &db, qint64 total, int scrollRows)
{
    std::vector<double> fetchMs;
    FileTableModel model;
    model.setPagedSource(total, [&](int offset, int limit) {
        const double t0 = nowMs();
        QList<FileRow> page = db.allFiles(limit, offset, QStringLiteral("f.name COLLATE NOCASE ASC"));
        fetchMs.push_back(nowMs() - t0);
        return page;
    });
    auto summary = [&](const QString &name, double wallMs) {
        double sum = 0, worst = 0;
        for (const double ms : fetchMs) {
            sum += ms;
            worst = std::max(worst, ms);
        }
        const double mean = fetchMs.empty() ? 0 : sum / double(fetchMs.size());
        benchReport(g_prefix + QStringLiteral(".%1.ms_per_fetch").arg(name), mean, QStringLiteral("ms"));
        benchReport(g_prefix + QStringLiteral(".%1.slowest_fetch").arg(name), worst, QStringLiteral("ms"));
        benchReport(g_prefix + QStringLiteral(".%1.fetches").arg(name), double(fetchMs.size()), QStringLiteral("fetches"));
        benchReport(g_prefix + QStringLiteral(".%1.wall").arg(name), wallMs, QStringLiteral("ms"));
        fetchMs.clear();
    };
    summary(QStringLiteral("open"), 0);

    const int rows = int(std::min<qint64>(scrollRows, model.rowCount()));
    double t0 = nowMs();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < FileTableModel::ColumnCount; ++column)
            model.data(model.index(row, column));
    }
    summary(QStringLiteral("scroll"), nowMs() - t0);

    std::mt19937 rng(5);
    t0 = nowMs();
    for (int jump = 0; jump < 200; ++jump) {
        const int row = int(rng() % quint32(std::max(1, model.rowCount())));
        for (int column = 0; column < FileTableModel::ColumnCount; ++column)
            model.data(model.index(row, column));
    }
    summary(QStringLiteral("random_jump"), nowMs() - t0);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool existing = argc > 2 && QByteArray(argv[1]) == "--catalogue";
    if (existing && argc > 4)
        g_prefix = QString::fromLocal8Bit(argv[4]);
    int rows = existing ? 0 : argc > 1 ? QByteArray(argv[1]).toInt() : 1000000;

    QTemporaryDir dir;
    Database db;
    const QString path = existing ? QString::fromLocal8Bit(argv[2]) : dir.filePath(QStringLiteral("norvale.db"));
    if (!dir.isValid() || !db.open(path)) {
        std::fprintf(stderr, "cannot open a catalogue: %s\n", qPrintable(db.lastError()));
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    if (existing) {
        rows = int(db.allFileCount());
    } else if (!fillCatalogue(db, db.addLocation(QStringLiteral("/bench")), rows)) {
        std::fprintf(stderr, "cannot fill the catalogue: %s\n", qPrintable(db.lastError()));
        return 1;
    }
    std::printf("catalogue of %d files built in %lld ms; resident %s\n", rows, timer.elapsed(),
                qPrintable(residentMemory()));

    int fetches = 0;
    qint64 slowestFetch = 0;
    FileTableModel model;
    const PageFetch fetch = [&](int offset, int limit) {
        QElapsedTimer t;
        t.start();
        const QList<FileRow> page = db.allFiles(limit, offset, QStringLiteral("f.name COLLATE NOCASE ASC"));
        ++fetches;
        slowestFetch = qMax(slowestFetch, t.elapsed());
        std::printf("    fetch offset %d limit %d: %lld ms\n", offset, limit, t.elapsed());
        return page;
    };

    timer.restart();
    model.setPagedSource(db.allFileCount(), fetch);
    std::printf("open \"all files\": %lld ms (count and first page)\n", timer.elapsed());

    QTableView table;
    table.setModel(&model);
    scrollRun("details table", table, fetches);

    // The icon list as it must be set up for a paged model: every item the
    // same size, so the layout never asks the model for rows off screen.
    QListView icons;
    icons.setViewMode(QListView::IconMode);
    icons.setMovement(QListView::Static);
    icons.setResizeMode(QListView::Adjust);
    icons.setUniformItemSizes(true);
    icons.setLayoutMode(QListView::Batched);
    icons.setGridSize(QSize(120, 100));
    icons.setModel(&model);
    icons.setModelColumn(FileTableModel::NameColumn);
    scrollRun("icon list", icons, fetches);

    std::printf("page fetches: %d, slowest %lld ms; resident %s\n", fetches, slowestFetch,
                qPrintable(residentMemory()));
    std::fflush(stdout);

    dataPasses(db, db.allFileCount(), existing && argc > 3 ? QByteArray(argv[3]).toInt() : rows);
    benchReport(g_prefix + QStringLiteral(".peak_rss"), peakRssMiB(), QStringLiteral("MiB"));
    return 0;
}
