#include "in_editor.h"

namespace {

std::wstring testName()
{
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(info->test_suite_name()) + "." + info->name();
    return std::wstring(name.begin(), name.end());
}

} // namespace

InEditor::InEditor() : installation(testName()) {}

RunningEditor& InEditor::start()
{
    editor = std::make_unique<RunningEditor>(installation);
    return *editor;
}

void InEditor::exitEditor(bool discardChanges)
{
    EXPECT_EQ(editor->exitThroughMenu(discardChanges), 0u);
    editor.reset();
}

std::vector<GlyphonMenuItem> InEditor::glyphonMenu() const
{
    std::vector<GlyphonMenuItem> items;
    for (const std::wstring& row : answerLines(editor->ask(L"menu\tPlugins>Glyphon"))) {
        const auto first = row.find(L'\t');
        const auto second = row.find(L'\t', first + 1);
        const auto third = row.find(L'\t', second + 1);
        const std::wstring flags = row.substr(second + 1, third - second - 1);
        items.push_back({flags.find(L'S') != std::wstring::npos ? L"---" : row.substr(first + 1, second - first - 1),
                         flags.find(L'C') != std::wstring::npos});
    }
    return items;
}

void InEditor::chooseEnabled(bool expectChecked)
{
    editor->chooseMenu({L"Plugins", L"Glyphon", L"Enabled"});
    EXPECT_EQ(enabledChecked(), expectChecked);
}

void InEditor::clearDocument()
{
    editor->press(KeyChord{'A', true});
    editor->tap(VK_DELETE);
    ASSERT_EQ(documentText(), L"");
}
