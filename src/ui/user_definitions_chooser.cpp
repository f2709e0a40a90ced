#include "ui/user_definitions_chooser.h"

#include <stdexcept>

#include "host/host_context.h"
#include "settings/settings.h"
#include "ui/file_dialog_failure.h"

void selectUserDefinitionsFile()
{
    const UserDefinitionsChooserEnding ending =
        runUserDefinitionsChooser({host.mainWindow, userDefinitionsFile.get(), checkConfirmedFile});
    if (endedWithoutFile(ending.showResult)) {
        carryOutChooserOutcome(chooserOutcome(ending.showResult, userDefinitionsEnabled.get(), std::nullopt), {});
        return;
    }
    if (ending.showResult < 0) {
        throw std::runtime_error(fileDialogFailureText("Show", ending.showResult));
    }
    carryOutChooserOutcome(chooserOutcome(ending.showResult, false, ending.selectedItem), ending.path);
}
