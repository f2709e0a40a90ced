#pragma once
// The configuration file "Glyphon.json": read once at start-up into the
// configuration document, written back at shutdown. The file says what it
// finds (a file it rejects, a question to ask before overwriting); the
// questions themselves are the user interface's (ui/configuration_questions.h).
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "settings/configuration_checks.h"

// The configuration directory; once it is known to exist, the file's path.
extern std::u16string configurationPath;
// The file was opened for reading at start-up.
extern bool configurationFound;
// The file found at start-up was rejected and its content not used.
extern bool configurationIgnored;
// The file's last-write time as read at start-up (unknownWriteTime if unreadable).
extern std::int64_t configurationWriteTime;

// Start-up, given the host's configuration directory (made when missing):
// reads the file there into the configuration document. The verdict of a
// file found and rejected, which is then ignored; accepted otherwise (also
// when there is no file, or it cannot be opened).
ConfigurationVerdict readConfigurationFromDirectory(const std::u16string& directory);

// What to ask before the document overwrites the file at shutdown: whether
// to overwrite a file that was rejected at start-up, or one whose last-write
// time has changed since (deleted included).
enum class SaveQuestion { none, overIgnoredFile, overEditedFile };
SaveQuestion configurationSaveQuestion();

// Shutdown, once the user agreed: writes the configuration document back,
// never over a file that could not be read, and never leaving a truncated one.
void writeConfiguration();

// The file's text for a document: 4-space pretty layout, no final line break.
std::string configurationText(const nlohmann::json& document);

// Back to the state at library load (the document is reset with the settings).
void resetConfigurationFile();
