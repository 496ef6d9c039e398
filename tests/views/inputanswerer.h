#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QInputDialog;

// Answers the text questions (QInputDialog) a dialog asks, one queued answer
// each, as a user would type them; a question without a queued answer is
// cancelled. Records what was asked.
class InputAnswerer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InputAnswerer)

public:
    InputAnswerer();

    // The next question gets this text and OK.
    void type(const QString &text);

    struct Asked {
        QString title;
        QString label;
        QString prefilled;
    };
    QList<Asked> asked;

private:
    void poll();

    QList<QString> m_answers;
    QTimer m_timer;
    QPointer<QInputDialog> m_last;
};
