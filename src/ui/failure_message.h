#pragma once
// A failure caught where the editor or the system called into the plug-in,
// told to the user: a message box "Glyphon" owned by the host's main window,
// warning icon, OK, with the failure's text.
#include <exception>
#include <string>

#include "host/host_types.h"

// Inside a catch: the exception's what() text, or "Unknown error".
std::u16string currentExceptionText();

// The same for an exception kept to be told later. A procedure the system
// calls keeps the exception itself (std::current_exception, which neither
// allocates nor throws), never its text: building the text can fail, and
// nothing may leave such a procedure.
std::u16string exceptionText(const std::exception_ptr& failure);

void showFailureMessage(const std::u16string& text);

// The same message box owned by another window (a dialog still showing).
void showFailureMessage(const std::u16string& text, WindowHandle owner);
