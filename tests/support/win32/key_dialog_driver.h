#pragma once
// Drives the real Glyphon key dialog from the scripted user's script, one step
// per tick of the scripted user's thread timer: reads what it shows, types
// the scripted keys with SendInput (each pressed in one tick and released in
// the next, as a person does), then clicks the scripted button.
#include <windows.h>

// The thread's visible dialog of this tick, or null. True when the tick went
// to a key dialog (a dialog with a hot-key control), false when the window is
// something else for another driver.
bool driveKeyDialog(HWND dialog);

// Forgets any dialog being driven.
void resetKeyDialogDriver();
