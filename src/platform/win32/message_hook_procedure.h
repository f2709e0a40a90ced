#pragma once
// The key intake's message hook as the system calls it: a WH_GETMESSAGE hook
// procedure for SetWindowsHookExW on the thread whose messages it sees, for
// a program that installs the hook itself (installMessageHook installs the
// same engine hook through the same adapter).
#include "platform/win32/message_hook_adapter.h"

LRESULT CALLBACK glyphonMessageHookProcedure(int code, WPARAM wParam, LPARAM lParam);

// The adapter around any engine procedure of the key intake's shape, with
// the key intake abandoning its sequence when that procedure fails.
LRESULT runEngineMessageHook(MessageHookProcedure engine, int code, WPARAM wParam, LPARAM lParam);
