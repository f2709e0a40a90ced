// The call through to the next hook, on the simulated desktop.
#include "engine/message_hook_chain.h"

#include "platform/sim/simulated_hook_chain.h"

std::uint64_t nextHookCalls = 0;

std::intptr_t callNextHook(int, std::uintptr_t, HookMessage&)
{
    ++nextHookCalls;
    return 0;
}
