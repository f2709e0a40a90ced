// Escape and Backspace inside a running sequence, typed on the simulated
// keyboard with the engine's hook installed: Escape abandons the sequence,
// Backspace takes back its last key, and what reaches the window.
#include "engine/delivery_queue.h"
#include "engine/key_codes.h"
#include "engine/key_intake.h"
#include "engine/sequence_editing.h"
#include "platform/sim/simulated_desktop.h"
#include "support/engine_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Keys = std::vector<std::uintptr_t>;
using Texts = std::vector<std::u16string>;

// Checks the editing keys at two levels. A table of key codes goes straight to sequenceEditOf and
// pins the edit it returns. The fixture's tests then send key strokes through the installed hook
// and look at sequenceActive, typedSequence and the focused window. Engine and desktop state are
// globals, so the fixture resets both before and after each test, and a test that needs another
// layout, definition table or Glyphon key sets it after that reset.
struct EditCase {
    const char* what;
    // The low byte is the virtual key and the bits above it hold modifiers: 0x11B is Escape, 0x1B,
    // with 0x100 for Shift; Ctrl adds 0x200 and Alt 0x400.
    std::uint64_t eventKeyCode;
    std::uint64_t glyphonKey;
    SequenceEdit edit;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EditCase; a failing case is then reported by its description.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.what; }

class EditKeys : public testing::TestWithParam<EditCase> {};

TEST_P(EditKeys, OnlyPlainEscapeAndBackspaceEditAndTheGlyphonKeyKeepsItsRole)
{
    const EditCase& c = GetParam();
    // The answer depends on both codes: 0x11B abandons when the Glyphon key is 0x82D, but is no
    // edit when that key is 0x1B.
    EXPECT_EQ(sequenceEditOf(c.eventKeyCode, c.glyphonKey), c.edit);
}

// Shift makes no difference to an edit, while Ctrl or Alt turns it into none. The Glyphon key
// rules out its virtual key whatever the modifiers: with 0x108 as the Glyphon key, plain 0x08 is
// none too. Ctrl+[ is 0x2DB because the code carries the key 0xDB, not the character 0x1B that the
// key produces.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditKeys,
    testing::Values(EditCase{"Escape", 0x1B, 0x82D, SequenceEdit::abandon},
                    EditCase{"Shift+Escape", 0x11B, 0x82D, SequenceEdit::abandon},
                    EditCase{"Backspace", 0x08, 0x82D, SequenceEdit::takeBack},
                    EditCase{"Shift+Backspace", 0x108, 0x82D, SequenceEdit::takeBack},
                    EditCase{"Ctrl+Escape", 0x21B, 0x82D, SequenceEdit::none},
                    EditCase{"Alt+Escape", 0x41B, 0x82D, SequenceEdit::none},
                    EditCase{"Ctrl+Backspace", 0x208, 0x82D, SequenceEdit::none},
                    EditCase{"Alt+Backspace", 0x408, 0x82D, SequenceEdit::none},
                    EditCase{"Ctrl+[ gives the Escape character but is a token", 0x2DB, 0x82D, SequenceEdit::none},
                    EditCase{"Ctrl+H gives the Backspace character but is a token", 0x248, 0x82D, SequenceEdit::none},
                    EditCase{"Enter", 0x0D, 0x82D, SequenceEdit::none},
                    EditCase{"Escape as the Glyphon key: Escape with Shift is no edit", 0x11B, 0x1B, SequenceEdit::none},
                    EditCase{"Escape as the Glyphon key: Backspace still takes back", 0x08, 0x1B,
                             SequenceEdit::takeBack},
                    EditCase{"Shift+Backspace as the Glyphon key: plain Backspace is no edit", 0x08, 0x108,
                             SequenceEdit::none},
                    EditCase{"Shift+Backspace as the Glyphon key: Escape still abandons", 0x1B, 0x108,
                             SequenceEdit::abandon}));

class SequenceEditing : public testing::Test {
protected:
    void SetUp() override { start(SimulatedLayout::us); }
    void TearDown() override
    {
        resetEngineState();
        resetSimulatedDesktop();
    }

    // A test that wants another layout calls this again after SetUp; both resets run again, so
    // nothing of the first start carries over.
    static void start(SimulatedLayout layout)
    {
        resetEngineState();
        resetSimulatedDesktop(layout);
        // The hook is a member of the simulated desktop, so it is set after the desktop's reset
        // and before any key is typed.
        simulatedDesktop.hook = keyboardMessageHook;
        openTextDelivery();
        // Names and values are UTF-8: C3 A9 is U+00E9, and F0 9F 98 80 is U+1F600. The name ab1
        // keeps a sequence open after a and after ab, which the take-back tests rely on.
        definitions = {{"e'", "\xC3\xA9"}, {"ab1", "B"}, {"sm", "\xF0\x9F\x98\x80"}};
        implicitCombiningRules = {{u"'", {0x301, 0x30B, 1, 0x317}}, {u"\"", {0x308, 0, 1, 0x324}}};
    }

