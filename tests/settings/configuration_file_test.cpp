// The configuration file: what start-up makes of every kind of file, and what
// shutdown asks and writes. Natively the scripted user answers; under Wine the
// real message boxes appear and are read back and answered.
#include "settings/configuration_file.h"
#include "ui/configuration_questions.h"

#include "host/filesystem_path.h"
#include "host/host_context.h"
#include "platform/sim/host_double.h"
#include "settings/settings.h"
#include "support/host_window.h"
#include "support/scripted_user_scope.h"
#include "support/test_folder.h"
#include "ui/configuration_messages.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string minimalFile = R"({"*ConfigurationFor*": "Glyphon"})";

// What saving a document without settings writes.
const std::string bareSavedText = "{\n"
                                  "    \"*ConfigurationCompatibleVersion*\": 1,\n"
                                  "    \"*ConfigurationFor*\": \"Glyphon\",\n"
                                  "    \"*ConfigurationVersion*\": 1\n"
                                  "}";

// Text as the platform's text mode writes it: CR LF line breaks on Windows.
std::string inTextMode(const std::string& text)
{
#ifdef _WIN32
    std::string out;
    for (const char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
#else
    return text;
#endif
}

std::string readBytes(const fs::path& path)
{
    std::ifstream stream(path, std::ios::in | std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

void writeBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream stream(path, std::ios::out | std::ios::binary | std::ios::trunc);
    stream << bytes;
}

class ConfigurationFile : public testing::Test {
protected:
    // Characters outside ASCII in the path, as a user's profile may have.
    TestFolder folder{u"glyphon-config-\u00e9\xD83D\xDE00"};
    HostDouble hostDouble;
    HostWindow hostWindow{hostDouble};
    ScriptedUserScope user;
    std::u16string directoryPath = folder.hostPath(u"config");
    fs::path directory = toFilesystemPath(directoryPath);
    fs::path file = toFilesystemPath(directoryPath + u"\\Glyphon.json");

    void SetUp() override
    {
        resetSettings();
        resetConfigurationFile();
        hostDouble.pluginsConfigDirectory = directoryPath;
    }
    void TearDown() override
    {
        resetSettings();
        resetConfigurationFile();
    }

    void givenFile(const std::string& bytes)
    {
        fs::create_directories(directory);
        writeBytes(file, bytes);
    }
    void load() { loadConfiguration(); }
    void save() { saveConfiguration(); }

    const std::vector<MessageBoxRequest>& shown() const { return scriptedUser.messageBoxes.shown; }

    // The one box shown so far: owned by the main window, these texts and buttons.
    void expectOneWarning(const char16_t* text, MessageBoxButtons buttons, MessageBoxDefault defaultButton)
    {
        ASSERT_EQ(shown().size(), 1u);
        expectWarning(shown().front(), text, buttons, defaultButton);
    }
    void expectWarning(const MessageBoxRequest& box, const char16_t* text, MessageBoxButtons buttons,
                       MessageBoxDefault defaultButton)
    {
        EXPECT_EQ(box.owner, host.mainWindow);
        EXPECT_TRUE(box.caption == u"Glyphon");
        EXPECT_TRUE(box.text == text) << describeForTest(box.text);
        EXPECT_EQ(box.icon, MessageBoxIcon::warning);
        EXPECT_EQ(box.buttons, buttons);
        EXPECT_EQ(box.defaultButton, defaultButton);
        EXPECT_TRUE(scriptedUser.surprises.empty()) << scriptedUser.surprises.front();
    }

    // Starts a later session that reads what this one saved.
    void restart()
    {
        resetSettings();
        resetConfigurationFile();
        resetScriptedUser();
        load();
    }

    void touchLater()
    {
        fs::last_write_time(file, fs::last_write_time(file) + std::chrono::hours(1));
    }
};

// ---- what start-up makes of the file's content ----

enum class Outcome { accepted, message1, message2, message3 };

struct ContentCase {
    std::string name;
    std::string content;
    Outcome outcome;
};

void PrintTo(const ContentCase& c, std::ostream* os) { *os << c.name; }

std::string nested(std::size_t depth) // a file whose containers nest `depth` deep
{
    return R"({"*ConfigurationFor*": "Glyphon", "deep": )" + std::string(depth - 1, '[') + std::string(depth - 1, ']') +
           "}";
}

std::vector<ContentCase> contentCases()
{
    const std::string owner = R"("*ConfigurationFor*": "Glyphon")";
    auto with = [&](const std::string& members) { return "{" + owner + ", " + members + "}"; };
    using O = Outcome;
    return {
        {"only_owner", minimalFile, O::accepted},
        {"comment_and_byte_order_mark", "\xEF\xBB\xBF// settings\n{ /* who */ " + owner + " // end\n}\n", O::accepted},
        {"crlf_line_breaks", "{\r\n    " + owner + ",\r\n    \"GlyphonKey\": 1069\r\n}\r\n", O::accepted},
        {"compatible_1_5", with(R"("*ConfigurationCompatibleVersion*": 1.5)"), O::accepted},
        {"compatible_1_9", with(R"("*ConfigurationCompatibleVersion*": 1.9)"), O::accepted},
        {"compatible_0", with(R"("*ConfigurationCompatibleVersion*": 0)"), O::accepted},
        {"compatible_minus_3", with(R"("*ConfigurationCompatibleVersion*": -3)"), O::accepted},
        {"compatible_low_32_bits_are_1", with(R"("*ConfigurationCompatibleVersion*": 4294967297)"), O::accepted},
        {"compatible_hugely_negative_float", with(R"("*ConfigurationCompatibleVersion*": -1e300)"), O::accepted},
        {"version_99_alone_is_no_reason", with(R"("*ConfigurationVersion*": 99)"), O::accepted},
        {"unknown_members", with(R"("Later": {"a": [1, null]}, "x": "\u00e9")"), O::accepted},
        {"repeated_owner_last_wins", R"({"*ConfigurationFor*": "Other", "*ConfigurationFor*": "Glyphon"})", O::accepted},
        {"invalid_utf8_inside_a_comment", "{" + owner + " /* \xFF\xFE */}", O::accepted},
        {"nesting_512_deep", nested(512), O::accepted},
        {"nul_byte_inside_a_comment", "{" + owner + " /* " + std::string(1, '\0') + " */}", O::accepted},

        {"empty_file", "", O::message1},
        {"only_a_comment", "// nothing\n", O::message1},
        {"only_byte_order_mark", "\xEF\xBB\xBF", O::message1},
        {"trailing_comma", "{" + owner + ",}", O::message1},
        {"text_after_the_value", minimalFile + " x", O::message1},
        {"second_value", minimalFile + " {}", O::message1},
        {"unterminated_block_comment", minimalFile + " /* ", O::message1},
        {"invalid_utf8_in_a_string", with("\"x\": \"\xC3\x28\""), O::message1},
        {"overlong_utf8_in_a_string", with("\"x\": \"\xC0\xAF\""), O::message1},
        {"lone_high_surrogate_escape", with(R"("x": "\ud83d")"), O::message1},
        {"lone_low_surrogate_escape", with(R"("x": "\ude00")"), O::message1},
        {"reversed_surrogate_escapes", with(R"("x": "\ude00\ud83d")"), O::message1},
        {"nul_byte", std::string("{\0}", 3), O::message1},
        {"nul_byte_after_the_value", minimalFile + std::string(1, '\0') + " x", O::message1},
        {"nesting_513_deep", nested(513), O::message1},
        {"nesting_100000_deep", nested(100000), O::message1},

        {"top_level_array", "[" + minimalFile + "]", O::message2},
        {"top_level_string", R"("Glyphon")", O::message2},
        {"top_level_null", "null", O::message2},
        {"no_owner", R"({"GlyphonKey": 1069})", O::message2},
        {"owner_not_a_string", R"({"*ConfigurationFor*": 1})", O::message2},
        {"owner_in_other_case", R"({"*ConfigurationFor*": "glyphon"})", O::message2},
        {"owner_with_space", R"({"*ConfigurationFor*": "Glyphon "})", O::message2},
        {"repeated_owner_last_is_wrong", R"({"*ConfigurationFor*": "Glyphon", "*ConfigurationFor*": "X"})",
         O::message2},
        {"wrong_owner_before_bad_version", R"({"*ConfigurationFor*": "X", "*ConfigurationCompatibleVersion*": 9})",
         O::message2},

        {"compatible_2", with(R"("*ConfigurationCompatibleVersion*": 2)"), O::message3},
        {"compatible_2_0", with(R"("*ConfigurationCompatibleVersion*": 2.0)"), O::message3},
        {"compatible_as_string", with(R"("*ConfigurationCompatibleVersion*": "1")"), O::message3},
        {"compatible_true", with(R"("*ConfigurationCompatibleVersion*": true)"), O::message3},
        {"compatible_null", with(R"("*ConfigurationCompatibleVersion*": null)"), O::message3},
        {"compatible_low_32_bits_are_2", with(R"("*ConfigurationCompatibleVersion*": 4294967298)"), O::message3},
        {"compatible_huge_float", with(R"("*ConfigurationCompatibleVersion*": 1e300)"), O::message3},
    };
}

class ConfigurationContent : public ConfigurationFile, public testing::WithParamInterface<ContentCase> {};

TEST_P(ConfigurationContent, IsAcceptedOrRejectedWithItsMessage)
{
    const ContentCase& c = GetParam();
    givenFile(c.content);
    if (c.outcome != Outcome::accepted) {
        scriptedUser.messageBoxes.answer(MessageBoxAnswer::ok);
    }
    load();

    EXPECT_TRUE(configurationFound);
    EXPECT_TRUE(configurationPath == directoryPath + u"\\Glyphon.json");
    if (c.outcome == Outcome::accepted) {
        EXPECT_TRUE(shown().empty());
        EXPECT_FALSE(configurationIgnored);
        EXPECT_TRUE(configuration.is_object());
        EXPECT_EQ(configuration["*ConfigurationFor*"], "Glyphon");
        return;
    }
    const char16_t* texts[] = {nullptr, configurationNotJsonText, configurationNotForThisPluginText,
                               configurationNewerVersionText};
    expectOneWarning(texts[static_cast<int>(c.outcome)], MessageBoxButtons::ok, MessageBoxDefault::first);
    EXPECT_TRUE(configurationIgnored);
    EXPECT_TRUE(configuration.is_null());
}

INSTANTIATE_TEST_SUITE_P(Table, ConfigurationContent, testing::ValuesIn(contentCases()),
                         [](const auto& info) { return info.param.name; });

// ---- start-up and shutdown, one row of outcomes each ----

TEST_F(ConfigurationFile, NoFileReadsDefaultsAndIsWrittenWithoutAsking)
{
    fs::create_directories(directory);
    load();
    EXPECT_FALSE(configurationFound);
    EXPECT_FALSE(configurationIgnored);
    EXPECT_TRUE(configuration.is_null());
    EXPECT_EQ(glyphonKey.get(), 2093u);

    save();
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(readBytes(file), inTextMode(bareSavedText));
}

TEST_F(ConfigurationFile, MissingDirectoryIsMadeAndTheFileWrittenThere)
{
    load();
    EXPECT_TRUE(fs::is_directory(directory));
    EXPECT_TRUE(configurationPath == directoryPath + u"\\Glyphon.json");
    glyphonEnabled.set(true);
    save();
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(readBytes(file), inTextMode("{\n"
                                          "    \"*ConfigurationCompatibleVersion*\": 1,\n"
                                          "    \"*ConfigurationFor*\": \"Glyphon\",\n"
                                          "    \"*ConfigurationVersion*\": 1,\n"
                                          "    \"GlyphonEnabled\": true\n"
                                          "}"));
}

TEST_F(ConfigurationFile, DirectoryThatCannotBeMadeLeavesNothingReadAndNothingWritten)
{
    const std::u16string unreachable = folder.hostPath(u"no-parent\\config");
    hostDouble.pluginsConfigDirectory = unreachable;
    load();
    EXPECT_TRUE(configurationPath == unreachable);
    EXPECT_FALSE(configurationFound);
    glyphonKey.set(1069);
    save();
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(fs::exists(folder.path() / "no-parent"));
}

TEST_F(ConfigurationFile, HostReportingNoDirectoryLeavesNothingReadAndNothingWritten)
{
    const fs::path here = fs::current_path();
    const bool hadFile = fs::exists(here / "Glyphon.json") || fs::exists(here / ".tmp");
    hostDouble.pluginsConfigDirectory = u"";
    load();
    EXPECT_FALSE(configurationFound);
    glyphonKey.set(1069);
    save();
    EXPECT_TRUE(shown().empty());
    if (!hadFile) {
        EXPECT_FALSE(fs::exists(here / "Glyphon.json"));
        EXPECT_FALSE(fs::exists(here / ".tmp"));
        EXPECT_FALSE(fs::exists(here / "\\Glyphon.json"));
    }
}

TEST_F(ConfigurationFile, FileStandingAtTheDirectoryPathIsNeitherReadNorWritten)
{
    writeBytes(directory, minimalFile);
    load();
    EXPECT_FALSE(configurationFound);
    EXPECT_TRUE(configuration.is_null());
    glyphonKey.set(1069);
    save();
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(readBytes(directory), minimalFile);
}

TEST_F(ConfigurationFile, DirectoryAtTheFilePathCountsAsAFileThatCannotBeOpened)
{
    fs::create_directories(file);
    load();
    EXPECT_FALSE(configurationFound);
    EXPECT_FALSE(configurationIgnored);
    glyphonKey.set(1069);
    save();
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_FALSE(fs::exists(directory / "Glyphon.json.tmp"));
}

TEST_F(ConfigurationFile, AcceptedFileGivesItsSettingsAndGainsTheVersionsAtShutdown)
{
    givenFile(R"({"*ConfigurationFor*": "Glyphon", "GlyphonKey": 1069, "UserDefinitionsFile": "D:\\u.jsonc"})");
    load();
    EXPECT_EQ(glyphonKey.get(), 1069u);
    EXPECT_EQ(userDefinitionsFile.get(), u"D:\\u.jsonc");
    EXPECT_FALSE(glyphonEnabled.get());
    save();
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(readBytes(file), inTextMode("{\n"
                                          "    \"*ConfigurationCompatibleVersion*\": 1,\n"
                                          "    \"*ConfigurationFor*\": \"Glyphon\",\n"
                                          "    \"*ConfigurationVersion*\": 1,\n"
                                          "    \"GlyphonKey\": 1069,\n"
                                          "    \"UserDefinitionsFile\": \"D:\\\\u.jsonc\"\n"
                                          "}"));
}

TEST_F(ConfigurationFile, FileEditedDuringTheSessionAsksWithNoAsDefaultAndNoKeepsIt)
{
    givenFile(minimalFile);
    load();
    glyphonKey.set(1069);
    writeBytes(file, R"({"*ConfigurationFor*": "Glyphon", "Edited": true})");
    touchLater();
    scriptedUser.messageBoxes.answer(MessageBoxAnswer::no);
    save();
    expectOneWarning(saveOverEditedFileQuestion, MessageBoxButtons::yesNo, MessageBoxDefault::second);
    EXPECT_EQ(readBytes(file), R"({"*ConfigurationFor*": "Glyphon", "Edited": true})");
}

TEST_F(ConfigurationFile, FileEditedDuringTheSessionIsOverwrittenOnYes)
{
    givenFile(minimalFile);
    load();
    touchLater();
    scriptedUser.messageBoxes.answer(MessageBoxAnswer::yes);
    save();
    expectOneWarning(saveOverEditedFileQuestion, MessageBoxButtons::yesNo, MessageBoxDefault::second);
    EXPECT_EQ(readBytes(file), inTextMode(bareSavedText));
}

TEST_F(ConfigurationFile, FileDeletedDuringTheSessionAsksAndYesWritesItAnew)
{
    givenFile(minimalFile);
    load();
    fs::remove(file);
    scriptedUser.messageBoxes.answer(MessageBoxAnswer::yes);
    save();
    expectOneWarning(saveOverEditedFileQuestion, MessageBoxButtons::yesNo, MessageBoxDefault::second);
    EXPECT_EQ(readBytes(file), inTextMode(bareSavedText));
}

TEST_F(ConfigurationFile, RejectedFileAsksWithYesAsDefaultAndNoKeepsIt)
{
    givenFile("{ not json");
    scriptedUser.messageBoxes.answer(MessageBoxAnswer::ok);
    load();
    glyphonKey.set(1069);
    scriptedUser.messageBoxes.answer(MessageBoxAnswer::no);
    save();
    ASSERT_EQ(shown().size(), 2u);
    expectWarning(shown()[0], configurationNotJsonText, MessageBoxButtons::ok, MessageBoxDefault::first);
    expectWarning(shown()[1], saveOverIgnoredFileQuestion, MessageBoxButtons::yesNo, MessageBoxDefault::first);
    EXPECT_EQ(readBytes(file), "{ not json");
}

TEST_F(ConfigurationFile, RejectedFileOverwrittenOnYesHoldsOnlyTheVersionsAndSettingsChanged)
{
    givenFile(R"({"*ConfigurationFor*": "Other", "GlyphonKey": 5, "Kept": 1})");
    scriptedUser.messageBoxes.answer(MessageBoxAnswer::ok);
    load();
    EXPECT_EQ(glyphonKey.get(), 2093u);
    userDefinitionsEnabled.set(true);
    scriptedUser.messageBoxes.answer(MessageBoxAnswer::yes);
    save();
    EXPECT_EQ(shown().size(), 2u);
    EXPECT_EQ(readBytes(file), inTextMode("{\n"
                                          "    \"*ConfigurationCompatibleVersion*\": 1,\n"
                                          "    \"*ConfigurationFor*\": \"Glyphon\",\n"
                                          "    \"*ConfigurationVersion*\": 1,\n"
                                          "    \"UserDefinitionsEnabled\": true\n"
                                          "}"));
}

TEST_F(ConfigurationFile, NullMembersAreDroppedFromObjectsButKeptInArrays)
{
    givenFile(R"({"*ConfigurationFor*": "Glyphon", "GlyphonKey": null,
                  "Other": {"gone": null, "kept": [null, {"inner": null}]}})");
    load();
    EXPECT_EQ(glyphonKey.get(), 2093u);
    EXPECT_EQ(configuration, json::parse(R"({"*ConfigurationFor*": "Glyphon",
                                             "Other": {"kept": [null, {"inner": null}]}})"));
    save();
    EXPECT_EQ(readBytes(file).find("GlyphonKey"), std::string::npos);
}

TEST_F(ConfigurationFile, LayoutIsFourSpacesKeysInByteOrderUtf8AndNoFinalLineBreak)
{
    givenFile(R"({"zeta": {"b": [1, [], {}], "a": {}}, "*ConfigurationFor*": "Glyphon",
                  "Key": "caf\u00e9 \ud83d\ude00", "KeyLonger": 1.5, "Ke": false, "_": [{"x": null}]})");
    load();
    glyphonKey.set(833);
    save();
    EXPECT_EQ(readBytes(file), inTextMode("{\n"
                                          "    \"*ConfigurationCompatibleVersion*\": 1,\n"
                                          "    \"*ConfigurationFor*\": \"Glyphon\",\n"
                                          "    \"*ConfigurationVersion*\": 1,\n"
                                          "    \"GlyphonKey\": 833,\n"
                                          "    \"Ke\": false,\n"
                                          "    \"Key\": \"caf\xC3\xA9 \xF0\x9F\x98\x80\",\n"
                                          "    \"KeyLonger\": 1.5,\n"
                                          "    \"_\": [\n"
                                          "        {\n"
                                          "            \"x\": null\n"
                                          "        }\n"
                                          "    ],\n"
                                          "    \"zeta\": {\n"
                                          "        \"a\": {},\n"
                                          "        \"b\": [\n"
                                          "            1,\n"
                                          "            [],\n"
                                          "            {}\n"
                                          "        ]\n"
                                          "    }\n"
                                          "}"));
}

