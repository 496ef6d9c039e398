#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent>

#include <functional>
#include <utility>

// Runs reads of the catalogue on the global thread pool, one at a time, for a
// view that only wants the newest answer: a read requested while another runs
// replaces any read still waiting, and the running one's result is dropped
// when a newer read follows it. Each read opens its own connection, so
// nothing here touches the caller's. Results are delivered on the thread of
// `context`, which owns this object.
template <typename Result>
class LatestRead
{
    Q_DISABLE_COPY_MOVE(LatestRead)

public:
    using Deliver = std::function<void(const Result &)>;

    LatestRead(QObject *context, Deliver deliver)
        : m_deliver(std::move(deliver))
    {
        QObject::connect(&m_watcher, &QFutureWatcher<Result>::finished, context, [this] { finished(); });
    }

    // A read never writes; it is left to end on its own connection rather
    // than holding up the view that goes away.
    ~LatestRead() { m_watcher.disconnect(); }

    void request(std::function<Result()> read)
    {
        m_next = std::move(read);
        if (!m_reading)
            startNext();
    }

    // From a request until its result is handled: the watcher stops running
    // before its finished signal is delivered.
    bool isBusy() const { return m_reading || bool(m_next); }

private:
    void startNext()
    {
        m_reading = true;
        m_watcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), std::exchange(m_next, {})));
    }

    void finished()
    {
        m_reading = false;
        if (m_next) {
            startNext();
            return;
        }
        m_deliver(m_watcher.result());
    }

    QFutureWatcher<Result> m_watcher;
    Deliver m_deliver;
    std::function<Result()> m_next;
    bool m_reading = false;
};
