#pragma once

#include <functional>

class QWidget;

// Runs `act` once on the first visible modal window that inherits the class
// named (a dialog the code under test opens with exec()), as a user would act
// on it. Polls the active modal window until one shows up.
void whenModal(const char *className, std::function<void(QWidget *)> act);
