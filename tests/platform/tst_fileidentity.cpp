/*
 * Checks that volume handles are refused on Linux with distinct error codes, and that files and
 * folders are identified by inode number instead. The expected numbers come from stat() on the
 * same paths. Reads return a byte count, 0 at the end of the file and -1 when nothing is open.
 */
#include "platform/fileidentity.h"
#include "platform/volumeenum.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// The Linux side of the volume and file-identity services.
class TestFileIdentity : public QObject
{
    Q_OBJECT

private slots:
    // No drive letters here: every volume declines, so indexing walks.
    void volumesDecline()
    {
        using platform::VolumeHandle;
        std::uint32_t error = 0;
        const VolumeHandle volume = VolumeHandle::open('C', VolumeHandle::Access::Read, &error);
        QVERIFY(!volume.isValid());
        QCOMPARE(error, platform::kErrorInvalidFunction);
        // Not a letter at all, so the error differs from that of a well-formed but unsupported
        // drive.
        QVERIFY(!VolumeHandle::open('#', VolumeHandle::Access::Read, &error).isValid());
        QCOMPARE(error, platform::kErrorInvalidParameter);
        char out[8];
        // A handle that failed to open can still be called; the error comes back in the result.
        QCOMPARE(volume.control(platform::kFsctlEnumUsnData, nullptr, 0, out, sizeof out).error,
                 platform::kErrorInvalidHandle);
        QVERIFY(!platform::systemVolumeEnumeration()->openVolume('C'));
    }

    void readerReadsToTheEndAndKnowsTheInode()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("hello");
        // Closing flushes the buffered bytes; before that the reader could find an empty file.
        file.close();

        platform::FileReader reader;
        QVERIFY(reader.open(QFile::encodeName(path).toStdString()));
        char buffer[16];
        QCOMPARE(reader.read(buffer, sizeof buffer), 5);
        QCOMPARE(reader.read(buffer, sizeof buffer), 0);
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        std::uint64_t index = 0;
        QVERIFY(reader.fileIndex(index));
        QCOMPARE(index, std::uint64_t(st.st_ino));

        QVERIFY(platform::directoryFileIndex(QFile::encodeName(dir.path()).toStdString(), index));
        QCOMPARE(::stat(QFile::encodeName(dir.path()).constData(), &st), 0);
        QCOMPARE(index, std::uint64_t(st.st_ino));
        // A regular file has an inode too, but this function accepts directories only.
        QVERIFY(!platform::directoryFileIndex(QFile::encodeName(path).toStdString(), index));
    }

    // Opening a pipe for reading would wait for a writer; it is refused at
    // once, like a directory.
    void refusesWhatIsNotARegularFile()
    {
        QTemporaryDir dir;
        const QByteArray pipe = QFile::encodeName(dir.filePath(QStringLiteral("pipe")));
        QCOMPARE(::mkfifo(pipe.constData(), 0644), 0);
        platform::FileReader reader;
        QVERIFY(!reader.open(pipe.toStdString()));
        // The same reader is tried again after a refusal, and must still end up closed.
        QVERIFY(!reader.open(QFile::encodeName(dir.path()).toStdString()));
        QVERIFY(!reader.isOpen());
        char buffer[4];
        QCOMPARE(reader.read(buffer, sizeof buffer), -1);
    }
};

QTEST_GUILESS_MAIN(TestFileIdentity)
#include "tst_fileidentity.moc"
