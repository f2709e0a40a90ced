#pragma once
// The configuration file's message boxes: the rejection of a file found at
// start-up, and the question before the document overwrites the file at
// shutdown (settings/configuration_file.h finds which). Their owner is the
// host's main window, or the window given.
#include <string>

// Start-up: reads the file in the host's configuration directory
// (NPPM_GETPLUGINSCONFIGDIR), and tells the user when it is rejected.
void loadConfiguration();

// Shutdown: writes the configuration document back, after asking when the
// file was rejected at start-up or has changed since.
void saveConfiguration();

// Start-up, given the host's configuration directory; `owner` owns the
// message box shown when the file is rejected.
void loadConfigurationFromDirectory(const std::u16string& directory, void* owner);

// Shutdown; `owner` owns the questions asked before overwriting.
void saveConfigurationOwnedBy(void* owner);
