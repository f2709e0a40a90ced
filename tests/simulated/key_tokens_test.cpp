// Key tokens on the simulated layouts: what one key press contributes to a
// sequence under the thread's key state.
#include "engine/input_marks.h"
#include "engine/key_codes.h"
#include "engine/key_tokens.h"
#include "engine/text_output.h"
#include "platform/sim/simulated_desktop.h"
#include "support/engine_state.h"
#include "support/simulated_desktop_test.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

std::uint32_t pressFlags(const SimulatedKey& key)
{
    return 1u | (key.scanCode << 16) | (key.extended ? keyFlagExtended : 0);
}

std::optional<std::u16string> tokenOf(const SimulatedKey& key)
{
    return makeToken(key.virtualKey, pressFlags(key));
}

std::optional<std::u16string> tokenOf(unsigned virtualKey)
{
    return tokenOf(standardKey(virtualKey));
}

class KeyTokens : public SimulatedDesktopTest {
protected:
    static void hold(unsigned virtualKey) { simulatedKeyboard.keyState[virtualKey] |= 0x80; }
    static void toggleOn(unsigned virtualKey) { simulatedKeyboard.keyState[virtualKey] |= 0x01; }
};

TEST_F(KeyTokens, CharactersUnderTheModifiersWithCapsLockIgnored)
{
    struct Case {
        const char* name;
        std::vector<unsigned> held;
        bool capsLock;
        unsigned key;
        std::u16string token;
    };
    const Case cases[] = {
        {"letter", {}, false, 'A', u"a"},
        {"shifted letter", {VK_SHIFT}, false, 'A', u"A"},
        {"letter with Caps Lock on", {}, true, 'A', u"a"},
        {"shifted letter with Caps Lock on", {VK_SHIFT}, true, 'A', u"A"},
        {"Caps Lock held down", {VK_CAPITAL}, false, 'A', u"a"},
        {"digit", {}, false, '2', u"2"},
        {"shifted digit", {VK_SHIFT}, false, '2', u"@"},
        {"apostrophe", {}, false, 0xDE, u"'"},
        {"Enter", {}, false, VK_RETURN, u"\r"},
        {"Backspace", {}, false, VK_BACK, u"\b"},
        {"Tab", {}, false, VK_TAB, u"\t"},
        {"Escape", {}, false, VK_ESCAPE, u"\x1B"},
        {"Ctrl with a letter", {VK_CONTROL}, false, 'A', u"\x01"},
        {"Alt with a letter", {VK_MENU}, false, 'A', u"a"},
        {"space", {}, false, VK_SPACE, u" "},
    };
    for (const Case& c : cases) {
        resetSimulatedDesktop();
        for (const unsigned key : c.held) hold(key);
        if (c.capsLock) toggleOn(VK_CAPITAL);
        EXPECT_EQ(tokenOf(c.key), std::optional(c.token)) << c.name;
        EXPECT_EQ(simulatedKeyboard.keyState[VK_CAPITAL] & 1, c.capsLock ? 1 : 0) << "the thread's state is not changed";
    }
}

TEST_F(KeyTokens, KeysWithoutCharacters)
{
    struct Case {
        const char* name;
        SimulatedKey key;
        std::optional<std::u16string> token;
    };
    const Case cases[] = {
        {"F5", standardKey(VK_F5), u"[F5]"},
        {"Insert", standardKey(VK_INSERT), u"[Insert]"},
        {"keypad Insert", {VK_INSERT, 0x52, false}, u"[Num 0]"},
        {"Menu key", standardKey(VK_APPS), u"[Application]"},
        {"Left", standardKey(VK_LEFT), u"[Left]"},
        {"Up", standardKey(VK_UP), u"[Up]"},
        {"Right", standardKey(VK_RIGHT), u"[Right]"},
        {"Down", standardKey(VK_DOWN), u"[Down]"},
        // The arrows of the keypad send the same virtual keys; their names differ, their tokens do not.
        {"keypad Left", {VK_LEFT, 0x4B, false}, u"[Left]"},
        {"keypad Up", {VK_UP, 0x48, false}, u"[Up]"},
        {"Shift", standardKey(VK_SHIFT), std::nullopt},
        {"right Shift", {VK_SHIFT, 0x36, false}, std::nullopt},
        {"Ctrl", standardKey(VK_CONTROL), std::nullopt},
        {"right Ctrl", {VK_CONTROL, 0x1D, true}, std::nullopt},
        {"Alt", standardKey(VK_MENU), std::nullopt},
        {"a key without a name", {0xFF, 0, false}, std::nullopt},
        {"virtual key 0", {0, 0, false}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tokenOf(c.key), c.token) << c.name;
    }
    EXPECT_TRUE(simulatedDesktop.injections.empty()) << "no lock key, nothing restored";
}

