// The plug-in's look-up for the browser test: with a default file in force,
// for each code point given (hexadecimal), a line of its bare code point way
// and its reference way as the help page writes keys ("-" for none), so that
// the page's script is held to the plug-in's answers.
#include "combiner_table.h"
#include "door/plugin_bridge.h"
#include "engine/character_lookup.h"

#include <cstdio>
#include <optional>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2 || !loadDefinitionsFrom(argv[1], std::nullopt).defaultOpened) {
        std::fprintf(stderr, "usage: lookup_answers DEFAULT-FILE HEX...\n");
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        std::u16string text;
        const auto codePoint = static_cast<char32_t>(std::stoul(argv[i], nullptr, 16));
        if (codePoint < 0x10000) {
            text += static_cast<char16_t>(codePoint);
        } else {
            text += static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
            text += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
        }
        std::string bare = "-", reference = "-";
        for (const WayToType& way : waysToType(text)) {
            if (way.kind == WayKind::codePoint) bare = tokensAsShown(way.tokens);
            if (way.kind == WayKind::characterReference) reference = tokensAsShown(way.tokens);
        }
        std::printf("%s\t%s\n", bare.c_str(), reference.c_str());
    }
    return 0;
}
