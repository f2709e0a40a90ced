#pragma once
// The texts of the configuration file's message boxes (ui/configuration_questions.h).

inline constexpr const char16_t* configurationCaption = u"Glyphon";

inline constexpr const char16_t* configurationNotJsonText =
    u"A configuration file was found, but it does not contain valid JSON and will be ignored.";
inline constexpr const char16_t* configurationNotForThisPluginText =
    u"A configuration file was found, but it does not appear to be for this plugin and will be ignored.";
inline constexpr const char16_t* configurationNewerVersionText =
    u"A configuration file was found, but it is for a newer version of this plugin and will be ignored.";

inline constexpr const char16_t* saveOverIgnoredFileQuestion =
    u"A configuration file found at startup was ignored because this plugin could not use it.\n\n"
    u"Do you want to save the current configuration settings? (If Yes, the old file will be overwritten.)";
inline constexpr const char16_t* saveOverEditedFileQuestion =
    u"It looks like the configuration file for this plugin was edited during this session.\n\n"
    u"Do you want to save the current configuration settings? (If Yes, the edited file will be overwritten.)";
