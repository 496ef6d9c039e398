#pragma once

#include "views/thumbnailworker.h"

#include <QCache>
#include <QObject>
#include <QPixmap>
#include <QSet>

class QThread;

// The thumbnails of one file list: a bounded cache of finished pixmaps, the
// keys that failed, and a ThumbnailWorker on a thread of its own that decodes
// what is asked for. Keys carry the file's path, size and modification time
// (FileTableModel::thumbnailKey), so a changed file is a new key and never
// shows a stale picture. Used on the user-interface thread only.
class ThumbnailLoader final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ThumbnailLoader)

public:
    // The cache holds about this many bytes of pixmaps; the least recently
    // shown go first. 128 MiB is some 1,200 thumbnails of 192 × 144.
    static constexpr qint64 CacheBytes = qint64(128) * 1024 * 1024;

    // Thumbnails fit a square of this edge.
    static constexpr int Edge = 192;

    explicit ThumbnailLoader(QObject *parent = nullptr);
    ~ThumbnailLoader() override;

    // Decodes at reduced size where the format allows, EXIF orientation
    // applied, fitted into Edge × Edge (smaller images are enlarged to fit).
    static QImage decode(const QString &path);

    // Replaces the decoder (the default is decode);
    // takes effect for the next worker, so set it before the first request.
    void setDecoder(ThumbnailDecoder decoder);

    // Bounds the cache to about `bytes` of pixmaps (default CacheBytes).
    void setCacheBytes(qint64 bytes);

    // The finished thumbnail of a key, or null; marks it recently used.
    const QPixmap *find(const QString &key);
    bool hasFailed(const QString &key) const;
    bool isQueued(const QString &key) const;

    // What is wanted now, in order: every request not yet started that is not
    // in the list is dropped.
    void replaceRequests(const QList<ThumbnailRequest> &requests);
    // Adds to what is wanted, keeping the requests already queued.
    void addRequests(const QList<ThumbnailRequest> &requests);

signals:
    // A key's thumbnail is in the cache, or its load failed (it is then never
    // tried again while the loader lives).
    void ready(const QString &key);
    void failed(const QString &key);

private slots:
    void onLoaded(const QString &key, const QImage &image);
    void onFailed(const QString &key);

private:
    ThumbnailWorker *worker();

    ThumbnailDecoder m_decoder;
    QCache<QString, QPixmap> m_cache;
    QSet<QString> m_failed;
    QSet<QString> m_queued; // sent to the worker, not answered nor dropped
    QThread *m_thread = nullptr;
    ThumbnailWorker *m_worker = nullptr;
};
