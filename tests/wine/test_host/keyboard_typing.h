#pragma once
// Real keys typed with SendInput, each followed by the host's message loop
// until the queue is quiet, so the key has gone through the plug-in's hook
// and reached the focused window before the next one is typed.
#include <windows.h>

#include <string>

// The input record of one key event, with the extended flag of the keys of
// the separate block.
INPUT keyInput(WORD virtualKey, bool release);
void sendKey(WORD virtualKey, bool release);
void tap(WORD virtualKey);
// Taps the keys of US-layout characters, with Shift where a character needs it.
void typeCharacters(const std::wstring& characters);
// Lets go of every modifier a failed step may have left down.
void releaseModifiers();
