// The Glyphon key dialog, one table for both builds: natively the scripted
// user types into the simulated dialog on the simulated desktop; under Wine
// the real dialog appears, and the same script is typed into it with
// SendInput and its buttons clicked.
#include "ui/glyphon_key_dialog.h"

#include "engine/activation.h"
#include "ui/activation_command.h"
#include "engine/key_codes.h"
#include "engine/key_intake.h"
#include "engine/keyboard.h"
#include "host/host_context.h"
#include "host/host_messages.h"
#include "host/menu_table.h"
#include "settings/settings.h"
#include "settings/text_conversion.h"
#include "support/activation_state.h"
#include "support/desktop_scope.h"
#include "support/engine_state.h"
#include "support/host_window.h"
#include "support/scripted_user_scope.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int enabledCommand = ActivationScope::enabledCommand;

constexpr unsigned keyDelete = 0x2E;
constexpr unsigned keyF9 = 0x78;

using Button = KeyDialogButton;

DialogKey key(unsigned virtualKey) { return {virtualKey}; }
DialogKey extendedKey(unsigned virtualKey) { return {virtualKey, false, false, false, true}; }
DialogKey shifted(unsigned virtualKey) { return {virtualKey, true}; }
DialogKey withControl(unsigned virtualKey) { return {virtualKey, false, true}; }
DialogKey withAlt(unsigned virtualKey) { return {virtualKey, false, false, true}; }

struct KeyCase {
    const char* name;
    std::optional<std::uint64_t> storedKey; // "GlyphonKey" before; none: no configuration at all
    bool startOn;                           // the Glyphon key is switched on before the dialog
    std::vector<DialogKey> keys;
    Button button;
    std::uint16_t shown;   // the control's code as the dialog appeared
    std::uint64_t stored;  // glyphonKey afterwards
    bool enabledAfter;
    bool byTheControl = false; // the system's control recorded the key: its extended flag is the platform's
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyDialogTest : public testing::Test {
protected:
    const HostDouble::Message* darkModeMessage() const
    {
        for (const auto& message : hostDouble.received) {
            if (message.message == NPPM_DARKMODESUBCLASSANDTHEME) return &message;
        }
        return nullptr;
    }

    DesktopScope desktop;
    HostDouble hostDouble;
    HostWindow window{hostDouble};
    ScriptedUserScope user;
    ActivationScope activation;
};

class KeyDialogTable : public KeyDialogTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyDialogTable, StoresWhatWasTypedAndSwitchesAsTheKeySays)
{
    const KeyCase& c = GetParam();
    if (c.storedKey) configuration = {{"GlyphonKey", *c.storedKey}};
    if (c.startOn) {
        toggleActivation();
        ASSERT_NE(keyboardHook, nullptr);
    }
    const nlohmann::json before = configuration;
    const bool capsLockBefore = (getKeyState(static_cast<int>(VK_CAPITAL)) & 1) != 0;
    scriptedUser.keyDialogs.answer({c.keys, c.button});

    showGlyphonKeyDialog();

    ASSERT_EQ(scriptedUser.keyDialogs.shown.size(), 1u) << "the dialog was not seen";
    EXPECT_EQ(scriptedUser.keyDialogs.shown.front().owner, window.handle());
    EXPECT_EQ(scriptedUser.keyDialogs.shown.front().shownCode, c.shown);
    EXPECT_TRUE(scriptedUser.surprises.empty()) << scriptedUser.surprises.front();
    EXPECT_TRUE(scriptedUser.messageBoxes.shown.empty());
    const HostDouble::Message* darkMode = darkModeMessage();
    ASSERT_NE(darkMode, nullptr);
    EXPECT_EQ(darkMode->wParam, dmfInit);
    EXPECT_NE(darkMode->lParam, 0);

    const std::uint64_t mask = c.byTheControl && desktopIsReal() ? ~hotkeyExtended : ~std::uint64_t{0};
    if (c.button == Button::cancel) {
        EXPECT_EQ(configuration, before);
    } else {
        ASSERT_TRUE(configuration.contains("GlyphonKey"));
        EXPECT_EQ(configuration["GlyphonKey"].get<std::uint64_t>() & mask, c.stored & mask);
    }
    EXPECT_EQ(glyphonKey.get() & mask, c.stored & mask);
    EXPECT_EQ(glyphonEnabled.get(), c.enabledAfter);
    EXPECT_EQ(keyboardHook != nullptr, c.enabledAfter);
    if (c.startOn || c.enabledAfter) {
        EXPECT_EQ(hostDouble.isChecked(enabledCommand), c.enabledAfter);
    }
    // The keys typed while it was open started nothing, and the lock state is as it was.
    EXPECT_FALSE(sequenceActive);
    EXPECT_FALSE(keyDialogOpen);
    EXPECT_EQ((getKeyState(static_cast<int>(VK_CAPITAL)) & 1) != 0, capsLockBefore);
}