TEST_F(KeyTokens, LockKeysGiveTheirNameAndAreSwitchedBack)
{
    struct Case {
        SimulatedKey key;
        std::u16string token;
        std::uint16_t scanCode;
    };
    const Case cases[] = {
        {standardKey(VK_CAPITAL), u"[Caps Lock]", 0x3A},
        {standardKey(VK_NUMLOCK), u"[Num Lock]", 0x45},
        {standardKey(VK_SCROLL), u"[Scroll Lock]", 0x46},
    };
    for (const Case& c : cases) {
        resetSimulatedDesktop();
        EXPECT_EQ(tokenOf(c.key), std::optional(c.token));
        ASSERT_EQ(simulatedDesktop.injections.size(), 1u) << "one restore, before the name is read";
        EXPECT_EQ(simulatedDesktop.injections[0].size(), 2u);
        EXPECT_EQ(simulatedDesktop.injections[0][0].wVk, c.key.virtualKey);
        EXPECT_EQ(simulatedDesktop.injections[0][0].wScan, c.scanCode);
        EXPECT_EQ(simulatedDesktop.injections[0][0].dwExtraInfo, markOf(OwnInput::lockRestore));
    }
}

TEST_F(KeyTokens, DeadKeysCombineWithTheNextKey)
{
    struct Step {
        std::vector<unsigned> held;
        unsigned key;
    };
    struct Case {
        const char* name;
        std::vector<Step> keys;
        std::vector<std::optional<std::u16string>> tokens;
    };
    const Step circumflex{{VK_SHIFT}, '6'};
    const Step acute{{}, 0xDE};
    const Step diaeresis{{VK_SHIFT}, 0xDE};
    const Step grave{{}, 0xC0};
    const Step tilde{{VK_SHIFT}, 0xC0};
    const Case cases[] = {
        {"circumflex e", {circumflex, {{}, 'E'}}, {std::nullopt, u"ê"}},
        {"circumflex x", {circumflex, {{}, 'X'}}, {std::nullopt, u"^x"}},
        {"circumflex space", {circumflex, {{}, VK_SPACE}}, {std::nullopt, u"^"}},
        {"acute e", {acute, {{}, 'E'}}, {std::nullopt, u"é"}},
        {"acute shifted e", {acute, {{VK_SHIFT}, 'E'}}, {std::nullopt, u"É"}},
        {"diaeresis u", {diaeresis, {{}, 'U'}}, {std::nullopt, u"ü"}},
        {"grave a", {grave, {{}, 'A'}}, {std::nullopt, u"à"}},
        {"tilde n", {tilde, {{}, 'N'}}, {std::nullopt, u"ñ"}},
        {"two dead keys", {circumflex, acute}, {std::nullopt, u"^'"}},
        {"Shift between", {circumflex, {{}, VK_SHIFT}, {{VK_SHIFT}, 'O'}}, {std::nullopt, std::nullopt, u"Ô"}},
        {"F5 between", {acute, {{}, VK_F5}, {{}, 'A'}}, {std::nullopt, u"[F5]", u"á"}},
        {"after the combination", {grave, {{}, 'E'}, {{}, 'E'}}, {std::nullopt, u"è", u"e"}},
    };
    for (const Case& c : cases) {
        resetSimulatedDesktop(SimulatedLayout::usInternational);
        ASSERT_EQ(c.keys.size(), c.tokens.size());
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            std::fill(std::begin(simulatedKeyboard.keyState), std::end(simulatedKeyboard.keyState), 0);
            for (const unsigned key : c.keys[i].held) hold(key);
            EXPECT_EQ(tokenOf(c.keys[i].key), c.tokens[i]) << c.name << ", key " << i;
        }
    }
}

TEST_F(KeyTokens, TheUsLayoutHasNoDeadKeys)
{
    hold(VK_SHIFT);
    EXPECT_EQ(tokenOf('6'), std::optional<std::u16string>(u"^"));
    EXPECT_EQ(tokenOf(0xDE), std::optional<std::u16string>(u"\""));
}

} // namespace
