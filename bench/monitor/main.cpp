// bench_monitor <workdir> [files] [bursts]: the live monitor on its own thread
// watching a location while `files` (default 10,000) are created in `bursts`
// (default 10) a few milliseconds apart. Reports the time from the last
// creation until the catalogue holds them all (or until the monitor reports
// that it lost track and asks for a re-index), how many are missing at that
// point, and whether a re-index was asked for.

#include "bench/common/benchcommon.h"
#include "monitor/usnmonitor.h"
#include "store/database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include <atomic>

// Prepares a catalogue with one registered location, then times how fast a monitor on a second
// thread records new files there. The two threads share the catalogue database, two atomic
// counters raised by the monitor's signals, and the stop flag. The main thread waits for the
// started signal before it creates any file, then polls the catalogue with its own connection.
// Reports are written only after the monitor's thread has been joined.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        benchSay(QStringLiteral("usage: bench_monitor <workdir> [files] [bursts]"));
        return 2;
    }
    const QString workdir = QDir(args.at(1)).absolutePath();
    const int files = args.size() > 2 ? args.at(2).toInt() : 10000;
    // At least 1, since the count divides the files below.
    const int bursts = std::max(1, args.size() > 3 ? args.at(3).toInt() : 10);
    const QString location = workdir + QStringLiteral("/location");
    const QString catalogue = workdir + QStringLiteral("/data/norvale.db");
    QDir().mkpath(location + QStringLiteral("/burst"));
    QDir().mkpath(workdir + QStringLiteral("/data"));

    Database db;
    if (!db.open(catalogue) || db.addLocation(location) <= 0) {
        benchSay(QStringLiteral("cannot prepare %1: %2").arg(catalogue, db.lastError()));
        return 1;
    }

    std::atomic<int> started{0};
    std::atomic<int> reconciles{0};
    UsnMonitor *monitor = new UsnMonitor;
    QThread thread;
    monitor->moveToThread(&thread);
    // Direct connections run these lambdas in the emitting thread, so they need no event loop
    // here, where main only sleeps and polls. That is why the counters are atomic.
    QObject::connect(monitor, &UsnMonitor::started, monitor, [&] { ++started; }, Qt::DirectConnection);
    QObject::connect(monitor, &UsnMonitor::reconcileNeeded, monitor, [&] { ++reconciles; }, Qt::DirectConnection);
    QObject::connect(&thread, &QThread::started, monitor, [monitor, catalogue] { monitor->run(catalogue); });
    thread.start();
    const double waitStart = nowMs();
    while (started == 0 && nowMs() - waitStart < 30000)
        QThread::msleep(10);
    if (started == 0) {
        benchSay(QStringLiteral("the monitor did not start"));
        monitor->stopRequested = true;
        thread.quit();
        thread.wait();
        delete monitor;
        return 1;
    }

    const QString folder = location + QStringLiteral("/burst");
    const double t0 = nowMs();
    // Rounded up: 10,000 files in 10 bursts give 1,000 each, while 25 files in 10 give 3, so a
    // pause follows every third file and the last one stands alone.
    const int perBurst = (files + bursts - 1) / bursts;
    for (int i = 0; i < files; ++i) {
        QFile file(folder + QStringLiteral("/f%1.dat").arg(i));
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray::number(i));
        if ((i + 1) % perBurst == 0)
            QThread::msleep(20);
    }
    const double lastCreation = nowMs();
    const QString countSql = QStringLiteral("SELECT COUNT(*) FROM files WHERE is_dir = 0 AND parent = '%1'").arg(folder);
    qint64 count = 0;
    // Ends when all rows are there, when a re-index is asked for, or after 60 seconds; count keeps
    // the last value read for the missed figure.
    while (nowMs() - lastCreation < 60000) {
        count = db.queryInt64(countSql);
        if (count >= files || reconciles > 0)
            break;
        QThread::msleep(5);
    }
    // Taken before the shutdown, so that joining the thread is not counted.
    const double caughtUp = nowMs() - lastCreation;
    // The flag goes first, as wait() returns only once run() has; the monitor is deleted when its
    // thread no longer runs.
    monitor->stopRequested = true;
    thread.quit();
    thread.wait();
    delete monitor;

    // Includes the 20 ms pauses, 200 ms in all with the defaults.
    benchReport(QStringLiteral("monitor.create_burst"), lastCreation - t0, QStringLiteral("ms"));
    benchReport(QStringLiteral("monitor.catch_up"), caughtUp, QStringLiteral("ms"));
    benchReport(QStringLiteral("monitor.missed"), double(files - count), QStringLiteral("files"));
    benchReport(QStringLiteral("monitor.reindex_requests"), reconciles.load(), QStringLiteral("requests"));
    benchSay(QStringLiteral("monitor: %1 files in %2 bursts, %3 catalogued %4 ms after the last creation%5")
                 .arg(files)
                 .arg(bursts)
                 .arg(count)
                 .arg(caughtUp, 0, 'f', 0)
                 .arg(reconciles > 0 ? QStringLiteral(" (re-index requested)") : QString()));
    return 0;
}
