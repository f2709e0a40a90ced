#pragma once
// The model file that a new user definitions document starts from: where it
// ships, and its text as the document receives it.
#include <cstddef>
#include <string>
#include <string_view>

// The model file in the plug-in's folder under the host's plug-in home directory.
std::u16string modelFilePath(const std::u16string& pluginHome);

// Every byte of the file, read in the platform's text mode (on Windows each
// CR LF reads as LF); empty when it cannot be opened (missing, a folder,
// a path holding U+0000).
std::string readModelFile(const std::u16string& path);

// How many bytes of the content go into the document: those before its
// first zero byte, or all of them.
std::size_t modelTextLength(std::string_view content);
