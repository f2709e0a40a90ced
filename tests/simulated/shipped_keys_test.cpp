// The shipped default definitions typed key by key on the simulated
// keyboard: names are spelled as a US layout's keys spell them, and on a
// layout with dead keys the file's advice works (the dead key and then
// Space, or the mark's second character).
#include "definitions/definitions_table.h"
#include "engine/key_codes.h"
#include "engine/key_intake.h"
#include "platform/sim/simulated_desktop.h"
#include "support/engine_state.h"
#include "support/simulated_desktop_test.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr unsigned apostropheKey = 0xDE; // ' and " on the US layouts
constexpr unsigned graveKey = 0xC0;      // ` and ~

class ShippedKeys : public SimulatedDesktopTest {
protected:
    static void shifted(unsigned key)
    {
        pressKey(VK_SHIFT);
        tapKey(key);
        releaseKey(VK_SHIFT);
    }

    static const std::u16string& text() { return focusedWindow().text; }
};

TEST_F(ShippedKeys, NamesAreTheKeysOfAUsLayout)
{
    startWithShippedFile(SimulatedLayout::us);
    tapKey(VK_INSERT);
    typeKeys(u"ss");
    tapKey(VK_INSERT);
    typeKeys(u"'e");
    tapKey(VK_INSERT);
    typeKeys(u"e'");
    tapKey(VK_RETURN);
    tapKey(VK_INSERT);
    tapKey(VK_UP);
    typeKeys(u"2");
    tapKey(VK_INSERT);
    typeKeys(u"-");
    tapKey(VK_RIGHT);
    tapKey(VK_INSERT);
    typeKeys(u"AE");
    tapKey(VK_INSERT);
    typeKeys(u"  ");
    EXPECT_EQ(text(), u"ß\u00E9\u00E9²→Æ\u00A0");
    EXPECT_FALSE(sequenceActive);
}

TEST_F(ShippedKeys, DeadKeyThenSpaceTypesTheMarkCharacter)
{
    startWithShippedFile(SimulatedLayout::usInternational);
    tapKey(VK_INSERT);
    tapKey(apostropheKey); // dead acute
    tapKey(VK_SPACE);      // the apostrophe itself
    typeKeys(u"e");
    EXPECT_EQ(text(), u"\u00E9");

    tapKey(VK_INSERT);
    shifted('6'); // dead circumflex
    tapKey(VK_SPACE);
    tapKey(apostropheKey);
    tapKey(VK_SPACE);
    typeKeys(u"e");
    EXPECT_EQ(text(), u"\u00E9\u1EBF"); // ế

    tapKey(VK_INSERT);
    shifted(graveKey); // dead tilde
    tapKey(VK_SPACE);
    typeKeys(u"n");
    EXPECT_EQ(text(), u"\u00E9\u1EBF\u00F1");
}

TEST_F(ShippedKeys, SecondCharactersAreNotDeadKeys)
{
    startWithShippedFile(SimulatedLayout::usInternational);
    tapKey(VK_INSERT);
    typeKeys(u">/e"); // circumflex and acute by their second characters: ế
    tapKey(VK_INSERT);
    typeKeys(u"]n");
    tapKey(VK_INSERT);
    typeKeys(u":u");
    tapKey(VK_INSERT);
    typeKeys(u"\\a");
    EXPECT_EQ(text(), u"\u1EBF\u00F1\u00FC\u00E0");
}

TEST_F(ShippedKeys, LayoutsAccentedLetterIsABase)
{
    startWithShippedFile(SimulatedLayout::usInternational);
    tapKey(VK_INSERT);
    shifted('6'); // dead circumflex, then e: the layout's ê is one key's token
    typeKeys(u"e/");
    tapKey(VK_RETURN);
    EXPECT_EQ(text(), u"\u1EBF"); // ê with an acute: ế
}

} // namespace
