/*
 * Brings the main window up, takes it down again and keeps its settings (theme, language, splitter
 * positions, automatic analysis) in the catalogue. The constructor works from the data folder to
 * the open connection, then language, theme, widgets, jobs and the first fill; the steps build on
 * members set by earlier ones, so their order matters. A catalogue that fails to open is reported,
 * but the start goes on. The slots at the end change one setting each.
 */
#include "mainwindow/norvale.h"

#include "app/datafolder.h"
#include "app/language.h"
#include "app/legacymove.h"
#include "app/settings.h"
#include "app/theme.h"

#include <QApplication>
#include <QDir>
#include <QComboBox>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>

Norvale::Norvale(QWidget *parent)
    : QMainWindow(parent)
{
    const QString folder = dataFolder();
    QDir().mkpath(folder);
    dbPath = folder + QStringLiteral("/norvale.db");
    // Has to run before openStore(), while this window has no connection on dbPath yet; mkpath()
    // has made the target folder by then.
    moveLegacyLibrary(legacyDataFolder(), folder, dbPath);

    openStore();
    // tr() looks texts up when it is called, so the translators must be installed before the
    // title, widgets and menus are built. A failure message from openStore() still appears in the
    // source language.
    const QString languageCode = loadLanguage();
    seedStore(languageCode);

    isDarkTheme = db.isOpen()
        ? themeSettingIsDark(db.metaValue(QLatin1String(settings::kTheme),
                                          QLatin1String(settings::kThemeDefault)))
        : true;
    applyTheme(isDarkTheme);

    setWindowTitle(tr("Norvale") + QStringLiteral(" v" NORVALE_VERSION));
    resize(1280, 800);

    // registerSpecialPages() copies the page pointers and setUpOrganizer() connects the trees, so
    // both need the widgets to exist already.
    buildWidgets();
    registerSpecialPages();
    buildMenus();
    setUpOrganizer();

    setUpJobs();
    applyRulesInBackground();
    refreshNav();
    refreshView();
    updateStatsLabel();

    startMonitorIfEnabled();

    restoreSplitters();

    // The style's own palette from here on; before Qt 6.8 the palette is the
    // only carrier of the theme, so a dark theme keeps the dark palette.
    qApp->setStyleSheet(QString());
    applyThemePalette(isDarkTheme);

    if (db.isOpen()) {
        const int mode = viewModeFromSetting(
            db.metaValue(QLatin1String(settings::kViewMode), QLatin1String(settings::kViewModeDefault)));
        // Setting the index emits nothing when the combo already stands at that mode, so the
        // handler is called directly; the blocker keeps a connected handler from running a second
        // time when the index does change.
        const QSignalBlocker blocker(viewModeCombo);
        viewModeCombo->setCurrentIndex(mode);
        onViewModeChanged(mode);
    }

    // Runs on the window's own connection inside the constructor, so the start waits for it; once
    // the flag is "1" later starts skip it.
    if (db.isOpen()
        && db.metaValue(QLatin1String(settings::kHierarchyRulesApplied)) != QLatin1String("1")) {
        // Marked only once a run went through; a failed one is tried again
        // at the next start.
        const RuleStats stats = db.applyRules();
        if (!stats.failed)
            db.setMetaValue(QLatin1String(settings::kHierarchyRulesApplied), QStringLiteral("1"));
        else
            statusBar()->showMessage(tr("规则应用失败：%1").arg(stats.error), 8000);
    }
}

Norvale::~Norvale()
{
    // Goes first because it needs both the splitters and the open connection. The jobs are stopped
    // before the pages are deleted.
    saveSplitters();
    stopJobs();

    // The pages work on the window's connection: they go before it closes.
    delete takeCentralWidget();
}

void Norvale::restoreSplitters()
{
    if (!db.isOpen())
        return;
    const std::pair<QSplitter *, const char *> splitters[] = {
        {navSplitter, settings::kNavSplitterState}, {rootSplitter, settings::kRootSplitterState}};
    for (const auto &[splitter, key] : splitters) {
        // Without a saved state the splitter keeps the sizes the layout gave it.
        const QString state = db.metaValue(QLatin1String(key));
        if (!state.isEmpty())
            splitter->restoreState(QByteArray::fromBase64(state.toLatin1()));
    }
}

