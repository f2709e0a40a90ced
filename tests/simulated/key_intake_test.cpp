// The dispatcher's state table, the event key code and the hook's rules for
// the messages around the keys.
#include "engine/input_marks.h"
#include "engine/key_codes.h"
#include "engine/key_intake.h"
#include "engine/sequence_matching.h"
#include "platform/sim/simulated_desktop.h"
#include "platform/sim/simulated_hook_chain.h"
#include "support/engine_state.h"
#include "support/simulated_desktop_test.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using nlohmann::json;

enum class State { idle, waiting, collecting };

const char* nameOf(State state)
{
    switch (state) {
    case State::idle: return "Idle";
    case State::waiting: return "Waiting";
    case State::collecting: return "Collecting";
    }
    return "?";
}

State currentState()
{
    if (!sequenceActive) return State::idle;
    return typedSequence.empty() ? State::waiting : State::collecting;
}

constexpr std::uint32_t insertPress = 0x01520001;
constexpr std::uint32_t insertRelease = 0xC1520001;
constexpr std::uint32_t zPress = 0x002C0001;
constexpr std::uint32_t zRepeat = 0x402C0001;
constexpr std::uint32_t zRelease = 0xC02C0001;

class KeyIntake : public SimulatedDesktopTest {
protected:
    static void enter(State state)
    {
        // "zz" is the one definition; typing z leaves the sequence incomplete.
        definitions = {{"zz", "done"}};
        sequenceActive = state != State::idle;
        resetSequence();
        if (state == State::collecting) {
            dispatchKey('Z', zPress);
            ASSERT_EQ(currentState(), State::collecting);
        }
        simulatedDesktop.injections.clear();
        takePostedTexts();
    }
};

TEST_F(KeyIntake, StateTable)
{
    struct Row {
        State from;
        unsigned key;
        std::uint32_t flags;
        bool consumed;
        State to;
        std::vector<std::u16string> typed;
    };
    const Row rows[] = {
        {State::idle, VK_INSERT, insertPress, true, State::waiting, {}},
        {State::idle, VK_INSERT, insertRelease, false, State::idle, {}},
        {State::idle, 'Z', zPress, false, State::idle, {}},
        {State::idle, 'Z', zRelease, false, State::idle, {}},
        {State::waiting, 'Z', zRelease, true, State::waiting, {}},
        {State::waiting, 'Z', zRepeat, true, State::waiting, {}},
        {State::waiting, 'Z', zPress, true, State::collecting, {}},
        {State::waiting, VK_INSERT, insertRelease, true, State::waiting, {}},
        {State::waiting, VK_INSERT, insertPress, false, State::idle, {}},
        {State::waiting, VK_INSERT, insertPress | keyFlagWasDown, false, State::idle, {}},
        {State::collecting, 'Z', zRelease, true, State::collecting, {}},
        {State::collecting, 'Z', zRepeat, true, State::collecting, {}},
        {State::collecting, 'Z', zPress, true, State::idle, {u"done"}},
        {State::collecting, VK_INSERT, insertRelease, true, State::collecting, {}},
        {State::collecting, VK_INSERT, insertPress, true, State::waiting, {u"z"}},
        {State::collecting, VK_INSERT, insertPress | keyFlagWasDown, true, State::waiting, {u"z"}},
        // Modifier keys yield no token but are consumed.
        {State::waiting, VK_SHIFT, 0x002A0001, true, State::waiting, {}},
        {State::collecting, VK_CONTROL, 0x001D0001, true, State::collecting, {}},
    };
    for (const Row& row : rows) {
        resetEngineState();
        enter(row.from);
        const bool consumed = dispatchKey(row.key, row.flags);
        const auto where = testing::Message() << nameOf(row.from) << " key " << row.key << " flags " << std::hex << row.flags;
        EXPECT_EQ(consumed, row.consumed) << where;
        EXPECT_EQ(currentState(), row.to) << where;
        EXPECT_EQ(takePostedTexts(), row.typed) << where;
        EXPECT_TRUE(simulatedDesktop.injections.empty()) << where;
    }
}

TEST_F(KeyIntake, GlyphonKeyReleaseInIdleWithTypedTextIsConsumedAndResets)
{
    typedSequence = "q";
    leftoverText.push_back(u'q');
    EXPECT_TRUE(dispatchKey(VK_INSERT, insertRelease));
    EXPECT_TRUE(typedSequence.empty());
    EXPECT_TRUE(leftoverText.empty());
    EXPECT_FALSE(sequenceActive);
}

