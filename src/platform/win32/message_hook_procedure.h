#pragma once
// The engine's message hook as the system calls it: a WH_GETMESSAGE hook
// procedure for SetWindowsHookExW on the thread whose messages it sees.
#include <windows.h>

#include "engine/message_hook_chain.h"

LRESULT CALLBACK glyphonMessageHookProcedure(int code, WPARAM wParam, LPARAM lParam);

// The adapter behind it, for any engine procedure of the key intake's shape:
// the thread's MSG in, the engine's verdict written back. A failure inside
// the engine never leaves through the system's frames: the message passes
// on unchanged and the sequence starts afresh.
using EngineMessageHook = std::intptr_t (*)(int code, std::uintptr_t removalFlag, HookMessage& message);
LRESULT runEngineMessageHook(EngineMessageHook engine, int code, WPARAM wParam, LPARAM lParam);
