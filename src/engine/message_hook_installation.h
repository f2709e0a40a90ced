#pragma once
// Platform service: installing the engine's message hook (keyboardMessageHook,
// through the system's WH_GETMESSAGE hook) on the calling thread, and
// removing it again.
using MessageHookHandle = void*;

// The handle of the installed hook; null when it could not be installed.
MessageHookHandle installMessageHook();

// Removes a hook installed by installMessageHook; whether that worked is not reported.
void removeMessageHook(MessageHookHandle hook);
