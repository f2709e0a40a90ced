#pragma once
// Switching the Glyphon key on and off. It is on exactly while the message
// hook is installed; the setting glyphonEnabled and the check mark of the
// menu item "Enabled" follow the hook after every switch.
//
// What to do is decided from (enabled, key, hook) alone, as pure steps; the
// commands carry a step out: toggleActivation (ui/activation_command.h) and
// the Glyphon key dialog after its OK (ui/glyphon_key_dialog.h).
//
// The toggle:
// | state                                  | step                                               |
// |----------------------------------------|----------------------------------------------------|
// | off, no key assigned, setting false    | ask for a key (the Glyphon key dialog opens)       |
// | off (no hook)                          | install: setting true, mark set (a failed          |
// |                                        | installation: setting false, mark cleared)         |
// | on (hook)                              | remove: setting false, mark cleared                |
// The hook's presence decides, not the setting: they differ after a start
// whose definitions did not load.
//
// After OK in the key dialog, with the key it stored:
// | key assigned | setting | hook      | step                                          |
// |--------------|---------|-----------|-----------------------------------------------|
// | no           | either  | either    | switch off when the hook or the setting is on |
// | yes          | false   | either    | the toggle's (install, or remove a hook)      |
// | yes          | true    | either    | nothing                                       |
//
// At shutdown the hook is removed directly (removeMessageHook): keyboardHook
// and the setting keep their values, so the next start switches on again.
#include <cstdint>

#include "engine/message_hook_installation.h"

// The installed hook; null while the Glyphon key is off.
extern MessageHookHandle keyboardHook;

enum class ActivationStep {
    askForKey, // open the Glyphon key dialog, whose OK decides again
    install,   // install the hook
    remove,    // remove the installed hook
    switchOff, // off whatever the state: no hook, the setting false, the mark cleared
    nothing,
};

// The tables above.
ActivationStep toggleStep(bool enabled, std::uint64_t key, bool hookInstalled);
ActivationStep keyChosenStep(bool enabled, std::uint64_t key, bool hookInstalled);

// The same for the process-wide glyphonEnabled, glyphonKey and keyboardHook.
ActivationStep currentToggleStep();
ActivationStep currentKeyChosenStep();

// Carries out install, remove or switchOff: the hook, then the setting and
// the mark from whether it is installed. askForKey and nothing change nothing.
void switchActivation(ActivationStep step);

// Off as at library load: a hook still installed is removed.
void resetActivation();
