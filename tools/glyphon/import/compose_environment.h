#pragma once
// What glyphon import takes from the system it runs on: the home directory
// for %H and the X11 locale directory for %L and %S, which only a system
// with X11 has.
#include <optional>
#include <string>

#include "import/compose_reader.h"

// The settings for the includes of a Compose file; locale and localeDirectory
// are the command line's, when given.
ComposeIncludeSettings composeIncludeSettings(const std::optional<std::string>& locale,
                                              const std::optional<std::string>& localeDirectory);
