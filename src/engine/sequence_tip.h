#pragma once
// Platform service: the plug-in's own small window that shows a running
// sequence beside the caret of an editing view (never the editor's call
// tip, which would close its auto-completion list and take the place of its
// own tips).
#include <cstdint>
#include <optional>
#include <string>

#include "host/host_types.h"

// The colours the window paints with, Windows colour values (0x00BBGGRR).
struct SequenceTipColours {
    std::uint32_t background = 0;
    std::uint32_t text = 0;
    std::uint32_t edge = 0;
    bool operator==(const SequenceTipColours&) const = default;
};

// Shows the text at the view's caret, or moves and updates the window
// already shown. The window goes by itself as soon as the view loses the
// keyboard focus; the next call shows it again.
void showSequenceTip(WindowHandle view, const std::u16string& text);

// Removes the window if it is shown; nothing otherwise.
void hideSequenceTip();

// The colours of every window shown from now on (and of one shown now);
// none: the system's tooltip colours. Called when the editor's colours may
// have changed, never per key.
void setSequenceTipColours(const std::optional<SequenceTipColours>& colours);

// Removes the window and frees what it kept for drawing (its font), at shutdown.
void closeSequenceTip();
