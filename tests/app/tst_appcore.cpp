/*
 * Checks the application's groundwork: log lines, language and theme choice, bundled icons, and
 * where the data folder lies and how an older library gets into it. Most tests hand plain values
 * to one function and compare the result. The ones that touch the disk work in temporary folders,
 * either their own or the shared m_root, to which initTestCase redirects the application's folders
 * before any other slot runs. The log test depends on that redirection, because it deletes and
 * rewrites the log in the data folder.
 */
#include "app/datafolder.h"
#include "app/language.h"
#include "app/legacymove.h"
#include "app/logging.h"
#include "app/settings.h"
#include "app/theme.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTranslator>

namespace {

// Creates the missing parent folders first, so tests can name deep paths directly. A failed
// QVERIFY marks the test as failed but returns only from this helper, so the calling test carries
// on.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// A file that is missing or cannot be opened reads as empty, just like an empty one. Tests that
// care about the difference ask QFileInfo::exists instead.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestAppCore final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void logLine_data();
    void logLine();
    void logLinesFromTwoThreadsStayWhole();

    void languageCode_data();
    void languageCode();
    void languagesOfferedAreTheCompiledCatalogues();
    void qtOwnCatalogueFollowsTheLanguage_data();
    void qtOwnCatalogueFollowsTheLanguage();
    void themeSetting_data();
    void themeSetting();
    void viewMode_data();
    void viewMode();

    void themedIconsExistInBothThemes();
    void applicationIconLoads();

    void dataFolderFallsBackWhenUnwritable();
    void copyMissingKeepsExistingFiles();
    void legacyLibraryIsCopiedOnce();

private:
    // Being a member, it lasts as long as the test object, so the redirected folders exist during
    // every test and are removed with it.
    QTemporaryDir m_root;
};

void TestAppCore::initTestCase()
{
    QVERIFY(m_root.isValid());
    // QTest calls initTestCase ahead of the other slots, so the redirection is in place before a
    // test asks for dataFolder().
    overrideAppFolders(m_root.filePath(QStringLiteral("data")),
                       m_root.filePath(QStringLiteral("legacy")));
}

void TestAppCore::logLine_data()
{
    // The message type travels as a plain int and is cast back in the test, which spares QtMsgType
    // a meta-type declaration.
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");

    QTest::newRow("debug") << int(QtDebugMsg) << QByteArray() << "[03-09 07:05:04.012] DEBUG: hello";
    QTest::newRow("info") << int(QtInfoMsg) << QByteArray() << "[03-09 07:05:04.012] INFO: hello";
    QTest::newRow("warning ignores its source") << int(QtWarningMsg) << QByteArray("scan.cpp")
                                                << "[03-09 07:05:04.012] WARN: hello";
    QTest::newRow("critical") << int(QtCriticalMsg) << QByteArray() << "[03-09 07:05:04.012] CRIT: hello";
    QTest::newRow("fatal with source") << int(QtFatalMsg) << QByteArray("store/database.cpp")
                                       << "[03-09 07:05:04.012] FATAL: hello (store/database.cpp:42)";
    QTest::newRow("fatal without source") << int(QtFatalMsg) << QByteArray()
                                          << "[03-09 07:05:04.012] FATAL: hello";
}

void TestAppCore::logLine()
{
    QFETCH(int, type);
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    const QMessageLogContext context(file.isEmpty() ? nullptr : file.constData(), 42,
                                     "void f()", "default");
    // Single digits and 12 milliseconds show that each part is padded with zeros: 7:5:4 and 12
    // become 07:05:04.012. The year does not appear.
    const QDateTime at(QDate(2026, 3, 9), QTime(7, 5, 4, 12));
    QCOMPARE(formatLogLine(QtMsgType(type), context, QStringLiteral("hello"), at), expected);
}

void TestAppCore::logLinesFromTwoThreadsStayWhole()
{
    const QString logPath = dataFolder() + QStringLiteral("/norvale.log");
    // Starts from an empty log; lines left by earlier messages would upset the exact count below.
    QFile::remove(logPath);
    constexpr int perThread = 300;
    // The inner lambda copies `who`, because it runs on the new thread after the outer call and
    // its argument are gone.
    auto writer = [](const QString &who) {
        return QThread::create([who] {
            const QMessageLogContext context;
            for (int i = 0; i < perThread; ++i)
                logMessageHandler(QtWarningMsg, context,
                                  QStringLiteral("[perf] %1 line %2 with a fairly long tail of text %3")
                                      .arg(who).arg(i).arg(QString(40, QLatin1Char('x'))));
        });
    };
    QThread *a = writer(QStringLiteral("ui"));
    QThread *b = writer(QStringLiteral("worker"));
    a->start();
    b->start();
    QVERIFY(a->wait(30000));
    QVERIFY(b->wait(30000));
    // A QThread must not be destroyed while it runs, so deletion comes after both waits have
    // succeeded.
    delete a;
    delete b;

    // The newline after the last message would leave an empty last part, which is skipped. Exactly
    // 600 lines means that none was lost or split.
    const QStringList lines = QString::fromUtf8(readFile(logPath)).split(QLatin1Char('\n'),
                                                                         Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2 * perThread);
    static const QRegularExpression form(QStringLiteral(
        R"(^\[\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\] WARN: \[perf\] (ui|worker) line \d+ with a fairly long tail of text x{40}$)"));
    // The pattern is anchored at both ends and demands all 40 x's, so text of one thread inside a
    // line of the other cannot match.
    for (const QString &line : lines)
        QVERIFY2(form.match(line).hasMatch(), qPrintable(line));
}

