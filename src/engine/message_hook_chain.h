#pragma once
// The message the hook sees, in the system's terms, and the call through to
// the next hook of the thread (the system's CallNextHookEx).
#include <cstdint>

struct HookMessage {
    std::uint32_t message = 0; // the hook may rewrite it to WM_NULL to consume the message
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
};

std::intptr_t callNextHook(int code, std::uintptr_t removalFlag, HookMessage& message);
