#pragma once
// Switching the Glyphon key on and off. It is on exactly while the message
// hook is installed; the setting glyphonEnabled and the check mark of the
// menu item "Enabled" follow the hook after every switch.
//
// | state                                  | toggleActivation                                   |
// |----------------------------------------|----------------------------------------------------|
// | off, no key assigned, setting false    | the Glyphon key dialog opens; nothing else changes |
// | off (no hook)                          | hook installed, setting true, mark set (a failed   |
// |                                        | installation: setting false, mark cleared)         |
// | on (hook)                              | hook removed, setting false, mark cleared          |
//
// At shutdown the hook is removed directly (removeMessageHook): keyboardHook
// and the setting keep their values, so the next start switches on again.
#include "engine/message_hook_installation.h"

// The installed hook; null while the Glyphon key is off.
extern MessageHookHandle keyboardHook;

void toggleActivation();

// Off as at library load: a hook still installed is removed.
void resetActivation();
