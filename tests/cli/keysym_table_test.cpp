// Keysym names: the generated table of the X11 keysym definitions, the
// U<hex> form, and what each key becomes in a Glyphon sequence.
#include "import/keysym_table.h"
#include "import/keysym_token.h"

#include <gtest/gtest.h>

namespace {

struct KeysymCase {
    const char* name;
    std::uint32_t value;
    char32_t character; // 0: none
};

TEST(KeysymTable, NamesTheirValuesAndCharacters)
{
    const KeysymCase cases[] = {
        {"space", 0x20, U' '},
        {"eacute", 0xE9, U'é'},
        {"Greek_IOTAdieresis", 0x7A5, U'\x03AA'},
        {"Greek_IOTAdiaeresis", 0x7A5, U'\x03AA'}, // listed without a code point: that of its value
        {"rightshoe", 0xBD8, U'\x2283'},           // a legacy keysym, its code point in parentheses
        {"ohorn", 0x10001A1, U'\x01A1'},
        {"U25cb", 0x10025CB, U'\x25CB'},           // lower-case digits
        {"U00E9", 0xE9, U'é'},                     // Latin-1: the same keysym as eacute
        {"U1D15F", 0x101D15F, U'\x1D15F'},
        {"UD800", 0x100D800, 0},                   // a surrogate is no character
        {"Multi_key", 0xFF20, 0},
        {"Return", 0xFF0D, 0},
        {"dead_acute", 0xFE51, 0},
        {"KP_1", 0xFFB1, 0},
    };
    for (const KeysymCase& expected : cases) {
        const std::optional<Keysym> keysym = findKeysym(expected.name);
        ASSERT_TRUE(keysym) << expected.name;
        EXPECT_EQ(keysym->value, expected.value) << expected.name;
        EXPECT_EQ(keysym->character.value_or(0), expected.character) << expected.name;
    }
}

TEST(KeysymTable, KnowsNoOtherNames)
{
    for (const char* name : {"", "nosuchkeysym", "XK_space", "U0019", "U007F", "U009F", "U110000", "U+00E9", "Ug"}) {
        EXPECT_FALSE(findKeysym(name)) << name;
    }
}

struct TokenCase {
    const char* name;
    KeysymRole role;
    const char* token;
};

TEST(KeysymToken, IsWhatTheKeyTypes)
{
    const TokenCase cases[] = {
        {"a", KeysymRole::token, "a"},
        {"U20AC", KeysymRole::token, "€"},
        {"leftarrow", KeysymRole::token, "←"}, // a character, not the arrow key
        {"KP_0", KeysymRole::token, "0"},
        {"KP_9", KeysymRole::token, "9"},
        {"KP_Add", KeysymRole::token, "+"},
        {"KP_Subtract", KeysymRole::token, "-"},
        {"KP_Multiply", KeysymRole::token, "*"},
        {"KP_Divide", KeysymRole::token, "/"},
        {"KP_Decimal", KeysymRole::token, "."},
        {"KP_Equal", KeysymRole::token, "="},
        {"Up", KeysymRole::token, "[Up]"},
        {"Down", KeysymRole::token, "[Down]"},
        {"Left", KeysymRole::token, "[Left]"},
        {"Right", KeysymRole::token, "[Right]"},
        {"KP_Up", KeysymRole::token, "[Up]"},
        {"KP_Left", KeysymRole::token, "[Left]"},
        {"dead_tilde", KeysymRole::deadKey, ""},
        {"dead_greek", KeysymRole::deadKey, ""},
        {"Return", KeysymRole::noCharacter, ""},
        {"KP_Enter", KeysymRole::noCharacter, ""},
        {"Multi_key", KeysymRole::noCharacter, ""},
    };
    for (const TokenCase& expected : cases) {
        const KeysymToken token = keysymToken(expected.name, *findKeysym(expected.name));
        EXPECT_EQ(token.role, expected.role) << expected.name;
        EXPECT_EQ(token.token, expected.token) << expected.name;
    }
}

} // namespace
