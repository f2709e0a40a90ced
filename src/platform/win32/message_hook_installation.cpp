// The engine's hook as the system's thread message hook of the calling thread.
#include "engine/message_hook_installation.h"

#include "platform/win32/message_hook_procedure.h"

MessageHookHandle installMessageHook()
{
    return SetWindowsHookExW(WH_GETMESSAGE, glyphonMessageHookProcedure, nullptr, GetCurrentThreadId());
}

void removeMessageHook(MessageHookHandle hook)
{
    UnhookWindowsHookEx(static_cast<HHOOK>(hook));
}
