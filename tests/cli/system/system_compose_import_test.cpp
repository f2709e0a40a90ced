// The system's own en_US.UTF-8 Compose table imported with glyphon import,
// then every carried-over sequence typed back with glyphon type over an
// empty default file: each types exactly the result string of its line in
// the Compose file, read here on its own.
#include "engine/sequence_notation.h"
#include "glyphon_main.h"
#include "import/compose_import.h"
#include "import/compose_reader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <unistd.h>

namespace {

const std::string systemCompose = "/usr/share/X11/locale/en_US.UTF-8/Compose";

std::string fileText(const std::filesystem::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) result.push_back(line);
    return result;
}

struct ToolRun {
    int status;
    std::string out, err;
};

ToolRun glyphon(const std::vector<std::string>& arguments, const std::string& input = "")
{
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = runGlyphon(arguments, in, out, err, "no-shipped-file.jsonc");
    return {status, out.str(), err.str()};
}

// The quoted result string of a Compose line, read without the importer:
// the text after the events' colon, with the \" and \\ escapes that the
// system table uses (any other escape fails the test).
std::string resultStringOf(const std::string& line)
{
    const std::size_t colon = line.find(':'); // keysym names hold no colon
    std::size_t i = line.find('"', colon);
    if (colon == std::string::npos || i == std::string::npos) {
        ADD_FAILURE() << "no result string in: " << line;
        return {};
    }
    std::string result;
    for (++i; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] == '\\') {
            ++i;
            if (line[i] != '"' && line[i] != '\\') ADD_FAILURE() << "an escape this test does not read in: " << line;
        }
        result += line[i];
    }
    return result;
}

class SystemComposeImport : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(std::filesystem::exists(systemCompose)) << systemCompose << " is missing (Debian package libx11-data)";
        folder = std::filesystem::path(testing::TempDir()) / ("glyphon-import-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "empty.jsonc") << "{}\n";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(SystemComposeImport, EveryCarriedSequenceTypesItsComposeResult)
{
    const std::string imported = (folder / "imported.jsonc").string();
    const std::string empty = (folder / "empty.jsonc").string();
    const ToolRun import = glyphon({"import", systemCompose, "--output", imported});
    ASSERT_NE(import.status, 2) << import.err;
    EXPECT_EQ(import.status, 1) << "the table has dead-key sequences, which are left out";
    // Standard output holds the same file, and the report goes to standard error either way.
    const ToolRun toStandardOutput = glyphon({"import", systemCompose});
    EXPECT_EQ(toStandardOutput.out, fileText(imported));
    EXPECT_EQ(toStandardOutput.err, import.err);

    const ToolRun check = glyphon({"check", empty, "--user", imported});
    EXPECT_EQ(check.status, 0) << check.out;
    EXPECT_EQ(check.out.find(": error:"), std::string::npos) << check.out;

    // Where each definition comes from, to read its result in the Compose file itself.
    const ComposeReading reading = readComposeFile(systemCompose, ComposeIncludeSettings{},
                                                   [](const std::string& path) -> std::optional<std::string> {
                                                       return fileText(path);
                                                   });
    const ComposeImport carried = importComposeSequences(reading);
    const nlohmann::json written = nlohmann::json::parse(fileText(imported), nullptr, false, true);
    ASSERT_TRUE(written.is_object());
    ASSERT_EQ(written.size(), carried.definitions.size());
    ASSERT_GT(written.size(), 1000u);

    const std::vector<std::string> composeLines = lines(fileText(systemCompose));
    std::string sequences;
    std::vector<std::string> expected;
    for (const auto& [name, definition] : carried.definitions) {
        ASSERT_TRUE(written.contains(name)) << name;
        ASSERT_EQ(definition.place.file, systemCompose);
        expected.push_back(resultStringOf(composeLines.at(definition.place.line - 1)));
        EXPECT_EQ(written[name].get<std::string>(), expected.back()) << name;
        sequences += sequenceNotation(name) + "\n";
    }

    const ToolRun typed = glyphon({"type", "--definitions", empty, "--user", imported}, sequences);
    EXPECT_EQ(typed.status, 0) << typed.err;
    const std::vector<std::string> answers = lines(typed.out);
    ASSERT_EQ(answers.size(), expected.size());
    const std::vector<std::string> notations = lines(sequences);
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const nlohmann::json answer = nlohmann::json::parse(answers[i], nullptr, false);
        if (answer.is_string() && answer.get<std::string>() == expected[i]) continue;
        if (++wrong <= 10) ADD_FAILURE() << notations[i] << " typed " << answers[i] << ", not " << expected[i];
    }
    EXPECT_EQ(wrong, 0u) << "of " << answers.size() << " sequences";
}

// The number at the start of the report line that holds the words; 0 when there is none.
std::size_t reportedCount(const std::string& report, const std::string& words)
{
    for (const std::string& line : lines(report)) {
        if (line.find(words) != std::string::npos) return std::stoul(line);
    }
    return 0;
}

std::size_t linesHolding(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (const std::string& line : lines(text)) count += line.find(part) != std::string::npos ? 1 : 0;
    return count;
}

TEST_F(SystemComposeImport, WhatTheReportSaysOfTheShippedDefaultsIsWhatCheckFinds)
{
    const std::string defaults = GLYPHON_SOURCE_DIR "/dist/Glyphon/glyphon-default.jsonc";
    const std::string imported = (folder / "imported.jsonc").string();
    const ToolRun import = glyphon({"import", systemCompose, "--definitions", defaults, "--output", imported});
    ASSERT_NE(import.status, 2) << import.err;
    const ToolRun check = glyphon({"check", defaults, "--user", imported});
    ASSERT_EQ(check.status, 0) << check.out;

    // Default names blocked by an imported name, and imported names blocked by a default one: check names the
    // blocker's file and line when it lies in the other file.
    const std::size_t madeUntypeable = reportedCount(import.err, "can no longer be typed (a shorter imported name");
    const std::size_t blocked = reportedCount(import.err, "imported definitions can never be typed with");
    EXPECT_GT(madeUntypeable + blocked, 0u) << import.err;
    EXPECT_EQ(madeUntypeable, linesHolding(check.out, "(" + imported + " line")) << check.out;
    EXPECT_EQ(blocked, linesHolding(check.out, "(" + defaults + " line")) << check.out;

    // Overrides with a different result: check notes every override, the report only those that change.
    std::size_t changed = 0;
    for (const std::string& line : lines(check.out)) {
        const std::size_t at = line.find(" overrides the default definition (");
        if (at == std::string::npos) continue;
        const std::string change = line.substr(at + 35);
        const std::size_t becomes = change.find(" becomes ");
        changed += change.substr(0, becomes) + ")" != change.substr(becomes + 9) ? 1 : 0;
    }
    EXPECT_EQ(reportedCount(import.err, "get a different result"), changed) << check.out;
}

} // namespace
