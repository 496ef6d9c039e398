/*
 * Leads the user through one export, from choosing a place to the closing message. start() makes
 * the top folder, then sets up a progress dialog, a worker and a thread, and returns while the
 * copying goes on. The worker's signals come back to the window's thread, where the progress text
 * is updated and the end is reported. The pointers to thread, worker and dialog clear themselves
 * when their objects go, and a set thread pointer means an export is running.
 */
#include "mainwindow/folderexportrunner.h"

#include "mainwindow/folderexport.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QThread>

namespace {

constexpr unsigned long kStopWaitMs = 5000;
constexpr int kLabelWidth = 480;

} // namespace

FolderExportRunner::FolderExportRunner(const QString &dbPath, QWidget *window)
    : QObject(window)
    , m_dbPath(dbPath)
    , m_window(window)
{
    m_chooser = [](QWidget *parent) {
        return QFileDialog::getExistingDirectory(
            parent, tr("选择导出到的位置"), QString(),
            QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    };
}

// The flag has to be set as well as quit(): run() keeps the thread's event loop busy, so quit()
// takes effect only once the copying has returned.
FolderExportRunner::~FolderExportRunner()
{
    if (!m_thread)
        return;
    if (m_worker)
        m_worker->stopRequested = true;
    m_thread->quit();
    // One that does not end in time is let go rather than destroyed while it
    // runs; it deletes itself when it finishes.
    if (!m_thread->wait(kStopWaitMs))
        m_thread->setParent(nullptr);
}

// Must hold a callable: start() invokes it unchecked, and an empty std::function throws.
void FolderExportRunner::setDestinationChooser(DestinationChooser chooser)
{
    m_chooser = std::move(chooser);
}

void FolderExportRunner::start(qint64 folderId, const QString &name)
{
    if (isRunning())
        return;
    const QString destination = m_chooser(m_window);
    if (destination.isEmpty())
        return;

    const QString wanted = QDir::fromNativeSeparators(destination) + QLatin1Char('/')
        + FolderExport::safeFolderName(name);
    // m_root receives the name really made: for "a/b" exported to D:/Out that is D:/Out/a_b, or
    // D:/Out/a_b (2) if the first exists.
    if (!FolderExport::makeUniqueDir(wanted, m_root)) {
        // Every numbered name taken, or the destination refuses a new folder.
        const bool allTaken = QFileInfo::exists(wanted + QStringLiteral(" (999)"));
        QMessageBox::warning(m_window, tr("导出"),
                             allTaken ? tr("目标位置重名过多，无法创建。")
                                      : tr("无法在目标位置创建文件夹：%1")
                                            .arg(QDir::toNativeSeparators(wanted)));
        return;
    }

    m_progress = new QProgressDialog(tr("准备导出…"), tr("取消"), 0, 0, m_window);
    m_progress->setObjectName(QStringLiteral("exportProgress"));
    m_progress->setWindowModality(Qt::WindowModal);
    m_progress->setMinimumDuration(300);
    // Both off: the range is 0 to 0, so the setValue(0) below already equals the maximum, and
    // automatic reset would end the dialog there.
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    // Without a first value the dialog never shows itself (its show timer
    // starts only at the minimum), and its Cancel would be out of reach.
    m_progress->setValue(0);

    // Without a parent, since an object that has one cannot be moved to another thread.
    auto *worker = new FolderExportWorker(m_dbPath, folderId, m_root);
    auto *thread = new QThread(this);
    worker->moveToThread(thread);
    connect(thread, &QThread::started, worker, &FolderExportWorker::run);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(worker, &FolderExportWorker::progress, this, &FolderExportRunner::onProgress);
    connect(worker, &FolderExportWorker::finished, this, &FolderExportRunner::onFinished);
    connect(worker, &FolderExportWorker::failed, this, &FolderExportRunner::onFailed);
    // Without this the thread would idle in its event loop after run() returned, and neither it
    // nor the worker would be deleted.
    connect(worker, &FolderExportWorker::finished, thread, &QThread::quit);
    connect(worker, &FolderExportWorker::failed, thread, &QThread::quit);
    // Writes the atomic flag directly from the window's thread; a slot queued to the worker would
    // wait until run() had finished.
    connect(m_progress, &QProgressDialog::canceled, this, [this] {
        if (m_worker)
            m_worker->stopRequested = true;
    });
    m_worker = worker;
    m_thread = thread;
    thread->start();
}

// Reports sent before Cancel can still arrive after it, or once the dialog is gone; both are
// dropped.
void FolderExportRunner::onProgress(const QString &nativePath)
{
    // Elided, so that a deep path does not stretch the dialog across the screen.
    if (m_progress && !m_progress->wasCanceled())
        m_progress->setLabelText(
            m_progress->fontMetrics().elidedText(nativePath, Qt::ElideMiddle, kLabelWidth));
}

void FolderExportRunner::closeProgress()
{
    if (m_progress) {
        m_progress->reset();
        m_progress->deleteLater();
    }
    // From here isRunning() is false, before the result box opens; the thread deletes itself
    // through the connections made in start().
    m_worker = nullptr;
    m_thread = nullptr;
}

void FolderExportRunner::onFinished(int copied, int failed, bool cancelled)
{
    closeProgress();
    const QString root = QDir::toNativeSeparators(m_root);
    if (cancelled) {
        QMessageBox::information(m_window, tr("导出已取消"),
                                 tr("已复制 %n 个条目后取消。\n目标位置：%1", nullptr, copied).arg(root));
    } else {
        // The path goes in last: arg() fills the lowest marker left, so a folder name containing
        // "%2" put in earlier would catch a count.
        QMessageBox::information(
            m_window, tr("导出完成"),
            tr("已按虚拟结构复制：%1 成功，%2 失败。\n原文件保持不动，未做任何移动或删除。\n目标位置：%3")
                .arg(copied)
                .arg(failed)
                .arg(root));
    }
    emit finished();
}

// start() has already made the top folder by now, and it stays in place, empty.
void FolderExportRunner::onFailed(const QString &message)
{
    closeProgress();
    QMessageBox::warning(m_window, tr("导出"), tr("导出失败：%1").arg(message));
    emit finished();
}
