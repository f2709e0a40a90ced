#pragma once
// The About dialog (template 101): modal, owned by the host's main window,
// from the library's module instance. It shows the About text and two command
// links; any of its commands closes it, and the command behind it is carried
// out once it has gone. A failure inside it closes it and is told in a
// message box once it has gone.
//
// The command (showAboutDialog) builds the request, the platform runs the
// dialog (runAboutDialog) with window calls only and answers which command
// ended it; the command then carries that out (ui/about_commands.h).
#include <exception>
#include <optional>
#include <string>

#include "host/host_types.h"
#include "ui/about_commands.h"
#include "ui/dark_mode_colours.h"

void showAboutDialog();

// What the dialog shows, as a person (or a test) reads it off the screen.
struct AboutDialogRequest {
    void* owner = nullptr;          // the owner window's handle; it is asked to theme the dialog
    ModuleHandle module = nullptr;  // the library whose template 101 is shown
    std::u16string text;            // control 1001
    std::u16string helpNote;        // the note under "&Help"
    std::u16string moreNote;        // the note under "&More about Glyphon"
    // In the editor's dark mode, its colours: the command links paint themselves
    // in them (the owner's theming leaves their text black on its dark background).
    std::optional<DarkModeColours> linkColours;
};

// How it ended: the action of the command that closed it, or a failure.
struct AboutDialogOutcome {
    AboutAction action = AboutAction::close;
    std::exception_ptr failure; // told once it has closed; no action then
};

// Platform service: shows the dialog modally until one of its commands ends it.
AboutDialogOutcome runAboutDialog(const AboutDialogRequest& request);

// What the user did in it.
enum class AboutDialogReply { ok, cancel, help, moreAboutGlyphon };

// The command identifier that reply sends: OK 1, Cancel 2, or the link's control.
constexpr int aboutDialogCommand(AboutDialogReply reply)
{
    switch (reply) {
    case AboutDialogReply::ok:
        break;
    case AboutDialogReply::cancel:
        return 2;
    case AboutDialogReply::help:
        return helpLinkControl;
    case AboutDialogReply::moreAboutGlyphon:
        return moreAboutLinkControl;
    }
    return 1;
}
