#pragma once
// A definitions file given as a pipe (as from <(...) or /dev/stdin) can be
// read only once, but the tool reads each file several times: to load it as
// the plug-in does, and again to report on it. Such a file is copied once
// into a temporary file, which every later read uses; a regular file (or a
// folder, or a path that cannot be opened) is read where it is.
#include <filesystem>
#include <optional>
#include <string>

class FileSnapshot {
public:
    explicit FileSnapshot(const std::optional<std::string>& path); // UTF-8, as the user gave it
    ~FileSnapshot();
    FileSnapshot(const FileSnapshot&) = delete;
    FileSnapshot& operator=(const FileSnapshot&) = delete;

    // The path to read (UTF-8): the copy, or the file itself.
    const std::optional<std::string>& readPath() const { return path; }

private:
    std::optional<std::string> path;
    std::filesystem::path copy; // empty when nothing was copied
};
