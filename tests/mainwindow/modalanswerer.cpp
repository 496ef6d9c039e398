/*
 * Looks every 10 milliseconds for the active modal window, records it and runs the next queued
 * answer on it. The timer also fires inside a dialog's own event loop, which is how a blocked
 * caller gets its answer. An answer meeting another kind of dialog rejects it and is used up.
 */
#include "modalanswerer.h"

#include "messageboxbutton.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>

ModalAnswerer::ModalAnswerer()
{
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    m_timer.start(10);
}

void ModalAnswerer::queueText(const QString &text)
{
    queue([text](QWidget *w) {
        auto *input = qobject_cast<QInputDialog *>(w);
        if (!input) {
            static_cast<QDialog *>(w)->reject();
            return;
        }
        input->setTextValue(text);
        input->accept();
    });
}

void ModalAnswerer::queueButton(int standardButton)
{
    queue([standardButton](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box) {
            static_cast<QDialog *>(w)->reject();
            return;
        }
        pressMessageBoxButton(box, QMessageBox::StandardButton(standardButton));
    });
}

void ModalAnswerer::poll()
{
    QWidget *w = QApplication::activeModalWidget();
    // A dialog that stays open over several ticks must not use up a second answer. The pointer
    // clears itself when the dialog is destroyed.
    if (!w || !w->isVisible() || w == m_last)
        return;
    m_last = w;
    if (auto *box = qobject_cast<QMessageBox *>(w))
        seen.append(box->windowTitle() + QLatin1Char('|') + box->text());
    else
        seen.append(QString::fromLatin1(w->metaObject()->className()));
    if (m_answers.isEmpty()) {
        if (auto *dialog = qobject_cast<QDialog *>(w))
            dialog->reject();
        return;
    }
    const Answer answer = m_answers.takeFirst();
    answer(w);
}
