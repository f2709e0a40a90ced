#pragma once
// A failure caught where the editor or the system called into the plug-in,
// told to the user: a message box "Glyphon" owned by the host's main window,
// warning icon, OK, with the failure's text.
#include <string>

// Inside a catch: the exception's what() text, or "Unknown error".
std::u16string currentExceptionText();

void showFailureMessage(const std::u16string& text);
