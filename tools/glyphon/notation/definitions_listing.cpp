#include "notation/definitions_listing.h"

#include "definitions/hex_digits.h"
#include "definitions/utf8.h"
#include "engine/sequence_notation.h"
#include "notation/definitions_analysis.h"
#include "shared/json_string.h"
#include "shared/text_utf8.h"

#include <vector>

namespace {

std::vector<ListedDefinition> reachableDefinitions(const nlohmann::json& document)
{
    std::vector<ListedDefinition> listed;
    if (!document.is_object()) return listed;
    const TypeableDefinitions typeable(document);
    for (auto it = document.begin(); it != document.end(); ++it) {
        const std::string& name = it.key();
        if (!typeable.typeable(name, *it)) continue;
        const std::string& result = it->get_ref<const std::string&>();
        listed.push_back({name, sequenceNotation(name), result, utf8ToCodePoints(result)});
    }
    return listed;
}

ListedRuleField listedField(std::uint32_t value, bool arrowField)
{
    if (value == 0) return {};
    if (arrowField && value == 1) return {ListedRuleField::Kind::asPlain};
    return {ListedRuleField::Kind::character, static_cast<char32_t>(value)};
}

std::string codePointList(const std::u32string& codePoints)
{
    std::string out;
    for (const char32_t c : codePoints) {
        if (!out.empty()) out += ' ';
        out += codePointName(c);
    }
    return out;
}

// The rule's character written as one token of the notation.
std::string ruleCharacter(const std::string& character)
{
    const std::string notation = tokenNotation(character);
    return notation.empty() ? "\"\"" : notation;
}

std::string ruleField(const ListedRuleField& field)
{
    switch (field.kind) {
    case ListedRuleField::Kind::none: return "none";
    case ListedRuleField::Kind::asPlain: return "as plain";
    case ListedRuleField::Kind::character: break;
    }
    return codePointName(field.character);
}

nlohmann::ordered_json ruleFieldJson(const ListedRuleField& field)
{
    switch (field.kind) {
    case ListedRuleField::Kind::none: return false;
    case ListedRuleField::Kind::asPlain: return true;
    case ListedRuleField::Kind::character: break;
    }
    return codePointName(field.character);
}

std::size_t width(const std::string& text) { return utf8ToCodePoints(text).size(); }

std::string padded(const std::string& text, std::size_t columns)
{
    const std::size_t used = width(text);
    return text + std::string(used < columns ? columns - used : 0, ' ');
}

// Rows of cells, each column as wide as its widest cell, two spaces apart.
std::string table(const std::vector<std::vector<std::string>>& rows)
{
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], width(row[i]));
    }
    std::string out;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += i + 1 < row.size() ? padded(row[i], widths[i] + 2) : row[i];
        }
        out += line + "\n";
    }
    return out;
}

} // namespace

std::string codePointName(char32_t codePoint) { return "U+" + hexText(codePoint, 4); }

DefinitionsListing listDefinitions(const nlohmann::json& inForce,
                                   const std::map<std::u16string, CombiningRule>& rules)
{
    DefinitionsListing listing;
    listing.definitions = reachableDefinitions(inForce);
    for (const auto& [key, rule] : rules) {
        listing.rules.push_back({utf16ToUtf8(key), listedField(rule.plain, false), listedField(rule.repeated, false),
                                 listedField(rule.afterUp, true), listedField(rule.afterDown, true)});
    }
    return listing;
}

std::string listAsTable(const DefinitionsListing& listing)
{
    std::string out = "Definitions: " + std::to_string(listing.definitions.size()) + "\n";
    if (!listing.definitions.empty()) {
        std::vector<std::vector<std::string>> rows = {{"SEQUENCE", "RESULT", "CODE POINTS"}};
        for (const ListedDefinition& d : listing.definitions) {
            rows.push_back({wellFormedUtf8(d.sequence), jsonStringFromUtf8(d.result), codePointList(d.codePoints)});
        }
        out += table(rows);
    }
    out += "\nRules: " + std::to_string(listing.rules.size()) + "\n";
    if (!listing.rules.empty()) {
        std::vector<std::vector<std::string>> rows = {{"CHARACTER", "PLAIN", "REPEATED", "AFTER [Up]", "AFTER [Down]"}};
        for (const ListedRule& r : listing.rules) {
            rows.push_back({ruleCharacter(r.character), ruleField(r.plain), ruleField(r.repeated), ruleField(r.afterUp),
                            ruleField(r.afterDown)});
        }
        out += table(rows);
    }
    return out;
}

std::string listAsJson(const DefinitionsListing& listing)
{
    nlohmann::ordered_json document = {{"definitions", nlohmann::ordered_json::array()},
                                       {"rules", nlohmann::ordered_json::array()}};
    for (const ListedDefinition& d : listing.definitions) {
        nlohmann::ordered_json codePoints = nlohmann::ordered_json::array();
        for (const char32_t c : d.codePoints) codePoints.push_back(codePointName(c));
        document["definitions"].push_back(
            {{"sequence", d.sequence}, {"name", d.name}, {"result", d.result}, {"codePoints", codePoints}});
    }
    for (const ListedRule& r : listing.rules) {
        document["rules"].push_back({{"character", r.character},
                                     {"plain", ruleFieldJson(r.plain)},
                                     {"repeated", ruleFieldJson(r.repeated)},
                                     {"afterUp", ruleFieldJson(r.afterUp)},
                                     {"afterDown", ruleFieldJson(r.afterDown)}});
    }
    return document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}
