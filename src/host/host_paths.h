#pragma once
// Strings the host answers, asked of the main window in two steps: the
// length with a null buffer, then the text into a buffer of that length plus
// one. Empty when the host reports no length.
#include <string>

#include "host/host_types.h"

std::u16string pluginHomePath();         // NPPM_GETPLUGINHOMEPATH: one folder per plug-in
std::u16string pluginsConfigDirectory(); // NPPM_GETPLUGINSCONFIGDIR: no trailing separator

// NPPM_GETFULLPATHFROMBUFFERID: the buffer's full path; empty also for a
// buffer the host does not know (it answers -1).
std::u16string bufferFullPath(BufferId buffer);
