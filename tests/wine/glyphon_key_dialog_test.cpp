// The real Glyphon.dll's "Glyphon key..." in the test host: the real dialog,
// driven with real keys by the scripted user, and what its choice does to
// typing in a view and to the file written at shutdown.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "glyphon_in_host.h"
#include "host/host_messages.h"
#include "platform/win32/wide_text.h"
#include "support/scripted_user_scope.h"

namespace {

DialogKey key(unsigned virtualKey) { return {virtualKey}; }
DialogKey shifted(unsigned virtualKey) { return {virtualKey, true}; }
DialogKey withControl(unsigned virtualKey) { return {virtualKey, false, true}; }

class GlyphonKeyDialog : public GlyphonInHost {
protected:
    void SetUp() override
    {
        GlyphonInHost::SetUp();
        start();
    }

    void TearDown() override
    {
        EXPECT_TRUE(scriptedUser.surprises.empty()) << scriptedUser.surprises.front();
        if (GetKeyState(VK_CAPITAL) & 1) tap(VK_CAPITAL);
    }

    // Runs "Glyphon key..." with one scripted reply; the code the dialog
    // showed as it appeared, or 0xFFFF when no dialog was seen.
    unsigned chooseKey(std::vector<DialogKey> keys, KeyDialogButton button)
    {
        const std::size_t shownBefore = scriptedUser.keyDialogs.shown.size();
        scriptedUser.keyDialogs.answer({std::move(keys), button});
        testHost.runMenuCommand(menuGlyphonKeyItem);
        pumpUntilQuiet();
        if (scriptedUser.keyDialogs.shown.size() != shownBefore + 1) return 0xFFFF;
        return scriptedUser.keyDialogs.shown.back().shownCode;
    }

    // The code the dialog shows now: opened and cancelled.
    unsigned storedCode() { return chooseKey({}, KeyDialogButton::cancel); }

    // Types into the main view from an empty document and gives the text.
    template <typename Keys>
    std::wstring typedInTheView(Keys keys)
    {
        EXPECT_TRUE(testHost.focusView(0));
        testHost.view(0).setText("");
        testHost.view(0).clearRecords();
        keys();
        return testHost.view(0).wideText();
    }

    ScriptedUserScope user;
};

TEST_F(GlyphonKeyDialog, ShowsTheStoredKeyAndTakesTheKeysTypedIntoIt)
{
    testHost.answers.received.clear();
    EXPECT_EQ(storedCode(), 0x82Du) << "Insert of the separate block, the default";
    const KeyDialogRequest& shown = scriptedUser.keyDialogs.shown.back();
    EXPECT_EQ(shown.owner, testHost.mainWindow());
    ASSERT_EQ(testHost.answers.countOf(NPPM_DARKMODESUBCLASSANDTHEME), 1u);
    for (const HostDouble::Message& received : testHost.answers.received) {
        if (received.message != NPPM_DARKMODESUBCLASSANDTHEME) continue;
        EXPECT_EQ(received.wParam, dmfInit);
        EXPECT_NE(received.lParam, 0) << "the dialog's window";
    }

    // Each key the subclass records itself, and one the control records.
    const struct {
        const char* name;
        std::vector<DialogKey> keys;
        unsigned code;
    } rows[] = {
        {"Escape", {key(VK_ESCAPE)}, 0x01B},
        {"Shift+Tab", {shifted(VK_TAB)}, 0x109},
        {"Ctrl+Enter", {withControl(VK_RETURN)}, 0x20D},
        {"F9", {key(VK_F9)}, 0x078},
    };
    for (const auto& row : rows) {
        chooseKey(row.keys, KeyDialogButton::ok);
        EXPECT_EQ(storedCode(), row.code) << row.name;
    }

    // A plain Enter moves to OK and keeps the code; the second presses OK.
    EXPECT_EQ(chooseKey({key(VK_F10), key(VK_RETURN), key(VK_RETURN)}, KeyDialogButton::none), 0x078u);
    EXPECT_EQ(storedCode(), 0x079u);

    // Cancel changes nothing.
    chooseKey({key(VK_F5)}, KeyDialogButton::cancel);
    EXPECT_EQ(storedCode(), 0x079u);

    testHost.shutDown();
    EXPECT_EQ(nlohmann::json::parse(configurationFileText())["GlyphonKey"], 0x079);
}

TEST_F(GlyphonKeyDialog, TheChosenKeyStartsSequencesAndNoKeySwitchesOff)
{
    testHost.runMenuCommand(menuEnabledItem);
    ASSERT_TRUE(testHost.menuItemChecked(menuEnabledItem));

    // F9 typed into the dialog while Insert is the Glyphon key: the control
    // records it, and neither key starts a sequence there.
    chooseKey({key(VK_INSERT), key(VK_F9)}, KeyDialogButton::ok);
    EXPECT_EQ(storedCode(), 0x078u);

    EXPECT_EQ(typedInTheView([] {
                  tap(VK_F9);
                  typeCharacters(L"'e");
                  tap(VK_INSERT);
                  typeCharacters(L"'e");
              }),
              L"\u00E9'e");
    const std::vector<WPARAM> presses = testHost.view(0).keyPresses();
    EXPECT_EQ(std::count(presses.begin(), presses.end(), VK_INSERT), 1) << "Insert is an ordinary key now";
    EXPECT_EQ(std::count(presses.begin(), presses.end(), VK_F9), 0);
    EXPECT_TRUE(testHost.menuItemChecked(menuEnabledItem));

    // Backspace clears the control: no key, and OK switches the Glyphon key off.
    chooseKey({key(VK_BACK)}, KeyDialogButton::ok);
    EXPECT_FALSE(testHost.menuItemChecked(menuEnabledItem));
    EXPECT_EQ(typedInTheView([] {
                  tap(VK_F9);
                  typeCharacters(L"'e");
              }),
              L"'e");

    testHost.shutDown();
    const nlohmann::json written = nlohmann::json::parse(configurationFileText());
    EXPECT_EQ(written["GlyphonKey"], 0);
    EXPECT_EQ(written["GlyphonEnabled"], false);
}

// A separate start: the default definitions are missing, so "GlyphonEnabled"
// true leaves the Glyphon key off at start-up, and clearing the key must not
// switch it on.
class GlyphonKeyDialogWithoutDefinitions : public GlyphonInHost {
protected:
    void SetUp() override
    {
        GlyphonInHost::SetUp();
        std::filesystem::remove(defaultDefinitions());
        writeConfigurationFile({{"GlyphonEnabled", true}});
        start();
    }
    void TearDown() override { EXPECT_TRUE(scriptedUser.surprises.empty()) << scriptedUser.surprises.front(); }

