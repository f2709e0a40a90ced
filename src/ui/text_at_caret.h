#pragma once
// What the look-up of the keys that type a character looks at in the bound
// view (host.sci): the main selection's text when something is selected,
// otherwise the character after the caret as the user sees it.
#include <cstddef>
#include <string>

enum class CaretText {
    character,        // text: the character after the caret
    selection,        // text: the main selection's text
    selectionTooLong, // more than selectionUnitsLooked UTF-16 units are selected
    lineBreak,        // the caret stands at a line end
    noCharacter,      // the caret stands at the end of the document (or it is empty)
};

inline constexpr std::size_t selectionUnitsLooked = 64;

struct TextAtCaret {
    CaretText kind = CaretText::noCharacter;
    std::u16string text;
};

// Reads the document in its code page (SCI_GETCODEPAGE: 65001 UTF-8, 0 the
// system's ANSI page). A failing call ends it with Scintilla::Failure.
TextAtCaret readTextAtCaret();
