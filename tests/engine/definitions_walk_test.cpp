// Looking sequence texts up among the definitions: the search the engine
// uses, held to the outcomes of a walk over every member in order.
#include "definitions/definitions_loader.h"
#include "definitions/definitions_merge.h"
#include "definitions/definitions_table.h"
#include "engine/definitions_walk.h"
#include "support/definitions_fixture.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

class DefinitionsWalk : public testing::Test {
protected:
    void TearDown() override { resetDefinitionsTable(); }
};

struct WalkCase {
    const char* name;
    json document;
    std::string text;
    WalkOutcome outcome;
    std::string value; // when complete
};

void expectBothWalks(const WalkCase& c)
{
    definitions = c.document;
    for (const auto walk : {walkDefinitions, walkDefinitionsInOrder}) {
        const WalkResult result = walk(c.text);
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        if (c.outcome == WalkOutcome::complete) {
            ASSERT_NE(result.value, nullptr) << c.name;
            EXPECT_EQ(*result.value, c.value) << c.name;
        } else {
            EXPECT_EQ(result.value, nullptr) << c.name;
        }
    }
}

TEST_F(DefinitionsWalk, Outcomes)
{
    const json some = {{"ab", "X"}, {"ab1", "Y"}, {"b", "Z"}};
    const WalkCase cases[] = {
        {"an exact name is met before its extensions", some, "ab", WalkOutcome::complete, "X"},
        {"prefix of a longer name", json{{"ab1", "Y"}}, "ab", WalkOutcome::incomplete, ""},
        {"no name begins with the text", json{{"ab1", "Y"}}, "ac", WalkOutcome::noMatch, ""},
        {"text longer than every name", some, "ab12", WalkOutcome::noMatch, ""},
        {"names below the text decide nothing", json{{"a", "A"}, {"c", "C"}}, "b", WalkOutcome::noMatch, ""},
        {"the empty name never matches a token", json{{"", "E"}}, "a", WalkOutcome::noMatch, ""},
        {"empty value is still a definition", json{{"a", ""}}, "a", WalkOutcome::complete, ""},
        {"byte order, not character order", json{{"\xC3\xA9", "e"}, {"z", "z"}}, "\xC3", WalkOutcome::incomplete, ""},
        {"a name with U+0000", json{{std::string("a\0b", 3), "N"}}, std::string("a\0", 2), WalkOutcome::incomplete, ""},
    };
    for (const WalkCase& c : cases) expectBothWalks(c);
}

TEST_F(DefinitionsWalk, MembersThatAreNotStringsArePassedOver)
{
    const json notStrings[] = {json::object(), json(5), json(2.5), json(true), json::array({"x"}), json(nullptr)};
    for (const json& value : notStrings) {
        const WalkCase cases[] = {
            {"exact name without a string", json{{"ab", value}}, "ab", WalkOutcome::noMatch, ""},
            {"exact name without a string, longer string name", json{{"ab", value}, {"abc", "C"}}, "ab",
             WalkOutcome::incomplete, ""},
            {"between the text and a longer string name", json{{"a", value}, {"a!", value}, {"a1", "X"}}, "a",
             WalkOutcome::incomplete, ""},
            {"between the text and its exact name", json{{"a", "A"}, {"a!", value}}, "a", WalkOutcome::complete, "A"},
            {"only non-strings begin with the text", json{{"a!", value}, {"a1", value}, {"b", "B"}}, "a",
             WalkOutcome::noMatch, ""},
        };
        for (const WalkCase& c : cases) expectBothWalks(c);
    }
    // The rules member is one of them.
    expectBothWalks({"rules member", json{{"implicit combining rules", {{"'", {769, false, true, false}}}}},
                     "implicit combining rules", WalkOutcome::noMatch, ""});
}

TEST_F(DefinitionsWalk, DocumentsThatAreNotObjectsOfferNothing)
{
    const json documents[] = {json(nullptr), json(json::value_t::discarded), json::array({"a", "b"}),
                              json::array({json::array({"a", "A"})}), json("a"), json(1), json(false)};
    for (const json& document : documents) {
        expectBothWalks({"not an object", document, "a", WalkOutcome::noMatch, ""});
    }
}

std::string printable(const json& value)
{
    return value.dump(-1, ' ', true, json::error_handler_t::replace);
}

