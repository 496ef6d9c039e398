#include "indexing/scanner.h"
#include "scanfixture.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

// The times a walk records, read from the file system rather than from the
// file information: they must be the seconds the file information gives
// (milliseconds cut towards zero), a birth time falling back to the
// modification time, and a folder's modification time with no birth time.
class TestScanTimes : public QObject
{
    Q_OBJECT

private:
    static bool setModified(const QString &path, qint64 seconds, long nanoseconds)
    {
        const timespec times[2] = {{0, UTIME_OMIT}, {time_t(seconds), nanoseconds}};
        return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
    }

    // What the file information says, as the catalogue stores it.
    static qint64 infoSeconds(const QDateTime &time, qint64 fallback)
    {
        return time.isValid() ? time.toSecsSinceEpoch() : fallback;
    }

private slots:
    void recordedTimes_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<long>("nanoseconds");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("recent, just below the next second") << qint64(1700000000) << 999999999L << qint64(1700000000);
        QTest::newRow("after 2038") << qint64(7258118400) << 0L << qint64(7258118400);
        QTest::newRow("the epoch itself reads as no time") << qint64(0) << 0L << qint64(0);
        QTest::newRow("half a second after the epoch") << qint64(0) << 500000000L << qint64(0);
        QTest::newRow("before 1970, whole second") << qint64(-86400) << 0L << qint64(-86400);
        QTest::newRow("before 1970, cut towards zero") << qint64(-5) << 500000000L << qint64(-4);
    }

    void recordedTimes()
    {
        QFETCH(qint64, seconds);
        QFETCH(long, nanoseconds);
        QFETCH(qint64, expected);
        ScanFixture fx;
        QVERIFY(fx.isValid());
        const QString file = fx.writeFile(QStringLiteral("folder/file.TXT"), QByteArray("twelve bytes"));
        const QString folder = fx.path(QStringLiteral("folder"));
        QVERIFY(setModified(file, seconds, nanoseconds));
        QVERIFY(setModified(folder, seconds, nanoseconds));

        fx.scan();
        const auto rows = fx.rows();
        const CatalogueRow fileRow = rows.value(file);
        const CatalogueRow folderRow = rows.value(folder);
        QCOMPARE(fileRow.mtime, expected);
        QCOMPARE(folderRow.mtime, expected);

        // Exactly what the file information gives, birth time included.
        const QFileInfo fileInfo(file);
        QCOMPARE(fileRow.mtime, infoSeconds(fileInfo.lastModified(), 0));
        QCOMPARE(fileRow.ctime, infoSeconds(fileInfo.birthTime(), fileRow.mtime));
        QCOMPARE(fileRow.size, 12);
        QCOMPARE(fileRow.extension, QStringLiteral("txt"));
        QCOMPARE(folderRow.mtime, infoSeconds(QFileInfo(folder).lastModified(), 0));
        QCOMPARE(folderRow.ctime, 0);
        QCOMPARE(folderRow.size, 0);
    }
};

QTEST_GUILESS_MAIN(TestScanTimes)
#include "tst_scantimes.moc"
