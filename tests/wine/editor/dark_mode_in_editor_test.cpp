// Every Glyphon dialog, and the window that shows a running sequence,
// readable inside the real editor, in its dark mode and in its light mode:
// the pixels on the screen are measured, control by control, and each window
// is photographed.
#include <algorithm>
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

// The sequence window: a top-level window of the editor's process by its class.
BOOL CALLBACK findSequenceTip(HWND window, LPARAM found)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (std::wstring(name) == L"GlyphonSequenceTip" && IsWindowVisible(window)) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

HWND sequenceTip()
{
    HWND found = nullptr;
    EnumWindows(findSequenceTip, reinterpret_cast<LPARAM>(&found));
    return found;
}

// The pixels inside a frame `inset` pixels wide.
Pixels inside(const Pixels& pixels, int inset)
{
    Pixels inner;
    inner.width = std::max(0, pixels.width - 2 * inset);
    inner.height = std::max(0, pixels.height - 2 * inset);
    for (int row = inset; row < inset + inner.height; ++row) {
        const auto start = pixels.rgb.begin() + static_cast<std::ptrdiff_t>(row) * pixels.width + inset;
        inner.rgb.insert(inner.rgb.end(), start, start + inner.width);
    }
    return inner;
}

// A child window of the dialog with this text, the "&" of its access key left out.
struct ChildSearch {
    std::wstring text;
    HWND found;
};

BOOL CALLBACK findChildByText(HWND window, LPARAM search)
{
    auto& wanted = *reinterpret_cast<ChildSearch*>(search);
    wchar_t text[128] = {};
    GetWindowTextW(window, text, 128);
    std::wstring plain(text);
    plain.erase(std::remove(plain.begin(), plain.end(), L'&'), plain.end());
    if (plain == wanted.text) {
        wanted.found = window;
        return FALSE;
    }
    return TRUE;
}

HWND childWithText(HWND dialog, const std::wstring& text)
{
    ChildSearch search{text, nullptr};
    EnumChildWindows(dialog, findChildByText, reinterpret_cast<LPARAM>(&search));
    return search.found;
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

    // A running sequence shown at the caret, photographed and measured inside
    // its edge; the document gets only what the sequence types.
    void checkSequenceTip(bool dark, const std::wstring& picture)
    {
        editor->typeText(L"x ");
        editor->typeKeys(L"\x01" L"1f6");
        const HWND tip = sequenceTip();
        ASSERT_NE(tip, nullptr) << "the sequence window is shown";
        editor->screenshot(picture);
        const Pixels whole = screenPixels(tip);
        const Readability seen = measureReadability(inside(whole, 1));
        const std::string description = "the sequence window: " + seen.describe();
        ASSERT_EQ(seen.lines.size(), 1u) << description;
        EXPECT_GE(seen.lines[0].contrast, 4.5) << description;
        if (dark) {
            EXPECT_LT(seen.backgroundLuminance, 0.1) << "a dark background: " << description;
        } else {
            EXPECT_GT(seen.backgroundLuminance, 0.6) << "a light background: " << description;
        }
        ASSERT_FALSE(whole.rgb.empty());
        EXPECT_NE(whole.rgb[0], seen.background) << "an edge around the window: " << description;
        editor->tap(VK_RETURN);
        EXPECT_EQ(editor->waitForAnswer(L"text", L"x \u01F6"), L"x \u01F6");
        EXPECT_EQ(sequenceTip(), nullptr);
    }

    void showSequences()
    {
        chooseEnabled(true);
        editor->chooseMenu({L"Plugins", L"Glyphon", L"Show sequences as they are typed"});
        ASSERT_TRUE(glyphonMenu().at(8).checked);
    }
};

TEST_F(DarkModeInEditor, TheSequenceWindowIsReadableInDarkMode)
{
    startWithDarkMode(true);
    showSequences();
    checkSequenceTip(true, L"dark-sequence-display");
    exitEditor(true);
}

TEST_F(DarkModeInEditor, TheSequenceWindowIsReadableInLightMode)
{
    startWithDarkMode(false);
    showSequences();
    checkSequenceTip(false, L"light-sequence-display");
    exitEditor(true);
}

// The editor tells its plug-ins when its dark mode is switched in its
// preferences: the sequence window takes the new colours at once.
TEST_F(DarkModeInEditor, TheSequenceWindowFollowsASwitchOfTheEditorsMode)
{
    startWithDarkMode(false);
    showSequences();
    editor->chooseMenu({L"Settings", L"Preferences..."});
    const HWND preferences = editor->waitForWindow(L"Preferences");
    const HWND darkChoice = childWithText(preferences, L"Dark mode");
    ASSERT_NE(darkChoice, nullptr) << "the preferences' choice of dark mode";
    PostMessageW(darkChoice, BM_CLICK, 0, 0);
    EXPECT_EQ(editor->waitForAnswer(L"send\t" + std::to_wstring(NPPM_ISDARKMODEENABLED) + L"\t0\t0", L"1"), L"1");
    const HWND close = childWithText(preferences, L"Close");
    ASSERT_NE(close, nullptr);
    PostMessageW(close, BM_CLICK, 0, 0);
    EXPECT_TRUE(editor->waitUntilGone(preferences));
    const std::vector<std::string> calls = installation.probeCalls();
    std::string announced = "beNotified ";
    announced += std::to_string(NPPN_DARKMODECHANGED);
    EXPECT_NE(std::find(calls.begin(), calls.end(), announced), calls.end()) << "the editor announced the switch";
    checkSequenceTip(true, L"switched-dark-sequence-display");
    exitEditor(true);
}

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
