#pragma once
// Puts the activation and the Glyphon key dialog's process-wide flags back to
// their state at library load, removing a hook a test left installed.
#include "engine/activation.h"
#include "host/menu_table.h"
#include "support/engine_state.h"
#include "ui/hotkey_keys.h"

inline void resetActivationState()
{
    resetActivation();
    lockKeyEchoPending = false;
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