// Random documents over a small alphabet, with values of every kind, so that
// names share prefixes and non-strings stand everywhere among them.
TEST_F(DefinitionsWalk, TheSearchAgreesWithTheWalkInOrder)
{
    std::mt19937 random(20261220);
    const std::string alphabet = std::string("ab\xC3\xA9", 4) + std::string(1, '\0') + "\x7F";
    auto randomText = [&](int maximumLength) {
        std::string text;
        const int length = std::uniform_int_distribution<int>(0, maximumLength)(random);
        for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
        return text;
    };
    for (int round = 0; round < 300; ++round) {
        json document = json::object();
        const int members = std::uniform_int_distribution<int>(0, 30)(random);
        for (int i = 0; i < members; ++i) {
            const std::string name = randomText(4);
            switch (random() % 4) {
            case 0: document[name] = nullptr; break;
            case 1: document[name] = 1; break;
            default: document[name] = name + "!"; break;
            }
        }
        definitions = document;
        for (int probe = 0; probe < 30; ++probe) {
            const std::string text = randomText(5);
            const WalkResult searched = walkDefinitions(text);
            const WalkResult walked = walkDefinitionsInOrder(text);
            ASSERT_EQ(searched.outcome, walked.outcome) << printable(document) << " text " << printable(json(text));
            ASSERT_EQ(searched.value, walked.value);
        }
    }
}

// Every key of random texts typed one after another, in documents of a few
// names and of a few hundred over a few letters (long runs of names sharing
// a prefix), agrees with the walk in order at every key.
TEST_F(DefinitionsWalk, EveryKeyOfARunningSequenceAgreesWithTheWalkInOrder)
{
    std::mt19937 random(20261221);
    const std::string alphabet = std::string("ab\xC3\xA9", 4) + std::string(1, '\0') + ":";
    auto randomText = [&](int minimumLength, int maximumLength) {
        std::string text;
        const int length = std::uniform_int_distribution<int>(minimumLength, maximumLength)(random);
        for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
        return text;
    };
    for (int round = 0; round < 200; ++round) {
        json document = json::object();
        const int members = std::uniform_int_distribution<int>(0, round % 2 ? 20 : 400)(random);
        for (int i = 0; i < members; ++i) {
            const std::string name = randomText(1, 6);
            switch (random() % 5) {
            case 0: document[name] = nullptr; break;
            case 1: document[name] = json::array(); break;
            default: document[name] = name + "!"; break;
            }
        }
        definitions = document;
        for (int sequence = 0; sequence < 30; ++sequence) {
            const std::string typed = randomText(1, 8);
            for (std::size_t keys = 1; keys <= typed.size(); ++keys) {
                const std::string text = typed.substr(0, keys);
                const WalkResult searched = walkDefinitions(text);
                const WalkResult walked = walkDefinitionsInOrder(text);
                ASSERT_EQ(searched.outcome, walked.outcome)
                    << printable(document) << " after the keys of " << printable(json(text));
                ASSERT_EQ(searched.value, walked.value) << printable(json(text));
            }
        }
    }
}

// A document replaced or merged into between two keys of a sequence: the
// next key searches the document in force.
using RunningSequenceAcrossLoads = DefinitionsFixture;

TEST_F(RunningSequenceAcrossLoads, ALoadInTheMiddleOfASequence)
{
    definitions = json{{"ab", "X"}, {"b", "Y"}};
    ASSERT_EQ(walkDefinitions("a").outcome, WalkOutcome::incomplete);
    writeDefaultFile(R"({"aa": "Z", "c": "C"})");
    ASSERT_TRUE(replaceDefinitionsFromFile(defaultFile()));
    const WalkResult found = walkDefinitions("aa");
    ASSERT_EQ(found.outcome, WalkOutcome::complete);
    EXPECT_EQ(*found.value, "Z");
}

TEST_F(RunningSequenceAcrossLoads, AMergeInTheMiddleOfASequence)
{
    definitions = json{{"ab", "X"}};
    ASSERT_EQ(walkDefinitions("a").outcome, WalkOutcome::incomplete); // first member: "ab"
    ASSERT_TRUE(mergeUserDefinitions(definitions, json{{"aa", "Z"}}));
    const WalkResult found = walkDefinitions("aa");
    ASSERT_EQ(found.outcome, WalkOutcome::complete) << "a name merged in before the previous key's member was passed over";
    EXPECT_EQ(*found.value, "Z");
}

} // namespace
