// Message boxes on Windows: the system's MessageBoxW, inside the library's
// activation context.
#include "ui/message_box.h"

#include "platform/win32/dialog_activation.h"
#include "platform/win32/wide_text.h"

#include <string>

MessageBoxAnswer showMessageBox(const MessageBoxRequest& request)
{
    const std::wstring caption = wide(request.caption);
    const std::wstring text = wide(request.text);
    const UINT style = static_cast<UINT>(request.icon) | static_cast<UINT>(request.buttons) |
                       static_cast<UINT>(request.defaultButton);
    const DialogActivation activation;
    return static_cast<MessageBoxAnswer>(
        MessageBoxW(static_cast<HWND>(request.owner), text.c_str(), caption.c_str(), style));
}
