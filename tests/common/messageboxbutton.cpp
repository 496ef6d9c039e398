/*
 * Clicks the requested button, else a sole button of whatever kind, and rejects the box when
 * neither exists.
 */
#include "messageboxbutton.h"

#include <QAbstractButton>

void pressMessageBoxButton(QMessageBox *box, QMessageBox::StandardButton answer)
{
    QAbstractButton *button = box->button(answer);
    if (!button && box->buttons().size() == 1)
        button = box->buttons().first();
    if (button)
        button->click();
    else
        box->reject();
}
