#pragma once
// The message the hook sees, in the system's terms, and the call through to
// the next hook of the thread (the system's CallNextHookEx).
#include <cstdint>

struct HookMessage {
    std::uint32_t message = 0; // the hook may rewrite it to WM_NULL to consume the message
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
};

// A hook procedure in the engine's terms: a code and removal flag as the
// system passes them to a message hook, and the message, which it may rewrite.
using MessageHookProcedure = std::intptr_t (*)(int code, std::uintptr_t removalFlag, HookMessage& message);

std::intptr_t callNextHook(int code, std::uintptr_t removalFlag, HookMessage& message);
