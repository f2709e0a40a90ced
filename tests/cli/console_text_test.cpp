// The text a Windows console is given and gives back, piece by piece.
#include "shared/console_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct OutputCase {
    const char* what;
    std::vector<std::string> pieces; // written one after another
    std::u16string shown;            // everything the console receives, the end included
};

TEST(ConsoleOutputText, CharactersSplitBetweenWritesArriveWhole)
{
    const std::vector<OutputCase> cases = {
        {"plain text", {"\"\xC3\xA9\"\n"}, u"\"\u00E9\"\n"},
        {"two bytes split", {"\xC3", "\xA9"}, u"\u00E9"},
        {"three bytes split after one", {"a\xE2", "\x82\xAC"}, u"a\u20AC"},
        {"three bytes split after two", {"\xE2\x82", "\xAC" "b"}, u"\u20AC" "b"},
        {"four bytes a byte at a time", {"\xF0", "\x9F", "\x98", "\x80"}, u"\xD83D\xDE00"},
        {"four bytes split after three", {"x\xF0\x9F\x98", "\x80y"}, u"x\xD83D\xDE00y"},
        {"an empty piece changes nothing", {"\xC3", "", "\xA9"}, u"\u00E9"},
        {"a stray continuation byte is not held", {"a\x80", "b"}, u"a\uFFFD" "b"},
        {"a byte that begins nothing is not held", {"\xFF", "\xA9"}, u"\uFFFD\uFFFD"},
        {"a lead byte cut short by a new character", {"\xE2", "a"}, u"\uFFFD" "a"},
        {"unfinished at the end", {"a\xE2\x82"}, u"a\uFFFD\uFFFD"},
        {"a complete character is never held", {"\xC3\xA9"}, u"\u00E9"},
    };
    for (const OutputCase& c : cases) {
        ConsoleOutputText text;
        std::u16string shown;
        for (const std::string& piece : c.pieces) shown += text.convert(piece);
        shown += text.finish();
        EXPECT_EQ(shown, c.shown) << c.what;
    }
}

TEST(ConsoleOutputText, WhatIsCompleteIsGivenAtOnce)
{
    ConsoleOutputText text;
    EXPECT_EQ(text.convert("\"\xC3\xA9\"\n\xF0\x9F"), u"\"\u00E9\"\n");
    EXPECT_EQ(text.convert("\x98\x80"), u"\xD83D\xDE00");
    EXPECT_EQ(text.finish(), u"");
}

struct InputCase {
    const char* what;
    std::vector<std::u16string> reads;
    std::string text; // everything given, the end included
    bool ended;
};

TEST(ConsoleInputText, ReadsBecomeUtf8UntilCtrlZBeginsALine)
{
    const std::vector<InputCase> cases = {
        {"a line as the console gives it", {u"s s\r\n"}, "s s\r\n", false},
        {"not ASCII", {u"\u00E9 '\r\n"}, "\xC3\xA9 '\r\n", false},
        {"a pair in one read", {u"\xD83D\xDE00\r\n"}, "\xF0\x9F\x98\x80\r\n", false},
        {"a pair split between reads", {u"a\xD83D", u"\xDE00\r\n"}, "a\xF0\x9F\x98\x80\r\n", false},
        {"a lone high surrogate at the end", {u"a\xD83D"}, "a\xEF\xBF\xBD", false},
        {"a lone low surrogate", {u"\xDE00\r\n"}, "\xEF\xBF\xBD\r\n", false},
        {"Ctrl+Z alone on a line", {u"s s\r\n", u"\x1A\r\n"}, "s s\r\n", true},
        {"Ctrl+Z after lines of the same read", {u"a\r\nb\r\n\x1A\r\nc\r\n"}, "a\r\nb\r\n", true},
        {"nothing after Ctrl+Z", {u"\x1A\r\n", u"more\r\n"}, "", true},
        {"Ctrl+Z inside a line is text", {u"a\x1A\r\n"}, "a\x1A\r\n", false},
        {"Ctrl+Z at the very start", {u"\x1A"}, "", true},
    };
    for (const InputCase& c : cases) {
        ConsoleInputText input;
        std::string text;
        for (const std::u16string& read : c.reads) text += input.convert(read);
        text += input.finish();
        EXPECT_EQ(text, c.text) << c.what;
        EXPECT_EQ(input.ended(), c.ended) << c.what;
    }
}

} // namespace