void Norvale::saveSplitters()
{
    if (!db.isOpen())
        return;
    // saveState() returns binary data; Base64 turns it into plain ASCII, which passes through the
    // text setting unchanged.
    db.setMetaValue(QLatin1String(settings::kNavSplitterState),
                    QString::fromLatin1(navSplitter->saveState().toBase64()));
    db.setMetaValue(QLatin1String(settings::kRootSplitterState),
                    QString::fromLatin1(rootSplitter->saveState().toBase64()));
}

void Norvale::openStore()
{
    if (db.open(dbPath))
        return;
    QMessageBox::critical(this, QStringLiteral("Norvale"),
                          tr("无法打开本地库：\n%1\n\n路径：%2").arg(db.lastError(), dbPath));
}

QString Norvale::loadLanguage()
{
    QString code = db.metaValue(QLatin1String(settings::kLanguage), QString());
    // On the first start the system's language is stored, so a later change of the system language
    // does not change the application's.
    if (code.isEmpty()) {
        code = systemLanguageCode();
        db.setMetaValue(QLatin1String(settings::kLanguage), code);
    }
    // The source texts are Chinese, so "zh" needs no catalogue of the application's own, though
    // Qt's texts are still loaded below. installTranslator() takes no ownership, which is why both
    // translators are members.
    if (!code.isEmpty() && code != QLatin1String("zh") && loadTranslation(translator, code))
        QCoreApplication::installTranslator(&translator);
    if (loadQtTranslation(qtTranslator, code))
        QCoreApplication::installTranslator(&qtTranslator);
    else
        qWarning("No Qt catalogue for language %s; standard buttons stay English", qPrintable(code));
    return code;
}

void Norvale::seedStore(const QString &languageCode)
{
    if (!db.isOpen())
        return;
    db.seedFileTypes();
    // The mark limits seedHierarchy() to one run per catalogue, whereas the file types are seeded
    // at every start.
    if (!db.hasSeededDefaults()) {
        db.seedHierarchy();
        db.markSeededDefaults();
    }
    // Default names still in the language of an earlier start take this one's.
    db.renameSeededNames(languageCode, [](const QString &code, const char *source) {
        return translationIn(code, "Database", source);
    });
}

QIcon Norvale::themedIcon(const QString &name) const
{
    // Inside the class the member hides the free function of the same name; the leading :: reaches
    // the latter.
    return ::themedIcon(name, isDarkTheme);
}

QString Norvale::modelsFolder()
{
    if (!db.isOpen())
        return defaultModelsFolder();
    return db.metaValue(QLatin1String(settings::kModelsDir), defaultModelsFolder());
}

bool Norvale::autoAnalysisEnabled()
{
    return settingFlagIsOn(db.metaValue(QLatin1String(settings::kAutoAnalyze),
                                        QLatin1String(settings::kAutoAnalyzeDefault)));
}

void Norvale::onSwitchTheme(bool dark)
{
    const QString target = dark ? QStringLiteral("dark") : QStringLiteral("light");
    if (db.metaValue(QLatin1String(settings::kTheme), QLatin1String(settings::kThemeDefault))
        == target)
        return;
    // Saved before anything changes on screen: if the write fails, the window stays in its old
    // theme, in line with the stored one.
    if (!db.setMetaValue(QLatin1String(settings::kTheme), target)) {
        QMessageBox::warning(this, tr("主题"), tr("保存失败：%1").arg(db.lastError()));
        return;
    }
    isDarkTheme = dark;
    applyTheme(dark);
    reloadToolBarIcons();
    refreshNav();
    statusBar()->showMessage(dark ? tr("已切换深色主题") : tr("已切换浅色主题"), 4000);
}

void Norvale::onSwitchLanguageCode(const QString &code, const QString &name)
{
    if (db.metaValue(QLatin1String(settings::kLanguage),
                     QLatin1String(settings::kLanguageSwitchDefault))
        == code)
        return;
    // Only stores the code. loadLanguage() reads it at the next start, hence the message about
    // restarting.
    db.setMetaValue(QLatin1String(settings::kLanguage), code);
    QMessageBox::information(this, tr("语言"),
                             tr("语言已切换为 %1，重启应用后生效。").arg(name));
}

void Norvale::onAutoAnalyzeToggled(bool on)
{
    db.setMetaValue(QLatin1String(settings::kAutoAnalyze),
                    on ? QStringLiteral("1") : QStringLiteral("0"));
    statusBar()->showMessage(on ? tr("已开启自动内容分析") : tr("已关闭自动内容分析"), 4000);
}
