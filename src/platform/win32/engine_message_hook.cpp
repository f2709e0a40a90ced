// The key intake's hook for the system, over the adapter.
#include "platform/win32/message_hook_procedure.h"

#include "engine/key_intake.h"

LRESULT runEngineMessageHook(MessageHookProcedure engine, int code, WPARAM wParam, LPARAM lParam)
{
    return runMessageHook({engine, abandonSequence}, code, wParam, lParam);
}

LRESULT CALLBACK glyphonMessageHookProcedure(int code, WPARAM wParam, LPARAM lParam)
{
    return runMessageHook(keyIntakeHook, code, wParam, lParam);
}
