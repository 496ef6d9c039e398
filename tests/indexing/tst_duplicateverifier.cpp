#include "indexing/duplicateverifier.h"
#include "indexing/fingerprint.h"
#include "store/database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// 64 KiB of a pattern, then `tail`: files that share their fingerprint's
// bytes and differ only after them when their tails differ.
QByteArray content(char tail, int tailSize = 100)
{
    QByteArray bytes(65536, 'h');
    bytes.append(QByteArray(tailSize, tail));
    return bytes;
}

// A group as text: "<check> <names>", a name written "b=a" when it is the
// same file as member a; members in catalogue order (newest first, by name).
QStringList describe(const QList<DuplicateGroup> &groups)
{
    static const char *const checks[] = {"fingerprint", "confirmed", "hardlinks"};
    QStringList result;
    for (const DuplicateGroup &group : groups) {
        QStringList parts{QLatin1String(checks[int(group.check)])};
        for (int i = 0; i < group.files.size(); ++i) {
            const int same = group.sameFileAs.value(i, -1);
            parts.append(same < 0 ? group.files.at(i).name
                                  : group.files.at(i).name + QLatin1Char('=') + group.files.at(same).name);
        }
        result.append(parts.join(QLatin1Char(' ')));
    }
    return result;
}

struct RunResult {
    qlonglong checked = -1;
    qlonglong confirmed = -1;
    qlonglong hardLinks = -1;
    bool stopped = false;
};

} // namespace

class TestDuplicateVerifier final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void comparesWholeContents();
    void secondRunReadsOnlyWhatChanged();
    void stopKeepsWholeGroups();
    void unopenableCatalogueFails();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);
    // Catalogues the files under the root with their fingerprints, all with
    // modification time `mtime` so that the order within a group is by name.
    bool catalogue(const QStringList &names, qint64 mtime = 1000);
    RunResult run(const std::function<void(DuplicateVerifier &, qlonglong done)> &onProgress = {});

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
    QString m_dbPath;
    qint64 m_location = 0;
};

void TestDuplicateVerifier::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_root = m_dir->filePath(QStringLiteral("files"));
    QVERIFY(QDir().mkpath(m_root));
    m_dbPath = m_dir->filePath(QStringLiteral("norvale.db"));
    Database db;
    QVERIFY(db.open(m_dbPath));
    m_location = db.addLocation(m_root);
    QVERIFY(m_location > 0);
}

QString TestDuplicateVerifier::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_root + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

bool TestDuplicateVerifier::catalogue(const QStringList &names, qint64 mtime)
{
    QList<FileEntry> entries;
    for (const QString &name : names) {
        const QString path = m_root + QLatin1Char('/') + name;
        const QFileInfo info(path);
        bool ok = false;
        FileEntry entry;
        entry.locationId = m_location;
        entry.path = path;
        entry.parent = m_root;
        entry.name = name;
        entry.size = info.size();
        entry.mtime = mtime;
        entry.fingerprint = fileFingerprint(path, info.size(), ok);
        if (!ok)
            return false;
        entries.append(entry);
    }
    Database db;
    return db.open(m_dbPath) && db.insertFiles(entries);
}

RunResult TestDuplicateVerifier::run(const std::function<void(DuplicateVerifier &, qlonglong)> &onProgress)
{
    DuplicateVerifier verifier;
    RunResult result;
    connect(&verifier, &DuplicateVerifier::finished, this,
            [&result](qlonglong checked, qlonglong confirmed, qlonglong hardLinks, qlonglong, bool stopped) {
                result = {checked, confirmed, hardLinks, stopped};
            });
    if (onProgress) {
        connect(&verifier, &DuplicateVerifier::progress, this,
                [&](qlonglong done, qlonglong, const QString &) { onProgress(verifier, done); });
    }
    verifier.run(m_dbPath);
    return result;
}

void TestDuplicateVerifier::comparesWholeContents()
{
    // Equal in size and first 64 KiB: one fingerprint for all five.
    QVERIFY(!writeFile("a-copy1", content('x')).isEmpty());
    QVERIFY(!writeFile("b-copy2", content('x')).isEmpty());
    QVERIFY(!writeFile("c-other", content('y')).isEmpty());
    const QString linked = writeFile("d-linked", content('z'));
    QVERIFY(!linked.isEmpty());
    QCOMPARE(::link(QFile::encodeName(linked).constData(), QFile::encodeName(m_root + "/e-link").constData()), 0);
    // Differ after the head, nothing else alike.
    QVERIFY(!writeFile("p-one", content('1', 5000)).isEmpty());
    QVERIFY(!writeFile("q-two", content('2', 5000)).isEmpty());
    // Empty files.
    QVERIFY(!writeFile("empty1", QByteArray()).isEmpty());
    QVERIFY(!writeFile("empty2", QByteArray()).isEmpty());
    QVERIFY(catalogue({"a-copy1", "b-copy2", "c-other", "d-linked", "e-link", "p-one", "q-two", "empty1", "empty2"}));

    Database db;
    QVERIFY(db.open(m_dbPath));
    QCOMPARE(db.duplicateGroupCount(), 3);
    QCOMPARE(describe(db.checkedDuplicateGroups(0).groups).size(), 3);

    const RunResult result = run();
    QCOMPARE(result.checked, 3);
    QCOMPARE(result.confirmed, 1);
    QCOMPARE(result.hardLinks, 1);
    QVERIFY(!result.stopped);

    // The true copies are confirmed, the hard links shown as one file, and
    // the files that differ after 64 KiB, like the empty ones, form no group.
    const QStringList groups = describe(db.checkedDuplicateGroups(0).groups);
    QCOMPARE(groups.size(), 2);
    QVERIFY(groups.contains(QStringLiteral("confirmed a-copy1 b-copy2")));
    QVERIFY(groups.contains(QStringLiteral("hardlinks d-linked e-link=d-linked")));

    const DuplicateFigures figures = db.duplicateFigures();
    QCOMPARE(figures.confirmedGroups, 1);
    QCOMPARE(figures.confirmedBytes, content('x').size());
    QCOMPARE(figures.hardLinkGroups, 1);
    QCOMPARE(figures.uncheckedGroups, 0);
}

