#include "ui/show_sequences_command.h"

#include "engine/sequence_display.h"
#include "host/menu_table.h"
#include "settings/settings.h"

void toggleShowSequences()
{
    showSequences.set(!showSequences.get());
    setMenuItemCheck(menuShowSequencesItem, showSequences.get());
    updateSequenceDisplay();
}
