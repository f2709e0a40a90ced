#include "ui/user_definitions_choice.h"

#include "definitions/definitions_file.h"
#include "definitions/definitions_loader.h"
#include "host/adoption_watch.h"
#include "host/host_context.h"
#include "host/host_messages.h"
#include "host/send_message.h"
#include "settings/settings.h"
#include "ui/failure_message.h"

#include <exception>

ChooserOutcome chooserOutcome(std::int32_t showResult, bool userDefinitionsOn, std::optional<unsigned> selectedItem)
{
    if (endedWithoutFile(showResult)) {
        if (showResult == static_cast<std::int32_t>(noneButtonId) && userDefinitionsOn) {
            return ChooserOutcome::switchOff;
        }
        return ChooserOutcome::nothing;
    }
    if (showResult < 0) {
        return ChooserOutcome::fail;
    }
    return selectedItem.value_or(0) == selectItemId ? ChooserOutcome::select : ChooserOutcome::edit;
}

void carryOutChooserOutcome(ChooserOutcome outcome, const std::u16string& path)
{
    switch (outcome) {
    case ChooserOutcome::switchOff:
        userDefinitionsEnabled.set(false);
        loadDefinitions();
        break;
    case ChooserOutcome::select:
        userDefinitionsFile.set(path);
        userDefinitionsEnabled.set(true);
        loadDefinitions();
        break;
    case ChooserOutcome::edit:
        if (sendMessage(host.mainWindow, NPPM_DOOPEN, 0, reinterpret_cast<std::intptr_t>(path.c_str())) != 0) {
            // Open and current: the current buffer is the file, watched from now on.
            recordWatchEvent(WatchEvent::fileOpenedForEditing,
                             static_cast<BufferId>(sendMessage(host.mainWindow, NPPM_GETCURRENTBUFFERID, 0, 0)));
        }
        break;
    case ChooserOutcome::nothing:
    case ChooserOutcome::fail:
        break;
    }
}

ConfirmationVerdict confirmationVerdict(std::optional<unsigned> selectedItem,
                                        const std::optional<nlohmann::json>& fileContent)
{
    if (selectedItem == editItemId || !fileContent.has_value() || !fileContent->is_discarded()) {
        return ConfirmationVerdict::accept;
    }
    return ConfirmationVerdict::refuse;
}

TaskDialogRequest invalidJsonFileDialog(WindowHandle owner, const std::u16string& path)
{
    TaskDialogRequest request;
    request.owner = owner;
    request.title = userDefinitionsChooserTitle;
    request.mainInstruction = u"Invalid JSON file";
    request.content = u"\"" + path + u"\" is not a valid JSON file. Please choose a different file.";
    request.commonButtons = 0;
    request.icon = TaskDialogIcon::error;
    return request;
}

ConfirmationVerdict examineConfirmedFile(std::optional<unsigned> selectedItem,
                                         const std::function<std::u16string()>& resultPath,
                                         const std::function<WindowHandle()>& dialogWindow)
{
    if (selectedItem == editItemId) {
        return ConfirmationVerdict::accept;
    }
    const std::u16string path = resultPath();
    if (confirmationVerdict(selectedItem, readDefinitionsFile(path)) == ConfirmationVerdict::accept) {
        return ConfirmationVerdict::accept;
    }
    showTaskDialog(invalidJsonFileDialog(dialogWindow(), path));
    return ConfirmationVerdict::refuse;
}

ConfirmationVerdict checkConfirmedFile(std::optional<unsigned> selectedItem,
                                       const std::function<std::u16string()>& resultPath,
                                       const std::function<WindowHandle()>& dialogWindow) noexcept
{
    std::exception_ptr failure;
    try {
        return examineConfirmedFile(selectedItem, resultPath, dialogWindow);
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        WindowHandle owner = nullptr;
        try {
            owner = dialogWindow();
        } catch (...) {
            // No window to own it: the message is shown all the same.
        }
        showFailureMessage(exceptionText(failure), owner);
    } catch (...) {
        // Not even the message could be shown; the file is still refused.
    }
    return ConfirmationVerdict::refuse;
}
