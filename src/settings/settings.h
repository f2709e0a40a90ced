#pragma once
// The configuration document and the plug-in's persistent settings.
// Other code reads and changes settings only through get and set.
#include "settings/setting.h"

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

// Null until a configuration file is accepted or a setting is first set;
// from then on an object. Never any other kind of value.
extern nlohmann::json configuration;

// Hotkey code of Insert (virtual key 0x2D) with the extended-key flag (0x800).
inline constexpr std::uint64_t defaultGlyphonKey = 2093;

extern Setting<bool> glyphonEnabled;               // "GlyphonEnabled", default false
extern Setting<std::uint64_t> glyphonKey;          // "GlyphonKey", default 2093
extern Setting<bool> userDefinitionsEnabled;       // "UserDefinitionsEnabled", default false
extern Setting<std::u16string> userDefinitionsFile; // "UserDefinitionsFile", default empty
extern Setting<bool> showSequences;                // "ShowSequences", default false

// Back to the state at library load: null document, every setting at its
// default and not yet loaded.
void resetSettings();
