#pragma once
// The Glyphon key dialog's window procedures on Windows: they translate
// messages into the decisions of ui/glyphon_key_dialog.h and ui/hotkey_keys.h
// and catch every failure, which ends the dialog as Cancel.
#include <windows.h>

INT_PTR CALLBACK glyphonKeyDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK hotkeyControlSubclass(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR subclassId,
                                       DWORD_PTR referenceData);
