#pragma once
// The entry of the sequence engine: a message hook that sees every message
// the thread takes from its queue, recognises the Glyphon key, starts and
// ends sequences, consumes their keys and keeps the context menu from
// appearing as a side effect of a sequence. Key events the plug-in injected
// itself (their extra information carries its mark, engine/input_marks.h)
// pass unexamined; every other key is the user's, however many wait.
//
// The dispatcher is Idle (no sequence), Waiting (a sequence with nothing
// typed yet) or Collecting (a sequence with typed keys).
#include <cstdint>
#include <string>

#include "engine/message_hook_chain.h"
#include "engine/message_hook_installation.h"

extern bool sequenceActive;
extern std::string typedSequence;   // UTF-8: the sequence text typed so far
extern std::u16string leftoverText; // the tokens the implicit combiner did not take
extern bool suppressContextMenu;    // the next context-menu message is to be swallowed
extern bool keyDialogOpen;          // set by the Glyphon key dialog: key messages pass unexamined

// The hook procedure: a code and removal flag as the system passes them to a
// message hook, and the message, which it rewrites to WM_NULL to consume it.
std::intptr_t keyboardMessageHook(int code, std::uintptr_t removalFlag, HookMessage& message);

// True: the key message is consumed. False: it passes.
bool dispatchKey(std::uintptr_t virtualKey, std::uint32_t keyFlags);

// Back to Idle with nothing typed, after the hook procedure failed; never
// fails itself.
void abandonSequence() noexcept;

// The key intake as the message hook the activation installs.
inline constexpr EngineHook keyIntakeHook{keyboardMessageHook, abandonSequence};

// The whole engine as at library load: no sequence, nothing typed, no
// context menu to swallow, no key dialog open, no text waiting.
void resetEngine();

// A press (or an auto-repeat of the held key) and a release of the Glyphon
// key, as dispatchKey handles them; a program can drive the engine with these
// and processToken alone.
bool pressGlyphonKey(bool autoRepeat = false);
bool releaseGlyphonKey();
