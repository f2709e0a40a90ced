#pragma once
// What the scenarios in the real editor share: a fresh portable editor of the
// test's own, started once, and the few questions every scenario asks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor_session.h"

// One item of Plugins > Glyphon as the probe reads it.
struct GlyphonMenuItem {
    std::wstring text;
    bool checked;
    bool operator==(const GlyphonMenuItem&) const = default;
};

class InEditor : public testing::Test {
protected:
    // The installation is named by the test.
    InEditor();

    RunningEditor& start();
    // The editor's exit through File > Exit; expects exit code 0.
    void exitEditor(bool discardChanges = false);

    std::vector<GlyphonMenuItem> glyphonMenu() const;
    bool enabledChecked() const { return glyphonMenu().at(0).checked; }
    // "Plugins > Glyphon > Enabled" through the editor's own menu, and the check mark it leaves.
    void chooseEnabled(bool expectChecked);
    // Selects the whole document and deletes it.
    void clearDocument();
    std::wstring documentText() const { return editor->ask(L"text"); }

    EditorInstallation installation;
    std::unique_ptr<RunningEditor> editor;
};
