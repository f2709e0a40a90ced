// The engine's hook as the system's thread message hook of the calling thread.
#include "engine/message_hook_installation.h"

#include "platform/win32/message_hook_adapter.h"

namespace {

// The engine's side of the hook installed on this thread (one at a time).
EngineHook installedEngine;

LRESULT CALLBACK installedHookProcedure(int code, WPARAM wParam, LPARAM lParam)
{
    return runMessageHook(installedEngine, code, wParam, lParam);
}

} // namespace

MessageHookHandle installMessageHook(const EngineHook& engine)
{
    installedEngine = engine;
    return SetWindowsHookExW(WH_GETMESSAGE, installedHookProcedure, nullptr, GetCurrentThreadId());
}

void removeMessageHook(MessageHookHandle hook)
{
    UnhookWindowsHookEx(static_cast<HHOOK>(hook));
}
