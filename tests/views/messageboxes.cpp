/*
 * Every 10 ms a timer looks for an active modal message box, records what it shows and presses the
 * chosen button, from within the event loop of the blocking dialog.
 */
#include "messageboxes.h"

#include "messageboxbutton.h"

#include <QApplication>
#include <QPushButton>

MessageBoxAnswerer::MessageBoxAnswerer(QMessageBox::StandardButton answer)
    : m_answer(answer)
{
    connect(&m_timer, &QTimer::timeout, this, &MessageBoxAnswerer::poll);
    m_timer.start(10);
}

void MessageBoxAnswerer::setAnswer(QMessageBox::StandardButton answer)
{
    m_answer = answer;
}

void MessageBoxAnswerer::poll()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    // A box can stay active over several ticks; the last-box check records it once.
    if (!box || !box->isVisible() || box == m_lastBox)
        return;
    m_lastBox = box;

    Seen entry;
    entry.icon = box->icon();
    entry.title = box->windowTitle();
    entry.text = box->text();
    entry.defaultButton = box->defaultButton() ? box->standardButton(box->defaultButton())
                                               : QMessageBox::NoButton;
    seen.append(entry);

    pressMessageBoxButton(box, m_answer);
}
