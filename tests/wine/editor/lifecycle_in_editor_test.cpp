// The release's settings across the real editor's exit and next start.
#include "in_editor.h"

namespace {

// The configuration file as Glyphon writes it with the Glyphon key on (the
// file's text mode makes every line end CR LF).
const char enabledConfiguration[] =
    "{\r\n"
    "    \"*ConfigurationCompatibleVersion*\": 1,\r\n"
    "    \"*ConfigurationFor*\": \"Glyphon\",\r\n"
    "    \"*ConfigurationVersion*\": 1,\r\n"
    "    \"GlyphonEnabled\": true\r\n"
    "}";

} // namespace

class LifecycleInEditor : public InEditor {};

TEST_F(LifecycleInEditor, ExitThroughTheMenuWritesTheConfigurationAndTheNextStartRestoresIt)
{
    start();
    EXPECT_EQ(installation.read(installation.configurationFile()), "(none)");
    chooseEnabled(true);
    exitEditor();
    EXPECT_EQ(installation.read(installation.configurationFile()), enabledConfiguration);

    start();
    EXPECT_TRUE(enabledChecked()) << "the stored state is restored at start";
    editor->typeKeys(L"\x01ss");
    EXPECT_EQ(editor->waitForAnswer(L"text", L"\u00DF"), L"\u00DF");
    exitEditor(true);
    EXPECT_EQ(installation.read(installation.configurationFile()), enabledConfiguration)
        << "an unchanged state is written back byte for byte";
}