    static const SimulatedWindow& window() { return focusedWindow(); }
    static Texts typed() { return simulatedDesktop.deliveredTexts; }
    static void ctrlTap(unsigned virtualKey)
    {
        pressKey(VK_CONTROL);
        // Control has to be down around the tap for the key to count as Ctrl plus key, and up
        // again before the plain letters that follow.
        tapKey(virtualKey);
        releaseKey(VK_CONTROL);
    }
};

TEST_F(SequenceEditing, EscapeAbandonsTheSequenceAndIsConsumed)
{
    tapKey(VK_INSERT);
    // No definition begins with these two keys; the combining rule for the quotation mark keeps
    // the sequence open. Escape therefore meets a pending combination that Enter would have typed.
    typeKeys(u"e\"");
    tapKey(VK_ESCAPE);
    EXPECT_FALSE(sequenceActive);
    EXPECT_TRUE(typedSequence.empty());
    EXPECT_EQ(typed(), Texts{});
    EXPECT_EQ(window().keyPresses(), Keys{}) << "Escape never reached the window";
    typeKeys(u"x");
    EXPECT_EQ(window().text, u"x") << "the next key is the window's";
}

TEST_F(SequenceEditing, EscapeWhileWaitingEndsWithNothingTyped)
{
    tapKey(VK_INSERT);
    tapKey(VK_ESCAPE);
    EXPECT_FALSE(sequenceActive);
    EXPECT_EQ(window().keyPresses(), Keys{});
    EXPECT_TRUE(window().text.empty());
}

TEST_F(SequenceEditing, BackspaceTakesBackTheLastKeyAndTheSequenceGoesOnWithoutIt)
{
    // The diaeresis is taken back: the acute typed in its place is the only mark.
    tapKey(VK_INSERT);
    typeKeys(u"o\"");
    tapKey(VK_BACK);
    EXPECT_TRUE(sequenceActive);
    EXPECT_EQ(typedSequence, "o");
    EXPECT_EQ(typed(), Texts{}) << "the replay types nothing";
    typeKeys(u"'");
    // Enter ends the combination. Had the diaeresis stayed in the combiner, the result would not
    // be the plain U+00F3.
    tapKey(VK_RETURN);
    EXPECT_EQ(window().text, u"\u00F3");
    EXPECT_EQ(window().keyPresses(), Keys{});
}

TEST_F(SequenceEditing, BackspaceReplaysTheKeptTokensOnly)
{
    // The refused token and its leftover go with the take-back: q was
    // refused after the base, and the sequence is open again.
    definitions = {{"ab1", "B"}, {"aq1", "Q"}};
    tapKey(VK_INSERT);
    typeKeys(u"aq");
    EXPECT_TRUE(sequenceActive) << "aq is a prefix of aq1";
    // The combiner refused q after the base a, so q waits here while the longer name aq1 holds the
    // sequence open.
    EXPECT_EQ(leftoverText, u"q");
    tapKey(VK_BACK);
    EXPECT_TRUE(leftoverText.empty());
    EXPECT_EQ(typedSequence, "a");
    typeKeys(u"b1");
    EXPECT_EQ(window().text, u"B");
}

TEST_F(SequenceEditing, EveryKeyTakenBackLeavesTheSequenceWaiting)
{
    tapKey(VK_INSERT);
    typeKeys(u"ab");
    tapKey(VK_BACK);
    // Two tokens and two Backspaces: typedSequence goes from ab to a to empty. Taking back the
    // last token does not end the sequence; only a further Backspace would.
    tapKey(VK_BACK);
    EXPECT_TRUE(sequenceActive);
    EXPECT_TRUE(typedSequence.empty());
    typeKeys(u"sm");
    EXPECT_EQ(window().text, u"\U0001F600");
}

TEST_F(SequenceEditing, AfterEveryKeyIsTakenBackTheGlyphonKeyEndsTheSequenceAndPasses)
{
    tapKey(VK_INSERT);
    typeKeys(u"a");
    tapKey(VK_BACK);
    // With nothing left to write out, the Glyphon key acts as it does on its second press in a
    // row: the sequence ends and the press goes to the window.
    tapKey(VK_INSERT);
    EXPECT_FALSE(sequenceActive);
    EXPECT_EQ(window().keyPresses(), (Keys{VK_INSERT}));
    EXPECT_TRUE(window().text.empty());
}

TEST_F(SequenceEditing, BackspaceWhileWaitingEndsWithNothingTyped)
{
    tapKey(VK_INSERT);
    typeKeys(u"a");
    tapKey(VK_BACK);
    // The first Backspace empties the sequence. This one finds nothing to take back and ends it,
    // and is still consumed.
    tapKey(VK_BACK);
    EXPECT_FALSE(sequenceActive);
    EXPECT_EQ(window().keyPresses(), Keys{}) << "neither Backspace reached the window";
    typeKeys(u"x");
    EXPECT_EQ(window().text, u"x");
}