void TestDuplicateVerifier::secondRunReadsOnlyWhatChanged()
{
    QVERIFY(!writeFile("a", content('x')).isEmpty());
    QVERIFY(!writeFile("b", content('x')).isEmpty());
    QVERIFY(!writeFile("m", content('1', 200)).isEmpty());
    QVERIFY(!writeFile("n", content('1', 200)).isEmpty());
    QVERIFY(catalogue({"a", "b", "m", "n"}));
    QCOMPARE(run().checked, 2);
    QCOMPARE(run().checked, 0);

    // n changes on disk after the head and the catalogue learns of it: its
    // group is compared again, the other one is not.
    QVERIFY(!writeFile("n", content('2', 200)).isEmpty());
    Database db;
    QVERIFY(db.open(m_dbPath));
    QVERIFY(db.exec(QStringLiteral("UPDATE files SET mtime = 2000 WHERE name = 'n'")));
    QCOMPARE(db.checkedDuplicateGroups(0).groups.size(), 2);
    const RunResult result = run();
    QCOMPARE(result.checked, 1);
    QCOMPARE(result.confirmed, 1);
    QCOMPARE(describe(db.checkedDuplicateGroups(0).groups), QStringList{"confirmed a b"});

    // A new copy joins a compared group: compared with the others.
    QVERIFY(!writeFile("c", content('x')).isEmpty());
    QVERIFY(catalogue({"c"}, 500));
    QCOMPARE(describe(db.checkedDuplicateGroups(0).groups), QStringList{"fingerprint a b c"});
    QCOMPARE(run().checked, 1);
    QCOMPARE(describe(db.checkedDuplicateGroups(0).groups), QStringList{"confirmed a b c"});
}

void TestDuplicateVerifier::stopKeepsWholeGroups()
{
    // Four groups of two copies (sizes differ, so fingerprints do); files
    // larger than one read.
    QStringList names;
    for (int g = 0; g < 4; ++g) {
        for (int copy = 0; copy < 2; ++copy) {
            const QString name = QStringLiteral("g%1-%2").arg(g).arg(copy);
            QVERIFY(!writeFile(name, content(char('a' + g), (1 << 20) + g)).isEmpty());
            names.append(name);
        }
    }
    QVERIFY(catalogue(names));

    // Stop once the third group is under way.
    const RunResult result = run([](DuplicateVerifier &verifier, qlonglong done) {
        if (done == 2)
            verifier.stopRequested = true;
    });
    QVERIFY(result.stopped);
    QCOMPARE(result.checked, 2);
    QCOMPARE(result.confirmed, 2);

    // Two groups confirmed with every member recorded, the others untouched.
    Database db;
    QVERIFY(db.open(m_dbPath));
    const QStringList groups = describe(db.checkedDuplicateGroups(0).groups);
    QCOMPARE(groups.size(), 4);
    QCOMPARE(groups.filter(QRegularExpression(QStringLiteral("^confirmed (g\\d)-0 \\1-1$"))).size(), 2);
    QCOMPARE(groups.filter(QRegularExpression(QStringLiteral("^fingerprint (g\\d)-0 \\1-1$"))).size(), 2);
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM content_checks")), 4);
    const DuplicateFigures figures = db.duplicateFigures();
    QCOMPARE(figures.confirmedGroups, 2);
    QCOMPARE(figures.uncheckedGroups, 2);

    // The next run finishes the rest.
    const RunResult rest = run();
    QCOMPARE(rest.checked, 2);
    QCOMPARE(rest.confirmed, 4);
}

void TestDuplicateVerifier::unopenableCatalogueFails()
{
    DuplicateVerifier verifier;
    QSignalSpy failed(&verifier, &DuplicateVerifier::failed);
    QSignalSpy finished(&verifier, &DuplicateVerifier::finished);
    verifier.run(m_dir->filePath(QStringLiteral("missing/folder/norvale.db")));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(finished.size(), 0);
}

QTEST_GUILESS_MAIN(TestDuplicateVerifier)
#include "tst_duplicateverifier.moc"