TEST_F(KeyIntake, EventKeyCodeAgainstTheSetting)
{
    struct Case {
        const char* name;
        std::uint64_t setting;
        unsigned key;
        std::uint32_t flags;
        std::vector<unsigned> held;
        bool starts;
    };
    const Case cases[] = {
        {"Insert", 2093, VK_INSERT, insertPress, {}, true},
        {"Shift+Insert is not Insert", 2093, VK_INSERT, insertPress, {VK_SHIFT}, false},
        {"Ctrl+Insert is not Insert", 2093, VK_INSERT, insertPress, {VK_CONTROL}, false},
        {"Alt+Insert is not Insert", 2093, VK_INSERT, insertPress | keyFlagAltDown, {}, false},
        {"keypad Insert lacks the extended flag", 2093, VK_INSERT, 0x00520001, {}, false},
        {"Shift+Insert", 0x92D, VK_INSERT, insertPress, {VK_SHIFT}, true},
        {"Ctrl+Shift+Insert", 0xB2D, VK_INSERT, insertPress, {VK_SHIFT, VK_CONTROL}, true},
        {"Alt from the key flags, not the key state", 0xC2D, VK_INSERT, insertPress | keyFlagAltDown, {}, true},
        {"Alt held but not in the key flags", 0xC2D, VK_INSERT, insertPress, {VK_MENU}, false},
        {"Caps Lock", 0x14, VK_CAPITAL, 0x003A0001, {}, true},
        {"bits above bit 11 never match", 0x1000 | 2093, VK_INSERT, insertPress, {}, false},
        {"the highest bit", (std::uint64_t{1} << 63) | 2093, VK_INSERT, insertPress, {}, false},
        {"virtual key beyond 255: its low byte", 2093, 0x100 | VK_INSERT, insertPress, {}, true},
    };
    for (const Case& c : cases) {
        resetEngineState();
        resetSimulatedDesktop();
        glyphonKey.set(c.setting);
        for (const unsigned key : c.held) simulatedKeyboard.keyState[key] |= 0x80;
        dispatchKey(c.key, c.flags);
        EXPECT_EQ(sequenceActive, c.starts) << c.name;
    }
}

class Hook : public KeyIntake {
protected:
    static bool passes(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam, int code = HC_ACTION,
                       std::uintptr_t removal = PM_REMOVE)
    {
        HookMessage hooked{message, wParam, lParam};
        const std::uint64_t before = nextHookCalls;
        keyboardMessageHook(code, removal, hooked);
        const bool passed = nextHookCalls != before;
        EXPECT_EQ(passed, hooked.message == message) << "consumed exactly when rewritten to WM_NULL";
        if (!passed) {
            EXPECT_EQ(hooked.message, WM_NULL);
        }
        return passed;
    }
};

TEST_F(Hook, PeekedMessagesAndOtherCodesAreNeverExamined)
{
    EXPECT_TRUE(passes(WM_KEYDOWN, VK_INSERT, insertPress, HC_ACTION, 0));
    EXPECT_TRUE(passes(WM_KEYDOWN, VK_INSERT, insertPress, -1, PM_REMOVE));
    EXPECT_TRUE(passes(WM_KEYDOWN, VK_INSERT, insertPress, 1, PM_REMOVE));
    EXPECT_FALSE(sequenceActive);
    EXPECT_FALSE(passes(WM_KEYDOWN, VK_INSERT, insertPress));
    EXPECT_TRUE(sequenceActive);
}

TEST_F(Hook, OnlyTheFourKeyMessagesReachTheDispatcher)
{
    sequenceActive = true;
    for (const std::uint32_t message : {WM_CHAR, WM_SYSCHAR, WM_DEADCHAR, 0x0200u /* mouse move */, 0x0113u, 0x0109u}) {
        EXPECT_TRUE(passes(message, 'Z', zPress)) << message;
    }
    EXPECT_TRUE(typedSequence.empty());
    for (const std::uint32_t message : {WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP}) {
        EXPECT_FALSE(passes(message, 'Q', zRepeat)) << message;
    }
}

TEST_F(Hook, InjectedCharactersPassEvenInASequence)
{
    sequenceActive = true;
    EXPECT_TRUE(passes(WM_KEYDOWN, VK_PACKET, 0x00E90001));
    EXPECT_TRUE(passes(WM_KEYUP, VK_PACKET, 0x00E90001));
    EXPECT_TRUE(typedSequence.empty());
    EXPECT_TRUE(sequenceActive);
}

