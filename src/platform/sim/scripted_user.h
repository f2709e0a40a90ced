#pragma once
// The scripted user of the simulated platform: answers what the plug-in shows
// from a script the test writes beforehand, and keeps a record of exactly what
// was shown. One script per kind of dialog; each reply may be a fixed answer
// or a function of what was shown.
#include "platform/sim/key_dialog_script.h"
#include "ui/about_dialog.h"
#include "platform/sim/file_chooser.h"
#include "ui/message_box.h"
#include "ui/task_dialog.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

template <typename Request, typename Answer>
struct ScriptedDialogs {
    std::vector<Request> shown;                                // in the order shown
    std::deque<std::function<Answer(const Request&)>> replies; // the replies still to give

    void answer(Answer answer)
    {
        replies.push_back([answer](const Request&) { return answer; });
    }
    void answerWith(std::function<Answer(const Request&)> reply) { replies.push_back(std::move(reply)); }

    // Records the request and takes the next reply; none when the script has run out.
    std::optional<Answer> respond(const Request& request)
    {
        shown.push_back(request);
        if (replies.empty()) {
            return std::nullopt;
        }
        const auto reply = std::move(replies.front());
        replies.pop_front();
        return reply(request);
    }
};

struct ScriptedUser {
    ScriptedDialogs<MessageBoxRequest, MessageBoxAnswer> messageBoxes;
    ScriptedDialogs<TaskDialogRequest, TaskDialogAnswer> taskDialogs;
    ScriptedDialogs<KeyDialogRequest, KeyDialogReply> keyDialogs;
    ScriptedDialogs<AboutDialogRequest, AboutDialogReply> aboutDialogs;
    ScriptedDialogs<FileChooserRequest, FileChooserReply> fileChoosers;
    // Whatever the script did not foresee: a dialog shown when no reply was
    // left, or a reply the dialog cannot give (a button it does not have).
    // The user then does what pressing Enter does; tests expect this empty.
    std::vector<std::string> surprises;
};

extern ScriptedUser scriptedUser;

// No script, nothing shown.
void resetScriptedUser();

// Plain text of a message for the surprise list (non-ASCII as '?').
std::string describeForTest(const std::u16string& text);

// A dialog of buttons answered by the scripted user (a message box, a task
// dialog): the scripted reply when the dialog has that button; otherwise what
// Enter presses, with a surprise that names the dialog (`kind`) by its text.
template <typename Request, typename Answer>
Answer pressScriptedButton(ScriptedDialogs<Request, Answer>& dialogs, const Request& request,
                           const std::vector<Answer>& buttons, Answer enter, const char* kind,
                           const std::u16string& text)
{
    const std::optional<Answer> reply = dialogs.respond(request);
    if (!reply) {
        scriptedUser.surprises.push_back(std::string(kind) + " with no scripted reply: " + describeForTest(text));
        return enter;
    }
    if (std::find(buttons.begin(), buttons.end(), *reply) == buttons.end()) {
        scriptedUser.surprises.push_back(std::string("scripted reply names no button of the ") + kind + ": " +
                                         describeForTest(text));
        return enter;
    }
    return *reply;
}
