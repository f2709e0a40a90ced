#include "platform/sim/scripted_user.h"

ScriptedUser scriptedUser;

void resetScriptedUser()
{
    scriptedUser = ScriptedUser();
}

std::string describeForTest(const std::u16string& text)
{
    std::string out;
    for (const char16_t unit : text) {
        out += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    return out;
}
