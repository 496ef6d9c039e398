// The window's widget tree, toolbar, menus, status bar and view modes.

#include "mainwindow/jobcontroller.h"
#include "mainwindow/navcountdelegate.h"
#include "mainwindow/norvale.h"

#include "app/language.h"
#include "app/settings.h"
#include "views/dashboardview.h"
#include "views/detailpane.h"
#include "views/duplicatesview.h"
#include "views/emptyhint.h"
#include "views/fileiconview.h"
#include "views/formatsize.h"
#include "views/planview.h"
#include "views/trashview.h"

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Applied with setFixedWidth, so a long path in the job label cannot widen it and push the other
// permanent widgets about.
constexpr int kJobLabelWidth = 380;

} // namespace

// Builds the tool bar first, because the last line here connects searchEdit, which buildToolBar
// creates. Models come before the views that show them, and selection signals are connected only
// after setModel.
void Norvale::buildWidgets()
{
    buildToolBar();

    auto *central = new QWidget(this);
    auto *centralLayout = new QHBoxLayout(central);
    centralLayout->setContentsMargins(4, 2, 4, 2);
    centralLayout->setSpacing(0);
    rootSplitter = new QSplitter(Qt::Horizontal, central);
    rootSplitter->setChildrenCollapsible(false);
    rootSplitter->setHandleWidth(4);
    centralLayout->addWidget(rootSplitter);
    setCentralWidget(central);

    // A splitter takes in a child as soon as it is constructed, so construction order fixes the
    // indexes: sidebar 0, main area 1, detail pane 2. The stretch factors and sizes set below
    // count on that order.
    auto *sidebar = new QWidget(rootSplitter);
    sidebar->setObjectName(QStringLiteral("sidebarPanel"));
    sidebar->setMinimumWidth(170);
    sidebar->setMaximumWidth(520);
    auto *sidebarLayout = new QVBoxLayout(sidebar);
    sidebarLayout->setContentsMargins(0, 0, 0, 0);
    sidebarLayout->setSpacing(0);
    auto *sidebarTitle = new QLabel(tr("  库"), sidebar);
    sidebarTitle->setObjectName(QStringLiteral("sidebarTitle"));
    sidebarLayout->addWidget(sidebarTitle);
    navSplitter = new QSplitter(Qt::Vertical, sidebar);
    navSplitter->setChildrenCollapsible(false);
    navSplitter->setHandleWidth(4);
    sidebarLayout->addWidget(navSplitter, 1);

    vfsNavTree = createNavTree(QStringLiteral("vfsNavTree"));
    // This tree starts drags of its own entries. NavDropHandler catches the drop before Qt's
    // internal move can reorder the items.
    vfsNavTree->setDragDropMode(QAbstractItemView::InternalMove);
    navTree = createNavTree(QStringLiteral("navTree"));
    navTree->setDragEnabled(false);
    navSplitter->setStretchFactor(0, 3);
    navSplitter->setStretchFactor(1, 5);

    // The main area: a line saying what the list shows and how many files it
    // holds, above the stacked views.
    auto *mainArea = new QWidget(rootSplitter);
    auto *mainLayout = new QVBoxLayout(mainArea);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    listSummary = new QLabel(mainArea);
    listSummary->setObjectName(QStringLiteral("listSummary"));
    listSummary->setContentsMargins(8, 4, 8, 4);
    // Without this, QLabel guesses the format, and a text that looks like markup would be rendered
    // instead of shown as written.
    listSummary->setTextFormat(Qt::PlainText);
    mainLayout->addWidget(listSummary);
    mainStack = new QStackedWidget(mainArea);
    mainStack->setMinimumWidth(420);
    mainLayout->addWidget(mainStack, 1);
    fileStack = new QStackedWidget(mainStack);
    // A stacked widget needs addWidget to make a child a page, and the first page added becomes
    // the current one. So the window starts on the file views, and for the same reason on the
    // table within them.
    mainStack->addWidget(fileStack);

    fileModel = new FileTableModel(this);
    // Connected before setSortingEnabled below, which sorts at once; a later connection would miss
    // that first request.
    connect(fileModel, &FileTableModel::sortRequested, this, &Norvale::refreshView);

    fileTable = new QTableView(fileStack);
    fileTable->setModel(fileModel);
    fileTable->verticalHeader()->hide();
    fileTable->verticalHeader()->setDefaultSectionSize(26);
    fileTable->setAlternatingRowColors(true);
    fileTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    fileTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fileTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fileTable->setShowGrid(true);
    fileTable->setWordWrap(false);
    fileTable->setContextMenuPolicy(Qt::CustomContextMenu);
    QHeaderView *header = fileTable->horizontalHeader();
    // At the default window size every column, Path included, is on screen:
    // the last section takes what is left, and long names and paths are
    // elided in the middle, where the extension and the file name survive.
    header->setStretchLastSection(true);
    // The widths below are only starting values the user can drag. They add up to 772, which fits
    // the 800 the main area is given further down.
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setMinimumSectionSize(36);
    header->resizeSection(FileTableModel::NumberColumn, 48);
    header->resizeSection(FileTableModel::NameColumn, 240);
    header->resizeSection(FileTableModel::TypeColumn, 64);
    header->resizeSection(FileTableModel::SizeColumn, 76);
    header->resizeSection(FileTableModel::ModifiedColumn, 128);
    header->resizeSection(FileTableModel::TagsColumn, 96);
    header->resizeSection(FileTableModel::PathColumn, 120);
    header->setSectionsMovable(true);
    fileTable->setTextElideMode(Qt::ElideMiddle);
    // The indicator is set before sorting is switched on, so the table's
    // first sort request is the newest-first order the first pages come in.
    header->setSortIndicator(FileTableModel::ModifiedColumn, Qt::DescendingOrder);
    fileTable->setSortingEnabled(true);
    fileTable->setDragEnabled(true);
    fileTable->setDragDropMode(QAbstractItemView::DragOnly);
    fileStack->addWidget(fileTable);

    fileList = new FileIconView(fileStack);
    fileList->setModel(fileModel);
    fileList->setModelColumn(FileTableModel::NameColumn);
    fileList->setViewMode(QListView::IconMode);
    fileList->setResizeMode(QListView::Adjust);
    fileList->setMovement(QListView::Static);
    // One size is used for every item, which spares measuring each one. Together with batches of
    // 300, a long list is laid out in steps and the window stays responsive.
    fileList->setUniformItemSizes(true);
    fileList->setLayoutMode(QListView::Batched);
    fileList->setBatchSize(300);
    fileList->setWordWrap(true);
    fileList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fileList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fileList->setContextMenuPolicy(Qt::CustomContextMenu);
    // Has to follow setMovement(Static), which switches dragging off in a list view.
    fileList->setDragEnabled(true);
    fileList->setDragDropMode(QAbstractItemView::DragOnly);
    fileStack->addWidget(fileList);
    new EmptyHint(fileTable, QString());
    new EmptyHint(fileList, QString());
    // The two views share fileModel, but each has its own selection model, so both need
    // connecting. Calling setModel again would replace the selection model and drop these
    // connections.
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(fileTable),
                                    static_cast<QAbstractItemView *>(fileList)}) {
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &Norvale::updateDetailPane);
        // The current row can move without the selection changing, for example with Ctrl and an
        // arrow key, so both signals are needed. One click may therefore update the pane twice.
        connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &Norvale::updateDetailPane);
    }

    dashboardPage = new DashboardView(mainStack);
    planPage = new PlanView(mainStack);
    trashPage = new TrashView(&db, mainStack);
    connect(trashPage, &TrashView::changed, this, [this] {
        refreshNav();
        updateStatsLabel();
    });
    duplicatesPage = new DuplicatesView(&db, mainStack);
    connect(duplicatesPage, &DuplicatesView::changed, this, [this] {
        // The moved copies left the file, group and trash counts at once; the
        // lists follow with the debounced refresh.
        refreshNav();
        updateStatsLabel();
        // jobs is read when the signal arrives, not when it is connected, so it has to be set
        // before the page can emit a change.
        jobs->scheduleRefresh();
    });
    mainStack->addWidget(dashboardPage);
    mainStack->addWidget(planPage);
    mainStack->addWidget(trashPage);
    mainStack->addWidget(duplicatesPage);

    vfsOverviewTree = new QTreeWidget(mainStack);
    vfsOverviewTree->setColumnCount(2);
    vfsOverviewTree->setHeaderLabels({tr("文件夹"), tr("条目数")});
    vfsOverviewTree->setRootIsDecorated(true);
    vfsOverviewTree->setAlternatingRowColors(true);
    // Otherwise the count column, being last, would take the spare width that belongs to the
    // folder names.
    vfsOverviewTree->header()->setStretchLastSection(false);
    vfsOverviewTree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    vfsOverviewTree->header()->setSectionResizeMode(1, QHeaderView::Fixed);
    vfsOverviewTree->header()->resizeSection(1, 90);
    mainStack->addWidget(vfsOverviewTree);
    new EmptyHint(vfsOverviewTree, tr("还没有虚拟文件夹。在左侧“虚拟文件系统”下新建一个，再把文件拖进去。"));
    // The table is looked up by object name. If the page renames it, findChild returns null and
    // the hint is left out without an error.
    if (auto *trashTable = trashPage->findChild<QAbstractItemView *>(QStringLiteral("trashTable")))
        new EmptyHint(trashTable, tr("回收站是空的。"));
    if (auto *duplicateList = duplicatesPage->findChild<QAbstractItemView *>(QStringLiteral("dupList")))
        new EmptyHint(duplicateList, tr("没有发现重复文件。"));

    detailPane = new DetailPane(rootSplitter);
    detailPane->setMinimumWidth(220);
    detailPane->setMaximumWidth(520);
    // Only the main area grows with the window; the two side panes keep their widths until the
    // user drags a handle.
    rootSplitter->setStretchFactor(0, 0);
    rootSplitter->setStretchFactor(1, 1);
    rootSplitter->setStretchFactor(2, 0);
    // Sizes for the first start at 1280 × 800; a stored state replaces them.
    rootSplitter->setSizes({232, 800, 240});
    navSplitter->setSizes({140, 560});

    buildStatusBar();
    setUpFileActions();

    // One start gives one timeout, and starting it again within the 300 ms begins the wait anew,
    // so a search can wait for a pause in typing.
    searchTimer.setSingleShot(true);
    searchTimer.setInterval(300);
    connect(&searchTimer, &QTimer::timeout, this, &Norvale::onSearchTimeout);
    connect(searchEdit, &QLineEdit::textChanged, this, &Norvale::onSearchTextChanged);
}

