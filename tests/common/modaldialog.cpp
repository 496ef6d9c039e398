/*
 * Polls from a timer, because exec() blocks its caller while the nested event loop still delivers
 * timeouts.
 */
#include "modaldialog.h"

#include <QApplication>
#include <QByteArray>
#include <QTimer>
#include <QWidget>

void whenModal(const char *className, std::function<void(QWidget *)> act)
{
    auto *timer = new QTimer(qApp);
    const QByteArray name(className);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, name, act = std::move(act)] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || !modal->inherits(name.constData()))
            return;
        // Stopped before `act`, which may run an event loop of its own and would otherwise be
        // entered again.
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start(10);
}
