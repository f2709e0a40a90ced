// Every Glyphon dialog readable inside the real editor, in its dark mode and
// in its light mode: the pixels on the screen are measured, control by
// control, and each dialog is photographed.
#include <string>
#include <vector>

#include "host/host_messages.h"
#include "in_editor.h"
#include "screen_contrast.h"

namespace {

enum class Kind { text, link, button };

struct DialogControl {
    const char* what;
    int id; // 0: the dialog's first static text
    Kind kind;
};

struct GlyphonDialog {
    const wchar_t* menuItem;
    const wchar_t* title;
    const wchar_t* picture;
    std::vector<DialogControl> controls;
    std::vector<WORD> closingKeys;
};

const std::vector<GlyphonDialog> dialogs = {
    {L"Glyphon key...", L"Glyphon key", L"glyphon-key-dialog",
     {{"the explanation", 0, Kind::text}, {"OK", IDOK, Kind::button}, {"Cancel", IDCANCEL, Kind::button}},
     {VK_RETURN, VK_ESCAPE}}, // Enter leaves the hot-key control for OK; Escape then cancels
    {L"Help/About...", L"About Glyphon", L"about-dialog",
     {{"what Glyphon is", 0, Kind::text},
      {"the version and build time", 1001, Kind::text},
      {"OK", IDOK, Kind::button},
      {"the command link Help", 1002, Kind::link},
      {"the command link More about Glyphon", 1003, Kind::link}},
     {VK_ESCAPE}},
};

HWND controlOf(HWND dialog, const DialogControl& control)
{
    return control.id == 0 ? FindWindowExW(dialog, nullptr, L"Static", nullptr) : GetDlgItem(dialog, control.id);
}

// A command link's arrow is left out: what must be read is its text and note.
Readability measure(HWND window, Kind kind) { return measureReadability(screenPixels(window, kind == Kind::link ? 0.15 : 0.0)); }

// The config.xml the editor wrote at its first exit, with dark mode on or off.
std::string withDarkMode(std::string config, bool dark)
{
    const std::string off = "<GUIConfig name=\"DarkMode\" enable=\"no\"";
    const std::string on = "<GUIConfig name=\"DarkMode\" enable=\"yes\"";
    const std::string& from = dark ? off : on;
    const auto at = config.find(from);
    if (at != std::string::npos) config.replace(at, from.size(), dark ? on : off);
    return config;
}

} // namespace

class DarkModeInEditor : public InEditor {
protected:
    // Starts the editor once so that it writes its config.xml, then with dark mode as asked.
    void startWithDarkMode(bool dark)
    {
        start();
        exitEditor();
        const std::string config = installation.read(L"config.xml");
        ASSERT_NE(config.find("<GUIConfig name=\"DarkMode\" enable=\"no\""), std::string::npos);
        installation.write(L"config.xml", withDarkMode(config, dark));
        start();
        ASSERT_EQ(editor->ask(L"send\t" + std::to_wstring(NPPM_ISDARKMODEENABLED) + L"\t0\t0"), dark ? L"1" : L"0")
            << "NPPM_ISDARKMODEENABLED";
    }

    void checkEveryDialog(bool dark)
    {
        for (const GlyphonDialog& dialog : dialogs) {
            SCOPED_TRACE(utf8(dialog.title));
            editor->chooseMenu({L"Plugins", L"Glyphon", dialog.menuItem});
            const HWND window = editor->waitForWindow(dialog.title);
            editor->screenshot(std::wstring(dark ? L"dark-" : L"light-") + dialog.picture);
            for (const DialogControl& control : dialog.controls) {
                const HWND controlWindow = controlOf(window, control);
                ASSERT_NE(controlWindow, nullptr) << control.what;
                const Readability seen = measure(controlWindow, control.kind);
                const std::string description = std::string(control.what) + ": " + seen.describe();
                EXPECT_GE(seen.lines.size(), control.kind == Kind::link ? 2u : 1u) << description;
                for (const TextLine& line : seen.lines) EXPECT_GE(line.contrast, 4.5) << description;
                if (control.kind != Kind::button) {
                    // The editor's dark mode leaves push buttons light under Wine, in its own dialogs too.
                    if (dark) {
                        EXPECT_LT(seen.backgroundLuminance, 0.1) << "a dark background: " << description;
                    } else {
                        EXPECT_GT(seen.backgroundLuminance, 0.6) << "a light background: " << description;
                    }
                }
            }
            for (const WORD key : dialog.closingKeys) editor->tap(key);
            EXPECT_TRUE(editor->waitUntilGone(window));
        }
    }
};

TEST_F(DarkModeInEditor, EveryGlyphonDialogIsReadableInDarkMode)
{
    startWithDarkMode(true);
    checkEveryDialog(true);
    exitEditor();
}

TEST_F(DarkModeInEditor, EveryGlyphonDialogIsReadableInLightMode)
{
    startWithDarkMode(false);
    checkEveryDialog(false);
    exitEditor();
}
