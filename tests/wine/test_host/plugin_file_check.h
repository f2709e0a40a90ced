#pragma once
// What the editor checks in a plug-in's file before it loads it: a Windows
// DLL for the editor's own machine (x86-64 for the 64-bit editor, x86 for the
// 32-bit one) that exports the six functions of the plug-in interface by
// their undecorated names.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

inline const std::vector<std::string> pluginExportNames = {"setInfo",     "getName",    "getFuncsArray",
                                                           "beNotified",  "messageProc", "isUnicode"};

struct PluginFileCheck {
    std::vector<std::string> exports;  // the names the file exports, in its table's order
    std::vector<std::string> problems; // empty when the editor would take the file
    std::uint32_t timeDateStamp = 0;   // the file header's link time stamp
};

// Reads the file's headers and export table; never loads it.
PluginFileCheck checkPluginFile(const std::filesystem::path& file);
