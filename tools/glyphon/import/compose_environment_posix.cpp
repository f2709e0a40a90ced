// On Linux: HOME, and the X11 locale directory of the system.
#include "import/compose_environment.h"

#include <cstdlib>

ComposeIncludeSettings composeIncludeSettings(const std::optional<std::string>& locale,
                                              const std::optional<std::string>& localeDirectory)
{
    ComposeIncludeSettings settings;
    if (locale) settings.locale = *locale;
    settings.localeDirectory = localeDirectory.value_or("/usr/share/X11/locale");
    settings.homeVariable = "HOME";
    if (const char* home = std::getenv("HOME"); home && *home) settings.home = home;
    return settings;
}
