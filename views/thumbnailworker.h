#pragma once

#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QWaitCondition>

#include <atomic>
#include <functional>

// Decodes one thumbnail; runs on the worker's thread, so it must touch
// nothing shared. A null image means the file cannot be thumbnailed.
using ThumbnailDecoder = std::function<QImage(const QString &path)>;

struct ThumbnailRequest {
    QString key;
    QString path;
};

// Decodes thumbnails on a thread of its own, one at a time, in the order of
// the latest request list. The list is replaced as a whole from the
// user-interface thread (setRequests), so requests for rows scrolled out of
// view are dropped before they cost a decode; only the one already decoding
// finishes. Answers come as signals, queued to the receiver's thread.
class ThumbnailWorker final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ThumbnailWorker)

public:
    explicit ThumbnailWorker(ThumbnailDecoder decoder);

    // Replaces every request not yet started. Requests for a key being
    // decoded, or whose answer is on its way, are skipped.
    void setRequests(const QList<ThumbnailRequest> &requests);
    // Appends to the requests not yet started, skipping keys already there.
    void addRequests(const QList<ThumbnailRequest> &requests);
    // The receiver has taken the answer for `key`: it may be asked for again.
    void acknowledge(const QString &key);
    // Ends run() after the decode in progress; safe from any thread.
    void stop();

    std::atomic<bool> stopRequested{false};

public slots:
    // Waits for requests and decodes them until stop().
    void run();

signals:
    void loaded(const QString &key, const QImage &image);
    void failed(const QString &key);

private:
    const ThumbnailDecoder m_decoder;
    QMutex m_mutex;
    QWaitCondition m_wake;
    QList<ThumbnailRequest> m_queue; // guarded by m_mutex
    QString m_current;               // guarded by m_mutex
    QSet<QString> m_answered;        // guarded by m_mutex; not yet acknowledged
};
