/*
 * Builds a name from the key tokens of each compose-key sequence and keeps the latest result per
 * name in a sorted map. A second pass over the finished map drops names that a shorter one would
 * complete first; it cannot be folded into the first, since the shorter name may come on a later
 * line. Findings gather in one counter per kind and become report lines at the end. Keysym lookups
 * are dereferenced unchecked, which holds because the reader admits only sequences whose keysyms
 * it has found.
 */
#include "import/compose_import.h"

#include "shared/counted_examples.h"

#include "definitions/hex_digits.h"
#include "definitions/utf8.h"
#include "import/keysym_table.h"
#include "import/keysym_token.h"
#include "shared/json_string.h"

#include <cstdint>
#include <optional>

namespace {

std::string printable(const std::string& text) { return printableInComment(text); }

std::string placeText(const ComposePlace& place) { return printable(place.file) + ":" + std::to_string(place.line); }

std::string eventsText(const ComposeSequence& sequence)
{
    std::string text;
    for (const std::string& event : sequence.events) {
        if (!text.empty()) text += ' ';
        text += "<" + event + ">";
    }
    return text;
}

std::string sequenceText(const ComposeSequence& sequence)
{
    return eventsText(sequence) + " at " + placeText(sequence.place);
}

// What a name currently stands for. The pointer leads into the reading's sequences, which must
// stay unchanged while the map of names is in use.
struct Candidate {
    std::string value;
    const ComposeSequence* sequence;
};

// Compares keys by value instead of spelling: U0041 and A both give 0x41, so two lines that differ
// only in this way press the same keys.
std::vector<std::uint32_t> keysymValues(const ComposeSequence& sequence)
{
    std::vector<std::uint32_t> values;
    for (const std::string& event : sequence.events) values.push_back(findKeysym(event)->value);
    return values;
}

// The shortest other name that the name begins with, if any. Names are made
// of whole characters, so a byte prefix that is a name is a sequence of tokens.
template <typename Map>
typename Map::const_iterator shortestPrefixOf(const Map& names, const std::string& name)
{
    // Stops one byte short of the full length, so a name never finds itself. With ab, abc and abcd
    // in the map, abcd finds ab, not abc.
    for (std::size_t length = 1; length < name.size(); ++length) {
        const auto found = names.find(name.substr(0, length));
        if (found != names.end()) return found;
    }
    return names.end();
}

} // namespace

std::string printableInComment(const std::string& text)
{
    std::string out;
    for (const char32_t c : utf8ToCodePoints(text)) appendUtf8(out, c < 0x20 || c == 0x7F ? U'\xFFFD' : c);
    return out;
}

