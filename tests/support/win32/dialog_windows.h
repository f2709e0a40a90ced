#pragma once
// What the Wine drivers of the scripted user need to know about a window:
// its class and text, and which part of the system runs a dialog. Wine's
// message boxes, task dialogs and file dialogs are all of class #32770; the
// module that holds the dialog procedure tells them apart (user32, comctl32,
// comdlg32), whatever texts and controls they show.
#include <windows.h>

#include <string>

enum class DialogKind { messageBox, taskDialog, fileDialog, other };

std::u16string windowText(HWND window);
std::wstring className(HWND window);

// Which kind of system dialog a visible top-level #32770 window is; other
// for any other window (a dialog of the program's own, or no dialog at all).
DialogKind dialogKind(HWND window);
