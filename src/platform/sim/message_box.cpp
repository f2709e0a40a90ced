// Message boxes of the simulated platform, answered by the scripted user.
#include "settings/message_box.h"

#include "platform/sim/scripted_user.h"
#include "ui/message_box_buttons.h"

#include <algorithm>

MessageBoxAnswer showMessageBox(const MessageBoxRequest& request)
{
    const MessageBoxAnswer enter = messageBoxDefaultAnswer(request.buttons, request.defaultButton);
    const std::optional<MessageBoxAnswer> reply = scriptedUser.messageBoxes.respond(request);
    if (!reply) {
        scriptedUser.surprises.push_back("message box with no scripted reply: " + describeForTest(request.text));
        return enter;
    }
    const std::vector<MessageBoxAnswer> buttons = messageBoxButtonAnswers(request.buttons);
    if (std::find(buttons.begin(), buttons.end(), *reply) == buttons.end()) {
        scriptedUser.surprises.push_back("scripted reply names no button of the message box: " +
                                         describeForTest(request.text));
        return enter;
    }
    return *reply;
}
