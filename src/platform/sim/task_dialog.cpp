// Task dialogs of the simulated platform, answered by the scripted user.
#include "ui/task_dialog.h"

#include "platform/sim/scripted_user.h"
#include "ui/task_dialog_buttons.h"

#include <vector>

TaskDialogAnswer showTaskDialog(const TaskDialogRequest& request)
{
    // The common buttons, then the dialog's own.
    std::vector<TaskDialogAnswer> buttons = taskDialogButtonAnswers(request.commonButtons);
    for (const TaskDialogButton& own : request.ownButtons) buttons.push_back(static_cast<TaskDialogAnswer>(own.id));
    return pressScriptedButton(scriptedUser.taskDialogs, request, buttons,
                               taskDialogDefaultAnswer(request.commonButtons), "task dialog", request.mainInstruction);
}
