#pragma once
// Runs sequences written in the tool's notation through a typist and prints,
// one line per sequence, what the editor received as a JSON string. A
// sequence with a notation error prints null, its message goes to the error
// stream, and the others are still answered.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

// Types one sequence of tokens from a fresh engine state; returns the text the editor received.
using SequenceTypist = std::function<std::u16string(const std::vector<std::u16string>& tokens)>;

// The exit status: 0, or 2 when any sequence had a notation error.
int typeSequenceArguments(const std::vector<std::string>& sequences, std::ostream& out, std::ostream& err,
                          const SequenceTypist& typist);

// One sequence a line; a carriage return at the end of a line is ignored.
// Each answer is flushed at once, so the tool can answer a user line by line.
int typeSequenceLines(std::istream& in, std::ostream& out, std::ostream& err, const SequenceTypist& typist);

// Flushes the results; false (after saying so) when they could not all be
// written: a full disk or a closed pipe loses them, which is no success.
bool resultsWritten(std::ostream& out, std::ostream& err);
