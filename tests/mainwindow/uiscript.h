#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

class QDialog;

// Plays the user's part in the blocking menus and dialogs that the real
// window opens: each popup menu, text input, message box or other dialog
// that becomes active takes the next scripted answer, in order, and is
// recorded in `seen`. A window under test needs no hooks for it.
class UiScript final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UiScript)

public:
    struct Seen {
        QString type;  // "menu", "input", "box" or "dialog"
        QString title; // window title; empty for a menu
        QString text;  // box text, input label
        QString value; // the input's prefilled text
        QStringList entries; // a menu's action texts (separators as "")
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };

    UiScript();

    // Picks the menu entry with that text; an empty text closes the menu.
    UiScript &menu(const QString &entry);
    // Types the text into the input box and presses OK.
    UiScript &input(const QString &text);
    UiScript &cancelInput();
    UiScript &box(QMessageBox::StandardButton button);
    // Any other modal dialog: the function fills in and closes it.
    UiScript &dialog(std::function<void(QDialog *)> answer);

    bool done() const { return m_steps.isEmpty(); }
    QList<Seen> seen;

private:
    struct Step {
        QString type;
        QString text;
        bool accept = true;
        QMessageBox::StandardButton button = QMessageBox::NoButton;
        std::function<void(QDialog *)> answer;
    };
    void poll();
    bool answerMenu();
    bool answerModal();

    QList<Step> m_steps;
    QTimer m_timer;
    QPointer<QWidget> m_last;
};
