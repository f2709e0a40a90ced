#include "import/user_definitions_writer.h"

#include "shared/json_string.h"

namespace {

std::string counted(std::size_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

} // namespace

std::string importSummary(const ComposeImport& imported)
{
    return counted(imported.definitions.size(), "definition", "definitions") + " from " +
           counted(imported.multiKeySequences, "<Multi_key> sequence", "<Multi_key> sequences") + ".";
}

std::string importedDefinitionsText(const ComposeImport& imported, const std::string& source)
{
    std::string text;
    const auto comment = [&text](const std::string& line) { text += (line.empty() ? "//" : "// " + line) + "\n"; };
    comment("Glyphon user definitions made by glyphon import from the X11 Compose file \"" +
            printableInComment(source) + "\".");
    comment(importSummary(imported));
    for (const std::string& line : imported.report) comment(line);
    comment("");
    comment("To use it, choose this file as the user definitions file (Plugins > Glyphon > User definitions file...).");
    comment("Each name is the keys that follow the Glyphon key, which takes the place of Multi_key; the value is what");
    comment("they type. On keyboard layouts where ' \" ` ^ ~ are dead keys, type those characters as the dead key,");
    comment("then Space.");
    text += "{\n";
    std::size_t left = imported.definitions.size();
    for (const auto& [name, definition] : imported.definitions) {
        text += "    " + jsonStringFromUtf8(name) + ": " + jsonStringFromUtf8(definition.value) + (--left > 0 ? ",\n" : "\n");
    }
    text += "}\n";
    return text;
}
