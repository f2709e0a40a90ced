#pragma once
// The engine's output: text typed into the focused window, and the undoing
// of the lock toggle of a consumed lock key. Both take effect before any key
// the user has typed that still waits in the thread's queue:
// - the text waits for the one message posted for it to the plug-in's own
//   window, which the thread takes before waiting input, and then goes whole
//   to the window that had the focus when it was typed
//   (engine/delivery_queue.h, engine/text_delivery.h); typed while no window
//   has the focus, it is injected as Unicode key events instead;
// - the thread's own lock toggle is switched back at once, and a press and a
//   release of the key are injected for the desktop's; when that press
//   arrives in its turn and switches the thread's toggle once more, the key
//   intake switches it back again (restoreArrived).
// Every injected event carries the plug-in's mark (engine/input_marks.h).
#include <cstdint>
#include <string>

#include "engine/input_injection.h"
#include "engine/key_records.h"

// Types the text into the focused window; nothing at all for an empty text.
void sendText(const std::u16string& text);

// While not null, sendText appends its text here and types nothing: a trial
// of a sequence (engine/sequence_trial.h) records what it would type.
extern std::u16string* textRecording;

// For Caps Lock, Num Lock and Scroll Lock: switches the lock back. 0 stands
// for the Glyphon key's own key.
void restoreLockKey(unsigned virtualKey);

// The press of a restore (its mark OwnInput::lockRestore) taken by the
// thread: the thread's toggle, switched by it, is put back.
void restoreArrived(unsigned virtualKey);
