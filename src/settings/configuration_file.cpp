#include "settings/configuration_file.h"

#include "host/filesystem_path.h"
#include "host/host_context.h"
#include "host/host_paths.h"
#include "settings/configuration_checks.h"
#include "settings/configuration_messages.h"
#include "settings/file_operations.h"
#include "settings/json_with_comments.h"
#include "settings/message_box.h"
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

MessageBoxAnswer showWarning(void* owner, const char16_t* text, MessageBoxButtons buttons,
                             MessageBoxDefault defaultButton)
{
    MessageBoxRequest request;
    request.owner = owner;
    request.caption = configurationCaption;
    request.text = text;
    request.icon = MessageBoxIcon::warning;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    return showMessageBox(request);
}

const char16_t* rejectionText(ConfigurationVerdict verdict)
{
    switch (verdict) {
    case ConfigurationVerdict::notJson: return configurationNotJsonText;
    case ConfigurationVerdict::notForThisPlugin: return configurationNotForThisPluginText;
    case ConfigurationVerdict::newerVersion: return configurationNewerVersionText;
    case ConfigurationVerdict::accepted: break;
    }
    return configurationNotJsonText;
}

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

void loadConfigurationFromDirectory(const std::u16string& directory, void* owner)
{
    configurationPath = directory;
    if (!ensureDirectory(configurationPath)) {
        return;
    }
    configurationPath += configurationFileName;
    configurationFileNamed = true;

    const std::filesystem::path filePath = toFilesystemPath(configurationPath);
    std::error_code error;
    if (std::filesystem::is_directory(filePath, error)) {
        return; // a directory cannot be opened as a file (Windows refuses; POSIX would open it)
    }
    // Binary: the text mode of Windows would end the text at a Ctrl+Z byte, and
    // line breaks are white space to JSON either way.
    std::ifstream stream(filePath, std::ios::in | std::ios::binary);
    if (!stream.is_open()) {
        configurationFileUnread = std::filesystem::exists(filePath, error);
        return;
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
        return;
    }
    showWarning(owner, rejectionText(verdict), MessageBoxButtons::ok, MessageBoxDefault::first);
    configurationIgnored = true;
}

void loadConfiguration()
{
    loadConfigurationFromDirectory(pluginsConfigDirectory(), host.mainWindow);
}

void saveConfiguration()
{
    saveConfigurationOwnedBy(host.mainWindow);
}

std::string configurationText(const nlohmann::json& document)
{
    return document.dump(4);
}

void saveConfigurationOwnedBy(void* owner)
{
    if (configurationFound) {
        if (configurationIgnored) {
            if (showWarning(owner, saveOverIgnoredFileQuestion, MessageBoxButtons::yesNo, MessageBoxDefault::first) ==
                MessageBoxAnswer::no) {
                return;
            }
        } else if (lastWriteTime(configurationPath) != configurationWriteTime) {
            if (showWarning(owner, saveOverEditedFileQuestion, MessageBoxButtons::yesNo, MessageBoxDefault::second) ==
                MessageBoxAnswer::no) {
                return;
            }
        }
    }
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
