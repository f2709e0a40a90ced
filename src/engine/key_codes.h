#pragma once
// The system's numbers for the messages, virtual keys, key flags and input
// records the engine uses, under the system's names, for portable code. The
// system headers define the same names as macros: never include this header
// beside them.
#include <cstdint>

inline constexpr std::uint32_t WM_NULL = 0x0000;
inline constexpr std::uint32_t WM_CONTEXTMENU = 0x007B;
inline constexpr std::uint32_t WM_KEYDOWN = 0x0100;
inline constexpr std::uint32_t WM_KEYUP = 0x0101;
inline constexpr std::uint32_t WM_CHAR = 0x0102;
inline constexpr std::uint32_t WM_DEADCHAR = 0x0103;
inline constexpr std::uint32_t WM_SYSKEYDOWN = 0x0104;
inline constexpr std::uint32_t WM_SYSKEYUP = 0x0105;
inline constexpr std::uint32_t WM_SYSCHAR = 0x0106;

inline constexpr int HC_ACTION = 0;
inline constexpr std::uintptr_t PM_REMOVE = 1;

inline constexpr unsigned VK_BACK = 0x08;
inline constexpr unsigned VK_TAB = 0x09;
inline constexpr unsigned VK_RETURN = 0x0D;
inline constexpr unsigned VK_SHIFT = 0x10;
inline constexpr unsigned VK_CONTROL = 0x11;
inline constexpr unsigned VK_MENU = 0x12;
inline constexpr unsigned VK_CAPITAL = 0x14;
inline constexpr unsigned VK_ESCAPE = 0x1B;
inline constexpr unsigned VK_SPACE = 0x20;
inline constexpr unsigned VK_LEFT = 0x25;
inline constexpr unsigned VK_UP = 0x26;
inline constexpr unsigned VK_RIGHT = 0x27;
inline constexpr unsigned VK_DOWN = 0x28;
inline constexpr unsigned VK_INSERT = 0x2D;
inline constexpr unsigned VK_APPS = 0x5D;
inline constexpr unsigned VK_F5 = 0x74;
inline constexpr unsigned VK_NUMLOCK = 0x90;
inline constexpr unsigned VK_SCROLL = 0x91;
inline constexpr unsigned VK_PACKET = 0xE7;

// Keystroke flags (the lParam of a key message).
inline constexpr std::uint32_t keyFlagExtended = 1u << 24;
inline constexpr std::uint32_t keyFlagAltDown = 1u << 29;
inline constexpr std::uint32_t keyFlagWasDown = 1u << 30;
inline constexpr std::uint32_t keyFlagReleased = 1u << 31;

inline constexpr unsigned scanCodeOf(std::uint32_t keyFlags) { return (keyFlags >> 16) & 0xFF; }

// Hotkey code bits (the encoding of the system's hot-key control).
inline constexpr std::uint64_t hotkeyShift = 0x100;
inline constexpr std::uint64_t hotkeyControl = 0x200;
inline constexpr std::uint64_t hotkeyAlt = 0x400;
inline constexpr std::uint64_t hotkeyExtended = 0x800;

// A key press in that encoding: the virtual key (0 to 255) with the Shift and
// Ctrl held, and the Alt and extended flags of the key message.
inline constexpr std::uint16_t hotkeyCode(unsigned virtualKey, bool shiftHeld, bool controlHeld, std::uint32_t keyFlags)
{
    std::uint64_t code = virtualKey & 0xFF;
    if (shiftHeld) code |= hotkeyShift;
    if (controlHeld) code |= hotkeyControl;
    if (keyFlags & keyFlagAltDown) code |= hotkeyAlt;
    if (keyFlags & keyFlagExtended) code |= hotkeyExtended;
    return static_cast<std::uint16_t>(code);
}

// Injected input records.
inline constexpr std::uint32_t INPUT_KEYBOARD = 1;
inline constexpr std::uint32_t KEYEVENTF_EXTENDEDKEY = 0x1;
inline constexpr std::uint32_t KEYEVENTF_KEYUP = 0x2;
inline constexpr std::uint32_t KEYEVENTF_UNICODE = 0x4;

inline constexpr unsigned MAPVK_VK_TO_VSC = 0;
