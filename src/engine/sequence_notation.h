#pragma once
// The notation of a sequence of key tokens, read by the command-line tool
// and written wherever a sequence is shown to a person (the help page, the
// look-up dialog, the display at the caret): tokens separated by single
// spaces; inside a token \s is a space, \\ a backslash, \r Enter, \t Tab, \e
// Escape, \b Backspace and \u{HEX} any code point other than a surrogate;
// everything else is literal, so a bracketed key name such as [Up] or
// [Caps\sLock] is written as it is.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct NotationError {
    std::size_t column = 0; // 1-based, counted in characters
    std::string message;
};

struct ParsedSequence {
    std::vector<std::u16string> tokens;
    bool ok = true;
    NotationError error; // when !ok
};

// An empty text is a sequence of no tokens.
ParsedSequence parseSequence(std::string_view text);

// Where a name holds bracketed key names ("[" + 1 to 31 characters other
// than brackets + "]"): byte ranges [begin, end), in order. Such a run can be
// one token, the name of a key without characters.
struct ByteSpan {
    std::size_t begin;
    std::size_t end;
};
std::vector<ByteSpan> keyNameSpans(std::string_view name);

// The inverse, for showing a definition's name as a typeable sequence: one
// token per character, a bracketed key name kept whole.
std::string sequenceNotation(std::string_view name);

// One token in the notation: every character escaped as needed, nothing split.
std::string tokenNotation(std::string_view token);

// Appends one token as a sequence is shown to a person: after a space unless
// out is empty, a lone Enter by its name "Enter", any other token as
// tokenNotation writes it (an unpaired surrogate as U+FFFD). It allocates
// nothing when out has the room: the display calls it at every key.
void appendTokenAsShown(std::u16string& out, std::u16string_view token);

// Appends a text the Glyphon key would type, as shown beside its keys: as it
// is, but a control character (a tab, a line break) by its escape, never
// raw. It allocates nothing when out has the room.
void appendTypedTextAsShown(std::u16string& out, std::u16string_view text);

// True for a token that names a key without characters, such as "[Up]".
bool isBracketedKeyName(const std::u16string& token);
