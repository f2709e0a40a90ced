/*
 * Turns settings into the bytes of a configuration file and moves such bytes to and from the path
 * the test host gives. Both streams are binary, so the CR LF pairs made here reach the disk
 * unchanged and come back unfolded.
 */
#include "glyphon_in_host.h"

#include <fstream>
#include <iterator>

#include "settings/configuration_file.h"

std::string writtenConfiguration(nlohmann::json settings)
{
    // `settings` is a copy, so these stamps replace any the caller set and leave its document
    // alone.
    settings["*ConfigurationFor*"] = "Glyphon";
    settings["*ConfigurationVersion*"] = 1;
    settings["*ConfigurationCompatibleVersion*"] = 1;
    std::string text;
    for (const char character : configurationText(settings)) {
        if (character == '\n') text += '\r';
        text += character;
    }
    return text;
}

void GlyphonInHost::writeConfigurationFile(const nlohmann::json& settings) const
{
    std::ofstream file(testHost.configurationFile(), std::ios::binary);
    file << writtenConfiguration(settings);
}

std::string GlyphonInHost::configurationFileText() const
{
    std::ifstream file(testHost.configurationFile(), std::ios::binary);
    if (!file) {
        return "(none)";
    }
    return std::string(std::istreambuf_iterator<char>(file), {});
}
