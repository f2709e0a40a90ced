#include "help_page.h"

#include "definitions/hex_digits.h"
#include "definitions/utf8.h"
#include "natural_order.h"
#include "notation/definitions_listing.h"

#include <algorithm>
#include <stdexcept>

namespace {

std::string namesOf(const std::u32string& codePoints, const UnicodeCharacters& characters)
{
    std::string out;
    for (const char32_t c : codePoints) {
        if (!out.empty()) out += ", ";
        const std::string name = characters.name(c);
        out += name.empty() ? "(no name)" : name;
    }
    return out;
}

std::string utf8Of(char32_t c)
{
    std::string text;
    appendUtf8(text, c);
    return text;
}

// A result as the page shows it: the text itself; a text that shows nothing
// (spaces, controls, format characters) in a marked box followed by its names.
std::string resultCell(const std::string& result, const UnicodeCharacters& characters)
{
    const std::u32string codePoints = utf8ToCodePoints(result);
    const bool blank = !codePoints.empty() && std::all_of(codePoints.begin(), codePoints.end(), [&](char32_t c) {
        return characters.showsNothing(c);
    });
    if (!blank) return "<td class=\"result\"><span class=\"glyph\">" + htmlEscaped(result) + "</span></td>";
    return "<td class=\"result\"><span class=\"glyph blank\">" + htmlEscaped(result) +
           "</span> <span class=\"blank-name\">" + htmlEscaped(namesOf(codePoints, characters)) + "</span></td>";
}

std::string cell(const char* kind, const std::string& text)
{
    return std::string("<td class=\"") + kind + "\">" + htmlEscaped(text) + "</td>";
}

std::string ruleField(const ListedRuleField& field, const UnicodeCharacters& characters)
{
    switch (field.kind) {
    case ListedRuleField::Kind::none: return "none";
    case ListedRuleField::Kind::asPlain: return "as plain";
    case ListedRuleField::Kind::character: break;
    }
    const std::string codePoint = codePointName(field.character);
    const std::string name = characters.name(field.character);
    return name.empty() ? codePoint : codePoint + " " + name;
}

std::string columns(std::initializer_list<const char*> kinds)
{
    std::string out = "<colgroup>";
    for (const char* kind : kinds) out += std::string("<col class=\"") + kind + "\">";
    return out + "</colgroup>\n";
}

std::string head(std::initializer_list<const char*> titles)
{
    std::string out = "<thead><tr>";
    for (const char* title : titles) out += std::string("<th scope=\"col\">") + title + "</th>";
    return out + "</tr></thead>\n";
}

std::string filterBar(const DefinitionsListing& listing)
{
    std::string names;
    for (const std::string& name : hexadecimalNames(listing)) names += (names.empty() ? "" : " ") + name;
    return "<div class=\"filter-bar\" id=\"filter-bar\">\n"
           "<p class=\"filter\"><label for=\"definitions-filter\">Filter:</label> "
           "<input type=\"search\" id=\"definitions-filter\" autocomplete=\"off\" spellcheck=\"false\" "
           "placeholder=\"e acute, \xC3\xA9, U+00E9, arrow or - &gt;\"></p>\n"
           "<p class=\"counts\"><a href=\"#definitions-list\">Definitions</a>: <span id=\"definitions-shown\"></span>"
           " \xC2\xB7 <a href=\"#combiner-list\">Made by the combiner</a>: <span id=\"combiner-shown\"></span>"
           " \xC2\xB7 <a href=\"#rules-list\">Rules</a>: <span id=\"rules-shown\"></span></p>\n"
           "<p class=\"character-answer\" id=\"character-answer\" data-hexadecimal-names=\"" +
           htmlEscaped(names) + "\" hidden></p>\n</div>\n";
}

std::string definitionsTable(const std::vector<ListedDefinition>& definitions, const DefinitionSections& sections,
                             const UnicodeCharacters& characters)
{
    // The rows of each section, then each section sorted.
    std::vector<std::string> order = sections.inOrder;
    if (std::find(order.begin(), order.end(), "") == order.end()) order.push_back("");
    std::vector<std::vector<const ListedDefinition*>> grouped(order.size());
    for (const ListedDefinition& d : definitions) {
        const auto found = sections.ofMember.find(d.name);
        const std::string title = found == sections.ofMember.end() ? std::string() : found->second;
        grouped[static_cast<std::size_t>(std::find(order.begin(), order.end(), title) - order.begin())].push_back(&d);
    }
    std::string out = "<h3 id=\"definitions-list\">Definitions (" + std::to_string(definitions.size()) + ")</h3>\n";
    out += "<table class=\"listing\" id=\"definitions-table\">\n" +
           columns({"sequence", "result", "code-points", "names"}) +
           head({"Sequence", "Result", "Code points", "Names"});
    for (std::size_t s = 0; s < order.size(); ++s) {
        std::vector<const ListedDefinition*>& rows = grouped[s];
        if (rows.empty()) continue;
        std::stable_sort(rows.begin(), rows.end(), [](const ListedDefinition* a, const ListedDefinition* b) {
            return sequenceBefore(a->sequence, b->sequence);
        });
        const std::string title = order[s].empty() ? std::string("Other definitions") : order[s];
        out += "<tbody data-section=\"" + htmlEscaped(title) + "\">\n<tr class=\"section-title\"><th colspan=\"4\">" +
               htmlEscaped(title) + "</th></tr>\n";
        for (const ListedDefinition* d : rows) {
            std::string codePoints;
            for (const char32_t c : d->codePoints) {
                if (!codePoints.empty()) codePoints += ' ';
                codePoints += codePointName(c);
            }
            out += "<tr>" + cell("sequence", d->sequence) + resultCell(d->result, characters) +
                   cell("code-points", codePoints) + cell("names", namesOf(d->codePoints, characters)) + "</tr>\n";
        }
        out += "</tbody>\n";
    }
    return out + "</table>\n";
}

std::string combinerTable(const std::vector<CombinerRow>& combinerRows, const UnicodeCharacters& characters)
{
    std::string out = "<h3 id=\"combiner-list\">Made by the combiner (" + std::to_string(combinerRows.size()) + ")</h3>\n";
    out += "<table class=\"listing\" id=\"combiner-table\">\n" +
           columns({"result", "marks-first", "letter-first", "code-points", "names"}) +
           head({"Result", "Marks first", "Letter first", "Code point", "Name"}) + "<tbody>\n";
    for (const CombinerRow& row : combinerRows) {
        out += "<tr>" + resultCell(utf8Of(row.character), characters) + cell("sequence", tokensAsShown(row.marksFirst)) +
               cell("sequence", tokensAsShown(row.letterFirst)) + cell("code-points", codePointName(row.character)) +
               cell("names", characters.name(row.character)) + "</tr>\n";
    }
    return out + "</tbody>\n</table>\n";
}

std::string rulesTable(const std::vector<ListedRule>& rules, const UnicodeCharacters& characters)
{
    std::string out = "<h3 id=\"rules-list\">Implicit combining rules (" + std::to_string(rules.size()) + ")</h3>\n";
    out += "<table class=\"listing\" id=\"rules-table\">\n" +
           columns({"character", "mark", "repeated", "after-up", "after-down"}) +
           head({"Character", "Mark", "Typed twice", "After [Up]", "After [Down]"}) + "<tbody>\n";
    for (const ListedRule& r : rules) {
        out += "<tr>" + cell("character", r.character) + cell("mark", ruleField(r.plain, characters)) +
               cell("repeated", ruleField(r.repeated, characters)) + cell("after-up", ruleField(r.afterUp, characters)) +
               cell("after-down", ruleField(r.afterDown, characters)) + "</tr>\n";
    }
    return out + "</tbody>\n</table>\n";
}

} // namespace

