#include "host/door/menu_commands.h"

#include "host/door/busy_scope.h"
#include "host/door/host_boundary.h"
#include "host/editor_call.h"
#include "host/menu_table.h"
#include "ui/about_dialog.h"
#include "ui/activation_command.h"
#include "ui/character_lookup_command.h"
#include "ui/show_sequences_command.h"
#include "ui/glyphon_key_dialog.h"
#include "ui/user_definitions_adoption.h"
#include "ui/user_definitions_chooser.h"

namespace {

template <typename Command>
void runMenuCommand(Command&& command) noexcept
{
    atHostBoundary([&command] {
        const BusyScope busy;
        attachCurrentView();
        command();
    });
}

} // namespace

void menuEnabled() { runMenuCommand(toggleActivation); }

void menuGlyphonKey() { runMenuCommand(showGlyphonKeyDialog); }

void menuUserDefinitionsFile() { runMenuCommand(selectUserDefinitionsFile); }

void menuNewUserDefinitionsFile() { runMenuCommand(newUserDefinitionsFile); }

void menuHelpAbout() { runMenuCommand(showAboutDialog); }

void menuCharacterLookup() { runMenuCommand(showCharacterLookup); }

void menuShowSequences() { runMenuCommand(toggleShowSequences); }

void fillMenuCommands()
{
    menuTable[menuEnabledItem].command = menuEnabled;
    menuTable[menuGlyphonKeyItem].command = menuGlyphonKey;
    menuTable[menuUserDefinitionsFileItem].command = menuUserDefinitionsFile;
    menuTable[menuNewUserDefinitionsFileItem].command = menuNewUserDefinitionsFile;
    menuTable[menuHelpAboutItem].command = menuHelpAbout;
    menuTable[menuCharacterLookupItem].command = menuCharacterLookup;
    menuTable[menuShowSequencesItem].command = menuShowSequences;
}
