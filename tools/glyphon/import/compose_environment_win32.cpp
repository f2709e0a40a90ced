// On Windows: USERPROFILE, and no X11 locale directory unless one is named.
#include "import/compose_environment.h"

#include "shared/text_utf8.h"

#include <cstdlib>

ComposeIncludeSettings composeIncludeSettings(const std::optional<std::string>& locale,
                                              const std::optional<std::string>& localeDirectory)
{
    ComposeIncludeSettings settings;
    if (locale) settings.locale = *locale;
    settings.localeDirectory = localeDirectory;
    // Shown only when no locale directory is given: the reader puts it after the %L or %S that
    // stopped the reading.
    settings.localeDirectoryNeed = "needs --locale-dir: Windows has no X11 locale directory";
    settings.homeVariable = "USERPROFILE";
    // An empty variable counts as unset. wchar_t holds one UTF-16 unit on Windows, so copying unit
    // by unit keeps surrogate pairs intact.
    if (const wchar_t* home = _wgetenv(L"USERPROFILE"); home && *home) {
        const std::wstring wide(home);
        settings.home = utf16ToUtf8(std::u16string(wide.begin(), wide.end()));
    }
    return settings;
}
