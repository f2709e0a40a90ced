#pragma once
// Reads an X11 Compose file with its includes: comments, include lines with
// their substitutions (%L, %S, %H, %%), and sequence lines
//   <keysym> [<keysym>...] : ["STRING"] [keysym] [# comment]
// whose string may hold \\, \", octal (\123) and hexadecimal (\x3a) escapes
// of bytes. Events with modifiers (!, ~, None, Ctrl, Lock, Caps, Shift, Alt,
// Meta) are refused, as is any line that cannot be read; each refusal names
// its line. A file that cannot be read (also an include) stops the reading.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct ComposePlace {
    std::string file; // as given or as the include spelled it after substitution
    std::size_t line = 0;
};

struct ComposeSequence {
    ComposePlace place;
    std::vector<std::string> events;          // keysym names, every one known
    std::optional<std::string> resultString;  // UTF-8, escapes resolved
    std::optional<std::string> resultKeysym;  // a known keysym name
};

struct RefusedLine {
    ComposePlace place;
    bool modifiers = false; // refused for its modifiers; otherwise not understood
    std::string why;
};

struct ComposeReading {
    std::vector<ComposeSequence> sequences; // in reading order, includes in place
    std::vector<RefusedLine> refused;
    std::optional<std::string> failure; // why reading stopped (a file that cannot be read)
};

// Where the substitutions lead. %L is localeDirectory/locale/Compose and %S
// localeDirectory; without one, either stops the reading. %H is home.
struct ComposeIncludeSettings {
    std::optional<std::string> localeDirectory;
    std::string locale = "en_US.UTF-8";
    std::optional<std::string> home;
    std::string homeVariable = "HOME";     // named when %H has no value
    std::string localeDirectoryNeed;       // why %L or %S stop the reading, when there is no locale directory
};

// The whole content of a file (UTF-8 path), or nothing when it cannot be read.
using ComposeFileReader = std::function<std::optional<std::string>(const std::string& path)>;

ComposeReading readComposeFile(const std::string& path, const ComposeIncludeSettings& settings,
                               const ComposeFileReader& readFile);