ComposeImport importComposeSequences(const ComposeReading& reading)
{
    ComposeImport result;
    CountedExamples deadKeys("sequence with a dead-key event, left out (a dead key types nothing by itself)",
                     "sequences with a dead-key event, left out (a dead key types nothing by itself)");
    CountedExamples noCharacter("sequence with a keysym that types no character, left out",
                        "sequences with a keysym that types no character, left out");
    CountedExamples hidden("sequence hidden by a shorter one that completes first, left out (the shorter is kept)",
                   "sequences hidden by a shorter one that completes first, left out (the shorter is kept)");
    CountedExamples duplicates("name given different results, the later line kept",
                       "names given different results, the later line kept");
    CountedExamples merged("sequence gives a name and result that an earlier line gives too, written once",
                   "sequences give a name and result that an earlier line gives too, written once");
    CountedExamples hexadecimal(
        "name begins with two hexadecimal digits, kept (typed, it takes precedence over bare hexadecimal entry)",
        "names begin with two hexadecimal digits, kept (typed, they take precedence over bare hexadecimal entry)");
    CountedExamples modifiers("line with modifiers, refused (modifiers cannot be part of a Glyphon sequence)",
                      "lines with modifiers, refused (modifiers cannot be part of a Glyphon sequence)");
    CountedExamples notUnderstood("line not understood, left out", "lines not understood, left out");
    std::size_t otherSequences = 0;
    bool otherKeysReplaced = false;

    for (const RefusedLine& refused : reading.refused) {
        if (refused.modifiers) {
            modifiers.add(placeText(refused.place));
        } else {
            notUnderstood.add(placeText(refused.place) + " (" + printable(refused.why) + ")");
        }
    }

    // Each sequence in reading order; a later line with the same name replaces an earlier one.
    std::map<std::string, Candidate> names;
    for (const ComposeSequence& sequence : reading.sequences) {
        // front() needs at least one event; the reader refuses lines without any.
        if (sequence.events.front() != "Multi_key") {
            ++otherSequences;
            continue;
        }
        // Counted before the checks below, so the number includes sequences that are then left
        // out.
        ++result.multiKeySequences;
        // Without this check a lone <Multi_key> would give an empty name.
        if (sequence.events.size() == 1) {
            notUnderstood.add(placeText(sequence.place) + " (nothing after <Multi_key>)");
            continue;
        }
        std::string name;
        std::optional<std::string> deadKey, silentKey;
        // Starts at 1 because the Glyphon key stands in for <Multi_key>. Only the first offending
        // event of each role is remembered, as the example for the report.
        for (std::size_t i = 1; i < sequence.events.size(); ++i) {
            const std::string& event = sequence.events[i];
            const KeysymToken token = keysymToken(event, *findKeysym(event));
            if (token.role == KeysymRole::deadKey && !deadKey) deadKey = event;
            if (token.role == KeysymRole::noCharacter && !silentKey) silentKey = event;
            name += token.token;
        }
        // Tested before the silent key, so a sequence with both is counted once, as a dead-key
        // one.
        if (deadKey) {
            deadKeys.add(sequenceText(sequence) + " (" + *deadKey + ")");
            continue;
        }
        if (silentKey) {
            noCharacter.add(sequenceText(sequence) + " (" + *silentKey + ")");
            continue;
        }
        std::string value;
        // The string wins when a line gives both a string and a keysym; the keysym's character is
        // used only when there is no string.
        if (sequence.resultString) {
            value = *sequence.resultString;
        } else {
            const Keysym keysym = *findKeysym(*sequence.resultKeysym);
            if (!keysym.character) {
                noCharacter.add(sequenceText(sequence) + " (the result " + *sequence.resultKeysym + ")");
                continue;
            }
            appendUtf8(value, *keysym.character);
        }
        // try_emplace leaves an existing entry as it is, so the earlier candidate can still be
        // compared and reported before it is replaced.
        const auto [entry, added] = names.try_emplace(name, Candidate{value, &sequence});
        if (!added) {
            // The earlier line stays the recorded place. Nothing is lost, so this does not count
            // against everythingCarried.
            if (entry->second.value == value) {
                merged.add(sequenceText(sequence) + " as " + sequenceText(*entry->second.sequence));
                continue;
            }
            // A line that redefines the same keys replaces the earlier one, as in the format; other keys that
            // come to the same name are a sequence lost.
            if (keysymValues(*entry->second.sequence) != keysymValues(sequence)) otherKeysReplaced = true;
            duplicates.add(printable(jsonStringFromUtf8(name)) + " at " + placeText(sequence.place) + " (" +
                           printable(jsonStringFromUtf8(value)) + ") over " + placeText(entry->second.sequence->place) +
                           " (" + printable(jsonStringFromUtf8(entry->second.value)) + ")");
            // Must follow the report entry above, which quotes the earlier value and place.
            entry->second = Candidate{value, &sequence};
        }
    }

    // Hidden names stay in the map while it is searched, without changing the outcome: the
    // shortest prefix found is itself never hidden, because a still shorter prefix of it would
    // also begin this name and would have been found first.
    for (const auto& [name, candidate] : names) {
        const auto shorter = shortestPrefixOf(names, name);
        if (shorter != names.end()) {
            hidden.add(sequenceText(*candidate.sequence) + " by " + sequenceText(*shorter->second.sequence));
            continue;
        }
        // A notice only: the name is still added below. It looks at the first two bytes, so a name
        // beginning with e1 is listed and one beginning with eg is not.
        if (name.size() >= 2 && isHexDigit(name[0]) && isHexDigit(name[1])) {
            hexadecimal.add(printable(jsonStringFromUtf8(name)) + " (" + sequenceText(*candidate.sequence) + ")");
        }
        result.definitions.emplace(name, CarriedDefinition{candidate.value, candidate.sequence->place});
    }

    // The sum is compared with zero first, then combined with the flag. Merged and hexadecimal
    // findings lose nothing and are left out of it; duplicates count only when different keys came
    // to the same name. Refused lines count whatever key they begin with, as they never became
    // sequences.
    result.everythingCarried = deadKeys.size() + noCharacter.size() + hidden.size() + modifiers.size() +
                                   notUnderstood.size() == 0 && !otherKeysReplaced;
    // The order of this list is the order of the report lines.
    for (const CountedExamples* finding :
         {&deadKeys, &noCharacter, &hidden, &duplicates, &merged, &hexadecimal, &modifiers, &notUnderstood}) {
        finding->appendLine(result.report);
    }
    if (otherSequences > 0) {
        result.report.push_back(std::to_string(otherSequences) +
                                (otherSequences == 1 ? " sequence does" : " sequences do") +
                                " not begin with <Multi_key>: the keyboard layout's own dead-key compositions, "
                                "not the Glyphon key's, so not carried over");
    }
    return result;
}
