// The test host held against the real editor: the probe asks both the host
// messages Glyphon sends, in the same order from the same state, and the
// order of the host's calls at start-up and exit is read from its record.
#include <fstream>
#include <map>

#include "in_editor.h"
#include "probe/probe_protocol.h"
#include "probe_client.h"
#include "test_host.h"

namespace {

std::map<std::wstring, std::wstring> rowsOf(const std::wstring& answer)
{
    std::map<std::wstring, std::wstring> rows;
    for (const std::wstring& line : answerLines(answer)) {
        const auto tab = line.find(L'\t');
        rows[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return rows;
}

std::vector<std::wstring> orderOf(const std::wstring& answer)
{
    std::vector<std::wstring> names;
    for (const std::wstring& line : answerLines(answer)) names.push_back(line.substr(0, line.find(L'\t')));
    return names;
}

} // namespace

class HostMessagesInEditor : public InEditor {};

TEST_F(HostMessagesInEditor, TestHostAnswersEveryHostMessageAsTheRealEditorDoes)
{
    start();
    const std::wstring editorAnswer = editor->ask(L"host-messages");
    exitEditor(true);

    std::wstring testHostAnswer;
    {
        TestHost testHost;
        testHost.installPlugin(programFolder() / L"GlyphonProbe.dll", L"GlyphonProbe", false);
        ASSERT_TRUE(testHost.loadPlugin(L"GlyphonProbe"));
        testHost.ready();
        const std::optional<std::wstring> answer = askProbe(L"host-messages");
        ASSERT_TRUE(answer.has_value()) << "the probe in the test host did not answer";
        testHostAnswer = *answer;
    }

    ASSERT_EQ(orderOf(testHostAnswer), orderOf(editorAnswer));
    const auto editorRows = rowsOf(editorAnswer);
    for (const auto& [question, answer] : rowsOf(testHostAnswer)) {
        EXPECT_EQ(utf8(answer), utf8(editorRows.at(question))) << utf8(question);
    }
}

TEST_F(HostMessagesInEditor, TestHostCallsThePlugInInTheRealEditorsOrderAtStartAndExit)
{
    start();
    exitEditor();
    const std::vector<std::string> editorCalls = installation.probeCalls();

    std::vector<std::string> testHostCalls;
    {
        TestHost testHost;
        const std::filesystem::path probe =
            testHost.installPlugin(programFolder() / L"GlyphonProbe.dll", L"GlyphonProbe", false);
        ASSERT_TRUE(testHost.loadPlugin(L"GlyphonProbe"));
        testHost.ready();
        testHost.shutDown();
        std::ifstream log(probe.parent_path() / L"probe-calls.log", std::ios::binary);
        for (std::string line; std::getline(log, line);) testHostCalls.push_back(line);
    }

    EXPECT_EQ(testHostCalls, editorCalls);
}

TEST_F(HostMessagesInEditor, TestHostNumbersGlyphonsMenuAsTheRealEditorDoes)
{
    start();
    std::vector<std::pair<std::wstring, std::wstring>> editorItems;
    for (const std::wstring& row : answerLines(editor->ask(L"menu\tPlugins>Glyphon"))) {
        const std::vector<std::wstring> fields = probeFields(row);
        editorItems.emplace_back(fields.at(1), fields.at(4));
    }
    exitEditor();

    std::vector<std::pair<std::wstring, std::wstring>> testHostItems;
    {
        TestHost testHost;
        testHost.installGlyphon();
        ASSERT_TRUE(testHost.loadPlugin());
        HMENU menu = testHost.pluginMenu();
        for (int index = 0; index < GetMenuItemCount(menu); ++index) {
            wchar_t text[128] = {};
            GetMenuStringW(menu, static_cast<UINT>(index), text, 128, MF_BYPOSITION);
            testHostItems.emplace_back(text, std::to_wstring(GetMenuItemID(menu, index)));
        }
    }

    ASSERT_EQ(testHostItems.size(), editorItems.size());
    for (std::size_t index = 0; index < editorItems.size(); ++index) {
        EXPECT_EQ(utf8(testHostItems[index].first), utf8(editorItems[index].first)) << index;
        EXPECT_EQ(utf8(testHostItems[index].second), utf8(editorItems[index].second)) << utf8(editorItems[index].first);
    }
}
