#pragma once
// The host's directories, asked of the main window in two steps (the length
// with a null buffer, then the text). Empty when the host reports none.
#include <string>

std::u16string pluginHomePath();         // NPPM_GETPLUGINHOMEPATH: one folder per plug-in
std::u16string pluginsConfigDirectory(); // NPPM_GETPLUGINSCONFIGDIR: no trailing separator
