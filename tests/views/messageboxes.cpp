#include "messageboxes.h"

#include <QAbstractButton>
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

    QAbstractButton *button = box->button(m_answer);
    if (!button && box->buttons().size() == 1)
        button = box->buttons().first();
    if (button)
        button->click();
    else
        box->reject();
}
