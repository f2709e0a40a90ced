// The configuration file through a whole session: load, change one setting,
// save, load again. For any file the load accepts, the document holds the
// file's members without its null members; after the round trip every member
// but the three bookkeeping members the writer rewrites comes back unchanged,
// and the changed setting holds its new value.
//
// The last byte picks the setting to change; the file is the bytes before it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "definitions/definitions_reader.h"
#include "fuzz_host.h"
#include "platform/sim/scripted_user.h"
#include "settings/configuration_file.h"
#include "settings/settings.h"
#include "ui/configuration_questions.h"

namespace {

using nlohmann::json;

void fail(const char* what, const json& expected, const json& actual)
{
    std::cerr << "configuration fuzzer: " << what << "\nexpected: " << expected.dump()
              << "\nactual:   " << actual.dump() << "\n";
    std::abort();
}

// The members a session keeps: all but those the writer rewrites.
json keptMembers(json document)
{
    for (const char* bookkeeping : {"*ConfigurationCompatibleVersion*", "*ConfigurationFor*", "*ConfigurationVersion*"}) {
        document.erase(bookkeeping);
    }
    return document;
}

// Changes one setting; returns its key and new value as the document holds it.
std::pair<const char*, json> changeSetting(std::uint8_t choice)
{
    switch (choice % 4) {
    case 0:
        glyphonEnabled.set(!glyphonEnabled.get());
        return {"GlyphonEnabled", json(glyphonEnabled.get())};
    case 1:
        glyphonKey.set(0x1000u + choice);
        return {"GlyphonKey", json(std::uint64_t{0x1000u + choice})};
    case 2:
        userDefinitionsEnabled.set(!userDefinitionsEnabled.get());
        return {"UserDefinitionsEnabled", json(userDefinitionsEnabled.get())};
    default:
        userDefinitionsFile.set(u"C:\\D\u00E9fs\\\xD83D\xDE00 user.jsonc");
        return {"UserDefinitionsFile", json(std::string("C:\\D\xC3\xA9" "fs\\\xF0\x9F\x98\x80" " user.jsonc"))};
    }
}

void loadFresh(const std::u16string& directory)
{
    resetConfigurationFile();
    resetSettings();
    resetScriptedUser();
    loadConfigurationFromDirectory(directory, nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzHost fuzzHost;
    if (size == 0) return 0;
    const std::string_view file(reinterpret_cast<const char*>(data), size - 1);
    const std::u16string directory = fuzzHost.hostPath(u"config");
    fuzzHost.write(u"config\\Glyphon.json", file);

    loadFresh(directory);
    if (configurationIgnored || configuration.is_null()) return 0;

    json withoutNulls;
    withoutNulls.merge_patch(parseDefinitions(file));
    if (configuration != withoutNulls) fail("document after load", withoutNulls, configuration);

    const auto [key, value] = changeSetting(data[size - 1]);
    const json expected = keptMembers(configuration);
    saveConfigurationOwnedBy(nullptr);
    if (!scriptedUser.messageBoxes.shown.empty()) fail("a question at shutdown", json(), json(scriptedUser.messageBoxes.shown.size()));

    loadFresh(directory);
    if (configurationIgnored) fail("the saved file is refused", json(false), json(true));
    if (keptMembers(configuration) != expected) fail("members after the round trip", expected, keptMembers(configuration));
    if (configuration[key] != value) fail("the changed setting", value, configuration[key]);
    return 0;
}
