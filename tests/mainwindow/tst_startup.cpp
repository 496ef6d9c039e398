/*
 * Starts the application window against data folders in a temporary directory, then reads the
 * catalogue database and the log file back to see what the start wrote. init() redirects the
 * folders before each test, so each one begins without a catalogue, and m_dbPath is where the
 * tests open the window's database with a connection of their own. Where the file is inspected
 * after a start, the window lives in an inner block and is destroyed first. main() fixes the
 * locale beforehand, because the expected language and default names depend on it.
 */
#include "app/datafolder.h"
#include "app/logging.h"
#include "app/theme.h"
#include "mainwindow/norvale.h"
#include "store/database.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Everything a start could write, as one comparable text.
QString catalogueSnapshot(const QString &dbPath)
{
    Database db;
    if (!db.open(dbPath))
        return QStringLiteral("cannot open: ") + db.lastError();
    // Ids are part of each line, so a default that was deleted and inserted again under a new id
    // changes the text even if its name stays the same.
    QStringList out;
    const QList<TagInfo> tags = db.listTags();
    for (const TagInfo &t : tags)
        out << QStringLiteral("tag %1 %2 %3 %4").arg(t.id).arg(t.name, t.color).arg(t.parentId);
    const QList<RuleInfo> rules = db.listRules();
    for (const RuleInfo &r : rules)
        out << QStringLiteral("rule %1 %2 %3 %4").arg(r.id).arg(r.name, r.pattern).arg(r.targetTagId);
    const QList<FileTypeInfo> types = db.listFileTypes();
    for (const FileTypeInfo &t : types)
        out << QStringLiteral("type %1 %2 %3 %4").arg(t.id).arg(t.name, t.extensions).arg(t.catchAll);
    for (const char *key : {"schema_version", "seeded_defaults", "seeded_hierarchy", "seeded_lang",
                            "language", "theme", "view_mode", "monitor_enabled", "auto_analyze",
                            "hierarchy_rules_applied"})
        out << QStringLiteral("meta %1=%2").arg(QLatin1String(key), db.metaValue(QLatin1String(key), QStringLiteral("<none>")));
    return out.join(QLatin1Char('\n'));
}

} // namespace

class TestStartup final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void firstStartCreatesSeededCatalogue();
    void secondStartChangesNothing();
    void themeAndAnalysisSwitchesAreStored();
    void failedFirstRuleRunIsTriedAgain();

private:
    // Replaced in init(). The new directory is created before the old one is removed, so two tests
    // in a row never share a path.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_dbPath;
};

void TestStartup::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Has to run before a Norvale is constructed, since the tests look for both the catalogue and
    // the log below data/.
    overrideAppFolders(m_dir->filePath(QStringLiteral("data")),
                       m_dir->filePath(QStringLiteral("legacy")));
    m_dbPath = m_dir->filePath(QStringLiteral("data/norvale.db"));
}

