#include "support/definitions_fixture.h"

#include "definitions/definitions_table.h"
#include "host/host_context.h"
#include "host/menu_table.h"
#include "settings/settings.h"

namespace {

void resetRecords()
{
    resetDefinitionsTable();
    resetSettings();
    for (FuncItem& item : menuTable) {
        item.commandId = 0;
    }
}

} // namespace

DefinitionsFixture::DefinitionsFixture() : folder(u"glyphon-definitions")
{
    resetRecords();
    hostDouble.pluginHomePath = folder.hostPath(u"plugins");
    menuTable[menuUserDefinitionsFileItem].commandId = userDefinitionsCommandId;
}

DefinitionsFixture::~DefinitionsFixture()
{
    resetRecords();
    host = {};
}

std::u16string DefinitionsFixture::defaultFile() const
{
    return folder.hostPath(u"plugins\\Glyphon\\glyphon-default.jsonc");
}

void DefinitionsFixture::writeDefaultFile(std::string_view text)
{
    folder.write(u"plugins\\Glyphon\\glyphon-default.jsonc", text);
}

std::u16string DefinitionsFixture::writeUserFile(std::string_view text, std::u16string_view name)
{
    folder.write(name, text);
    return folder.hostPath(name);
}

void DefinitionsFixture::useUserFile(const std::u16string& path)
{
    userDefinitionsFile.set(path);
    userDefinitionsEnabled.set(true);
}
