#include "ui/about_action.h"

AboutAction aboutActionFor(std::uintptr_t wParam)
{
    switch (wParam & 0xFFFF) {
    case 1: // OK
    case 2: // Cancel
        return AboutAction::close;
    case helpLinkControl:
        return AboutAction::openHelp;
    case moreAboutLinkControl:
        return AboutAction::moreAbout;
    default:
        return AboutAction::none;
    }
}
