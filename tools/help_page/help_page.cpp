#include "help_page.h"

#include "definitions/definitions_table.h"
#include "definitions/utf8.h"

#include <stdexcept>
#include <vector>

namespace {

// The filter: case-insensitive, a row stays when any one of its cells holds
// the typed text; an empty box shows every row. Inline, so the page works
// offline and from the plug-in's folder.
const char* const filterScript = R"(<script>
(function () {
  'use strict';
  var box = document.getElementById('definitions-filter');
  var count = document.getElementById('definitions-shown');
  var rows = Array.prototype.slice.call(document.querySelectorAll('table.listing tbody tr'));
  var cells = rows.map(function (row) {
    return Array.prototype.map.call(row.cells, function (cell) { return cell.textContent.toLowerCase(); });
  });
  function apply() {
    var wanted = box.value.toLowerCase();
    var shown = 0;
    rows.forEach(function (row, i) {
      var keep = wanted === '' || cells[i].some(function (text) { return text.indexOf(wanted) !== -1; });
      row.hidden = !keep;
      if (keep) { shown += 1; }
    });
    count.textContent = wanted === '' ? rows.length + ' rows' : shown + ' of ' + rows.length + ' rows';
  }
  box.addEventListener('input', apply);
  box.addEventListener('change', apply);
  apply();
}());
</script>
)";

std::string sectionOf(const std::map<std::string, std::string>& sections, const std::string& member)
{
    const auto found = sections.find(member);
    return found == sections.end() ? std::string() : found->second;
}

char32_t codePointOf(const std::string& name) // "U+00E9"
{
    return static_cast<char32_t>(std::stoul(name.substr(2), nullptr, 16));
}

std::string namesOf(const std::string& result, const UnicodeNames& names)
{
    std::string out;
    for (const char32_t c : utf8ToCodePoints(result)) {
        if (!out.empty()) out += ", ";
        const std::string name = names.name(c);
        out += name.empty() ? "(no name)" : name;
    }
    return out;
}

std::string ruleField(const nlohmann::json& field, const UnicodeNames& names)
{
    if (field.is_boolean()) return field.get<bool>() ? "as plain" : "none";
    const std::string codePoint = field.get<std::string>();
    const std::string name = names.name(codePointOf(codePoint));
    return name.empty() ? codePoint : codePoint + " " + name;
}

std::string row(const std::vector<std::string>& cells, const std::vector<const char*>& classes)
{
    std::string out = "<tr>";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        out += std::string("<td class=\"") + classes[i] + "\">" + htmlEscaped(cells[i]) + "</td>";
    }
    return out + "</tr>\n";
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

std::string definitionsTables(const nlohmann::json& listing, const std::map<std::string, std::string>& sections,
                              const UnicodeNames& names)
{
    const nlohmann::json& definitions = listing.at("definitions");
    const nlohmann::json& rules = listing.at("rules");
    std::string out;
    out += "<p class=\"filter\"><label for=\"definitions-filter\">Filter:</label> "
           "<input type=\"search\" id=\"definitions-filter\" autocomplete=\"off\" spellcheck=\"false\" "
           "placeholder=\"arrow, \xE2\x86\x92, U+2192 or - &gt;\"> <span id=\"definitions-shown\"></span></p>\n";

    out += "<h3 id=\"definitions-list\">Definitions (" + std::to_string(definitions.size()) + ")</h3>\n";
    out += "<table class=\"listing\" id=\"definitions-table\">\n<thead><tr><th>Sequence</th><th>Result</th>"
           "<th>Code points</th><th>Names</th><th>Section</th></tr></thead>\n<tbody>\n";
    for (const nlohmann::json& d : definitions) {
        std::string codePoints;
        for (const nlohmann::json& c : d.at("codePoints")) {
            if (!codePoints.empty()) codePoints += ' ';
            codePoints += c.get<std::string>();
        }
        const std::string result = d.at("result").get<std::string>();
        out += row({d.at("sequence").get<std::string>(), result, codePoints, namesOf(result, names),
                    sectionOf(sections, d.at("name").get<std::string>())},
                   {"sequence", "result", "code-points", "names", "section"});
    }
    out += "</tbody>\n</table>\n";

    out += "<h3 id=\"rules-list\">Implicit combining rules (" + std::to_string(rules.size()) + ")</h3>\n";
    out += "<table class=\"listing\" id=\"rules-table\">\n<thead><tr><th>Character</th><th>Mark</th>"
           "<th>Typed twice</th><th>After [Up]</th><th>After [Down]</th><th>Section</th></tr></thead>\n<tbody>\n";
    const std::string rulesSection = sectionOf(sections, implicitCombiningRulesMember);
    for (const nlohmann::json& r : rules) {
        out += row({r.at("character").get<std::string>(), ruleField(r.at("plain"), names),
                    ruleField(r.at("repeated"), names), ruleField(r.at("afterUp"), names),
                    ruleField(r.at("afterDown"), names), rulesSection},
                   {"character", "mark", "repeated", "after-up", "after-down", "section"});
    }
    out += "</tbody>\n</table>\n";
    out += filterScript;
    return out;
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
