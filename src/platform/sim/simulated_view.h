#pragma once
// A simulated window as the editor's view takes typed text (measured in the
// editor): while the option "Prevent control character (C0 code) typing
// into document" is on (its default), every character message below U+0020
// and of U+007F is dropped; and with it off, every control character that
// comes right after a key press the view's key map took (Enter, Tab,
// Backspace, Delete, Escape, Insert, the arrows, Home, End, Page Up, Page
// Down, Ctrl with a letter) is dropped still. The editor's messages that
// typed text uses are answered from a small model of the view: the
// auto-completion list, the selection mode, the selections, the view's own
// line break and tab. A window that is not an editor view takes every
// character as text.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A position in the model is line * positionsPerLine + column.
inline constexpr std::intptr_t positionsPerLine = 1000;

struct SimulatedView {
    bool editorView = false;
    bool preventControlCharacters = true;
    std::u16string lineEnd = u"\r\n"; // the document's
    bool autoCompletionOpen = false;
    std::uintptr_t selectionMode = 0; // SC_SEL_STREAM
    bool moveExtendsSelection = false; // the arrows select: set when the mode is set by message
    // Each selection's start and end, the main one first.
    std::vector<std::pair<std::intptr_t, std::intptr_t>> selections{{0, 0}};
    bool keyMapTookLastKey = false;
};

// A key press that reached the window: an editor view's key map takes its
// keys (Enter adds a line end, Tab a tab, Backspace takes the last unit back).
void viewKeyPress(SimulatedView& view, std::u16string& text, unsigned virtualKey, bool controlHeld);

// Whether a character message becomes text.
bool viewTakesCharacter(const SimulatedView& view, char16_t unit);

// An editor message (from 2000) sent to the window, and its answer; 0 from a
// window that is not an editor view.
std::intptr_t viewEditorMessage(SimulatedView& view, std::u16string& text, std::uint32_t message,
                                std::uintptr_t wParam, std::intptr_t lParam);
