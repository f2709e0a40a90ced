// Task dialogs of the simulated platform, answered by the scripted user.
#include "ui/task_dialog.h"

#include "platform/sim/scripted_user.h"
#include "ui/task_dialog_buttons.h"

#include <algorithm>

TaskDialogAnswer showTaskDialog(const TaskDialogRequest& request)
{
    const TaskDialogAnswer enter = taskDialogDefaultAnswer(request.commonButtons);
    const std::optional<TaskDialogAnswer> reply = scriptedUser.taskDialogs.respond(request);
    if (!reply) {
        scriptedUser.surprises.push_back("task dialog with no scripted reply: " +
                                         describeForTest(request.mainInstruction));
        return enter;
    }
    std::vector<TaskDialogAnswer> buttons = taskDialogButtonAnswers(request.commonButtons);
    for (const TaskDialogButton& own : request.ownButtons) buttons.push_back(static_cast<TaskDialogAnswer>(own.id));
    if (std::find(buttons.begin(), buttons.end(), *reply) == buttons.end()) {
        scriptedUser.surprises.push_back("scripted reply names no button of the task dialog: " +
                                         describeForTest(request.mainInstruction));
        return enter;
    }
    return *reply;
}
