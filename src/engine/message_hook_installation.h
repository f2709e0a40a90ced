#pragma once
// Platform service: installing the engine's message hook (through the
// system's WH_GETMESSAGE hook) on the calling thread, and removing it again.
// The engine hands over its side of the hook when it installs it, so the
// installation never names the engine.
#include <cstdint>

#include "engine/message_hook_chain.h"

using MessageHookHandle = void*;

// The engine's side of the hook: the procedure the system's hook runs, and
// what puts the engine back to Idle when that procedure failed (it never
// fails itself; the system's hook then lets the message go on as it came).
struct EngineHook {
    MessageHookProcedure procedure = nullptr;
    void (*abandon)() noexcept = nullptr;
};

// The handle of the installed hook; null when it could not be installed.
MessageHookHandle installMessageHook(const EngineHook& engine);

// Removes a hook installed by installMessageHook; whether that worked is not reported.
void removeMessageHook(MessageHookHandle hook);
