// Answering sequences one a line, with a typist that shows what it was given.
#include "notation/sequence_batch.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Shows the tokens it received, joined by "|".
std::u16string showTokens(const std::vector<std::u16string>& tokens)
{
    std::u16string shown;
    for (const auto& token : tokens) {
        if (!shown.empty()) shown += u'|';
        shown += token;
    }
    return shown;
}

struct Typed {
    int status;
    std::string out;
    std::string err;
};

Typed typeLines(const std::string& input)
{
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = typeSequenceLines(in, out, err, showTokens);
    return {status, out.str(), err.str()};
}

TEST(SequenceLines, AnswersEachLine)
{
    const Typed run = typeLines("e '\n& # 2 3 3 ;\n\n[Caps\\sLock]\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "\"e|'\"\n\"&|#|2|3|3|;\"\n\"\"\n\"[Caps Lock]\"\n");
    EXPECT_EQ(run.err, "");
}

TEST(SequenceLines, IgnoresACarriageReturnAtTheEndOfALine)
{
    const Typed run = typeLines("e '\r\n\r\na\\r\r\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "\"e|'\"\n\"\"\n\"a\\r\"\n");
}

TEST(SequenceLines, AnswersALastLineWithoutLineFeed)
{
    EXPECT_EQ(typeLines("a\nb").out, "\"a\"\n\"b\"\n");
    EXPECT_EQ(typeLines("").out, "");
}

TEST(SequenceLines, PrintsNullForANotationErrorAndGoesOn)
{
    const Typed run = typeLines("a\n a\nb\nc \\q\n\xFF\nd\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "\"a\"\nnull\n\"b\"\nnull\nnull\n\"d\"\n");
    EXPECT_EQ(run.err,
              "glyphon: line 2, column 1: a space before the first token\n"
              "glyphon: line 4, column 3: unknown escape \\q\n"
              "glyphon: line 5, column 1: invalid UTF-8 (byte 0xFF)\n");
}

TEST(SequenceLines, OnlyOneCarriageReturnIsIgnored)
{
    // A second one is part of the token: an Enter key typed literally.
    EXPECT_EQ(typeLines("a\r\r\n").out, "\"a\\r\"\n");
}

// Hands out its text, then fails as a read from a folder or a broken device does.
class FailingAfterText : public std::stringbuf {
public:
    explicit FailingAfterText(const std::string& text) : std::stringbuf(text) {}

protected:
    int_type underflow() override
    {
        const int_type next = std::stringbuf::underflow();
        if (traits_type::eq_int_type(next, traits_type::eof())) throw std::ios_base::failure("read error");
        return next;
    }
};

TEST(SequenceLines, AnInputThatCannotBeReadIsAnError)
{
    FailingAfterText source("a\nb\n");
    std::istream in(&source);
    std::ostringstream out, err;
    EXPECT_EQ(typeSequenceLines(in, out, err, showTokens), 2);
    EXPECT_EQ(out.str(), "\"a\"\n\"b\"\n");
    EXPECT_EQ(err.str(), "glyphon: the input cannot be read after line 2\n");
}

TEST(SequenceLines, AnOutputThatCannotBeWrittenIsAnError)
{
    std::istringstream in("a\nb\n");
    std::ostringstream out, err;
    out.setstate(std::ios::badbit);
    EXPECT_EQ(typeSequenceLines(in, out, err, showTokens), 2);
    EXPECT_EQ(err.str(), "glyphon: the results cannot be written\n");

    std::ostringstream arguments;
    arguments.setstate(std::ios::badbit);
    EXPECT_EQ(typeSequenceArguments({"a"}, arguments, err, showTokens), 2);
}

TEST(SequenceArguments, NamesTheSequenceOfAnError)
{
    std::ostringstream out, err;
    const int status = typeSequenceArguments({"e '", "e  '", ""}, out, err, showTokens);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(out.str(), "\"e|'\"\nnull\n\"\"\n");
    EXPECT_EQ(err.str(), "glyphon: sequence 2, column 3: two spaces in a row (tokens are separated by one space)\n");
}

TEST(SequenceArguments, EachSequenceStandsAlone)
{
    std::vector<std::size_t> sizes;
    std::ostringstream out, err;
    typeSequenceArguments({"a b c", "d"}, out, err, [&](const std::vector<std::u16string>& tokens) {
        sizes.push_back(tokens.size());
        return std::u16string();
    });
    EXPECT_EQ(sizes, (std::vector<std::size_t>{3, 1}));
}

} // namespace
