#pragma once
// A host whose plug-in home directory is a fresh test folder, with the
// definitions table, the settings and the host records as the library starts
// with them, and all of them reset again afterwards.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/sim/host_double.h"
#include "support/host_window.h"
#include "support/test_folder.h"

class DefinitionsFixture : public testing::Test {
protected:
    static constexpr int userDefinitionsCommandId = 22004;

    DefinitionsFixture();
    ~DefinitionsFixture() override;

    // The default definitions file at its place under the plug-in home directory.
    void writeDefaultFile(std::string_view text);
    // A user definitions file in the test folder; returns its path as the plug-in holds it.
    std::u16string writeUserFile(std::string_view text, std::u16string_view name = u"user.jsonc");
    // Switches user definitions on with that path, as the file chooser does.
    void useUserFile(const std::u16string& path);

    std::u16string defaultFile() const;
    bool userDefinitionsChecked() const { return hostDouble.isChecked(userDefinitionsCommandId); }

    TestFolder folder;
    HostDouble hostDouble;
    HostWindow window{hostDouble};
};
