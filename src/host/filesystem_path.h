#pragma once
// Platform service: the plug-in's paths (UTF-16, in the host's Windows form,
// "\" between the parts) as paths of the standard library's file calls, and back.
#include <filesystem>
#include <string>

std::filesystem::path toFilesystemPath(const std::u16string& path);
std::u16string fromFilesystemPath(const std::filesystem::path& path);
