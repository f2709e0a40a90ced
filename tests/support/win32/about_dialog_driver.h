#pragma once
// The About dialog under Wine: told by its text control (1001) and its two
// command links, read back into the scripted user's record and answered as
// the script says, the way a person would (the links clicked).
#include <windows.h>

// True when the dialog is the About dialog; it has then been answered.
bool answerAboutDialog(HWND dialog);
