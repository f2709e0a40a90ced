#include "settings/configuration_file.h"

#include "host/filesystem_path.h"
#include "settings/configuration_checks.h"
#include "settings/file_operations.h"
#include "settings/json_with_comments.h"
#include "settings/settings.h"
#include "settings/whole_text.h"

#include <filesystem>
#include <fstream>
#include <system_error>

std::u16string configurationPath;
bool configurationFound = false;
bool configurationIgnored = false;
std::int64_t configurationWriteTime = 0;

namespace {

// configurationPath names the file (the directory exists or was made); until
// then there is nowhere to write.
bool configurationFileNamed = false;

// A file stood at configurationPath at start-up but could not be opened for
// reading (another program held it, or access was denied): its content is
// unknown, so it is never overwritten.
bool configurationFileUnread = false;

const char16_t* const configurationFileName = u"\\Glyphon.json";

bool ensureDirectory(const std::u16string& directory)
{
    const std::filesystem::path path = toFilesystemPath(directory);
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        return true;
    }
    std::filesystem::create_directory(path, error);
    return !error;
}

void removeQuietly(const std::u16string& path)
{
    std::error_code error;
    std::filesystem::remove(toFilesystemPath(path), error);
}

} // namespace

ConfigurationVerdict readConfigurationFromDirectory(const std::u16string& directory)
{
    configurationPath = directory;
    if (!ensureDirectory(configurationPath)) {
        return ConfigurationVerdict::accepted;
    }
    configurationPath += configurationFileName;
    configurationFileNamed = true;

    const std::filesystem::path filePath = toFilesystemPath(configurationPath);
    std::error_code error;
    if (std::filesystem::is_directory(filePath, error)) {
        // A directory cannot be opened as a file (Windows refuses; POSIX would open it).
        return ConfigurationVerdict::accepted;
    }
    // Binary: the text mode of Windows would end the text at a Ctrl+Z byte, and
    // line breaks are white space to JSON either way.
    std::ifstream stream(filePath, std::ios::in | std::ios::binary);
    if (!stream.is_open()) {
        configurationFileUnread = std::filesystem::exists(filePath, error);
        return ConfigurationVerdict::accepted;
    }
    configurationFound = true;
    configurationWriteTime = lastWriteTime(configurationPath);

    const std::string text = readWholeText(stream);
    const bool complete = !stream.bad();
    // The same reader as for definitions files: JSON with comments, strict.
    const nlohmann::json parsed =
        complete ? parseJsonWithComments(text) : nlohmann::json(nlohmann::json::value_t::discarded);
    const ConfigurationVerdict verdict = checkConfiguration(parsed);
    if (verdict == ConfigurationVerdict::accepted) {
        configuration.merge_patch(parsed);
    } else {
        configurationIgnored = true;
    }
    return verdict;
}

std::string configurationText(const nlohmann::json& document)
{
    return document.dump(4);
}

SaveQuestion configurationSaveQuestion()
{
    if (!configurationFound) {
        return SaveQuestion::none;
    }
    if (configurationIgnored) {
        return SaveQuestion::overIgnoredFile;
    }
    return lastWriteTime(configurationPath) != configurationWriteTime ? SaveQuestion::overEditedFile
                                                                       : SaveQuestion::none;
}

void writeConfiguration()
{
    if (!configurationFileNamed || configurationFileUnread) {
        return;
    }

    // An existing file that cannot be opened for writing stays as it is.
    const std::filesystem::path target = toFilesystemPath(configurationPath);
    std::error_code error;
    if (std::filesystem::exists(target, error)) {
        std::ofstream probe(target, std::ios::out | std::ios::app | std::ios::binary);
        if (!probe.is_open()) {
            return;
        }
    }

    // The new text goes into a file beside the old one, which is replaced only
    // once the new one is complete: a full disk or a crash part way through
    // never leaves a truncated configuration file.
    const std::u16string temporary = configurationPath + u".tmp";
    std::ofstream out(toFilesystemPath(temporary), std::ios::out | std::ios::trunc); // text mode: CR LF on Windows
    if (!out.is_open()) {
        return;
    }
    if (configuration.is_null()) {
        configuration = nlohmann::json::object();
    }
    configuration["*ConfigurationFor*"] = "Glyphon";
    configuration["*ConfigurationVersion*"] = 1;
    configuration["*ConfigurationCompatibleVersion*"] = 1;
    out << configurationText(configuration);
    out.close();
    if (out.fail() || !replaceFile(temporary, configurationPath)) {
        removeQuietly(temporary);
    }
}

void resetConfigurationFile()
{
    configurationPath.clear();
    configurationFound = false;
    configurationIgnored = false;
    configurationWriteTime = 0;
    configurationFileNamed = false;
    configurationFileUnread = false;
}
