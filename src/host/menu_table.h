#pragma once
// The plug-in's nine items in the host's Plugins menu, in the host's FuncItem
// layout. The host writes each item's command identifier when it builds the
// menu; two of them carry check marks.
#include <cstddef>

inline constexpr std::size_t menuItemNameLength = 64;

struct ShortcutKey {
    bool isCtrl = false;
    bool isAlt = false;
    bool isShift = false;
    unsigned char key = 0;
};

using MenuCommandFunction = void (*)();

struct FuncItem {
    char16_t itemName[menuItemNameLength] = {};
    MenuCommandFunction command = nullptr; // null makes the item a separator
    int commandId = 0;                     // written by the host
    bool initialCheck = false;
    ShortcutKey* shortcut = nullptr;
};

inline constexpr std::size_t menuItemCount = 9;

// Item indices; the check marks of menuEnabledItem and menuUserDefinitionsFileItem
// mirror the settings glyphonEnabled and userDefinitionsEnabled.
inline constexpr std::size_t menuEnabledItem = 0;
inline constexpr std::size_t menuGlyphonKeyItem = 1;
inline constexpr std::size_t menuSeparatorItem = 2;
inline constexpr std::size_t menuUserDefinitionsFileItem = 3;
inline constexpr std::size_t menuNewUserDefinitionsFileItem = 4;
inline constexpr std::size_t menuHelpAboutItem = 5;
// Added after the first six, which keep their indices (the editor matches
// its shortcuts to the items by index).
inline constexpr std::size_t menuLookupSeparatorItem = 6;
inline constexpr std::size_t menuCharacterLookupItem = 7;
// Checked while the setting showSequences is on.
inline constexpr std::size_t menuShowSequencesItem = 8;

// The item texts are fixed; the command functions are filled in by the host
// interface before the table is handed to the host.
extern FuncItem menuTable[menuItemCount];

// Sets or clears the check mark of one item, by the identifier the host gave it.
void setMenuItemCheck(std::size_t item, bool checked);
