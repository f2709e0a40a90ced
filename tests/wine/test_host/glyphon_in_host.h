#pragma once
// A test with the real Glyphon.dll in the test host: installed in a fresh
// plug-in home directory as the editor's installer lays it out, with an empty
// configuration directory, and taken by the host as the editor takes it.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "keyboard_typing.h"
#include "message_pump.h"
#include "plugin_file_check.h"
#include "test_host.h"

// The text the configuration writer makes of a document of settings, in the
// file's text mode: every line end a CR LF.
std::string writtenConfiguration(nlohmann::json settings);

class GlyphonInHost : public testing::Test {
protected:
    void SetUp() override
    {
        releaseModifiers();
        testHost.installGlyphon();
    }

    // The editor's start-up: load (setInfo, getName, getFuncsArray), then NPPN_READY.
    void start()
    {
        ASSERT_TRUE(testHost.loadPlugin()) << refusalText();
        testHost.ready();
    }

    std::string refusalText() const
    {
        std::string text;
        for (const std::string& refusal : testHost.refusals) text += refusal + "; ";
        return text;
    }

    // The configuration file's bytes, or "(none)".
    std::string configurationFileText() const;
    // Writes the configuration file the configuration writer would write for these settings.
    void writeConfigurationFile(const nlohmann::json& settings) const;

    TestHost testHost;
};
