#pragma once
// The command "Keys for this character...": looks at the bound view's
// selection or the character after its caret, answers which keys type it
// with the definitions in force, in a task dialog owned by the main window,
// and opens the help page when the user asks.
void showCharacterLookup();

// The identifier of the dialog's button that opens the help page.
inline constexpr int openHelpPageButton = 100;