TEST_F(Hook, ThePluginsOwnKeysPassUnexaminedInEveryStateAndOnlyThey)
{
    // The extra information of the message being taken decides, not how
    // many keys came before.
    const struct {
        const char* name;
        std::uintptr_t extraInfo;
        bool own;
    } marks[] = {
        {"the user's key", 0, false},
        {"a restore", markOf(OwnInput::lockRestore), true},
        {"the dialog's echo", markOf(OwnInput::lockKeyEcho), true},
        {"the plug-in's injected text", markOf(OwnInput::text), true},
        {"the mark with a kind it never uses", ownInputMark | 0x09, false},
        {"the mark without a kind", ownInputMark, false},
        {"the mark's low half only", ownInputMark & 0xFFFFFFFFu, false},
        {"a pen's signature", 0xFF515700, false},
        {"every bit", ~std::uintptr_t{0}, false},
    };
    for (const auto& mark : marks) {
        for (const State state : {State::idle, State::waiting, State::collecting}) {
            for (const auto& [key, flags] : {std::pair{unsigned(VK_INSERT), insertPress}, {unsigned(VK_INSERT), insertRelease},
                                             {unsigned('Z'), zPress}}) {
                resetEngineState();
                enter(state);
                simulatedDesktop.currentExtraInfo = mark.extraInfo;
                const State expected = currentState();
                const bool passed = passes(WM_KEYDOWN | ((flags & keyFlagReleased) ? 1u : 0u), key, flags);
                const auto where = testing::Message() << mark.name << ", " << nameOf(state) << ", key " << key
                                                      << " flags " << std::hex << flags;
                if (mark.own) {
                    EXPECT_TRUE(passed) << where;
                    EXPECT_EQ(currentState(), expected) << where;
                } else {
                    // Examined: Insert starts or ends sequences, Z is a token inside one.
                    const bool examinedPasses = state == State::idle ? key != VK_INSERT || flags == insertRelease
                                                                     : key == VK_INSERT && flags == insertPress &&
                                                                           state == State::waiting;
                    EXPECT_EQ(passed, examinedPasses) << where;
                }
            }
        }
    }
}

TEST_F(Hook, KeyDialogLetsEveryKeyPassButSwallowsContextMenusOfASequence)
{
    keyDialogOpen = true;
    EXPECT_TRUE(passes(WM_KEYDOWN, VK_INSERT, insertPress));
    EXPECT_FALSE(sequenceActive);
    sequenceActive = true;
    EXPECT_TRUE(passes(WM_KEYDOWN, 'Z', zPress));
    EXPECT_TRUE(passes(WM_KEYDOWN, VK_INSERT, insertPress));
    EXPECT_TRUE(sequenceActive);
    EXPECT_FALSE(passes(WM_CONTEXTMENU, 0, -1));
}

TEST_F(Hook, ContextMenus)
{
    // Any context menu while a sequence runs.
    sequenceActive = true;
    EXPECT_FALSE(passes(WM_CONTEXTMENU, 0, -1));
    EXPECT_FALSE(passes(WM_CONTEXTMENU, 0, -1));
    // The Menu key pressed in a sequence: the one that follows, once.
    sequenceActive = true;
    EXPECT_FALSE(passes(WM_KEYDOWN, VK_APPS, 0x015D0001));
    EXPECT_TRUE(suppressContextMenu);
    sequenceActive = false;
    EXPECT_FALSE(passes(WM_CONTEXTMENU, 0, -1));
    EXPECT_TRUE(passes(WM_CONTEXTMENU, 0, -1));
    // Outside a sequence they pass.
    EXPECT_TRUE(passes(WM_CONTEXTMENU, 0, -1));
}

TEST_F(Hook, MenuKeyAsGlyphonKeyPressedTwiceKeepsItsMenu)
{
    glyphonKey.set(0x800 | VK_APPS);
    EXPECT_FALSE(passes(WM_KEYDOWN, VK_APPS, 0x015D0001));
    EXPECT_FALSE(passes(WM_KEYUP, VK_APPS, 0xC15D0001));
    EXPECT_TRUE(passes(WM_KEYDOWN, VK_APPS, 0x015D0001));
    EXPECT_FALSE(suppressContextMenu);
    EXPECT_TRUE(passes(WM_KEYUP, VK_APPS, 0xC15D0001));
    EXPECT_TRUE(passes(WM_CONTEXTMENU, 0, -1));
}

} // namespace
