#include "support/test_folder.h"

#include <fstream>
#include <random>
#include <stdexcept>
#include <system_error>

#include "host/filesystem_path.h"

TestFolder::TestFolder(std::u16string_view name)
{
    static std::mt19937_64 random{std::random_device{}()};
    const std::string suffix = std::to_string(random());
    std::u16string leaf(name);
    leaf.push_back(u'-');
    for (const char digit : suffix) {
        leaf.push_back(static_cast<char16_t>(digit));
    }
    folder = std::filesystem::temp_directory_path() / toFilesystemPath(leaf);
    std::filesystem::create_directories(folder);
}

TestFolder::~TestFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::u16string TestFolder::hostPath(std::u16string_view relative) const
{
    const std::u16string native = fromFilesystemPath(folder);
    std::u16string result;
    result.reserve(native.size() + 1 + relative.size());
    for (const char16_t unit : native) {
        result.push_back(unit == u'/' ? u'\\' : unit);
    }
    if (!relative.empty()) {
        result.push_back(u'\\');
        result.append(relative.begin(), relative.end());
    }
    return result;
}

std::filesystem::path TestFolder::write(std::u16string_view relative, std::string_view bytes) const
{
    const std::filesystem::path file = toFilesystemPath(hostPath(relative));
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!stream) {
        throw std::runtime_error("cannot write a test file");
    }
    return file;
}

std::filesystem::path TestFolder::makeFolder(std::u16string_view relative) const
{
    const std::filesystem::path made = toFilesystemPath(hostPath(relative));
    std::filesystem::create_directories(made);
    return made;
}
