#include "settings/settings.h"

// One translation unit, so the document is constructed before the settings
// and the settings in this order (and destroyed in reverse).
nlohmann::json configuration;

Setting<bool> glyphonEnabled("GlyphonEnabled", &configuration, false);
Setting<std::uint64_t> glyphonKey("GlyphonKey", &configuration, defaultGlyphonKey);
Setting<bool> userDefinitionsEnabled("UserDefinitionsEnabled", &configuration, false);
Setting<std::u16string> userDefinitionsFile("UserDefinitionsFile", &configuration, std::u16string());
Setting<bool> showSequences("ShowSequences", &configuration, false);

void resetSettings()
{
    configuration = nullptr;
    glyphonEnabled = Setting<bool>("GlyphonEnabled", &configuration, false);
    glyphonKey = Setting<std::uint64_t>("GlyphonKey", &configuration, defaultGlyphonKey);
    userDefinitionsEnabled = Setting<bool>("UserDefinitionsEnabled", &configuration, false);
    userDefinitionsFile = Setting<std::u16string>("UserDefinitionsFile", &configuration, std::u16string());
    showSequences = Setting<bool>("ShowSequences", &configuration, false);
}
