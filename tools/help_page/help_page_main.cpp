// Writes the user guide: the page template with the table of every definition
// and rule in force in a definitions file, read as the plug-in reads it.
//   glyphon_help_page DEFINITIONS UNICODE_DATA TEMPLATE VERSION OUTPUT
#include "definition_sections.h"
#include "definitions/combining_rules_builder.h"
#include "definitions/definitions_reader.h"
#include "definitions_listing.h"
#include "help_page.h"
#include "unicode_names.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

bool readFile(const std::string& path, std::string& text)
{
    std::ifstream stream(path, std::ios::binary);
    if (!stream) return false;
    std::ostringstream content;
    content << stream.rdbuf();
    text = content.str();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::cerr << "usage: glyphon_help_page DEFINITIONS UNICODE_DATA TEMPLATE VERSION OUTPUT\n";
        return 2;
    }
    std::string definitionsText, pageTemplate;
    if (!readFile(argv[1], definitionsText)) {
        std::cerr << "glyphon_help_page: cannot read " << argv[1] << '\n';
        return 2;
    }
    if (!readFile(argv[3], pageTemplate)) {
        std::cerr << "glyphon_help_page: cannot read " << argv[3] << '\n';
        return 2;
    }
    std::ifstream unicodeData(argv[2]);
    const UnicodeNames names(unicodeData);
    if (names.empty()) {
        std::cerr << "glyphon_help_page: no character names in " << argv[2] << '\n';
        return 2;
    }

    const nlohmann::json document = parseDefinitions(definitionsText);
    if (!document.is_object()) {
        std::cerr << "glyphon_help_page: " << argv[1] << " is not a valid definitions file\n";
        return 1;
    }
    CombiningRuleTable rules;
    if (const auto found = document.find(implicitCombiningRulesMember); found != document.end() && found->is_object()) {
        buildCombiningRules(*found, rules);
    }
    const nlohmann::json listing = nlohmann::json::parse(listAsJson(document, rules));

    try {
        const std::string page =
            helpPage(pageTemplate, definitionsTables(listing, memberSections(definitionsText), names), argv[4]);
        std::ofstream out(argv[5], std::ios::binary);
        out << page;
        out.close();
        if (!out) {
            std::cerr << "glyphon_help_page: cannot write " << argv[5] << '\n';
            return 2;
        }
    } catch (const std::exception& e) {
        std::cerr << "glyphon_help_page: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
