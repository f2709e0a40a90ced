// The engine's hook as the simulated desktop's hook.
#include "engine/message_hook_installation.h"

#include "platform/sim/simulated_desktop.h"
#include "platform/sim/simulated_hook_installation.h"

bool refuseMessageHook = false;
int messageHookInstalls = 0;
int messageHookRemovals = 0;

namespace {

// The desktop has one hook; its handle is any address unique to it.
char installedHook;

} // namespace

void resetSimulatedHookInstallation()
{
    refuseMessageHook = false;
    messageHookInstalls = 0;
    messageHookRemovals = 0;
}

MessageHookHandle installMessageHook(const EngineHook& engine)
{
    if (refuseMessageHook) return nullptr;
    simulatedDesktop.hook = engine.procedure;
    ++messageHookInstalls;
    return &installedHook;
}

void removeMessageHook(MessageHookHandle hook)
{
    if (hook != &installedHook || simulatedDesktop.hook == nullptr) return;
    simulatedDesktop.hook = nullptr;
    ++messageHookRemovals;
}