std::string htmlEscaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::vector<std::string> hexadecimalNames(const DefinitionsListing& listing)
{
    std::vector<std::string> names;
    for (const ListedDefinition& d : listing.definitions) {
        const std::string& name = d.name;
        if (!name.empty() && std::all_of(name.begin(), name.end(), isHexDigit)) names.push_back(name);
    }
    return names;
}

std::string definitionsTables(const DefinitionsListing& listing, const DefinitionSections& sections,
                              const std::vector<CombinerRow>& combinerRows, const UnicodeCharacters& characters)
{
    return filterBar(listing) + definitionsTable(listing.definitions, sections, characters) +
           combinerTable(combinerRows, characters) + rulesTable(listing.rules, characters);
}

std::string helpPage(std::string_view pageTemplate, std::string_view tables, std::string_view version)
{
    std::string page(pageTemplate);
    // The version first, so that nothing in the tables is taken for a placeholder.
    const std::string versionPlaceholder = "@GLYPHON_VERSION@";
    for (auto v = page.find(versionPlaceholder); v != std::string::npos; v = page.find(versionPlaceholder, v)) {
        page.replace(v, versionPlaceholder.size(), version);
        v += version.size();
    }
    const auto at = page.find(tablesPlaceholder);
    if (at == std::string::npos) {
        throw std::runtime_error("the template has no line " + std::string(tablesPlaceholder));
    }
    page.replace(at, tablesPlaceholder.size(), tables);
    return page;
}
