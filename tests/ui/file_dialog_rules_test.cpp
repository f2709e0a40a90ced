// The file dialog's plain rules, row by row: the file-type text, the folder
// and name of a preset path, and the text of a failed step's error.
#include "ui/file_dialog_failure.h"
#include "ui/file_type_filters.h"
#include "ui/preset_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/hex_units.h"

namespace {

using Filters = std::vector<FileTypeFilter>;

struct FilterCase {
    const char16_t* text;
    bool valid;
    Filters filters;
};

TEST(FileTypeFilters, ReadNameAndPatternPairsOrRefuseTheWholeText)
{
    const FilterCase cases[] = {
        {u"A|*.a|B|*.b", true, {{u"A", u"*.a"}, {u"B", u"*.b"}}},
        {u"A|*.a", true, {{u"A", u"*.a"}}},
        {u"JSON Files (*.jsonc; *.json; *.json5)|*.jsonc;*.json;*.json5|All Files (*.*)|*.*", true,
         {{u"JSON Files (*.jsonc; *.json; *.json5)", u"*.jsonc;*.json;*.json5"}, {u"All Files (*.*)", u"*.*"}}},
        {u" | ", true, {{u" ", u" "}}},
        {u"\u00C9|\xD83D\xDE00", true, {{u"\u00C9", u"\xD83D\xDE00"}}},
        {u"", false, {}},          // no name ending at a separator
        {u"A", false, {}},         // no separator at all
        {u"A|", false, {}},        // empty pattern at the end
        {u"|*.a", false, {}},      // begins with a separator: empty name
        {u"A||B|*.b", false, {}},  // two separators in a row: empty pattern
        {u"A|*.a|", false, {}},    // a separator after a pattern, then nothing
        {u"A|*.a||*.b", false, {}}, // empty name of the second pair
        {u"A|*.a|B", false, {}},   // second name without its separator
        {u"A|*.a|B|", false, {}},  // second pattern empty
        {u"|", false, {}},
    };
    for (const FilterCase& c : cases) {
        const auto parsed = parseFileTypeFilters(c.text);
        ASSERT_EQ(parsed.has_value(), c.valid) << hexUnits(c.text);
        if (c.valid) {
            EXPECT_EQ(*parsed, c.filters) << hexUnits(c.text);
        }
    }
}

struct PresetCase {
    const char16_t* path;
    std::optional<std::u16string> folder;
    const char16_t* name;
};

TEST(PresetFile, SplitsAtTheLastBackslash)
{
    const PresetCase cases[] = {
        {u"C:\\Defs\\user.jsonc", u"C:\\Defs", u"user.jsonc"},
        {u"C:\\Defs\\", u"C:\\Defs", u""},
        {u"C:\\user.jsonc", u"C:", u"user.jsonc"},
        {u"\\user.jsonc", u"", u"user.jsonc"},
        {u"\\\\server\\share\\a b\\\u00E9.json", u"\\\\server\\share\\a b", u"\u00E9.json"},
        {u"user.jsonc", std::nullopt, u"user.jsonc"},
        {u"C:/Defs/user.jsonc", std::nullopt, u"C:/Defs/user.jsonc"}, // only "\" separates
        {u"", std::nullopt, u""},
    };
    for (const PresetCase& c : cases) {
        const PresetFile preset = splitPresetFile(c.path);
        EXPECT_EQ(preset.folder, c.folder) << hexUnits(c.path);
        EXPECT_TRUE(preset.name == c.name) << hexUnits(c.path);
    }
}

TEST(FileDialogFailure, NamesTheStepAndTheResultAsASignedNumber)
{
    const struct {
        const char* what;
        std::int32_t result;
        const char* text;
    } cases[] = {
        {"CoCreateInstance(FileOpenDialog)", static_cast<std::int32_t>(0x80040154u),
         "FileDialogBase: CoCreateInstance(FileOpenDialog) failed with error code -2147221164."},
        {"Query Interface(IFileDialogCustomize)", static_cast<std::int32_t>(0x80004002u),
         "FileDialogBase: Query Interface(IFileDialogCustomize) failed with error code -2147467262."},
        {"Advise", static_cast<std::int32_t>(0x80070057u), "FileDialogBase: Advise failed with error code -2147024809."},
        {"Show", static_cast<std::int32_t>(0x80000000u), "FileDialogBase: Show failed with error code -2147483648."},
        {"Show", -1, "FileDialogBase: Show failed with error code -1."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fileDialogFailureText(c.what, c.result), c.text);
    }
}

} // namespace
