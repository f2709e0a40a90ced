#pragma once
// The About dialog (template 101): modal, owned by the host's main window,
// from the library's module instance. It shows the About text and two command
// links; any of its commands closes it. A failure inside it closes it and is
// told in a message box once it has gone.
#include <string>

void showAboutDialog();

// What the dialog showed, as a person (or a test) reads it off the screen.
struct AboutDialogRequest {
    void* owner = nullptr;   // the owner window's handle
    std::u16string text;     // control 1001
    std::u16string helpNote; // the note under "&Help"
    std::u16string moreNote; // the note under "&More about Glyphon"
};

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
        return 1002;
    case AboutDialogReply::moreAboutGlyphon:
        return 1003;
    }
    return 1;
}
