#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

// Answers the modal dialogs the window opens, as a user would: each one that
// becomes the active modal window is recorded ("title|text" for a message
// box, the class name otherwise) and handed to the next queued answer; with
// none queued it is rejected. Lets a test drive the blocking dialogs of the
// real code without hooks in it.
class ModalAnswerer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ModalAnswerer)

public:
    using Answer = std::function<void(QWidget *dialog)>;

    ModalAnswerer();

    void queue(Answer answer) { m_answers.append(std::move(answer)); }
    // Typed into a text input, then OK.
    void queueText(const QString &text);
    // The message box button of that kind (or its only one).
    void queueButton(int standardButton);

    bool idle() const { return m_answers.isEmpty(); }
    QStringList seen;

private:
    void poll();

    QList<Answer> m_answers;
    QTimer m_timer;
    QPointer<QWidget> m_last;
};
