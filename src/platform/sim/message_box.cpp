// Message boxes of the simulated platform, answered by the scripted user.
#include "ui/message_box.h"

#include "platform/sim/scripted_user.h"
#include "ui/message_box_buttons.h"

MessageBoxAnswer showMessageBox(const MessageBoxRequest& request)
{
    return pressScriptedButton(scriptedUser.messageBoxes, request, messageBoxButtonAnswers(request.buttons),
                               messageBoxDefaultAnswer(request.buttons, request.defaultButton), "message box",
                               request.text);
}
