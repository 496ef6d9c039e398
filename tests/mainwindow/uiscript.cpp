/*
 * Answers popup menus and modal dialogs from a queue of scripted steps while the code that opened
 * them is still blocked. The builder methods append steps and return the object, so a script reads
 * as one chain. A 10 ms timer keeps firing in the nested event loop of an open menu or dialog; a
 * tick that finds a new one records it, takes the front step and acts on it. A step of the wrong
 * type is used up as well, and the widget is dismissed instead.
 */
#include "uiscript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMenu>
#include <QPushButton>
#include <QTest>

UiScript::UiScript()
{
    connect(&m_timer, &QTimer::timeout, this, &UiScript::poll);
    m_timer.start(10);
}

UiScript &UiScript::menu(const QString &entry)
{
    Step step;
    step.type = QStringLiteral("menu");
    step.text = entry;
    m_steps.append(step);
    return *this;
}

UiScript &UiScript::input(const QString &text)
{
    Step step;
    step.type = QStringLiteral("input");
    step.text = text;
    m_steps.append(step);
    return *this;
}

UiScript &UiScript::cancelInput()
{
    Step step;
    step.type = QStringLiteral("input");
    step.accept = false;
    m_steps.append(step);
    return *this;
}

UiScript &UiScript::box(QMessageBox::StandardButton button)
{
    Step step;
    step.type = QStringLiteral("box");
    step.button = button;
    m_steps.append(step);
    return *this;
}

// The function has to close the dialog itself, because m_last stops later ticks from handling the
// same dialog again.
UiScript &UiScript::dialog(std::function<void(QDialog *)> answer)
{
    Step step;
    step.type = QStringLiteral("dialog");
    step.answer = std::move(answer);
    m_steps.append(step);
    return *this;
}

void UiScript::poll()
{
    // A popup can lie over a modal dialog, so it goes first and the dialog waits for a later tick.
    if (!answerMenu())
        answerModal();
}

bool UiScript::answerMenu()
{
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    // m_last keeps a widget that is still open or closing from taking a second step on the next
    // tick.
    if (!menu || !menu->isVisible() || menu == m_last)
        return false;
    m_last = menu;
    Seen s;
    s.type = QStringLiteral("menu");
    for (const QAction *a : menu->actions())
        s.entries.append(a->isSeparator() ? QString() : a->text());
    seen.append(s);

    const Step step = m_steps.isEmpty() ? Step{} : m_steps.takeFirst();
    QAction *pick = nullptr;
    // The text must match exactly, and among equal entries the last one wins. With the script used
    // up the step is blank, nothing is picked and the menu closes.
    for (QAction *a : menu->actions()) {
        if (step.type == QLatin1String("menu") && !step.text.isEmpty() && a->text() == step.text)
            pick = a;
    }
    if (!pick) {
        menu->close();
        return true;
    }
    // Chosen the way a user does, so that exec() returns the action.
    menu->setActiveAction(pick);
    QTest::keyClick(menu, Qt::Key_Return);
    return true;
}

bool UiScript::answerModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal == m_last)
        return false;
    m_last = modal;
    Seen s;
    s.title = modal->windowTitle();
    const Step step = m_steps.isEmpty() ? Step{} : m_steps.takeFirst();

    // QMessageBox and QInputDialog are QDialogs too, so both are tested before the general case.
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        s.type = QStringLiteral("box");
        s.text = box->text();
        s.icon = box->icon();
        s.defaultButton = box->defaultButton() ? box->standardButton(box->defaultButton())
                                               : QMessageBox::NoButton;
        seen.append(s);
        QAbstractButton *button = step.type == QLatin1String("box") ? box->button(step.button) : nullptr;
        // A lone button is clicked whatever the step says, even with the script used up.
        if (!button && box->buttons().size() == 1)
            button = box->buttons().first();
        if (button)
            button->click();
        else
            box->reject();
        return true;
    }
    if (auto *input = qobject_cast<QInputDialog *>(modal)) {
        s.type = QStringLiteral("input");
        s.text = input->labelText();
        s.value = input->textValue();
        seen.append(s);
        if (step.type == QLatin1String("input") && step.accept) {
            input->setTextValue(step.text);
            input->accept();
        } else {
            input->reject();
        }
        return true;
    }
    if (auto *dialog = qobject_cast<QDialog *>(modal)) {
        s.type = QStringLiteral("dialog");
        seen.append(s);
        // Outside this timer's slot: the answer may open a box of its own,
        // which this timer then has to answer.
        QPointer<QDialog> target = dialog;
        // The dialog may be gone by the time this runs, hence the guarded pointer.
        QTimer::singleShot(0, this, [step, target] {
            if (!target)
                return;
            if (step.type == QLatin1String("dialog") && step.answer)
                step.answer(target);
            else
                target->reject();
        });
        return true;
    }
    return false;
}
