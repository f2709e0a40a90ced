#pragma once
// What a running sequence shows while the setting showSequences is on: the
// keys typed so far and what the Glyphon key would type now, in the plug-in's
// own small window at the caret of the editor's view that has the focus.
#include <string>

#include "host/host_types.h"

// The keys typed so far as the help page shows a sequence (Enter by name,
// other control characters and the space escaped: \s, \t, \e, \u{1}), then
// an arrow and what the Glyphon key would type now: "1 f 6 → Ƕ".
// The text lives until the next call.
const std::u16string& sequenceDisplayText();

// After each key the engine examined, and when a sequence ends: shown while
// a sequence with typed keys runs and the focus is in one of the two views,
// removed otherwise. With the setting off it only reads the setting.
void updateSequenceDisplay();

// Removes the window if it shows, whatever the setting: when the plug-in
// stops watching keys (switched off, the editor closing) or drops a sequence
// without a key.
void closeSequenceDisplay();
