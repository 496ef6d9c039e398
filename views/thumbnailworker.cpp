/*
 * Feeds file paths to the decoder one at a time on the thread that executes run(), while other
 * threads edit the queue under m_mutex. A key moves from m_queue to m_current and then to
 * m_answered, where it stays until acknowledge(). Both request methods skip keys in the last two
 * states, so no picture is decoded twice meanwhile.
 */
#include "views/thumbnailworker.h"

#include <QMutexLocker>

#include <algorithm>

ThumbnailWorker::ThumbnailWorker(ThumbnailDecoder decoder)
    : m_decoder(std::move(decoder))
{
}

void ThumbnailWorker::setRequests(const QList<ThumbnailRequest> &requests)
{
    QMutexLocker lock(&m_mutex);
    m_queue.clear();
    m_queue.reserve(requests.size());
    for (const ThumbnailRequest &request : requests) {
        if (request.key != m_current && !m_answered.contains(request.key))
            m_queue.append(request);
    }
    m_wake.wakeOne();
}

void ThumbnailWorker::addRequests(const QList<ThumbnailRequest> &requests)
{
    QMutexLocker lock(&m_mutex);
    for (const ThumbnailRequest &request : requests) {
        // The scan includes entries appended earlier in this loop, so a key repeated within
        // `requests` is queued once.
        const bool queued = std::any_of(m_queue.cbegin(), m_queue.cend(),
                                        [&request](const ThumbnailRequest &q) { return q.key == request.key; });
        if (request.key != m_current && !m_answered.contains(request.key) && !queued)
            m_queue.append(request);
    }
    m_wake.wakeOne();
}

void ThumbnailWorker::acknowledge(const QString &key)
{
    QMutexLocker lock(&m_mutex);
    m_answered.remove(key);
}

void ThumbnailWorker::stop()
{
    QMutexLocker lock(&m_mutex);
    stopRequested = true;
    m_queue.clear();
    m_wake.wakeOne();
}

void ThumbnailWorker::run()
{
    for (;;) {
        ThumbnailRequest request;
        {
            QMutexLocker lock(&m_mutex);
            m_current.clear();
            // Wakes can be spurious or follow an empty list, hence the loop.
            while (m_queue.isEmpty() && !stopRequested)
                m_wake.wait(&m_mutex);
            if (stopRequested)
                return;
            request = m_queue.takeFirst();
            m_current = request.key;
        }
        // Decoded with the mutex released, so callers changing the queue need not wait.
        const QImage image = m_decoder(request.path);
        if (stopRequested)
            return;
        {
            // Until the receiver has the answer, a request list built before
            // it arrived may still hold the key.
            QMutexLocker lock(&m_mutex);
            // Recorded before the signal: an acknowledge() arriving first would remove nothing and
            // leave the key blocked.
            m_answered.insert(request.key);
        }
        if (image.isNull())
            emit failed(request.key);
        else
            emit loaded(request.key, image);
    }
}
