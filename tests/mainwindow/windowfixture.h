#pragma once

#include "mainwindow/jobcontroller.h"
#include "mainwindow/norvale.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QComboBox;
class QLineEdit;
class QListView;
class QStackedWidget;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;

// Reaches the window's members for the tests (a friend of Norvale).
class NorvaleTestAccess final
{
public:
    explicit NorvaleTestAccess(Norvale &w) : w(w) {}

    int curView() const { return w.fileListSource.curView(); }
    Database &db() { return w.db; }
    FileTableModel *model() const { return w.fileModel; }
    QTreeWidget *navTree() const { return w.navTree; }
    QTreeWidget *vfsNavTree() const { return w.vfsNavTree; }
    QStackedWidget *mainStack() const { return w.mainStack; }
    QStackedWidget *fileStack() const { return w.fileStack; }
    QWidget *page(int kind) const;
    QTableView *fileTable() const { return w.fileTable; }
    QListView *fileList() const { return w.fileList; }
    QComboBox *viewModeCombo() const { return w.viewModeCombo; }
    QLineEdit *searchEdit() const { return w.searchEdit; }
    bool searchPending() const { return w.searchTimer.isActive(); }
    void invalidateCounts() { w.countsValid = false; }
    void applyRulesInBackground() { w.applyRulesInBackground(); }
    // Both navigation trees built again, as a rule run or a live change does.
    void rebuildNav() { w.refreshNav(); }
    bool ruleRunDone() const { return w.jobs->ruleTaskDone(); }
    bool rulesRunning() const { return w.jobs->rulesRunning(); }
    JobController *jobs() const { return w.jobs; }
    QTreeWidget *overviewTree() const { return w.vfsOverviewTree; }
    NavOrganizer *organizer() const { return w.organizer; }
    NavDropHandler *dropHandler() const { return w.dropHandler; }
    // The id the current list is bound to (0 when it lists nothing).
    qint64 curListId() const { return w.fileListSource.boundId(); }

private:
    Norvale &w;
};

// The ids of the catalogue that WindowFixture builds.
struct FixtureIds {
    qint64 photos = 0;     // location of 150 "jpg" and 5 "tiff" files ... see windowfixture.cpp
    qint64 work = 0;       // location of the documents and the files without extension
    qint64 holiday = 0;    // tag on 40 photos; its child tag "Beach" on 10 others
    qint64 beach = 0;
    qint64 pdfCollection = 0;
    qint64 projects = 0;   // virtual folder with 5 direct members and the child "2024"
    qint64 projects2024 = 0;
    qint64 leafFolder = 0; // virtual folder without children or members
    qint64 images = 0;     // default file types
    qint64 documents = 0;
    qint64 others = 0;     // the catch-all type
    qint64 ebooks = 0;     // subtype of Documents ("epub")
};

// A data folder of its own with a catalogue of a few hundred files, tags,
// a collection, file types, two locations and virtual folders, written before
// the window starts. The default rules are removed, so that counts do not
// move when rules run.
class WindowFixture final
{
public:
    WindowFixture();

    // Writes the catalogue; empty text on success, else what failed.
    QString build();
    // Only an empty catalogue with the Chinese interface.
    QString buildEmpty();
    // Starts (or restarts) the window on the fixture's data folder.
    Norvale &start();
    void stop() { window.reset(); }

    QString dbPath() const;

    // Every log line since the last take, through a message handler the
    // fixture installs while it lives.
    static QStringList takeLog();
    static QStringList takeLog(const QString &containing);

    FixtureIds ids;
    static constexpr int kPhotoCount = 150;
    static constexpr int kPdfCount = 100;
    static constexpr int kTxtCount = 30;
    static constexpr int kNoExtensionCount = 20;
    static constexpr int kEpubCount = 4;
    static constexpr int kUnclaimedCount = 6; // ".dat": no type claims it
    static constexpr int kFileCount =
        kPhotoCount + kPdfCount + kTxtCount + kNoExtensionCount + kEpubCount + kUnclaimedCount;

    std::unique_ptr<Norvale> window;

private:
    QTemporaryDir m_dir;
};

// The navigation entry (column 0) with that kind and, when idRole is given,
// that id; null when there is none.
QTreeWidgetItem *findNavEntry(QTreeWidget *tree, int kind, int idRole = 0, qint64 id = 0);
// The count shown beside an entry; -1 when none is shown.
qint64 shownCount(const QTreeWidgetItem *item);