TEST_F(SequenceEditing, ReplayedTokenThatEndsTheSequenceTypesNothing)
{
    // The definitions reloaded while the sequence ran: its first key now
    // names a definition.
    tapKey(VK_INSERT);
    typeKeys(u"ab");
    definitions = {{"a", "A"}};
    // The kept token a is replayed against the new table, where it is a whole name. The match ends
    // the sequence, but its value A is not typed, because a replay produces no text.
    tapKey(VK_BACK);
    EXPECT_FALSE(sequenceActive);
    EXPECT_TRUE(typedSequence.empty());
    EXPECT_EQ(typed(), Texts{});
    EXPECT_EQ(window().keyPresses(), Keys{});
}

TEST_F(SequenceEditing, CtrlBracketAndCtrlHStayTokens)
{
    // The literals are split because b is a hexadecimal digit: unsplit, the escape would run on
    // and take the b in.
    definitions = {{"a\x1B" "b", "E"}, {"a\x08" "b", "H"}};
    tapKey(VK_INSERT);
    typeKeys(u"a");
    ctrlTap(0xDB); // Ctrl+[
    typeKeys(u"b");
    tapKey(VK_INSERT);
    typeKeys(u"a");
    ctrlTap('H');
    typeKeys(u"b");
    EXPECT_EQ(window().text, u"EH");
}

TEST_F(SequenceEditing, AGlyphonKeyOfEscapeKeepsItsRoleAndBackspaceStillTakesBack)
{
    glyphonKey.set(VK_ESCAPE);
    tapKey(VK_ESCAPE);
    typeKeys(u"q");
    tapKey(VK_ESCAPE); // writes out q, and a new sequence begins
    EXPECT_EQ(window().text, u"q");
    EXPECT_TRUE(sequenceActive);
    typeKeys(u"a");
    tapKey(VK_BACK);
    EXPECT_TRUE(sequenceActive) << "waiting";
    tapKey(VK_ESCAPE); // the Glyphon key on an empty sequence: passes
    EXPECT_FALSE(sequenceActive);
    EXPECT_EQ(window().keyPresses(), (Keys{VK_ESCAPE}));
}

TEST_F(SequenceEditing, AGlyphonKeyOfBackspaceKeepsItsRoleAndEscapeStillAbandons)
{
    glyphonKey.set(VK_BACK);
    tapKey(VK_BACK);
    typeKeys(u"q");
    // As the Glyphon key, Backspace does not take q back: it writes q out and opens a new
    // sequence, which receives the a below.
    tapKey(VK_BACK);
    EXPECT_EQ(window().text, u"q") << "the Glyphon key writes the sequence out";
    typeKeys(u"a");
    tapKey(VK_ESCAPE);
    EXPECT_FALSE(sequenceActive);
    EXPECT_EQ(window().text, u"q");
}

TEST_F(SequenceEditing, HeldBackspaceTakesBackOneKey)
{
    tapKey(VK_INSERT);
    typeKeys(u"ab");
    // One press and three repeats. If repeats counted, the second event would empty the sequence
    // and the third would end it.
    holdKey(VK_BACK, 3);
    releaseKey(VK_BACK);
    EXPECT_EQ(typedSequence, "a") << "auto-repeats are consumed without effect";
}

// On US International ' is a dead key: it gives no token by itself and is
// stored for the next key.
TEST_F(SequenceEditing, BackspaceRightAfterADeadKeyTakesBackOnlyTheDeadKey)
{
    start(SimulatedLayout::usInternational);
    tapKey(VK_INSERT);
    typeKeys(u"o");
    tapKey(0xDE); // dead acute
    tapKey(VK_BACK);
    EXPECT_EQ(typedSequence, "o") << "the letter before the dead key stays";
    // The dead key is used up: e is a plain e, refused after the base o.
    typeKeys(u"e");
    EXPECT_EQ(window().text, u"oe");
}

TEST_F(SequenceEditing, BackspaceAfterADeadKeyThenAgainTakesBackTheKeyBeforeIt)
{
    start(SimulatedLayout::usInternational);
    tapKey(VK_INSERT);
    typeKeys(u"a");
    tapKey(0xDE);
    tapKey(VK_BACK);
    // The first Backspace only used up the stored dead key, so it takes this second one to remove
    // the a.
    tapKey(VK_BACK);
    EXPECT_TRUE(sequenceActive);
    EXPECT_TRUE(typedSequence.empty());
}

TEST_F(SequenceEditing, EscapeUsesUpAStoredDeadKey)
{
    start(SimulatedLayout::usInternational);
    tapKey(VK_INSERT);
    tapKey(0xDE);
    tapKey(VK_ESCAPE);
    EXPECT_FALSE(sequenceActive);
    // Typed outside any sequence: an acute still stored in the layout would turn this into U+00E9.
    typeKeys(u"e");
    EXPECT_EQ(window().text, u"e") << "no accent left over for the window's next key";
}

} // namespace