// Creates the actions that buildMenus later adds to the menus. They are the same QAction objects,
// so enabling or ticking one shows in both places.
void Norvale::buildToolBar()
{
    QToolBar *toolBar = addToolBar(QStringLiteral("main"));
    // QMainWindow saves and restores tool bar state by object name, so a changed name no longer
    // matches a stored state.
    toolBar->setObjectName(QStringLiteral("mainToolBar"));
    toolBar->setMovable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    addLocationAction = toolBar->addAction(tr("添加位置"));
    rescanAllAction = toolBar->addAction(tr("重建全部索引"));
    stopAction = toolBar->addAction(tr("停止"));
    stopAction->setEnabled(false);
    manageRulesAction = toolBar->addAction(tr("管理规则"));
    analyzeAction = toolBar->addAction(tr("内容分析"));
    analyzeAction->setToolTip(
        tr("后台提取图片 EXIF、OCR 全文识别与 AI 分类（自动标记，不动文件）"));
    monitorAction = toolBar->addAction(tr("实时监控"));
    monitorAction->setCheckable(true);
    monitorAction->setToolTip(
        tr("通过 NTFS USN 日志实时同步索引（新增/修改/重命名/删除），不改动任何文件"));
    // The six actions reach their handlers (locations and scans, rules,
    // content analysis, the live monitor) through the job orchestration and
    // the organisation dialogs, connected here when those exist.
    connect(manageRulesAction, &QAction::triggered, this, &Norvale::onManageRules);
    // Only after the six actions exist, since the function dereferences each of them.
    reloadToolBarIcons();

    // An empty expanding widget takes the free width and pushes the view selector and the search
    // box to the right edge.
    auto *spacer = new QWidget(toolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolBar->addWidget(spacer);

    viewModeCombo = new QComboBox(toolBar);
    // The order is a contract: the index goes to onViewModeChanged, is stored as a number and is
    // reused by the view menu. Entry 0 is the table, and 1 to 3 are icon modes.
    viewModeCombo->addItems({tr("详情视图"), tr("中等图标"), tr("大图标"), tr("超大图标")});
    viewModeCombo->setToolTip(tr("切换文件列表显示方式"));
    // Connected after addItems, because filling an empty combo box moves its index from -1 to 0.
    // The slot would then run before fileStack has been built and would write the mode to the
    // settings.
    connect(viewModeCombo, &QComboBox::currentIndexChanged, this, &Norvale::onViewModeChanged);
    toolBar->addWidget(viewModeCombo);

    searchEdit = new QLineEdit(toolBar);
    searchEdit->setObjectName(QStringLiteral("searchEdit"));
    searchEdit->setPlaceholderText(tr("搜索文件名或路径…"));
    searchEdit->setClearButtonEnabled(true);
    toolBar->addWidget(searchEdit);
}

// Only replaces icons, so it can be called repeatedly; each call asks themedIcon for them again.
void Norvale::reloadToolBarIcons()
{
    const std::pair<QAction *, const char *> icons[] = {
        {addLocationAction, "add-location"}, {rescanAllAction, "rescan-all"},
        {stopAction, "stop"},                {manageRulesAction, "rules"},
        {analyzeAction, "analyze"},          {monitorAction, "monitor"}};
    for (const auto &[action, name] : icons)
        action->setIcon(themedIcon(QLatin1String(name)));
}

void Norvale::buildStatusBar()
{
    progressBar = new QProgressBar(this);
    progressBar->setFixedWidth(220);
    progressBar->setTextVisible(false);
    // An equal minimum and maximum make Qt show a busy indicator instead of a percentage, until a
    // real range is set.
    progressBar->setRange(0, 0);
    progressBar->hide();
    statusBar()->addPermanentWidget(progressBar, 0);

    // The job text has a fixed width and no stretch: the status bar's
    // temporary messages are drawn left of the first permanent widget, so a
    // stretching label would leave them no room.
    scanLabel = new QLabel(this);
    scanLabel->setObjectName(QStringLiteral("scanPathLabel"));
    scanLabel->setFixedWidth(kJobLabelWidth);
    scanLabel->hide();
    statusBar()->addPermanentWidget(scanLabel, 0);

    statsLabel = new QLabel(this);
    statsLabel->setObjectName(QStringLiteral("statsLabel"));
    statusBar()->addPermanentWidget(statsLabel, 0);
}

// The tree is parented to navSplitter, which inserts it at once, so the order of calls decides
// which tree is on top. Column 0 holds the name and column 1 the count.
QTreeWidget *Norvale::createNavTree(const QString &objectName)
{
    auto *tree = new QTreeWidget(navSplitter);
    tree->setObjectName(objectName);
    tree->setHeaderHidden(true);
    tree->setColumnCount(2);
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The counts' column follows its widest pill: counts of millions with
    // their group separators outgrow any fixed width.
    tree->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // setItemDelegate does not take ownership; the tree as parent is what deletes the delegate.
    tree->setItemDelegate(new NavCountDelegate(tree));
    tree->setRootIsDecorated(true);
    tree->setIndentation(14);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // Set on the viewport, which is where drag events arrive. NavDropHandler's filter relies on
    // it, also for navTree, which starts no drags itself.
    tree->viewport()->setAcceptDrops(true);
    // Context menus, F2 and Delete and drops on the trees are connected by
    // setUpOrganizer.
    connect(tree, &QTreeWidget::currentItemChanged, this, &Norvale::onNavCurrentChanged);
    return tree;
}

// Needs the actions and viewModeCombo from buildToolBar. The stored theme and language are read
// once, here, to set the initial ticks.
void Norvale::buildMenus()
{
    QMenu *fileMenu = menuBar()->addMenu(tr("文件(&F)"));
    fileMenu->addAction(addLocationAction);
    fileMenu->addAction(rescanAllAction);
    fileMenu->addAction(stopAction);
    QMenu *editMenu = menuBar()->addMenu(tr("编辑(&E)"));
    // Called between Stop and the separator, so the file actions it adds to the File menu stand
    // above Quit.
    addFileActionMenus(fileMenu, editMenu);
    fileMenu->addSeparator();
    QAction *quit = fileMenu->addAction(tr("退出(&X)"));
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, this, &QWidget::close);

    // Each of the six view entries opens the view it names, as the equally
    // named navigation entries do.
    QMenu *viewMenu = menuBar()->addMenu(tr("视图(&V)"));
    const std::pair<QString, int> views[] = {
        {tr("仪表盘"), ViewDashboard},         {tr("最近文件"), ViewRecent},
        {tr("所有文件"), ViewAllFiles},        {tr("重复文件"), ViewDuplicates},
        {tr("虚拟文件系统总览"), ViewVfsOverview}, {tr("回收站"), ViewTrash}};
    // The lambda copies kind into its own capture, since the array and the loop variables are gone
    // by the time an entry is clicked.
    for (const auto &[text, kind] : views) {
        connect(viewMenu->addAction(text), &QAction::triggered, this,
                [this, kind = kind] { openView(kind, ListIds()); });
    }
    viewMenu->addSeparator();
    // The entries go through the combo box, so both controls share one path into onViewModeChanged
    // and cannot disagree. Picking the mode already shown changes no index and triggers nothing.
    for (int i = 0; i < viewModeCombo->count(); ++i) {
        connect(viewMenu->addAction(viewModeCombo->itemText(i)), &QAction::triggered, this,
                [this, i] { viewModeCombo->setCurrentIndex(i); });
    }

    QMenu *toolsMenu = menuBar()->addMenu(tr("工具(&T)"));
    toolsMenu->addAction(manageRulesAction);
    toolsMenu->addAction(analyzeAction);
    connect(toolsMenu->addAction(tr("文件类型配置…")), &QAction::triggered, this,
            &Norvale::onConfigureFileTypes);
    toolsMenu->addSeparator();
    toolsMenu->addAction(monitorAction);

    QMenu *settingsMenu = menuBar()->addMenu(tr("设置(&S)"));
    QMenu *themeMenu = settingsMenu->addMenu(tr("主题(&H)"));
    auto *themeGroup = new QActionGroup(themeMenu);
    // Any stored value other than "light" counts as dark, so one of the two entries is ticked
    // whatever the setting holds.
    const bool storedLight =
        db.metaValue(QLatin1String(settings::kTheme), QLatin1String(settings::kThemeDefault))
        == QLatin1String("light");
    QAction *light = themeMenu->addAction(tr("浅色风格"));
    QAction *dark = themeMenu->addAction(tr("深色风格"));
    // A QActionGroup is exclusive by default: ticking one theme unticks the other.
    for (QAction *a : {light, dark}) {
        a->setCheckable(true);
        themeGroup->addAction(a);
    }
    (storedLight ? light : dark)->setChecked(true);
    // The argument means dark. Ticking the stored theme above emits toggled, not triggered, so
    // building the menu does not switch the theme.
    connect(light, &QAction::triggered, this, [this] { onSwitchTheme(false); });
    connect(dark, &QAction::triggered, this, [this] { onSwitchTheme(true); });

    QMenu *languageMenu = settingsMenu->addMenu(tr("语言(&L)"));
    auto *languageGroup = new QActionGroup(languageMenu);
    const QString storedLanguage = db.metaValue(QLatin1String(settings::kLanguage), QString());
    // Each language under its own name, the same in every interface language;
    // only languages with a complete catalogue are offered.
    const std::pair<const char *, const char *> languages[] = {
        {"中文", "zh"}, {"English", "en"},  {"日本語", "ja"}, {"Deutsch", "de"},
        {"Français", "fr"}, {"Español", "es"}, {"한국어", "ko"}};
    for (const auto &[name, code] : languages) {
        const QString displayName = QString::fromUtf8(name);
        const QString languageCode = QString::fromLatin1(code);
        // An unavailable language gets no entry at all, even if it is the stored one; then no
        // entry is ticked.
        if (!languageAvailable(languageCode))
            continue;
        QAction *a = languageMenu->addAction(displayName);
        a->setCheckable(true);
        a->setChecked(languageCode == storedLanguage);
        languageGroup->addAction(a);
        // Code and name are captured by value because they live only for one pass of the loop.
        connect(a, &QAction::triggered, this, [this, languageCode, displayName] {
            onSwitchLanguageCode(languageCode, displayName);
        });
    }
    settingsMenu->addSeparator();
    QAction *autoAnalyze = settingsMenu->addAction(tr("自动内容分析(&A)"));
    autoAnalyze->setCheckable(true);
    autoAnalyze->setStatusTip(
        tr("扫描与监控后自动执行 EXIF / OCR / AI 分类（工具栏按钮可随时手动触发）"));
    autoAnalyze->setChecked(autoAnalysisEnabled());
    // Connected after setChecked, as toggled also fires for changes made in code; the other order
    // could report the stored value as a user's choice.
    connect(autoAnalyze, &QAction::toggled, this, &Norvale::onAutoAnalyzeToggled);

    QMenu *helpMenu = menuBar()->addMenu(tr("帮助(&H)"));
    connect(helpMenu->addAction(tr("关于 %1(&A)").arg(tr("Norvale"))), &QAction::triggered, this,
            &Norvale::onAbout);
}

