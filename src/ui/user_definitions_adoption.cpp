#include "ui/user_definitions_adoption.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "definitions/definitions_file.h"
#include "definitions/definitions_loader.h"
#include "host/adoption_watch.h"
#include "host/editor_call.h"
#include "host/editor_messages.h"
#include "host/host_context.h"
#include "host/host_messages.h"
#include "host/host_paths.h"
#include "host/send_message.h"
#include "settings/settings.h"
#include "ui/adoption_dialogs.h"
#include "ui/task_dialog.h"
#include "ui/user_definitions_model.h"

namespace {

std::intptr_t sendToHost(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)
{
    return sendMessage(host.mainWindow, message, wParam, lParam);
}

} // namespace

void newUserDefinitionsFile()
{
    const std::string content = readModelFile(modelFilePath(pluginHomePath()));

    sendToHost(NPPM_MENUCOMMAND, 0, IDM_FILE_NEW);
    const auto bufferId = static_cast<BufferId>(sendToHost(NPPM_GETCURRENTBUFFERID, 0, 0));
    if (sendToHost(NPPM_SETBUFFERENCODING, bufferId, uniUTF8) == 0) {
        return;
    }
    sendToHost(NPPM_SETBUFFERLANGTYPE, bufferId, L_JSON5);

    attachCurrentView();
    host.sci.call(SCI_SETTARGETRANGE, 0, 0);
    host.sci.call(SCI_REPLACETARGET, modelTextLength(content), reinterpret_cast<std::intptr_t>(content.data()));

    recordWatchEvent(WatchEvent::documentMadeFromModel, bufferId);
}

void onBufferSaved(BufferId bufferId)
{
    // 0 is no buffer: with nothing watched, no save is the watched one.
    if (bufferId != pendingBufferId || pendingBufferId == 0) {
        return;
    }
    offerAdoption(bufferFullPath(bufferId));
}

void offerAdoption(std::u16string path)
{
    // No path known (the host gave none, or the closed buffer's notification
    // came while busy): nothing to ask about.
    if (path.empty()) {
        return;
    }
    recordWatchEvent(WatchEvent::offerMade);
    if (showTaskDialog(adoptionQuestion(path, host.mainWindow)) != TaskDialogAnswer::yes) {
        return;
    }
    // Adopting a file that cannot be read would switch user definitions off
    // without a word: it is refused and said, as a file that is not JSON is.
    const std::optional<nlohmann::json> document = readDefinitionsFile(path);
    if (!document.has_value()) {
        showTaskDialog(cannotOpenFileWarning(path, host.mainWindow));
        return;
    }
    if (document->is_discarded()) {
        showTaskDialog(invalidJsonWarning(path, host.mainWindow));
        return;
    }
    userDefinitionsFile.set(path);
    userDefinitionsEnabled.set(true);
    loadDefinitions();
}
