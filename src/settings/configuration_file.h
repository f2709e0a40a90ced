#pragma once
// The configuration file "Glyphon.json": read once at start-up into the
// configuration document, written back at shutdown, after asking the user
// when the file was ignored at start-up or has changed on disk since.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

// The configuration directory; once it is known to exist, the file's path.
extern std::u16string configurationPath;
// The file was opened for reading at start-up.
extern bool configurationFound;
// The file found at start-up was rejected and its content not used.
extern bool configurationIgnored;
// The file's last-write time as read at start-up (unknownWriteTime if unreadable).
extern std::int64_t configurationWriteTime;

// Start-up: reads the file in the host's configuration directory
// (NPPM_GETPLUGINSCONFIGDIR); the main window owns the rejection message.
void loadConfiguration();

// Shutdown: writes the configuration document back; the main window owns the
// questions asked before overwriting.
void saveConfiguration();

// Start-up, given the host's configuration directory; `owner` owns the
// message box shown when the file is rejected.
void loadConfigurationFromDirectory(const std::u16string& directory, void* owner);

// Shutdown; `owner` owns the questions asked before overwriting.
void saveConfigurationOwnedBy(void* owner);

// The file's text for a document: 4-space pretty layout, no final line break.
std::string configurationText(const nlohmann::json& document);

// Back to the state at library load (the document is reset with the settings).
void resetConfigurationFile();
