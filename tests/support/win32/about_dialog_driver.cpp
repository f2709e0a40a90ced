#include "support/win32/about_dialog_driver.h"

#include <commctrl.h>

#include <string>

#include "platform/sim/scripted_user.h"
#include "ui/about_commands.h"
#include "ui/about_dialog.h"

namespace {

std::wstring classOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

bool isCommandLink(HWND control)
{
    return control != nullptr && classOf(control) == L"Button" &&
           (GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) == BS_COMMANDLINK;
}

std::u16string textOf(HWND control)
{
    const int length = GetWindowTextLengthW(control);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), length + 1)));
    return std::u16string(text.begin(), text.end());
}

std::u16string noteOf(HWND link)
{
    const auto length = static_cast<DWORD>(SendMessageW(link, BCM_GETNOTELENGTH, 0, 0));
    std::wstring note(length + 1, L'\0');
    DWORD capacity = length + 1;
    if (!SendMessageW(link, BCM_GETNOTE, reinterpret_cast<WPARAM>(&capacity), reinterpret_cast<LPARAM>(note.data()))) {
        return {};
    }
    note.resize(wcsnlen(note.c_str(), note.size()));
    return std::u16string(note.begin(), note.end());
}

} // namespace

bool answerAboutDialog(HWND dialog)
{
    HWND text = GetDlgItem(dialog, aboutTextControl);
    HWND help = GetDlgItem(dialog, helpLinkControl);
    HWND more = GetDlgItem(dialog, moreAboutLinkControl);
    if (text == nullptr || classOf(text) != L"Static" || !isCommandLink(help) || !isCommandLink(more)) {
        return false;
    }
    AboutDialogRequest shown;
    shown.owner = GetWindow(dialog, GW_OWNER);
    shown.text = textOf(text);
    shown.helpNote = noteOf(help);
    shown.moreNote = noteOf(more);
    AboutDialogReply reply = AboutDialogReply::ok;
    if (const auto scripted = scriptedUser.aboutDialogs.respond(shown)) {
        reply = *scripted;
    } else {
        scriptedUser.surprises.push_back("About dialog with no scripted reply");
    }
    switch (reply) {
    case AboutDialogReply::help:
        PostMessageW(help, BM_CLICK, 0, 0);
        break;
    case AboutDialogReply::moreAboutGlyphon:
        PostMessageW(more, BM_CLICK, 0, 0);
        break;
    case AboutDialogReply::ok:
    case AboutDialogReply::cancel: {
        const int command = aboutDialogCommand(reply);
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(command, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, command)));
        break;
    }
    }
    return true;
}
