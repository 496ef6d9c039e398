/*
 * Checks the text that `fileFingerprint` makes of a file: a hash of at most its first 64 KiB,
 * followed by the size that the caller passes in. The tests write their files into one temporary
 * folder that lives as long as the test object, so later rows overwrite the files of earlier ones.
 * Further tests cover the reference text taken from the inode, paths that cannot be opened and a
 * file that opens but cannot be read. Inodes, named pipes and /proc tie them to a Unix-like
 * system.
 */
#include "indexing/fingerprint.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

class TestFingerprint : public QObject
{
    Q_OBJECT

private:
    // Truncates, so a short file leaves no bytes of a longer one written under the same name. An
    // empty path means that the file could not be written in full.
    QString write(const QString &name, const QByteArray &content)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
            return QString();
        return path;
    }

    static QByteArray pattern(qsizetype size)
    {
        QByteArray bytes(size, '\0');
        // The bytes run 7, 138, 18 and so on, repeating after 251. Each depends on its index
        // alone, so a shorter pattern is the beginning of a longer one, which the rows with two
        // sizes rely on.
        for (qsizetype i = 0; i < size; ++i)
            bytes[i] = char((i * 131 + 7) % 251);
        return bytes;
    }

    QTemporaryDir m_dir;

private slots:
    // Reference values of XXH3-64 (seed 0): the text carries the hash without
    // leading zeros, then the size given by the caller.
    void knownValues_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty file") << QByteArray() << qint64(0) << "xxh3:2d06800538d394c2:0";
        QTest::newRow("three bytes") << QByteArray("abc") << qint64(3) << "xxh3:78af5f94892f3950:3";
        // Fourteen digits: the two leading zeros are dropped, not padded to sixteen.
        QTest::newRow("hash with leading zero digits")
            << QByteArray("norvale-50") << qint64(10) << "xxh3:17c33cd72f807c:10";
        // The hash is that of the three bytes, while the suffix follows the argument: the size is
        // not taken from the disk.
        QTest::newRow("size as the caller gives it") << QByteArray("abc") << qint64(99) << "xxh3:78af5f94892f3950:99";
    }

    void knownValues()
    {
        QFETCH(QByteArray, content);
        QFETCH(qint64, size);
        QFETCH(QString, expected);
        const QString path = write(QStringLiteral("known"), content);
        QVERIFY(!path.isEmpty());
        bool ok = false;
        QCOMPARE(fileFingerprint(path, size, ok), expected);
        QVERIFY(ok);
    }

    // Only the first 64 KiB and the size count.
    void onlyFirst64KiBAndSize_data()
    {
        QTest::addColumn<qint64>("sizeA");
        QTest::addColumn<qint64>("sizeB");
        QTest::addColumn<qint64>("differAt"); // -1: same bytes where both have them
        QTest::addColumn<bool>("equal");
        // The hash covers offsets 0 to 65535, so a change at 65536 is the first that goes
        // unnoticed.
        QTest::newRow("10 MB files differing after 64 KiB") << qint64(10'000'000) << qint64(10'000'000) << qint64(65536) << true;
        QTest::newRow("differing in the last hashed byte") << qint64(70000) << qint64(70000) << qint64(65535) << false;
        QTest::newRow("same first 64 KiB, other size") << qint64(70000) << qint64(80000) << qint64(-1) << false;
        // The first 65536 bytes are the same, so the size suffix alone tells these two apart.
        QTest::newRow("64 KiB against one byte more") << qint64(65536) << qint64(65537) << qint64(-1) << false;
        QTest::newRow("small files differing in the first byte") << qint64(10) << qint64(10) << qint64(0) << false;
    }

    void onlyFirst64KiBAndSize()
    {
        QFETCH(qint64, sizeA);
        QFETCH(qint64, sizeB);
        QFETCH(qint64, differAt);
        QFETCH(bool, equal);
        const QByteArray a = pattern(sizeA);
        QByteArray b = pattern(sizeB);
        // XOR with a nonzero mask changes the byte whatever the pattern holds there.
        if (differAt >= 0)
            b[differAt] = char(b.at(differAt) ^ 0x5A);
        const QString pathA = write(QStringLiteral("a"), a);
        const QString pathB = write(QStringLiteral("b"), b);
        bool okA = false;
        bool okB = false;
        const QString fpA = fileFingerprint(pathA, sizeA, okA);
        const QString fpB = fileFingerprint(pathB, sizeB, okB);
        // Checked before the comparison, because two failures would both give an empty text and
        // pass as equal.
        QVERIFY(okA && okB);
        QCOMPARE(fpA == fpB, equal);
        QVERIFY(fpA.endsWith(QLatin1Char(':') + QString::number(sizeA)));
    }

    void referenceTextIsTheInode()
    {
        const QString path = write(QStringLiteral("identity"), QByteArray("x"));
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QString frn = QStringLiteral("stale");
        bool ok = false;
        fileFingerprint(path, 1, ok, &frn);
        QVERIFY(ok);
        QCOMPARE(frn, QString::number(quint64(st.st_ino), 16));
        // Lower-case hex without padding: a single 0 is accepted, a leading 0 before other digits
        // is not.
        QVERIFY(QRegularExpression(QStringLiteral("^(0|[1-9a-f][0-9a-f]*)$")).match(frn).hasMatch());
        QCOMPARE(referenceText(0x00000000DEADBEEFull), QStringLiteral("deadbeef"));
        QCOMPARE(referenceText(0x0005000000000005ull), QStringLiteral("5000000000005"));
    }

    void fileThatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("directory") << "directory";
        QTest::newRow("named pipe") << "fifo";
    }

    // No fingerprint, no reference, and above all no hang on a pipe.
    void fileThatCannotBeOpened()
    {
        QFETCH(QString, kind);
        // The "missing" kind creates nothing at this path.
        QString path = m_dir.filePath(kind);
        if (kind == QLatin1String("directory"))
            QVERIFY(QDir().mkpath(path));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        // Both outputs start as the opposite of what is expected, so a call that left them
        // untouched would fail the checks.
        QString frn = QStringLiteral("stale");
        bool ok = true;
        QCOMPARE(fileFingerprint(path, 0, ok, &frn), QString());
        QVERIFY(!ok);
        QVERIFY(frn.isEmpty());
    }

    // A file that opens but yields no byte: kernel memory of this process
    // read at address 0 fails.
    void openableButUnreadable_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("expected");
        // One byte is promised and none can be read, so this is a failure. Sizes 0 and -1 promise
        // nothing: the next rows expect success and the hash of empty input.
        QTest::newRow("claims one byte") << qint64(1) << QString();
        QTest::newRow("claims to be empty") << qint64(0) << "xxh3:2d06800538d394c2:0";
        QTest::newRow("negative size") << qint64(-1) << "xxh3:2d06800538d394c2:-1";
    }

    void openableButUnreadable()
    {
        QFETCH(qint64, size);
        QFETCH(QString, expected);
        const QString path = QStringLiteral("/proc/self/mem");
        QFile probe(path);
        // Whether this file opens depends on the system the test runs on, so a refusal skips the
        // test instead of failing it.
        if (!probe.open(QIODevice::ReadOnly))
            QSKIP("/proc/self/mem cannot be opened here");
        probe.close();
        bool ok = false;
        QCOMPARE(fileFingerprint(path, size, ok), expected);
        QCOMPARE(ok, !expected.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFingerprint)
#include "tst_fingerprint.moc"
