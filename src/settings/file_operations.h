#pragma once
// The file operations of the configuration file that the standard library
// does not give alike on every platform. Paths are the plug-in's (UTF-16,
// Windows form; see host/filesystem_path.h).
#include <cstdint>
#include <limits>
#include <string>

// Returned when a file's last-write time cannot be read.
inline constexpr std::int64_t unknownWriteTime = std::numeric_limits<std::int64_t>::min();

// The last-write time stamp of the file (symbolic links followed), in the
// platform's unit; only equality is meaningful.
std::int64_t lastWriteTime(const std::u16string& path);

// Puts the complete file `replacement` in place of `target` in one step,
// replacing an existing file. False (and nothing changed) on failure.
bool replaceFile(const std::u16string& replacement, const std::u16string& target);
