#pragma once
// A text as one window receives it, sent (SendMessageW) rather than posted,
// since the text is already in its place in the thread's queue (see
// engine/delivery_queue.h). Each UTF-16 unit is a character message
// (WM_CHAR), except in the editor's two views: there a line break (CR LF, a
// lone CR or a lone LF) and a tab are done as the keys would do them, since
// the view drops control characters typed as characters (by default, and
// always right after a key its key map took):
// - before a line break or a tab, an open auto-completion list is closed,
//   which would otherwise take the key for its item;
// - a line break makes a rectangular or thin selection stream carets first,
//   as the editor does on Enter, so that every caret gets it (and the arrows
//   keep moving the carets rather than selecting); then the view's own line
//   break (its document's line end, its auto-indent);
// - a tab first empties a selection that spans lines, so that it never
//   indents them; then the view's own tab (its document's tab settings).
// Every other window, and every other control character, gets the units as
// character messages.
#include <string_view>

#include "host/host_types.h"

void deliverText(WindowHandle target, std::u16string_view text);
