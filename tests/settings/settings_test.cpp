// The four settings: keys, defaults, the lazy first read and the conversions.
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using nlohmann::json;

class Settings : public testing::Test {
protected:
    void SetUp() override { resetSettings(); }
    void TearDown() override { resetSettings(); }
};

TEST_F(Settings, WithoutDocumentEveryGetGivesTheDefaultAndLoads)
{
    EXPECT_FALSE(glyphonEnabled.get());
    EXPECT_EQ(glyphonKey.get(), 2093u);
    EXPECT_FALSE(userDefinitionsEnabled.get());
    EXPECT_EQ(userDefinitionsFile.get(), u"");
    EXPECT_TRUE(glyphonEnabled.isLoaded());
    EXPECT_TRUE(glyphonKey.isLoaded());
    EXPECT_TRUE(userDefinitionsEnabled.isLoaded());
    EXPECT_TRUE(userDefinitionsFile.isLoaded());
    EXPECT_TRUE(configuration.is_null());
}

TEST_F(Settings, SetTurnsTheNullDocumentIntoAnObjectWithOneMember)
{
    glyphonKey.set(1069);
    EXPECT_EQ(configuration, json::parse(R"({"GlyphonKey": 1069})"));
    EXPECT_TRUE(configuration["GlyphonKey"].is_number_unsigned());
}

TEST_F(Settings, EachSettingWritesItsOwnKeyInItsJsonForm)
{
    glyphonEnabled.set(true);
    glyphonKey.set(0x0341);
    userDefinitionsEnabled.set(false);
    userDefinitionsFile.set(u"");
    EXPECT_EQ(configuration, json::parse(R"({"GlyphonEnabled": true, "GlyphonKey": 833,
        "UserDefinitionsEnabled": false, "UserDefinitionsFile": ""})"));
    EXPECT_TRUE(configuration["UserDefinitionsFile"].is_string()); // empty text is not null
}

TEST_F(Settings, SetKeepsTheOtherMembers)
{
    configuration = json::parse(R"({"*ConfigurationFor*": "Glyphon", "GlyphonKey": 5, "Other": [1]})");
    glyphonKey.set(7);
    EXPECT_EQ(configuration, json::parse(R"({"*ConfigurationFor*": "Glyphon", "GlyphonKey": 7, "Other": [1]})"));
}

TEST_F(Settings, FirstGetFixesTheValueLaterDocumentChangesAreNotSeen)
{
    configuration = json::parse(R"({"GlyphonKey": 1069})");
    EXPECT_EQ(glyphonKey.get(), 1069u);
    configuration["GlyphonKey"] = 42;
    EXPECT_EQ(glyphonKey.get(), 1069u);
}

TEST_F(Settings, GetAfterSetGivesTheValueSetWithoutReadingTheDocument)
{
    configuration = json::parse(R"({"GlyphonEnabled": false})");
    glyphonEnabled.set(true);
    configuration["GlyphonEnabled"] = false;
    EXPECT_TRUE(glyphonEnabled.get());
}

TEST_F(Settings, FailedReadLeavesTheDocumentUnchanged)
{
    configuration = json::parse(R"({"GlyphonKey": "1069"})");
    EXPECT_EQ(glyphonKey.get(), 2093u);
    EXPECT_EQ(configuration, json::parse(R"({"GlyphonKey": "1069"})"));
}

TEST_F(Settings, AstralPathIsStoredAsFourByteUtf8AndReadBack)
{
    const std::u16string path = u"C:\\\xD83D\xDE00\\mine.jsonc";
    userDefinitionsFile.set(path);
    EXPECT_EQ(configuration["UserDefinitionsFile"].get<std::string>(), "C:\\\xF0\x9F\x98\x80\\mine.jsonc");

    // A later process: the same document, a fresh setting.
    const json saved = configuration;
    resetSettings();
    configuration = saved;
    EXPECT_EQ(userDefinitionsFile.get(), path);
}