void TestAppCore::languageCode_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("code");
    // Only the part before the underscore decides, in any letter case, and a language that is not
    // offered gives English.
    QTest::newRow("German") << "de_DE" << "de";
    QTest::newRow("French of Canada") << "fr_CA" << "fr";
    QTest::newRow("Chinese") << "zh_CN" << "zh";
    QTest::newRow("upper case") << "KO_KR" << "ko";
    QTest::newRow("bare language") << "ja" << "ja";
    QTest::newRow("Portuguese falls back") << "pt_BR" << "en";
    QTest::newRow("English") << "en_GB" << "en";
    QTest::newRow("C locale") << "C" << "en";
    QTest::newRow("empty") << "" << "en";
}

void TestAppCore::languageCode()
{
    QFETCH(QString, locale);
    QFETCH(QString, code);
    QCOMPARE(languageCodeForLocale(locale), code);
}

void TestAppCore::languagesOfferedAreTheCompiledCatalogues()
{
    // Chinese is the source language; English is always complete; a language
    // without a catalogue is not offered.
    QVERIFY(languageAvailable(QStringLiteral("zh")));
    QVERIFY(languageAvailable(QStringLiteral("en")));
    QVERIFY(!languageAvailable(QStringLiteral("pt")));
    QVERIFY(!languageAvailable(QString()));
    QTranslator translator;
    QVERIFY(loadTranslation(translator, QStringLiteral("en")));
    // The Chinese source text is itself the lookup key, so rewording it in the program also loses
    // its translation until the catalogue follows.
    QCOMPARE(translator.translate("Norvale", "停止"), QStringLiteral("Stop"));
    QVERIFY(!loadTranslation(translator, QStringLiteral("pt")));
}

// Standard buttons ("Close" of a dialog's button box) speak the interface's
// language, Chinese included, instead of staying English.
void TestAppCore::qtOwnCatalogueFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("close");
    QTest::newRow("zh") << "zh" << QStringLiteral("关闭");
    QTest::newRow("de") << "de" << QStringLiteral("Schließen");
    QTest::newRow("ja") << "ja" << QStringLiteral("閉じる");
}

void TestAppCore::qtOwnCatalogueFollowsTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, close);
    QTranslator translator;
    QVERIFY(loadQtTranslation(translator, code));
    // Qt looks up its standard button labels by this context and the English text.
    QCOMPARE(translator.translate("QPlatformTheme", "Close"), close);
    // An empty code has to report failure even though the translator already holds a catalogue
    // from the call above.
    QVERIFY(!loadQtTranslation(translator, QString()));
}

void TestAppCore::themeSetting_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << "light" << false;
    QTest::newRow("dark") << "dark" << true;
    // Only the exact lower-case word selects the light theme; any other value, an empty one
    // included, means dark.
    QTest::newRow("capitalised light is not light") << "Light" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("garbage") << "blue" << true;
}

void TestAppCore::themeSetting()
{
    QFETCH(QString, value);
    QFETCH(bool, dark);
    QCOMPARE(themeSettingIsDark(value), dark);
}

void TestAppCore::viewMode_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("mode");
    QTest::newRow("details") << "0" << 0;
    QTest::newRow("large") << "2" << 2;
    // Numbers are limited to 0 to 3, so 7 becomes 3 and -2 becomes 0.
    QTest::newRow("above range") << "7" << 3;
    QTest::newRow("negative") << "-2" << 0;
    QTest::newRow("not a number") << "x" << 0;
    QTest::newRow("empty") << "" << 0;
    // Too large for an int, this fails to parse and counts as no number. It therefore gives 0 and
    // not the upper limit 3.
    QTest::newRow("huge") << "99999999999999999999" << 0;
}

void TestAppCore::viewMode()
{
    QFETCH(QString, value);
    QFETCH(int, mode);
    QCOMPARE(viewModeFromSetting(value), mode);
}

void TestAppCore::themedIconsExistInBothThemes()
{
    const char *names[] = {"add-location", "rescan-all", "stop", "rules", "analyze", "monitor",
                           "nav-view-dashboard", "nav-view-plan", "nav-view-recent", "nav-view-all",
                           "nav-view-duplicates", "nav-view-trash", "nav-filetype", "nav-collection",
                           "nav-location"};
    for (bool dark : {false, true}) {
        for (const char *name : names) {
            // Decoding the image catches a damaged file as well as a missing one, and the message
            // names the path that failed.
            const QString path = themedIconPath(QLatin1String(name), dark);
            QVERIFY2(!QImage(path).isNull(), qPrintable(path));
        }
    }
    // Pins the path's form, since the loop above only proves that some image loads.
    QCOMPARE(themedIconPath(QStringLiteral("stop"), true),
             QStringLiteral(":/Norvale/assets/icons/dark/stop.png"));
}