TEST_F(ConfigurationFile, AstralPathSurvivesTheFile)
{
    load();
    const std::u16string path = u"C:\\\xD83D\xDE00\\defs.jsonc";
    userDefinitionsFile.set(path);
    userDefinitionsEnabled.set(true);
    save();
    restart();
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(userDefinitionsFile.get(), path);
    EXPECT_TRUE(userDefinitionsEnabled.get());
}

TEST_F(ConfigurationFile, DeepestAcceptedFileIsWrittenBackAndReadAgain)
{
    givenFile(nested(512));
    load();
    ASSERT_FALSE(configurationIgnored);
    save();
    restart();
    EXPECT_FALSE(configurationIgnored);
    EXPECT_TRUE(shown().empty());
}

TEST_F(ConfigurationFile, LargeFileIsReadAndWrittenBackWhole)
{
    std::string big(24 * 1024 * 1024, 'g');
    givenFile(R"({"*ConfigurationFor*": "Glyphon", "Big": ")" + big + R"("})");
    load();
    ASSERT_FALSE(configurationIgnored);
    save();
    const std::string written = readBytes(file);
    EXPECT_NE(written.find(big), std::string::npos);
    EXPECT_EQ(written.size(), inTextMode(bareSavedText).size() + inTextMode(",\n    \"Big\": \"\"").size() + big.size());
}

