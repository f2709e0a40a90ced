#pragma once
// A fresh folder for one test's files, removed with everything in it at the end.
#include <filesystem>
#include <string>
#include <string_view>

class TestFolder {
public:
    // name: a part of the folder's name, e.g. to put characters outside ASCII in the path.
    explicit TestFolder(std::u16string_view name = u"glyphon-test");
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }
    // The folder, or a file in it, as the plug-in holds paths (UTF-16, "\" between parts).
    std::u16string hostPath(std::u16string_view relative = {}) const;

    // Writes bytes exactly as given (binary mode) to a file in the folder,
    // making the folders on the way; returns its path.
    std::filesystem::path write(std::u16string_view relative, std::string_view bytes) const;
    std::filesystem::path makeFolder(std::u16string_view relative) const;

private:
    std::filesystem::path folder;
};
