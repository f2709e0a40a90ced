#include "ui/task_dialog_buttons.h"

std::vector<TaskDialogAnswer> taskDialogButtonAnswers(unsigned commonButtons)
{
    static const struct {
        TaskDialogCommonButton flag;
        TaskDialogAnswer answer;
    } order[] = {
        {taskDialogOkButton, TaskDialogAnswer::ok},         {taskDialogYesButton, TaskDialogAnswer::yes},
        {taskDialogNoButton, TaskDialogAnswer::no},         {taskDialogCancelButton, TaskDialogAnswer::cancel},
        {taskDialogRetryButton, TaskDialogAnswer::retry},   {taskDialogCloseButton, TaskDialogAnswer::close},
    };
    std::vector<TaskDialogAnswer> answers;
    for (const auto& button : order) {
        if ((commonButtons & button.flag) != 0) {
            answers.push_back(button.answer);
        }
    }
    if (answers.empty()) {
        answers.push_back(TaskDialogAnswer::ok);
    }
    return answers;
}

TaskDialogAnswer taskDialogDefaultAnswer(unsigned commonButtons) { return taskDialogButtonAnswers(commonButtons).front(); }