void TestStartup::firstStartCreatesSeededCatalogue()
{
    // The application's handler replaces the one of Qt Test while the window lives. It is swapped
    // back only after the inner block, so messages from the window's destructor reach the log file
    // too.
    const QtMessageHandler testHandler = qInstallMessageHandler(logMessageHandler);
    {
        Norvale window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Norvale v1.3.0"));
        QCOMPARE(window.size(), QSize(1280, 800));
    }
    qInstallMessageHandler(testHandler);
    QVERIFY(QFileInfo(m_dbPath).isFile());

    QFile log(m_dir->filePath(QStringLiteral("data/norvale.log")));
    QVERIFY(log.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    // Matches a whole line such as "[03-14 09:26:53.589] INFO: text". A message containing a line
    // break would fail, as its second line has no prefix. SkipEmptyParts above drops the empty
    // piece after the last newline, which would fail as well.
    static const QRegularExpression form(
        QStringLiteral(R"(^\[\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\] (DEBUG|INFO|WARN|CRIT): .+$)"));
    for (const QString &line : lines)
        QVERIFY2(form.match(line).hasMatch(), qPrintable(line));
    QVERIFY(!lines.filter(QStringLiteral("DEBUG: [perf] navCounts recompute")).isEmpty());

    Database db;
    QVERIFY(db.open(m_dbPath));
    QCOMPARE(db.metaValue(QStringLiteral("schema_version")), QStringLiteral("8"));
    // The test runs under an English locale (main below): the first start
    // stores it and names the default content in it.
    QCOMPARE(db.metaValue(QStringLiteral("language")), QStringLiteral("en"));
    QCOMPARE(db.metaValue(QStringLiteral("seeded_defaults")), QStringLiteral("1"));
    // There are no files yet, and a rule run over an empty catalogue still counts as one that went
    // through.
    QCOMPARE(db.metaValue(QStringLiteral("hierarchy_rules_applied")), QStringLiteral("1"));

    QStringList tagNames;
    for (const TagInfo &t : db.listTags())
        tagNames << t.name;
    QCOMPARE(tagNames.size(), 18);
    QVERIFY(tagNames.contains(QStringLiteral("Documents")));
    QVERIFY(tagNames.contains(QStringLiteral("Audio & Video")));
    // With the exact count above, this shows that the defaults exist in one language only, not in
    // the source language beside the English ones.
    QVERIFY(!tagNames.contains(QStringLiteral("文档")));

    QStringList ruleNames;
    for (const RuleInfo &r : db.listRules())
        ruleNames << r.name;
    QCOMPARE(ruleNames.size(), 16);
    QVERIFY(ruleNames.contains(QStringLiteral("Auto-tag: Spreadsheets")));

    const QList<FileTypeInfo> types = db.listFileTypes();
    QCOMPARE(types.size(), 7);
    QCOMPARE(types.first().name, QStringLiteral("Images"));
    QCOMPARE(types.last().name, QStringLiteral("Others"));
    QVERIFY(types.last().catchAll);
}

// Each window is closed by its own block before the snapshot is taken, so what a window writes
// while closing is part of the comparison.
void TestStartup::secondStartChangesNothing()
{
    { Norvale first; }
    const QString afterFirst = catalogueSnapshot(m_dbPath);
    { Norvale second; }
    QCOMPARE(catalogueSnapshot(m_dbPath), afterFirst);
}

void TestStartup::themeAndAnalysisSwitchesAreStored()
{
    Norvale window;
    auto stored = [this](const char *key) {
        Database db;
        return db.open(m_dbPath) ? db.metaValue(QLatin1String(key), QStringLiteral("<none>")) : QString();
    };
    auto message = [&window] { return window.statusBar()->currentMessage(); };
    // The start itself reports the live monitor switched on.
    QCOMPARE(message(), QCoreApplication::translate("Norvale", "实时监控已开启"));
    // Without this the start message would still be showing and the check for silence below would
    // fail.
    window.statusBar()->clearMessage();

    // The theme already in force: nothing is written, nothing is said.
    window.onSwitchTheme(true);
    QCOMPARE(stored("theme"), QStringLiteral("<none>"));
    QVERIFY(message().isEmpty());

    window.onSwitchTheme(false);
    QCOMPARE(stored("theme"), QStringLiteral("light"));
    QCOMPARE(message(), QCoreApplication::translate("Norvale", "已切换浅色主题"));
    QVERIFY(!isDarkThemeApplied());
    // Dark was in force at the start without being stored. Coming back to it from light is a real
    // change, so now the key is written.
    window.onSwitchTheme(true);
    QCOMPARE(stored("theme"), QStringLiteral("dark"));
    QVERIFY(isDarkThemeApplied());

    QVERIFY(window.autoAnalysisEnabled());
    window.onAutoAnalyzeToggled(false);
    QCOMPARE(stored("auto_analyze"), QStringLiteral("0"));
    QVERIFY(!window.autoAnalysisEnabled());
    QCOMPARE(message(), QCoreApplication::translate("Norvale", "已关闭自动内容分析"));

    // The language menu offers the source language and the complete catalogues.
    QStringList offered;
    // Walks from the menu bar to each menu and on to the submenu with the language title. A menu
    // bar action without a menu contributes an empty list.
    for (QAction *menu : window.menuBar()->actions())
        for (QAction *entry : menu->menu() ? menu->menu()->actions() : QList<QAction *>())
            if (entry->menu() && entry->text() == QCoreApplication::translate("Norvale", "语言(&L)"))
                for (QAction *language : entry->menu()->actions())
                    offered << language->text();
    // Each under its own name; every catalogue is complete, so all are offered.
    QCOMPARE(offered, (QStringList{QStringLiteral("中文"), QStringLiteral("English"), QStringLiteral("日本語"),
                                   QStringLiteral("Deutsch"), QStringLiteral("Français"), QStringLiteral("Español"),
                                   QStringLiteral("한국어")}));

    // The language already stored shows no box (a box would block here).
    window.onSwitchLanguageCode(QStringLiteral("en"), QStringLiteral("English"));
    QCOMPARE(stored("language"), QStringLiteral("en"));
}

// The first start marks the default rules applied only after a run that
// went through; a failed run is shown and tried again at the next start.
void TestStartup::failedFirstRuleRunIsTriedAgain()
{
    {
        QVERIFY(QDir().mkpath(QFileInfo(m_dbPath).absolutePath()));
        Database db;
        QVERIFY(db.open(m_dbPath));
        // One file that a default rule will tag, and a trigger that aborts each insert into
        // file_tags, so the rule run of the first start has to fail.
        QVERIFY(db.exec(QStringLiteral(
            "INSERT INTO locations(id, path, added_at) VALUES(1, '/lib', 0);"
            "INSERT INTO files(location_id, path, parent, name, extension) VALUES(1, '/lib/a.jpg', '/lib', 'a.jpg', 'jpg');"
            "CREATE TRIGGER refuse BEFORE INSERT ON file_tags BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    }
    {
        Norvale window;
        QVERIFY2(window.statusBar()->currentMessage().contains(QLatin1String("refused")),
                 qPrintable(window.statusBar()->currentMessage()));
    }
    Database db;
    QVERIFY(db.open(m_dbPath));
    QCOMPARE(db.metaValue(QStringLiteral("hierarchy_rules_applied")), QString());
    // Only the obstacle goes; the file row stays, so the next start meets the same work and can
    // finish it. The connection is closed before that window opens the database.
    QVERIFY(db.exec(QStringLiteral("DROP TRIGGER refuse")));
    db.close();
    {
        Norvale window;
    }
    QVERIFY(db.open(m_dbPath));
    QCOMPARE(db.metaValue(QStringLiteral("hierarchy_rules_applied")), QStringLiteral("1"));
    // Exactly one row: the second run tagged a.jpg, and the refused run left nothing behind.
    QCOMPARE(db.queryInt64(QStringLiteral("SELECT COUNT(*) FROM file_tags WHERE source = 'rule'")), 1);
}

int main(int argc, char *argv[])
{
    // The interface language of a first start comes from the system locale.
    qputenv("LC_ALL", "en_US.UTF-8");
    // Both variables must be set before QApplication exists, as Qt takes the system locale from
    // the environment. On Unix an inherited LANGUAGE would otherwise outrank LC_ALL for the
    // interface language.
    qputenv("LANGUAGE", "en_US");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Norvale"));
    QCoreApplication::setApplicationName(QStringLiteral("Norvale"));
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
