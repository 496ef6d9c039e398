#pragma once

#include "mainwindow/filelistsource.h"
#include "mainwindow/navroles.h"
#include "store/database.h"
#include "views/filetablemodel.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QString>
#include <QTimer>
#include <QTranslator>

#include <functional>

class QAbstractItemView;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QProgressBar;
class QSplitter;
class QStackedWidget;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;
class DashboardView;
class DetailPane;
class DuplicatesView;
class FileActions;
class JobController;
class NavDropHandler;
class NavOrganizer;
class NorvaleOrganizeHost;
class PlanView;
class TrashView;

// The main window: the whole user interface apart from dialogs. It owns the
// user-interface thread's catalogue connection, every view and dialog, and
// the background jobs it starts; each job opens its own connection on
// dbPath.
class Norvale final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Norvale)

public:
    explicit Norvale(QWidget *parent = nullptr);
    ~Norvale() override;

    // The icon of that name in the window's current theme.
    QIcon themedIcon(const QString &name) const;
    // "models_dir" when the catalogue names one, else the folder beside the
    // executable.
    QString modelsFolder();

    // Asks for the folder to add as a location; empty text means cancelled.
    // The default is the toolkit's folder chooser; tests put their own.
    using FolderChooser = std::function<QString(QWidget *parent)>;
    void setFolderChooser(FolderChooser chooser);

public slots:
    bool autoAnalysisEnabled();
    void onSwitchTheme(bool dark);
    void onSwitchLanguageCode(const QString &code, const QString &name);
    void onAutoAnalyzeToggled(bool on);

    void updateStatsLabel();
    void onViewModeChanged(int index);
    QAbstractItemView *activeFileView() const;
    void onAbout();

    void refreshNav();
    void refreshVfsNav();

    void refreshView();
    void onNavCurrentChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void onSearchTextChanged(const QString &text);
    void onSearchTimeout();

    // Background jobs (jobs.cpp).
    void onAddLocation();
    void onRescanAll();
    void onStopScan();
    void startScan(qint64 locationId, const QString &rootPath);
    void onScanProgress(qlonglong filesDone, qlonglong bytesSeen, const QString &currentPath);
    void onScanFinished(qlonglong locationId, qlonglong filesIndexed, qlonglong dirsIndexed,
                        qlonglong errors, qlonglong elapsedMs, bool viaMft);
    void onScanFailed(const QString &message);
    void onAnalyzeContents();
    void startAnalysis(bool automatic);
    void onAnalysisProgress(qlonglong processed, qlonglong total, const QString &currentPath);
    void onAnalysisFinished(qlonglong processed, qlonglong ocrLines, qlonglong elapsedMs);
    void onAnalysisFailed(const QString &message);
    void onMonitorToggled(bool on);
    void startMonitor();
    void stopMonitor();
    void onMonitorStarted(const QStringList &volumes);
    void onMonitorEvent(qlonglong created, qlonglong modified, qlonglong renamed, qlonglong deleted);
    void onMonitorReconcile(const QString &locationPath);
    void onMonitorFailed(const QString &message);
    void onVerifyDuplicates();
    void onVerificationProgress(qlonglong done, qlonglong total, const QString &currentPath);
    void onVerificationFinished(qlonglong checked, qlonglong confirmed, qlonglong hardLinks, qlonglong elapsedMs,
                                bool stopped);
    void onVerificationFailed(const QString &message);
    void applyRulesInBackground();
    void onRulesFinished(int rulesApplied, int tagsAssigned);
    void onRulesFailed(const QString &error);
    // A rule run asked for by the user: the future of a background run whose
    // result the asker shows (the window refreshes as after any run).
    QFuture<RuleStats> startRuleRun();
    void updateDetailPane();

    // Rule and file type dialogs (organisationdialogs.cpp).
    void onManageRules();
    void onConfigureFileTypes();
    // The file types changed: their navigation entries and counts follow.
    void onFileTypesChanged();

    // File actions (fileslots.cpp): each hands the selection to FileActions.
    void onTableContextMenu(const QPoint &position);
    void onFileActivated(const QModelIndex &index);
    void onFileOpen();
    void onFileReveal();
    void onFileCopyPath();
    void onFileRename();
    void onFileDelete();
    void onFileProperties();
    void onTagFiles();
    QList<FileRow> selectedFileRows() const;
    void updateFileActionStates();

    // Organisation (organizewiring.cpp): menus of the navigation trees and the
    // overview page, creation, the overview page.
    void onNavContextMenu(const QPoint &pos);
    void onNewTag();
    void onNewCollection();
    void onNewVFolder(qint64 parentId);
    void refreshVfsOverview();

