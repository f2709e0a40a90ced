/*
 * Reads a Compose file line by line and follows an include at the point where it stands, so
 * sequences arrive as if the included text were pasted in. Nested reads share one result. Trouble
 * takes one of two paths: a thrown LineRefusal costs a single line and reading goes on, while
 * setting the result's failure ends the reading at each level of includes. File contents come
 * through the caller's function.
 */
#include "import/compose_reader.h"

#include "definitions/hex_digits.h"
#include "definitions/utf8.h"
#include "import/keysym_table.h"

#include <string_view>

namespace {

// The starting file has depth 0, so files down to depth 16 are read and an include inside one of
// those fails. This is what ends a file that includes itself.
constexpr int deepestInclude = 16;

bool isSpace(char c) { return c == ' ' || c == '\t'; }
bool isNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Leading ! and ~ are stripped first, so ~Shift matches Shift, and a lone ! becomes the empty word
// that heads the list.
bool isModifierWord(std::string_view word)
{
    while (!word.empty() && (word.front() == '!' || word.front() == '~')) word.remove_prefix(1);
    static constexpr std::string_view modifiers[] = {"", "None", "Ctrl", "Lock", "Caps", "Shift", "Alt", "Meta"};
    for (const std::string_view modifier : modifiers) {
        if (word == modifier) return true;
    }
    return false;
}

// Thrown for a line that is refused; caught per line.
struct LineRefusal {
    bool modifiers;
    std::string why;
};

// A position in one line. It only views the text, so the line must outlive it and the views it
// returns; a copy is cheap and serves for looking ahead.
class LineScanner {
public:
    explicit LineScanner(std::string_view text) : text(text) {}

    void skipSpace()
    {
        while (at < text.size() && isSpace(text[at])) ++at;
    }
    // A # ends the line here, but quoted() tests the text's size instead, so a # inside a string
    // is kept.
    bool atEnd() const { return at >= text.size() || text[at] == '#'; }
    // Gives a null character past the end, which lets callers compare without a bounds check of
    // their own.
    char peek() const { return at < text.size() ? text[at] : '\0'; }
    void advance() { ++at; }

    std::string_view word()
    {
        const std::size_t begin = at;
        while (at < text.size() && !isSpace(text[at]) && text[at] != '<' && text[at] != ':' && text[at] != '"') ++at;
        return text.substr(begin, at - begin);
    }

    // May return an empty view: <> yields an empty event name, which knownKeysym then refuses.
    std::string_view name()
    {
        const std::size_t begin = at;
        while (at < text.size() && isNameCharacter(text[at])) ++at;
        return text.substr(begin, at - begin);
    }

