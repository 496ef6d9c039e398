/*
 * Turns image paths into cached pixmaps, decoding on one worker thread. Requests enter through
 * replaceRequests() or addRequests(), are noted in m_queued and go to the worker; its answers come
 * back queued to onLoaded() or onFailed(), which update the cache or the failed set and then
 * signal. Those sets and the cache are used on the loader's thread only. Requests are not
 * filtered, so callers should consult find(), hasFailed() and isQueued() first.
 */
#include "views/thumbnailloader.h"

#include <QImageReader>
#include <QThread>

#include <limits>

ThumbnailLoader::ThumbnailLoader(QObject *parent)
    : QObject(parent)
    , m_decoder(&ThumbnailLoader::decode)
{
    setCacheBytes(CacheBytes);
}

ThumbnailLoader::~ThumbnailLoader()
{
    if (!m_thread)
        return;
    // The decode in progress finishes; its answer dies with us.
    m_worker->stop();
    // quit() only takes effect once run() has returned to the thread's event loop, so stop() comes
    // first. The worker is deleted after wait(), when nothing can still be running in it.
    m_thread->quit();
    m_thread->wait();
    delete m_worker;
}

QImage ThumbnailLoader::decode(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // Scaling while reading avoids a full-size decode where the format supports it. The box is
    // square, so an image turned by its orientation data still fits.
    if (size.isValid() && size.width() > 0 && size.height() > 0)
        reader.setScaledSize(size.scaled(Edge, Edge, Qt::KeepAspectRatio));
    QImage image = reader.read();
    // Catches images whose size was unknown before reading. A null image passes through as the
    // sign of failure.
    if (!image.isNull() && (image.width() > Edge || image.height() > Edge))
        image = image.scaled(Edge, Edge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

void ThumbnailLoader::setDecoder(ThumbnailDecoder decoder)
{
    // The worker is given the decoder when it is created, so set it before the first request. An
    // empty one restores decode().
    m_decoder = decoder ? std::move(decoder) : ThumbnailDecoder(&ThumbnailLoader::decode);
}

void ThumbnailLoader::setCacheBytes(qint64 bytes)
{
    // The limit is in KiB and at least 1: 500 bytes would divide to 0 and are raised to 1.
    m_cache.setMaxCost(int(qBound<qint64>(1, bytes / 1024, qint64(std::numeric_limits<int>::max()))));
}

const QPixmap *ThumbnailLoader::find(const QString &key)
{
    // The cache keeps ownership, and a later insert may delete the pixmap, so callers must not
    // store the pointer.
    return m_cache.object(key);
}

bool ThumbnailLoader::hasFailed(const QString &key) const
{
    return m_failed.contains(key);
}

bool ThumbnailLoader::isQueued(const QString &key) const
{
    return m_queued.contains(key);
}

ThumbnailWorker *ThumbnailLoader::worker()
{
    if (m_worker)
        return m_worker;
    // Started on the first request: a list that never shows an image costs no
    // thread.
    m_worker = new ThumbnailWorker(m_decoder);
    // The worker has no parent, as moveToThread() requires, and is therefore deleted by hand; the
    // thread is a child of the loader.
    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("thumbnails"));
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::started, m_worker, &ThumbnailWorker::run);
    // Queued delivery brings the answers to the loader's thread, where pixmaps may be created and
    // the cache needs no lock.
    connect(m_worker, &ThumbnailWorker::loaded, this, &ThumbnailLoader::onLoaded, Qt::QueuedConnection);
    connect(m_worker, &ThumbnailWorker::failed, this, &ThumbnailLoader::onFailed, Qt::QueuedConnection);
    m_thread->start(QThread::LowPriority);
    return m_worker;
}

void ThumbnailLoader::replaceRequests(const QList<ThumbnailRequest> &requests)
{
    m_queued.clear();
    for (const ThumbnailRequest &request : requests)
        m_queued.insert(request.key);
    // An empty list still goes to an existing worker, to replace its older requests, but does not
    // start one.
    if (requests.isEmpty() && !m_worker)
        return;
    worker()->setRequests(requests);
}

void ThumbnailLoader::addRequests(const QList<ThumbnailRequest> &requests)
{
    if (requests.isEmpty())
        return;
    for (const ThumbnailRequest &request : requests)
        m_queued.insert(request.key);
    worker()->addRequests(requests);
}

void ThumbnailLoader::onLoaded(const QString &key, const QImage &image)
{
    m_queued.remove(key);
    auto *pixmap = new QPixmap(QPixmap::fromImage(image));
    // Estimated at four bytes a pixel: 200 × 100 is 80,000 bytes and costs 78. Tiny images cost 1,
    // so none counts as free.
    const qint64 bytes = qint64(pixmap->width()) * pixmap->height() * 4;
    // Cost in KiB: QCache counts in int.
    m_cache.insert(key, pixmap, int(qMax<qint64>(1, bytes / 1024)));
    m_worker->acknowledge(key);
    emit ready(key);
}

void ThumbnailLoader::onFailed(const QString &key)
{
    m_queued.remove(key);
    // A failed key is remembered so that callers can avoid asking for it again.
    m_failed.insert(key);
    m_worker->acknowledge(key);
    emit failed(key);
}
