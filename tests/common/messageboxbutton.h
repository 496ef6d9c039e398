#pragma once

#include <QMessageBox>

// Answers a message box as a user would: the button of that kind, or the only
// one a plain notice has; with neither the box is rejected.
void pressMessageBoxButton(QMessageBox *box, QMessageBox::StandardButton answer);