const KeyCase keyCases[] = {
    {"tab_records_9", {}, false, {key(VK_TAB)}, Button::ok, 2093, 0x009, true},
    {"shift_tab_records_0x109", {}, false, {shifted(VK_TAB)}, Button::ok, 2093, 0x109, true},
    {"escape_records_0x1b_and_the_dialog_stays", {}, false, {key(VK_ESCAPE)}, Button::ok, 2093, 0x01B, true},
    {"delete_of_the_separate_block_records_0x82e", {}, false, {extendedKey(keyDelete)}, Button::ok, 2093, 0x82E, true},
    {"menu_key_records_0x85d", {}, false, {extendedKey(VK_APPS)}, Button::ok, 2093, 0x85D, true},
    {"ctrl_enter_records_0x20d", {}, false, {withControl(VK_RETURN)}, Button::ok, 2093, 0x20D, true},
    {"alt_backspace_records_0x408", {}, false, {withAlt(VK_BACK)}, Button::ok, 2093, 0x408, true},
    {"f9_recorded_by_the_control", {}, false, {key(keyF9)}, Button::ok, 2093, 0x078, true, true},
    {"plain_enter_moves_to_ok_and_keeps_the_code", {}, false, {key(keyF9), key(VK_RETURN)}, Button::ok, 2093, 0x078,
     true, true},
    {"enter_twice_presses_ok", {}, false, {key(VK_TAB), key(VK_RETURN), key(VK_RETURN)}, Button::none, 2093, 0x009,
     true},
    {"keypad_enter_twice_presses_ok", {}, false, {key(keyF9), extendedKey(VK_RETURN), extendedKey(VK_RETURN)},
     Button::none, 2093, 0x078, true, true},
    {"caps_lock_keeps_its_toggle", {}, false, {key(VK_CAPITAL)}, Button::ok, 2093, 0x014, true, true},
    {"cleared_key_and_ok_switches_off", {}, true, {key(VK_BACK)}, Button::ok, 2093, 0, false, true},
    {"key_chosen_while_on_replaces_the_old_one", {}, true, {key(VK_TAB)}, Button::ok, 2093, 0x009, true},
    {"cancel_changes_nothing", {}, false, {key(keyF9)}, Button::cancel, 2093, 2093, false},
    {"cancel_while_on_changes_nothing", 0x78, true, {key(VK_BACK)}, Button::cancel, 0x78, 0x78, true},
    {"code_above_16_bits_shown_and_stored_as_its_low_16", 0x1082D, false, {}, Button::ok, 0x82D, 0x82D, true},
    {"no_configuration_shows_2093_and_ok_stores_it", {}, false, {}, Button::ok, 2093, 2093, true},
    {"no_key_stored_and_ok_leaves_it_off", 0, false, {}, Button::ok, 0, 0, false},
    // The Glyphon key itself typed while the dialog is open, with the hook installed.
    {"glyphon_key_typed_into_the_dialog_starts_no_sequence", {}, true, {extendedKey(VK_INSERT)}, Button::ok, 2093,
     0x82D, true, true},
};

