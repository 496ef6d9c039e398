/*
 * Polls every 10 ms, since a modal dialog blocks its caller while its event loop still runs
 * timers. Answers must be queued before the question appears.
 */
#include "inputanswerer.h"

#include <QApplication>
#include <QInputDialog>

InputAnswerer::InputAnswerer()
{
    connect(&m_timer, &QTimer::timeout, this, &InputAnswerer::poll);
    m_timer.start(10);
}

void InputAnswerer::type(const QString &text)
{
    m_answers.append(text);
}

void InputAnswerer::poll()
{
    auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible() || dialog == m_last)
        return;
    // Stops a later tick from answering the same dialog twice.
    m_last = dialog;
    asked.append({dialog->windowTitle(), dialog->labelText(), dialog->textValue()});
    if (m_answers.isEmpty()) {
        dialog->reject();
        return;
    }
    dialog->setTextValue(m_answers.takeFirst());
    dialog->accept();
}
