#include "import/keysym_token.h"

#include "definitions/utf8.h"

namespace {

struct KeyName {
    std::string_view keysym;
    std::string_view token;
};

// The keypad's keys that type a digit or a sign, and the arrow keys (also on
// the keypad with Num Lock off), which have fixed bracketed names.
constexpr KeyName namedKeys[] = {
    {"KP_0", "0"}, {"KP_1", "1"}, {"KP_2", "2"}, {"KP_3", "3"}, {"KP_4", "4"},
    {"KP_5", "5"}, {"KP_6", "6"}, {"KP_7", "7"}, {"KP_8", "8"}, {"KP_9", "9"},
    {"KP_Add", "+"}, {"KP_Subtract", "-"}, {"KP_Multiply", "*"}, {"KP_Divide", "/"},
    {"KP_Decimal", "."}, {"KP_Equal", "="},
    {"Left", "[Left]"}, {"Up", "[Up]"}, {"Right", "[Right]"}, {"Down", "[Down]"},
    {"KP_Left", "[Left]"}, {"KP_Up", "[Up]"}, {"KP_Right", "[Right]"}, {"KP_Down", "[Down]"},
};

} // namespace

KeysymToken keysymToken(std::string_view name, const Keysym& keysym)
{
    KeysymToken result;
    for (const KeyName& key : namedKeys) {
        if (key.keysym == name) {
            result.role = KeysymRole::token;
            result.token = key.token;
            return result;
        }
    }
    if (name.substr(0, 5) == "dead_") {
        result.role = KeysymRole::deadKey;
        return result;
    }
    if (keysym.character) {
        result.role = KeysymRole::token;
        appendUtf8(result.token, *keysym.character);
    }
    return result;
}