TEST_F(ConfigurationFile, LeftoverOfAnInterruptedSaveIsReplaced)
{
    givenFile(minimalFile);
    writeBytes(directory / "Glyphon.json.tmp", "{ half a fi");
    load();
    save();
    EXPECT_EQ(readBytes(file), inTextMode(bareSavedText));
    EXPECT_FALSE(fs::exists(directory / "Glyphon.json.tmp"));
}

TEST_F(ConfigurationFile, WhenTheNewFileCannotBeMadeTheOldOneStaysWhole)
{
    givenFile(minimalFile);
    fs::create_directories(directory / "Glyphon.json.tmp");
    load();
    glyphonKey.set(1069);
    save();
    EXPECT_EQ(readBytes(file), minimalFile);
}

#ifdef _WIN32
// Windows lets a program hold a file so that nobody else may open it.
class HeldFile {
public:
    explicit HeldFile(const fs::path& path)
        : handle(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr))
    {
    }
    ~HeldFile() { CloseHandle(handle); }
    bool held() const { return handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle;
};

TEST_F(ConfigurationFile, FileThatCannotBeOpenedIsSilentlyNotFound)
{
    givenFile("{ not json");
    {
        const HeldFile held(file);
        ASSERT_TRUE(held.held());
        load();
    }
    EXPECT_FALSE(configurationFound);
    EXPECT_TRUE(shown().empty());
}

