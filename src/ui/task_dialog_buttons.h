#pragma once
// The buttons a task dialog shows, in the system's order, and the one Enter presses.
// Pure, in the foundation: it calls no platform service, so the services may
// use it.
#include "ui/task_dialog.h"

#include <vector>

// The common buttons in the order the dialog shows them; one OK button for none.
std::vector<TaskDialogAnswer> taskDialogButtonAnswers(unsigned commonButtons);

// Enter presses the first of them.
TaskDialogAnswer taskDialogDefaultAnswer(unsigned commonButtons);