TEST_F(Settings, ResetRestoresTheStateAtLibraryLoad)
{
    glyphonEnabled.set(true);
    glyphonKey.set(1);
    resetSettings();
    EXPECT_TRUE(configuration.is_null());
    EXPECT_FALSE(glyphonKey.isLoaded());
    EXPECT_EQ(glyphonKey.get(), 2093u);
    EXPECT_FALSE(glyphonEnabled.get());
}

// Reading one member of the document, by the setting's type.
struct ReadCase {
    const char* name;
    const char* document;
    bool glyphonEnabled;
    std::uint64_t glyphonKey;
    std::u16string userDefinitionsFile;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class SettingRead : public testing::TestWithParam<ReadCase> {
protected:
    void SetUp() override { resetSettings(); }
    void TearDown() override { resetSettings(); }
};

TEST_P(SettingRead, ConvertsOrKeepsTheDefault)
{
    const ReadCase& c = GetParam();
    configuration = json::parse(c.document);
    EXPECT_EQ(glyphonEnabled.get(), c.glyphonEnabled);
    EXPECT_EQ(glyphonKey.get(), c.glyphonKey);
    EXPECT_EQ(userDefinitionsFile.get(), c.userDefinitionsFile);
}

constexpr std::uint64_t d = 2093; // the default key

const ReadCase readCases[] = {
    {"empty_object", "{}", false, d, u""},
    {"all_present", R"({"GlyphonEnabled": true, "GlyphonKey": 1069, "UserDefinitionsFile": "C:\\u.jsonc"})", true,
     1069, u"C:\\u.jsonc"},
    {"document_is_an_array", R"([true, 1069])", false, d, u""},
    {"members_null", R"({"GlyphonEnabled": null, "GlyphonKey": null, "UserDefinitionsFile": null})", false, d, u""},
    {"number_is_not_a_boolean", R"({"GlyphonEnabled": 1})", false, d, u""},
    {"string_is_not_a_boolean", R"({"GlyphonEnabled": "true"})", false, d, u""},
    {"key_as_numeric_string", R"({"GlyphonKey": "1069"})", false, d, u""},
    {"key_as_boolean", R"({"GlyphonKey": true})", false, d, u""},
    {"key_as_object", R"({"GlyphonKey": {"v": 1}})", false, d, u""},
    {"key_zero", R"({"GlyphonKey": 0})", false, 0, u""},
    {"negative_integer_wraps", R"({"GlyphonKey": -1})", false, 18446744073709551615u, u""},
    {"most_negative_integer_wraps", R"({"GlyphonKey": -9223372036854775808})", false, 9223372036854775808u, u""},
    {"largest_unsigned", R"({"GlyphonKey": 18446744073709551615})", false, 18446744073709551615u, u""},
    {"float_truncates", R"({"GlyphonKey": 2093.9})", false, 2093, u""},
    {"float_exponent", R"({"GlyphonKey": 1.069e3})", false, 1069, u""},
    {"small_negative_float_truncates_to_zero", R"({"GlyphonKey": -0.9})", false, 0, u""},
    {"negative_float_wraps_after_truncation", R"({"GlyphonKey": -2.5})", false, 18446744073709551614u, u""},
    {"float_below_signed_range_fails", R"({"GlyphonKey": -1e19})", false, d, u""},
    {"float_at_two_to_the_64_fails", R"({"GlyphonKey": 18446744073709551616.0})", false, d, u""},
    {"huge_float_fails", R"({"GlyphonKey": 1e300})", false, d, u""},
    {"float_just_below_two_to_the_64", R"({"GlyphonKey": 18446744073709549568.0})", false, 18446744073709549568u,
     u""},
    {"file_as_number", R"({"UserDefinitionsFile": 5})", false, d, u""},
    {"file_as_array", R"({"UserDefinitionsFile": ["a"]})", false, d, u""},
    {"file_with_escaped_astral", R"({"UserDefinitionsFile": "\ud835\udc65.jsonc"})", false, d,
     u"\xD835\xDC65.jsonc"},
    {"file_empty_string", R"({"UserDefinitionsFile": ""})", false, d, u""},
    {"other_members_ignored", R"({"glyphonkey": 1, "GlyphonKey ": 2})", false, d, u""},
};

INSTANTIATE_TEST_SUITE_P(Table, SettingRead, testing::ValuesIn(readCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
