#pragma once
// Puts the activation back to its state at library load, removing a hook a
// test left installed.
#include "engine/activation.h"
#include "host/menu_table.h"
#include "support/engine_state.h"

inline void resetActivationState()
{
    resetActivation();
}

// A fixture member for tests that switch the Glyphon key: the engine and the
// activation as at library load, and "Enabled" carrying the command
// identifier the host gave it. Declared after the fixture's other members, so
// that it is made after them and ends before them.
class ActivationScope {
public:
    static constexpr int enabledCommand = 22001;

    ActivationScope()
    {
        resetEngineState();
        resetActivationState();
        menuTable[menuEnabledItem].commandId = enabledCommand;
    }
    ~ActivationScope()
    {
        resetActivationState();
        resetEngineState();
        menuTable[menuEnabledItem].commandId = 0;
    }
    ActivationScope(const ActivationScope&) = delete;
    ActivationScope& operator=(const ActivationScope&) = delete;
};
