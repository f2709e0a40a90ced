#pragma once
// The engine's message hook as the system calls it: a WH_GETMESSAGE hook
// procedure for SetWindowsHookExW on the thread whose messages it sees.
#include <windows.h>

LRESULT CALLBACK glyphonMessageHookProcedure(int code, WPARAM wParam, LPARAM lParam);