private:
    friend class NorvaleTestAccess;
    friend class NorvaleOrganizeHost;

    // Start-up (norvale.cpp).
    void openStore();
    QString loadLanguage();
    void seedStore(const QString &languageCode);
    void restoreSplitters();
    void saveSplitters();

    // Layout (layout.cpp).
    void buildWidgets();
    void buildToolBar();
    void buildStatusBar();
    void buildMenus();
    QTreeWidget *createNavTree(const QString &objectName);
    void reloadToolBarIcons();

    // View switching (viewswitching.cpp).
    void registerSpecialPages();
    void runNavAction(int action);
    void openView(int kind, const ListIds &ids);
    void resetSearchSilently();
    void showPage(QWidget *page);
    // Marks the navigation entry of the view shown (none for a search).
    void highlightShownView();
    // The line above a file list (what it shows, how many files) and the
    // hint an empty list shows.
    void describeList(qint64 count);

    // Organisation (organizewiring.cpp).
    void setUpOrganizer();

    // Navigation (navigation.cpp).
    // `signature` is the navCounts() result the counts are recomputed for.
    void recomputeNavCounts(const QList<qint64> &signature);
    void addFileTypeEntries(QTreeWidgetItem *section);
    void addTagEntries(QTreeWidgetItem *section);
    void addCollectionEntries(QTreeWidgetItem *section);
    void addLocationEntries(QTreeWidgetItem *section);

    // File actions (fileslots.cpp).
    void setUpFileActions();
    void addFileActionMenus(QMenu *fileMenu, QMenu *editMenu);

    // Background jobs (jobs.cpp).
    void setUpJobs();
    void startMonitorIfEnabled();
    void stopJobs();
    // Once neither a scan nor an analysis runs: the job label empty and the
    // progress bar back to busy.
    void resetJobLabel();
    // The progress bar at done of total (busy while total is unknown).
    void showJobProgress(qlonglong done, qlonglong total);
    // The job label's text: the counts, then the path (native, elided to
    // what room is left).
    void showJobText(const QString &text, const QString &path);

    // Declared first so that it is destroyed after every other member: the
    // connection is closed last.
    Database db;
    QString dbPath;
    bool isDarkTheme = true;
    QTranslator translator;
    QTranslator qtTranslator; // Qt's own texts of standard buttons and dialogs

    // What the main area shows: the file list's kind, ids, search and sort,
    // and the pages that stand in for the list for the other kinds.
    FileListSource fileListSource{db};
    struct SpecialPage {
        QWidget *page = nullptr;
        std::function<void()> reload;
    };
    QHash<int, SpecialPage> specialPages;
    QTimer searchTimer;

    // Navigation counts, recomputed only when navCounts() moves or an edit
    // the signature does not see cleared countsValid.
    bool countsValid = false;
    QList<qint64> countSignature{-1, -1, -1};
    qint64 fileCount = 0;
    qint64 dupGroupCount = 0;
    QMap<QString, qint64> extensionCountCache;
    QMap<qint64, qint64> folderCountCache;
    QHash<qint64, qint64> collectionCountCache;
    QList<TagInfo> tagListCache;

    // Widgets; all owned through the widget tree.
    QAction *addLocationAction = nullptr;
    QAction *rescanAllAction = nullptr;
    QAction *stopAction = nullptr;
    QAction *manageRulesAction = nullptr;
    QAction *analyzeAction = nullptr;
    QAction *monitorAction = nullptr;
    QComboBox *viewModeCombo = nullptr;
    QLineEdit *searchEdit = nullptr;
    QSplitter *rootSplitter = nullptr;
    QSplitter *navSplitter = nullptr;
    QTreeWidget *vfsNavTree = nullptr;
    QTreeWidget *navTree = nullptr;
    QLabel *listSummary = nullptr;
    QStackedWidget *mainStack = nullptr;
    QStackedWidget *fileStack = nullptr;
    QTableView *fileTable = nullptr;
    QListView *fileList = nullptr;
    FileTableModel *fileModel = nullptr;
    DashboardView *dashboardPage = nullptr;
    PlanView *planPage = nullptr;
    TrashView *trashPage = nullptr;
    DuplicatesView *duplicatesPage = nullptr;
    QTreeWidget *vfsOverviewTree = nullptr;
    DetailPane *detailPane = nullptr;
    QProgressBar *progressBar = nullptr;
    QLabel *scanLabel = nullptr;
    QLabel *statsLabel = nullptr;
    FileActions *fileActions = nullptr;

    // Scans, analysis, the live monitor and rule runs, with their threads
    // and the enabling of the job actions; a child of the window.
    JobController *jobs = nullptr;
    FolderChooser folderChooser;

    // Organisation commands and drops on the navigation trees.
    NorvaleOrganizeHost *organizeHost = nullptr;
    NavOrganizer *organizer = nullptr;
    NavDropHandler *dropHandler = nullptr;
};
