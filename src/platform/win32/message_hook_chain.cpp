// The thin adapter between the system's message hook and the engine's: the
// thread's MSG in, the engine's verdict written back, and the call through to
// the next hook with the system's own arguments.
#include "platform/win32/message_hook_procedure.h"

#include "engine/key_intake.h"
#include "engine/message_hook_chain.h"

namespace {

// The message of the hook call in progress; hooks of one thread do not
// overlap, but a nested message loop inside a hook could, so it is saved.
LPARAM currentMessage = 0;

} // namespace

LRESULT CALLBACK glyphonMessageHookProcedure(int code, WPARAM wParam, LPARAM lParam)
{
    // Only a message being acted on may be read or changed.
    MSG* systemMessage = code == HC_ACTION ? reinterpret_cast<MSG*>(lParam) : nullptr;
    HookMessage message;
    if (systemMessage != nullptr) {
        message = {systemMessage->message, systemMessage->wParam, systemMessage->lParam};
    }
    const LPARAM outer = currentMessage;
    currentMessage = lParam;
    const LRESULT result = keyboardMessageHook(code, wParam, message);
    currentMessage = outer;
    if (systemMessage != nullptr) {
        systemMessage->message = message.message;
    }
    return result;
}

std::intptr_t callNextHook(int code, std::uintptr_t removalFlag, HookMessage& message)
{
    if (MSG* systemMessage = code == HC_ACTION ? reinterpret_cast<MSG*>(currentMessage) : nullptr) {
        systemMessage->message = message.message;
    }
    return CallNextHookEx(nullptr, code, removalFlag, currentMessage);
}
