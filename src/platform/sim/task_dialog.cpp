// Task dialogs of the simulated platform, answered by the scripted user.
#include "ui/task_dialog.h"

#include "platform/sim/scripted_user.h"
#include "ui/task_dialog_buttons.h"

TaskDialogAnswer showTaskDialog(const TaskDialogRequest& request)
{
    return pressScriptedButton(scriptedUser.taskDialogs, request, taskDialogButtonAnswers(request.commonButtons),
                               taskDialogDefaultAnswer(request.commonButtons), "task dialog",
                               request.mainInstruction);
}