TEST_F(ConfigurationFile, FileThatCouldNotBeReadAtStartupIsNotOverwrittenUnread)
{
    const std::string settings = R"({"*ConfigurationFor*": "Glyphon", "GlyphonKey": 1069, "Mine": [1, 2]})";
    givenFile(settings);
    {
        const HeldFile held(file);
        ASSERT_TRUE(held.held());
        load();
    }
    glyphonEnabled.set(true);
    save(); // the other program has let go of the file by now
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(readBytes(file), settings);
    EXPECT_FALSE(fs::exists(directory / "Glyphon.json.tmp"));
}

TEST_F(ConfigurationFile, FileThatCannotBeWrittenStaysAsItWas)
{
    givenFile(minimalFile);
    load();
    glyphonKey.set(1069);
    {
        const HeldFile held(file);
        ASSERT_TRUE(held.held());
        save();
    }
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(readBytes(file), minimalFile);
    EXPECT_FALSE(fs::exists(directory / "Glyphon.json.tmp"));
}
#else
// A disk that fills up part way through the write: the limit on file size
// makes every write beyond it fail, as a full disk does.
TEST_F(ConfigurationFile, WriteFailingPartWayLeavesTheOldFileWhole)
{
    const std::string old = R"({"*ConfigurationFor*": "Glyphon", "Old": ")" + std::string(5000, 'o') + R"("})";
    givenFile(old);
    load();
    ASSERT_FALSE(configurationIgnored);
    configuration["Old"] = std::string(20000, 'n');

    rlimit previous = {};
    getrlimit(RLIMIT_FSIZE, &previous);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    small.rlim_cur = 8192;
    setrlimit(RLIMIT_FSIZE, &small);
    save();
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(readBytes(file), old);
    EXPECT_FALSE(fs::exists(directory / "Glyphon.json.tmp"));
}
#endif

} // namespace
