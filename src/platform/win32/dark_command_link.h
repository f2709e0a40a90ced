#pragma once
// Command links drawn in the editor's dark-mode colours. The editor's theming
// of a dialog (NPPM_DARKMODESUBCLASSANDTHEME) gives the links its dark
// background but leaves their text black, which can hardly be read; these
// links paint themselves instead: the arrow in the link colour, the text in the
// text colour and the note in the darker text colour, on the background (the
// hot background while pressed), with a frame while they have the focus.
#include <windows.h>

#include "ui/dark_mode_colours.h"

// Subclasses the link; the subclass lives as long as the control.
void paintCommandLinkDark(HWND link, const DarkModeColours& colours);