void Norvale::onAbout()
{
    const QString product = tr("Norvale");
    // The box renders HTML, so the texts are escaped before they go in. The three-argument arg
    // fills the places in one pass, so a "%2" inside an inserted text is not replaced in turn.
    QMessageBox::about(
        this, tr("关于 %1").arg(product),
        QStringLiteral("<b>%1</b><br><br>%2<br><br>%3")
            .arg(product.toHtmlEscaped(),
                 tr("本地文件智能整理软件：全盘索引、虚拟组织（标签 / 动态集合 / 虚拟文件夹）、内容分析（EXIF / OCR / AI 分类）。")
                     .toHtmlEscaped(),
                 tr("所有数据仅保存在本机，离线可用。").toHtmlEscaped()));
}

void Norvale::onViewModeChanged(int index)
{
    // Index 2, for example, calls setIconMode(2) before the list is shown, so it appears at its
    // new size. The cast is unchecked and holds because buildWidgets creates fileList as a
    // FileIconView.
    if (index > 0) {
        // The icon size of the mode and the grid that fits it.
        static_cast<FileIconView *>(fileList)->setIconMode(index);
        fileStack->setCurrentWidget(fileList);
    } else {
        fileStack->setCurrentWidget(fileTable);
    }
    // With the database closed, the mode still changes but is not remembered.
    if (db.isOpen())
        db.setMetaValue(QLatin1String(settings::kViewMode), QString::number(index));
}

QAbstractItemView *Norvale::activeFileView() const
{
    // isVisible also requires every ancestor to be visible. While another page covers the file
    // views, or the window is hidden, the table is returned even in icon mode.
    if (fileList->isVisible())
        return fileList;
    return fileTable;
}

void Norvale::updateStatsLabel()
{
    if (!db.isOpen()) {
        statsLabel->setText(tr("本地库不可用"));
        return;
    }
    // The file size is read from disk on each call, so the label is only as fresh as the last call
    // to this method.
    statsLabel->setText(tr("文件 %1 · 总计 %2 · 库 %3")
                            .arg(QLocale().toString(db.allFileCount()),
                                 formatSize(db.totalFileBytes()),
                                 formatSize(QFileInfo(dbPath).size())));
}
