#include "engine/activation.h"

#include "engine/key_intake.h"
#include "engine/sequence_display.h"
#include "host/menu_table.h"
#include "settings/settings.h"

MessageHookHandle keyboardHook = nullptr;

namespace {

bool keyAssigned(std::uint64_t key) { return (key & 0xFF) != 0; }

} // namespace

ActivationStep toggleStep(bool enabled, std::uint64_t key, bool hookInstalled)
{
    if (!enabled && !keyAssigned(key)) {
        return ActivationStep::askForKey;
    }
    return hookInstalled ? ActivationStep::remove : ActivationStep::install;
}

ActivationStep keyChosenStep(bool enabled, std::uint64_t key, bool hookInstalled)
{
    if (!keyAssigned(key)) {
        // Also when the setting is on without a hook (the definitions did not
        // load at start-up), where the toggle would install one.
        return hookInstalled || enabled ? ActivationStep::switchOff : ActivationStep::nothing;
    }
    return enabled ? ActivationStep::nothing : toggleStep(enabled, key, hookInstalled);
}

ActivationStep currentToggleStep()
{
    return toggleStep(glyphonEnabled.get(), glyphonKey.get(), keyboardHook != nullptr);
}

ActivationStep currentKeyChosenStep()
{
    return keyChosenStep(glyphonEnabled.get(), glyphonKey.get(), keyboardHook != nullptr);
}

void switchActivation(ActivationStep step)
{
    switch (step) {
    case ActivationStep::install:
        keyboardHook = installMessageHook(keyIntakeHook);
        break;
    case ActivationStep::remove:
    case ActivationStep::switchOff:
        resetActivation();
        break;
    case ActivationStep::askForKey:
    case ActivationStep::nothing:
        return;
    }
    glyphonEnabled.set(keyboardHook != nullptr);
    setMenuItemCheck(menuEnabledItem, glyphonEnabled.get());
}

void resetActivation()
{
    if (keyboardHook != nullptr) {
        removeMessageHook(keyboardHook);
        keyboardHook = nullptr;
    }
    // A running sequence is kept for when the hook is back, but no key
    // would remove its window until then.
    closeSequenceDisplay();
}
