#include "ui/character_lookup_command.h"

#include "engine/character_lookup.h"
#include "host/host_context.h"
#include "host/host_paths.h"
#include "ui/about_commands.h"
#include "ui/character_lookup_text.h"
#include "ui/task_dialog.h"
#include "ui/text_at_caret.h"

void showCharacterLookup()
{
    const TextAtCaret found = readTextAtCaret();
    const bool looked = found.kind == CaretText::character || found.kind == CaretText::selection;
    const LookupAnswer answer = looked ? lookUpText(found.text) : LookupAnswer{};
    const LookupDialogText text = lookupDialogText(found, answer);

    TaskDialogRequest request;
    request.owner = host.mainWindow;
    request.title = u"Glyphon";
    request.mainInstruction = text.mainInstruction;
    request.content = text.content;
    request.commonButtons = taskDialogCloseButton;
    if (text.offersHelpPage) {
        request.ownButtons.push_back({openHelpPageButton, u"Open the help page"});
    }
    if (showTaskDialog(request) == static_cast<TaskDialogAnswer>(openHelpPageButton)) {
        openHelpPage(pluginHomePath());
    }
}
