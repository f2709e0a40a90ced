#pragma once
// The adapter between the system's message hook and the engine's: the
// thread's MSG in, the engine's verdict written back, and the call through to
// the next hook with the system's own arguments. A failure inside the engine
// never leaves through the system's frames: the engine abandons its sequence
// and the message passes on unchanged.
#include <windows.h>

#include "engine/message_hook_installation.h"

LRESULT runMessageHook(const EngineHook& engine, int code, WPARAM wParam, LPARAM lParam);
