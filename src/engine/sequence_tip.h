#pragma once
// Platform service: the plug-in's own small window that shows a running
// sequence beside the caret of an editing view (never the editor's call
// tip, which would close its auto-completion list and take the place of its
// own tips).
#include <string>

#include "host/host_types.h"

// Shows the text at the view's caret, or moves and updates the window
// already shown. The window goes by itself as soon as the view loses the
// keyboard focus; the next call shows it again.
void showSequenceTip(WindowHandle view, const std::u16string& text);

// Removes the window if it is shown; nothing otherwise.
void hideSequenceTip();