INSTANTIATE_TEST_SUITE_P(Table, KeyDialogTable, testing::ValuesIn(keyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyDialogTest, AFailureInsideTheDialogEndsItAsCancelAndIsShownAfterItClosed)
{
    // A configuration document that is not an object makes storing the key fail.
    configuration = 5;
    std::string failure;
    try {
        nlohmann::json probe = 5;
        probe["GlyphonKey"] = 1;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    ASSERT_FALSE(failure.empty());
    scriptedUser.keyDialogs.answer({{key(VK_TAB)}, Button::ok});
    scriptedUser.messageBoxes.answer(MessageBoxAnswer::ok);

    showGlyphonKeyDialog();

    ASSERT_EQ(scriptedUser.keyDialogs.shown.size(), 1u) << "the dialog was not seen";
    ASSERT_EQ(scriptedUser.messageBoxes.shown.size(), 1u);
    const MessageBoxRequest& box = scriptedUser.messageBoxes.shown.front();
    EXPECT_EQ(box.owner, window.handle());
    EXPECT_TRUE(box.caption == u"Glyphon");
    EXPECT_TRUE(box.text == fromUtf8(failure)) << toUtf8(box.text);
    EXPECT_EQ(box.icon, MessageBoxIcon::warning);
    EXPECT_EQ(box.buttons, MessageBoxButtons::ok);
    EXPECT_TRUE(scriptedUser.surprises.empty()) << scriptedUser.surprises.front();
    EXPECT_EQ(configuration, nlohmann::json(5));
    EXPECT_FALSE(glyphonEnabled.get());
    EXPECT_EQ(keyboardHook, nullptr);
    EXPECT_FALSE(keyDialogOpen);
}

TEST_F(KeyDialogTest, ClearingTheKeyEndsWithTheGlyphonKeyOffWhateverWasOn)
{
    // The setting says on in every row; the hook is there only when the start
    // went well (definitions that fail to load leave it out).
    for (const bool hookInstalled : {true, false}) {
        SCOPED_TRACE(hookInstalled ? "on, with the hook" : "on by the setting only, no hook");
        resetActivationState();
        resetSettings();
        configuration = {{"GlyphonEnabled", true}};
        if (hookInstalled) {
            toggleActivation();
            ASSERT_NE(keyboardHook, nullptr);
        }
        hostDouble.received.clear();
        scriptedUser.keyDialogs.answer({{key(VK_BACK)}, Button::ok});

        showGlyphonKeyDialog();

        ASSERT_EQ(scriptedUser.keyDialogs.shown.size(), 1u) << "the dialog was not seen";
        scriptedUser.keyDialogs.shown.clear();
        EXPECT_EQ(glyphonKey.get() & 0xFF, 0u);
        EXPECT_EQ(keyboardHook, nullptr);
        EXPECT_FALSE(glyphonEnabled.get());
        EXPECT_EQ(configuration["GlyphonEnabled"], false);
        EXPECT_EQ(hostDouble.countOf(NPPM_SETMENUITEMCHECK), 1u);
        EXPECT_FALSE(hostDouble.isChecked(enabledCommand));
        EXPECT_TRUE(scriptedUser.surprises.empty()) << scriptedUser.surprises.front();
    }
}

TEST_F(KeyDialogTest, ALockKeyPickedWhileKeysWaitLeavesTheLockAndNothingBehindForTheNextRun)
{
    const bool capsLockBefore = (getKeyState(static_cast<int>(VK_CAPITAL)) & 1) != 0;
    struct Run {
        const char* what;
        KeyDialogReply reply;
    };
    const Run runs[] = {
        // Caps Lock and Enter twice typed before the dialog takes any: it
        // closes before the echo of Caps Lock arrives.
        {"picked with Enter twice, all waiting", {{key(VK_CAPITAL), key(VK_RETURN), key(VK_RETURN)}, Button::none, true}},
        // A later run, one key at a time, with nothing left of the first.
        {"picked again in a later run", {{key(VK_CAPITAL)}, Button::ok, false}},
        {"a third time, all waiting", {{key(VK_CAPITAL), key(VK_RETURN), key(VK_RETURN)}, Button::none, true}},
    };
    for (const Run& run : runs) {
        scriptedUser.keyDialogs.answer(run.reply);
        showGlyphonKeyDialog();
        takeWaitingMessages();
        ASSERT_EQ(scriptedUser.keyDialogs.shown.size(), 1u) << run.what << ": the dialog was not seen";
        scriptedUser.keyDialogs.shown.clear();
        EXPECT_TRUE(scriptedUser.surprises.empty()) << run.what << ": " << scriptedUser.surprises.front();
        EXPECT_EQ(glyphonKey.get() & ~hotkeyExtended, VK_CAPITAL) << run.what;
        EXPECT_EQ((getKeyState(static_cast<int>(VK_CAPITAL)) & 1) != 0, capsLockBefore) << run.what;
        EXPECT_FALSE(sequenceActive) << run.what << ": the echo started nothing";
    }
    EXPECT_NE(keyboardHook, nullptr);
}

TEST_F(KeyDialogTest, SwitchingOnWithNoKeyOpensTheDialogAndItsKeySwitchesOn)
{
    configuration = {{"GlyphonKey", 0}};
    scriptedUser.keyDialogs.answer({{key(keyF9)}, Button::ok});

    toggleActivation();

    ASSERT_EQ(scriptedUser.keyDialogs.shown.size(), 1u) << "the dialog was not seen";
    EXPECT_EQ(scriptedUser.keyDialogs.shown.front().shownCode, 0);
    EXPECT_TRUE(scriptedUser.surprises.empty()) << scriptedUser.surprises.front();
    EXPECT_EQ(glyphonKey.get(), 0x78u);
    EXPECT_TRUE(glyphonEnabled.get());
    EXPECT_NE(keyboardHook, nullptr);
    EXPECT_TRUE(hostDouble.isChecked(enabledCommand));
}

TEST_F(KeyDialogTest, SwitchingOnWithNoKeyAndCancellingChangesNothing)
{
    configuration = {{"GlyphonKey", 0x500}}; // modifiers only: no key
    const nlohmann::json before = configuration;
    scriptedUser.keyDialogs.answer({{key(keyF9)}, Button::cancel});

    toggleActivation();

    ASSERT_EQ(scriptedUser.keyDialogs.shown.size(), 1u) << "the dialog was not seen";
    EXPECT_EQ(configuration, before);
    EXPECT_FALSE(glyphonEnabled.get());
    EXPECT_EQ(keyboardHook, nullptr);
    EXPECT_EQ(hostDouble.countOf(NPPM_SETMENUITEMCHECK), 0u);
}

} // namespace
