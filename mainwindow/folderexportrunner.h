#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class FolderExportWorker;
class QProgressDialog;
class QThread;
class QWidget;

// The user's side of exporting a virtual folder: asks for the destination,
// makes the top folder, runs the copy on a thread of its own under a
// window-modal progress dialog whose Cancel stops it within the current
// file, and reports the counts. One export at a time.
class FolderExportRunner final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FolderExportRunner)

public:
    // Asks for the folder to export into; empty text means cancelled.
    using DestinationChooser = std::function<QString(QWidget *parent)>;

    FolderExportRunner(const QString &dbPath, QWidget *window);
    // Stops a running export and waits for it a bounded time.
    ~FolderExportRunner() override;

    void setDestinationChooser(DestinationChooser chooser);
    bool isRunning() const { return !m_thread.isNull(); }

    // Exports folder `folderId`, whose entry reads `name`.
    void start(qint64 folderId, const QString &name);

signals:
    // After the result box was closed.
    void finished();

private:
    void onProgress(const QString &nativePath);
    void onFinished(int copied, int failed, bool cancelled);
    void onFailed(const QString &message);
    void closeProgress();

    QString m_dbPath;
    QWidget *m_window = nullptr;
    DestinationChooser m_chooser;
    QPointer<QThread> m_thread;
    QPointer<FolderExportWorker> m_worker;
    QPointer<QProgressDialog> m_progress;
    QString m_root;
};