void TestAppCore::applicationIconLoads()
{
    QImageReader reader(QStringLiteral(":/Norvale/assets/app.ico"));
    // An .ico file holds several sizes, and at least four are required. Qt reads the format
    // through an image plugin, so the test also fails where that plugin is absent.
    QVERIFY2(reader.imageCount() >= 4, qPrintable(reader.errorString()));
    QVERIFY(!reader.read().isNull());
}

void TestAppCore::dataFolderFallsBackWhenUnwritable()
{
    QTemporaryDir dir;
    // A folder below a plain file can never be created, not even by root.
    writeFile(dir.filePath(QStringLiteral("app")), "not a folder");
    const QString blocked = dir.filePath(QStringLiteral("app/data"));
    const QString fallback = dir.filePath(QStringLiteral("user/Norvale"));
    // Falling back also creates the folder, missing parents included, as the next check shows.
    QCOMPARE(chooseDataFolder(blocked, fallback), fallback);
    QVERIFY(QFileInfo(fallback).isDir());

    const QString writable = dir.filePath(QStringLiteral("beside/data"));
    QCOMPARE(chooseDataFolder(writable, fallback), writable);
    // Hidden entries are listed too, so a probe file whose name starts with a dot would be
    // noticed.
    QVERIFY2(QDir(writable).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty(),
             "the write probe must not stay behind");

    // Both candidates lie below the plain file, and the empty result is how a caller learns that
    // neither can be used.
    QVERIFY(chooseDataFolder(blocked, dir.filePath(QStringLiteral("app/other"))).isEmpty());
}

void TestAppCore::copyMissingKeepsExistingFiles()
{
    QTemporaryDir dir;
    const QString src = dir.filePath(QStringLiteral("src"));
    const QString dst = dir.filePath(QStringLiteral("dst"));
    writeFile(src + QStringLiteral("/a.txt"), "new a");
    writeFile(src + QStringLiteral("/sub/deeper/b.txt"), "b");
    // Present on both sides with different content, so it shows which one wins.
    writeFile(dst + QStringLiteral("/a.txt"), "kept a");

    copyMissingRecursively(src, dst);

    QCOMPARE(readFile(dst + QStringLiteral("/a.txt")), QByteArray("kept a"));
    QCOMPARE(readFile(dst + QStringLiteral("/sub/deeper/b.txt")), QByteArray("b"));
}

void TestAppCore::legacyLibraryIsCopiedOnce()
{
    QTemporaryDir dir;
    const QString legacy = dir.filePath(QStringLiteral("legacy"));
    const QString data = dir.filePath(QStringLiteral("data"));
    const QString dbPath = data + QStringLiteral("/norvale.db");
    // The data folder exists but holds no catalogue yet, which is the state in which copying takes
    // place.
    QDir().mkpath(data);
    writeFile(legacy + QStringLiteral("/norvale.db"), "db v1");
    // SQLite's write-ahead log can hold committed changes that are not yet in the main file, so it
    // has to travel with the database.
    writeFile(legacy + QStringLiteral("/norvale.db-wal"), "wal");
    writeFile(legacy + QStringLiteral("/trash/1700000000_0_photo.jpg"), "photo");

    moveLegacyLibrary(legacy, data, dbPath);
    QCOMPARE(readFile(dbPath), QByteArray("db v1"));
    QCOMPARE(readFile(dbPath + QStringLiteral("-wal")), QByteArray("wal"));
    // The old library has no -shm file; a missing companion is passed over, not created.
    QVERIFY(!QFileInfo::exists(dbPath + QStringLiteral("-shm")));
    QCOMPARE(readFile(data + QStringLiteral("/trash/1700000000_0_photo.jpg")), QByteArray("photo"));
    QVERIFY2(QFileInfo::exists(legacy + QStringLiteral("/norvale.db")), "the old files stay");

    // Once the catalogue exists nothing is copied again.
    writeFile(legacy + QStringLiteral("/norvale.db"), "db v2");
    // A new file in the old trash shows that the second call skips the whole move, not just the
    // database.
    writeFile(legacy + QStringLiteral("/trash/later.txt"), "later");
    moveLegacyLibrary(legacy, data, dbPath);
    QCOMPARE(readFile(dbPath), QByteArray("db v1"));
    QVERIFY(!QFileInfo::exists(data + QStringLiteral("/trash/later.txt")));

}

// No GUI application is needed, because QImage and QImageReader work without one.
QTEST_GUILESS_MAIN(TestAppCore)
#include "tst_appcore.moc"