    // A quoted string, the opening quote under the scanner; escapes resolved to bytes.
    std::string quoted()
    {
        ++at;
        std::string bytes;
        for (;;) {
            if (at >= text.size()) throw LineRefusal{false, "a string without its closing quote"};
            const char c = text[at++];
            if (c == '"') return bytes;
            if (c != '\\') {
                bytes += c;
                continue;
            }
            if (at >= text.size()) throw LineRefusal{false, "a string without its closing quote"};
            const char kind = text[at];
            if (kind == '\\' || kind == '"') {
                bytes += kind;
                ++at;
            } else if (kind >= '0' && kind <= '7') {
                unsigned value = 0;
                // Takes at most three digits: \101 is 1*64 + 0*8 + 1 = 65, the letter A. Three
                // digits can reach \777, hence the range check after the loop.
                for (int digits = 0; digits < 3 && at < text.size() && text[at] >= '0' && text[at] <= '7'; ++digits) {
                    value = value * 8 + static_cast<unsigned>(text[at++] - '0');
                }
                if (value > 0xFF) throw LineRefusal{false, "an octal escape beyond \\377"};
                bytes += static_cast<char>(value);
            } else if (kind == 'x' || kind == 'X') {
                ++at;
                unsigned value = 0;
                int digits = 0;
                // Takes at most two digits, so \x3ab is the byte 0x3A followed by the letter b,
                // and the value cannot exceed 0xFF.
                for (; digits < 2 && at < text.size() && hexDigitValue(text[at]) >= 0; ++digits) {
                    value = value * 16 + static_cast<unsigned>(hexDigitValue(text[at++]));
                }
                if (digits == 0) throw LineRefusal{false, "\\x without hexadecimal digits"};
                bytes += static_cast<char>(value);
            } else {
                throw LineRefusal{false, std::string("an unknown escape \\") + kind};
            }
        }
    }

private:
    std::string_view text;
    std::size_t at = 0;
};

// Escapes produce single bytes, so \xc3\xa9 is a character only once both are in place; the check
// therefore runs on the finished string. It passes when decoding and encoding again gives back the
// same bytes.
bool isWellFormedUtf8(const std::string& bytes)
{
    std::string again;
    for (const char32_t c : utf8ToCodePoints(bytes)) appendUtf8(again, c);
    return again == bytes;
}

std::string knownKeysym(std::string_view name)
{
    if (name.empty()) throw LineRefusal{false, "an empty keysym name"};
    if (!findKeysym(name)) throw LineRefusal{false, "an unknown keysym " + std::string(name)};
    return std::string(name);
}

// One object serves the whole tree of includes. It keeps references to the settings and the
// reading function, so both must outlive it.
class ComposeFileReading {
public:
    ComposeFileReading(const ComposeIncludeSettings& settings, const ComposeFileReader& readFile)
        : settings(settings), readFile(readFile)
    {
    }

    // includedFrom is null for the starting file; otherwise it is the include line, named when the
    // file cannot be read.
    void read(const std::string& path, int depth, const ComposePlace* includedFrom)
    {
        if (result.failure) return;
        // Lines are views into this string, which stays alive in this call while an include on one
        // of its lines is read.
        const std::optional<std::string> content = readFile(path);
        if (!content) {
            result.failure = "cannot read " + path;
            if (includedFrom) result.failure = placeText(*includedFrom) + ": cannot read the included file " + path;
            return;
        }
        ComposePlace place{path, 0};
        std::size_t begin = 0;
        // A final newline adds no empty last line, since begin then equals the size. The failure
        // test stops this file after a nested include has failed.
        while (begin < content->size() && !result.failure) {
            std::size_t end = content->find('\n', begin);
            if (end == std::string::npos) end = content->size();
            std::string_view line(content->data() + begin, end - begin);
            // Lets files with CRLF line ends read like those with LF.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            ++place.line;
            try {
                // Refusals inside an included file are caught by its own read(), so they are
                // recorded at their own place and do not refuse the include line.
                readLine(line, place, depth);
            } catch (const LineRefusal& refusal) {
                result.refused.push_back({place, refusal.modifiers, refusal.why});
            }
            begin = end + 1;
        }
    }

    ComposeReading result;

private:
    static std::string placeText(const ComposePlace& place) { return place.file + ":" + std::to_string(place.line); }

