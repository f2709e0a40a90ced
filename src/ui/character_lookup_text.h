#pragma once
// The text of the dialog that answers which keys type the character at the
// caret (or the selected text): pure, from what was found and the look-up's
// answer.
#include <string>

#include "engine/character_lookup.h"
#include "ui/text_at_caret.h"

struct LookupDialogText {
    std::u16string mainInstruction;
    std::u16string content;
    bool offersHelpPage = false; // there is a character to look up on the help page
};

// Tokens as typed after the Glyphon key, as the help page shows a sequence:
// separated by spaces, Enter by name, the rest in the sequence notation.
std::u16string tokensAsTyped(const Tokens& tokens);

LookupDialogText lookupDialogText(const TextAtCaret& found, const LookupAnswer& answer);
