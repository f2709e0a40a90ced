#pragma once
// The engine's output: text typed into the focused window as injected Unicode
// key events, and the undoing of the lock toggle of a consumed lock key.
#include <cstdint>
#include <string>

// How many coming key messages the key intake lets pass unexamined: the two
// key events of a lock-key restore.
extern std::int32_t injectedKeysToSkip;

// One press and one release per UTF-16 unit, all in one injection; nothing
// at all for an empty text.
void sendText(const std::u16string& text);

// For Caps Lock, Num Lock and Scroll Lock: injects a release and a press of
// the key, which switch the lock back. 0 stands for the Glyphon key's own key.
void restoreLockKey(unsigned virtualKey);
