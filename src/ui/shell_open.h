#pragma once
// Platform service: ask the shell to open a file with the default handler for
// its type (a page normally in the web browser). What the shell answers is not
// reported: it tells the user itself when it cannot.
#include <string>

void shellOpen(const std::u16string& path);
