#include "engine/key_tokens.h"

#include "engine/key_codes.h"
#include "engine/keyboard.h"
#include "engine/text_output.h"

#include <algorithm>

bool deadKeyPending = false;

namespace {

constexpr int translationBufferSize = 16;
constexpr int keyNameBufferSize = 32;

const char16_t* arrowToken(unsigned virtualKey)
{
    switch (virtualKey) {
    case VK_LEFT: return u"[Left]";
    case VK_UP: return u"[Up]";
    case VK_RIGHT: return u"[Right]";
    case VK_DOWN: return u"[Down]";
    default: return nullptr;
    }
}

std::optional<std::u16string> keyNameToken(unsigned virtualKey, std::uint32_t keyFlags)
{
    // The system has already switched a consumed lock key; switch it back.
    // Key 0 is no key at all, and would stand for the Glyphon key.
    if (virtualKey != 0) {
        restoreLockKey(virtualKey);
    }
    char16_t name[keyNameBufferSize] = {};
    const int length = std::min(getKeyNameText(static_cast<std::int32_t>(keyFlags), name, keyNameBufferSize),
                                keyNameBufferSize - 1);
    if (length <= 0) {
        return std::nullopt;
    }
    return u"[" + std::u16string(name, static_cast<std::size_t>(length)) + u"]";
}

} // namespace

std::optional<std::u16string> makeToken(unsigned virtualKey, std::uint32_t keyFlags)
{
    std::uint8_t keyState[256] = {};
    getKeyboardState(keyState);
    keyState[VK_CAPITAL] = 0;

    char16_t buffer[translationBufferSize] = {};
    const int length = toUnicode(virtualKey, scanCodeOf(keyFlags), keyState, buffer, translationBufferSize, 0);
    if (length < 0) {
        deadKeyPending = true;
        return std::nullopt;
    }
    if (length > 0) {
        deadKeyPending = false; // a stored dead key went into these characters
        return std::u16string(buffer, static_cast<std::size_t>(std::min(length, translationBufferSize)));
    }
    if (virtualKey == VK_SHIFT || virtualKey == VK_CONTROL || virtualKey == VK_MENU) {
        return std::nullopt;
    }
    if (const char16_t* arrow = arrowToken(virtualKey)) {
        return std::u16string(arrow);
    }
    return keyNameToken(virtualKey, keyFlags);
}
