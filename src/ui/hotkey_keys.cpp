#include "ui/hotkey_keys.h"

#include "engine/input_marks.h"
#include "engine/key_codes.h"
#include "engine/key_records.h"

namespace {

constexpr unsigned VK_DELETE = 0x2E;

} // namespace

HotkeyKeyAction hotkeyKeyAction(unsigned virtualKey, bool shiftHeld, bool controlHeld, std::uint32_t keyFlags)
{
    const bool altHeld = (keyFlags & keyFlagAltDown) != 0;
    const bool modified = shiftHeld || controlHeld || altHeld;
    const auto recorded = [&] {
        return HotkeyKeyAction{HotkeyKeyKind::record, hotkeyCode(virtualKey, shiftHeld, controlHeld, keyFlags)};
    };
    switch (virtualKey & 0xFF) {
    case VK_BACK:
    case VK_SPACE:
        return modified ? recorded() : HotkeyKeyAction{};
    case VK_RETURN:
        return modified ? recorded() : HotkeyKeyAction{HotkeyKeyKind::moveToOk, 0};
    case VK_TAB:
    case VK_ESCAPE:
    case VK_DELETE:
    case VK_APPS:
        return recorded();
    case VK_CAPITAL:
    case VK_NUMLOCK:
    case VK_SCROLL:
        return {HotkeyKeyKind::lockKeyEcho, 0};
    default:
        return {};
    }
}

bool consumesCharacterMessage(const HotkeyKeyAction& action)
{
    return action.kind == HotkeyKeyKind::record || action.kind == HotkeyKeyKind::moveToOk;
}

unsigned lockKeyEcho(unsigned virtualKey, std::uint32_t keyFlags, std::uintptr_t extraInfo, bool keyDown,
                     InputRecord (&events)[2])
{
    // The system switches a lock when its key goes down, never while it is
    // held: an auto-repeat leaves nothing to switch back.
    if (ownInputOf(extraInfo).has_value() || (keyFlags & keyFlagWasDown) != 0) {
        return 0;
    }
    const std::uint32_t extended = (keyFlags & keyFlagExtended) ? KEYEVENTF_EXTENDEDKEY : 0;
    lockKeyTap(virtualKey, static_cast<std::uint16_t>(scanCodeOf(keyFlags)), extended, keyDown,
               markOf(OwnInput::lockKeyEcho), events);
    return 2;
}
