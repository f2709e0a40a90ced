// Writes the user guide: the page template with the tables of every definition
// and rule in force in a definitions file, loaded as the plug-in loads it, and
// of every character the combiner makes with its rules, each typed through
// the plug-in's engine before it is written.
//   glyphon_help_page DEFINITIONS UNICODE_DATA TEMPLATE VERSION OUTPUT
#include "check/member_lines.h"
#include "combiner_table.h"
#include "definition_sections.h"
#include "definitions/utf8.h"
#include "door/plugin_bridge.h"
#include "help_page.h"
#include "notation/definitions_listing.h"
#include "settings/whole_text.h"
#include "unicode_characters.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

bool readFile(const std::string& path, std::string& text)
{
    std::ifstream stream(path, std::ios::binary);
    if (!stream) return false;
    text = readWholeText(stream);
    return !stream.bad();
}

// The rule characters in the order the file writes them, a name written
// twice at both places (the table itself is ordered by the characters' code units).
std::vector<std::u16string> rulesInFileOrder(const std::string& definitionsText)
{
    std::vector<std::u16string> order;
    for (const WrittenName& rule : findMemberLines(definitionsText, implicitCombiningRulesMember).rules) {
        order.push_back(utf8ToUtf16(rule.name));
    }
    return order;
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
    const UnicodeCharacters characters(unicodeData);
    if (characters.empty()) {
        std::cerr << "glyphon_help_page: no characters in " << argv[2] << '\n';
        return 2;
    }

    if (!loadDefinitionsFrom(argv[1], std::nullopt).defaultOpened || !definitionsInForce().is_object()) {
        std::cerr << "glyphon_help_page: " << argv[1] << " is not a valid definitions file\n";
        return 1;
    }
    const DefinitionsListing listing = listDefinitions(definitionsInForce(), rulesInForce());
    const std::vector<CombinerRow> rows =
        combinerRows(characters, keysForMarks(rulesInForce(), rulesInFileOrder(definitionsText)), tokensTypeExactly);

    try {
        const std::string page =
            helpPage(pageTemplate, definitionsTables(listing, memberSections(definitionsText), rows, characters), argv[4]);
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
