#pragma once
// Platform service: whether a file or folder exists at a path.
#include <string>

bool pathExists(const std::u16string& path);
