#include "notation/sequence_batch.h"

#include "engine/sequence_notation.h"
#include "shared/json_string.h"

#include <istream>
#include <ostream>

namespace {

// Answers one sequence; false when its notation is wrong.
bool answer(const std::string& text, const std::string& where, std::ostream& out, std::ostream& err,
            const SequenceTypist& typist)
{
    const ParsedSequence sequence = parseSequence(text);
    if (!sequence.ok) {
        out << "null\n";
        err << "glyphon: " << where << ", column " << sequence.error.column << ": " << sequence.error.message << '\n';
        return false;
    }
    out << jsonString(typist(sequence.tokens)) << '\n';
    return true;
}

} // namespace

bool resultsWritten(std::ostream& out, std::ostream& err)
{
    out.flush();
    if (out) return true;
    err << "glyphon: the results cannot be written\n";
    return false;
}

int typeSequenceArguments(const std::vector<std::string>& sequences, std::ostream& out, std::ostream& err,
                          const SequenceTypist& typist)
{
    bool allGood = true;
    for (std::size_t i = 0; i < sequences.size(); ++i) {
        allGood &= answer(sequences[i], "sequence " + std::to_string(i + 1), out, err, typist);
    }
    return resultsWritten(out, err) && allGood ? 0 : 2;
}

int typeSequenceLines(std::istream& in, std::ostream& out, std::ostream& err, const SequenceTypist& typist)
{
    bool allGood = true;
    std::string line;
    std::size_t number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        allGood &= answer(line, "line " + std::to_string(number), out, err, typist);
        out.flush();
    }
    if (in.bad()) {
        // A read that failed (a folder as the input, a broken device) is not the end of the input.
        err << "glyphon: the input cannot be read";
        if (number > 0) err << " after line " << number;
        err << '\n';
        allGood = false;
    }
    return resultsWritten(out, err) && allGood ? 0 : 2;
}