    std::filesystem::path defaultDefinitions() const
    {
        const std::u16string& home = testHost.pluginHomePath();
        return std::filesystem::path(wide(home)) / L"Glyphon" / L"glyphon-default.jsonc";
    }

    ScriptedUserScope user;
};

TEST_F(GlyphonKeyDialogWithoutDefinitions, ClearingTheKeyLeavesTheGlyphonKeyOff)
{
    ASSERT_FALSE(std::filesystem::exists(defaultDefinitions()));
    ASSERT_FALSE(testHost.menuItemChecked(menuEnabledItem)) << "no definitions: off at start-up";

    scriptedUser.keyDialogs.answer({{key(VK_BACK)}, KeyDialogButton::ok});
    testHost.runMenuCommand(menuGlyphonKeyItem);
    pumpUntilQuiet();
    ASSERT_EQ(scriptedUser.keyDialogs.shown.size(), 1u) << "the dialog was not seen";
    EXPECT_FALSE(testHost.menuItemChecked(menuEnabledItem));

    // No hook: Insert reaches the view as an ordinary key.
    ASSERT_TRUE(testHost.focusView(0));
    testHost.view(0).clearRecords();
    tap(VK_INSERT);
    const std::vector<WPARAM> presses = testHost.view(0).keyPresses();
    EXPECT_EQ(std::count(presses.begin(), presses.end(), VK_INSERT), 1);

    testHost.shutDown();
    const nlohmann::json written = nlohmann::json::parse(configurationFileText());
    EXPECT_EQ(written["GlyphonKey"], 0);
    EXPECT_EQ(written["GlyphonEnabled"], false);
}

TEST_F(GlyphonKeyDialog, CapsLockChosenAndUsedLeavesCapsLockAsItWas)
{
    if (GetKeyState(VK_CAPITAL) & 1) tap(VK_CAPITAL);
    chooseKey({key(VK_CAPITAL)}, KeyDialogButton::ok);
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 0) << "choosing it";
    EXPECT_EQ(storedCode(), 0x014u);
    EXPECT_TRUE(testHost.menuItemChecked(menuEnabledItem)) << "a key chosen while off switches on";

    EXPECT_EQ(typedInTheView([] {
                  tap(VK_CAPITAL);
                  typeCharacters(L"'e");
              }),
              L"\u00E9");
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 0) << "using it";
}

// Held until the keyboard repeats it: only the first press switched the
// lock, and only that press gets the echo that switches it back.
TEST_F(GlyphonKeyDialog, ALockKeyHeldUntilItRepeatsLeavesItsLockAsItWas)
{
    for (const unsigned lockKey : {VK_CAPITAL, VK_NUMLOCK, VK_SCROLL}) {
        for (const int repeats : {1, 2, 3}) {
            const int before = GetKeyState(static_cast<int>(lockKey)) & 1;
            DialogKey held{lockKey};
            held.extended = lockKey == VK_NUMLOCK;
            held.repeats = repeats;
            chooseKey({held}, KeyDialogButton::cancel);
            EXPECT_EQ(GetKeyState(static_cast<int>(lockKey)) & 1, before) << "key " << lockKey << ", " << repeats
                                                                           << " repeats";
        }
    }
}

} // namespace
