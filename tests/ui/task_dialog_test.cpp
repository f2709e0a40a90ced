// The task dialog seam, one table for both builds: natively the scripted user
// records what the plug-in asked for; under Wine the system's TaskDialog
// appears and is read back and answered, so the table checks what it shows.
#include "support/scripted_user_scope.h"
#include "ui/task_dialog.h"
#include "ui/task_dialog_buttons.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using A = TaskDialogAnswer;
using I = TaskDialogIcon;

struct DialogCase {
    const char* name;
    I icon;
    unsigned commonButtons;
    A reply;
};

void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

class TaskDialog : public testing::TestWithParam<DialogCase> {
protected:
    ScriptedUserScope user;
};

TEST_P(TaskDialog, ShowsWhatWasAskedAndGivesTheButtonPressed)
{
    const DialogCase& c = GetParam();
    TaskDialogRequest request;
    request.title = u"Glyphon: Select or edit a user definitions file";
    request.mainInstruction = u"Invalid JSON file";
    request.content = u"\"C:\\D\u00E9fs\\\xD83D\xDE00.jsonc\" is not a valid JSON file. Please choose a different file.";
    request.icon = c.icon;
    request.commonButtons = c.commonButtons;
    scriptedUser.taskDialogs.answer(c.reply);

    EXPECT_EQ(showTaskDialog(request), c.reply);

    ASSERT_EQ(scriptedUser.taskDialogs.shown.size(), 1u);
    const TaskDialogRequest& shown = scriptedUser.taskDialogs.shown.front();
    EXPECT_EQ(shown.owner, nullptr);
    EXPECT_TRUE(shown.title == request.title);
    EXPECT_TRUE(shown.mainInstruction == request.mainInstruction);
    EXPECT_TRUE(shown.content == request.content);
    EXPECT_EQ(shown.icon, c.icon);
    // No common buttons and the OK button alone both show one OK button.
    EXPECT_EQ(taskDialogButtonAnswers(shown.commonButtons), taskDialogButtonAnswers(c.commonButtons));
    EXPECT_TRUE(scriptedUser.surprises.empty()) << scriptedUser.surprises.front();
}

const DialogCase dialogCases[] = {
    {"error_no_buttons_gives_ok", I::error, 0, A::ok},
    {"warning_yes_no_answer_yes", I::warning, taskDialogYesButton | taskDialogNoButton, A::yes},
    {"warning_yes_no_answer_no", I::warning, taskDialogYesButton | taskDialogNoButton, A::no},
    {"information_ok_cancel_answer_cancel", I::information, taskDialogOkButton | taskDialogCancelButton, A::cancel},
    {"no_icon_retry_close_answer_close", I::none, taskDialogRetryButton | taskDialogCloseButton, A::close},
    {"no_icon_ok", I::none, taskDialogOkButton, A::ok},
};

INSTANTIATE_TEST_SUITE_P(Table, TaskDialog, testing::ValuesIn(dialogCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptedTaskDialogs, WithoutAReplyTheUserPressesEnterAndItIsReported)
{
    ScriptedUserScope user;
    TaskDialogRequest request;
    request.title = u"Glyphon";
    request.mainInstruction = u"Unexpected";
    request.commonButtons = taskDialogYesButton | taskDialogNoButton;
    EXPECT_EQ(showTaskDialog(request), A::yes);
    EXPECT_EQ(scriptedUser.surprises.size(), 1u);
    EXPECT_EQ(scriptedUser.taskDialogs.shown.size(), 1u);
}

TEST(ScriptedTaskDialogs, AReplyNamingNoButtonIsReportedAndEnterPressed)
{
    ScriptedUserScope user;
    TaskDialogRequest request;
    request.title = u"Glyphon";
    request.mainInstruction = u"Only OK";
    scriptedUser.taskDialogs.answer(A::no);
    EXPECT_EQ(showTaskDialog(request), A::ok);
    EXPECT_EQ(scriptedUser.surprises.size(), 1u);
}

// A task dialog and a message box in one scope: each reaches its own script.
TEST(ScriptedTaskDialogs, AreToldApartFromMessageBoxes)
{
    ScriptedUserScope user;
    TaskDialogRequest request;
    request.title = u"Glyphon";
    request.mainInstruction = u"Question";
    request.commonButtons = taskDialogYesButton | taskDialogNoButton;
    scriptedUser.taskDialogs.answer(A::no);
    EXPECT_EQ(showTaskDialog(request), A::no);
    EXPECT_EQ(scriptedUser.messageBoxes.shown.size(), 0u);
    EXPECT_EQ(scriptedUser.taskDialogs.shown.size(), 1u);
    EXPECT_TRUE(scriptedUser.surprises.empty()) << scriptedUser.surprises.front();
}

} // namespace