    void readLine(std::string_view line, const ComposePlace& place, int depth)
    {
        LineScanner scanner(line);
        scanner.skipSpace();
        if (scanner.atEnd()) return;
        if (scanner.peek() != '<') {
            // Looks ahead on a copy. If no quoted name follows the word include, the original
            // scanner is still at the start and the line is refused below as a misplaced word.
            LineScanner keyword = scanner;
            if (keyword.name() == "include") {
                keyword.skipSpace();
                if (keyword.peek() == '"') return readInclude(keyword, place, depth);
            }
        }
        ComposeSequence sequence;
        sequence.place = place;
        bool modifiers = false;
        for (;;) {
            scanner.skipSpace();
            if (scanner.atEnd()) throw LineRefusal{false, "no colon before the result"};
            const char c = scanner.peek();
            if (c == ':') break;
            if (c == '<') {
                scanner.advance();
                const std::string_view name = scanner.name();
                if (scanner.peek() != '>') throw LineRefusal{false, "an event without its closing >"};
                scanner.advance();
                sequence.events.push_back(std::string(name));
                continue;
            }
            if (c == '"') throw LineRefusal{false, "no colon before the result"};
            // Never empty here: the spaces, #, <, : and quote that could end it at once have been
            // handled above, so the loop moves forward.
            const std::string_view word = scanner.word();
            if (!isModifierWord(word)) throw LineRefusal{false, "\"" + std::string(word) + "\" where an event belongs"};
            // Only noted for now, so a line that also lacks its colon or has a broken event is
            // reported as not understood. Unknown keysyms are looked up later and do not take
            // precedence.
            modifiers = true;
        }
        if (modifiers) throw LineRefusal{true, "modifiers"};
        if (sequence.events.empty()) throw LineRefusal{false, "no events before the colon"};
        // Importing relies on this check when it looks the names up again.
        for (const std::string& event : sequence.events) knownKeysym(event);
        scanner.advance(); // the colon
        scanner.skipSpace();
        if (scanner.peek() == '"') {
            sequence.resultString = scanner.quoted();
            if (!isWellFormedUtf8(*sequence.resultString)) throw LineRefusal{false, "a result string that is not UTF-8"};
            scanner.skipSpace();
        }
        if (isNameCharacter(scanner.peek())) {
            sequence.resultKeysym = knownKeysym(scanner.name());
            scanner.skipSpace();
        }
        if (!sequence.resultString && !sequence.resultKeysym) throw LineRefusal{false, "no result after the colon"};
        if (!scanner.atEnd()) throw LineRefusal{false, "more after the result"};
        // Reached only by a line read to its end, so a refused line leaves no partial sequence
        // behind.
        result.sequences.push_back(std::move(sequence));
    }

    void readInclude(LineScanner& scanner, const ComposePlace& place, int depth)
    {
        const std::string spelled = scanner.quoted();
        scanner.skipSpace();
        if (!scanner.atEnd()) throw LineRefusal{false, "more after the included file's name"};
        std::string path;
        // With /usr/share/X11/locale and en_US.UTF-8, %L becomes
        // /usr/share/X11/locale/en_US.UTF-8/Compose. The character after % is consumed with it, so
        // %%L gives a literal %L.
        for (std::size_t i = 0; i < spelled.size(); ++i) {
            if (spelled[i] != '%') {
                path += spelled[i];
                continue;
            }
            const char kind = i + 1 < spelled.size() ? spelled[++i] : '\0';
            if (kind == '%') {
                path += '%';
            } else if (kind == 'L' || kind == 'S') {
                // A missing directory or home stops the whole reading, whereas an unknown
                // substitution refuses just this line.
                if (!settings.localeDirectory) {
                    result.failure = placeText(place) + ": %" + kind + " " + settings.localeDirectoryNeed;
                    return;
                }
                path += *settings.localeDirectory;
                if (kind == 'L') path += "/" + settings.locale + "/Compose";
            } else if (kind == 'H') {
                if (!settings.home) {
                    result.failure = placeText(place) + ": %H needs " + settings.homeVariable + ", which is not set";
                    return;
                }
                path += *settings.home;
            } else {
                throw LineRefusal{false, kind == '\0' ? std::string("a lone % in the included file's name")
                                                      : std::string("an unknown substitution %") + kind};
            }
        }
        if (depth + 1 > deepestInclude) {
            result.failure = placeText(place) + ": includes nested more than " + std::to_string(deepestInclude) +
                             " deep (does a file include itself?)";
            return;
        }
        read(path, depth + 1, &place);
    }

    const ComposeIncludeSettings& settings;
    const ComposeFileReader& readFile;
};

} // namespace

ComposeReading readComposeFile(const std::string& path, const ComposeIncludeSettings& settings,
                               const ComposeFileReader& readFile)
{
    ComposeFileReading reading(settings, readFile);
    reading.read(path, 0, nullptr);
    // A member is not moved implicitly on return; without std::move the whole result would be
    // copied.
    return std::move(reading.result);
}
