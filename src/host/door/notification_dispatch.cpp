#include "host/door/notification_dispatch.h"

#include <cstdint>
#include <utility>

#include "definitions/definitions_loader.h"
#include "engine/activation.h"
#include "engine/delivery_queue.h"
#include "engine/sequence_tip.h"
#include "host/adoption_watch.h"
#include "host/door/busy_scope.h"
#include "host/host_context.h"
#include "host/host_messages.h"
#include "host/host_paths.h"
#include "host/menu_table.h"
#include "host/send_message.h"
#include "settings/settings.h"
#include "ui/activation_command.h"
#include "ui/configuration_questions.h"
#include "ui/sequence_tip_colours.h"
#include "ui/user_definitions_adoption.h"

namespace {

// The delivery window first: the hook may type as soon as it is installed.
void onHostReady()
{
    openTextDelivery();
    if (loadDefinitions() && glyphonEnabled.get()) {
        toggleActivation();
    }
    setMenuItemCheck(menuUserDefinitionsFileItem, userDefinitionsEnabled.get());
    // Like "Enabled", checked only when on: the host starts with every item unchecked.
    if (showSequences.get()) {
        setMenuItemCheck(menuShowSequencesItem, true);
    }
    refreshSequenceTipColours();
}

// The host is about to close the watched buffer: keep its path for the offer
// made once it is closed, when the host no longer knows it.
void onFileBeforeClose(BufferId buffer)
{
    if (buffer != pendingBufferId || !offerOnClose) {
        return;
    }
    if (std::u16string path = bufferFullPath(buffer); !path.empty()) {
        pendingBufferPath = std::move(path);
    }
}

// A buffer closed in one view may still be open in the other: only when the
// host knows it in neither is the watch over.
void onFileClosed(BufferId buffer)
{
    if (buffer != pendingBufferId || sendMessage(host.mainWindow, NPPM_GETPOSFROMBUFFERID, buffer, 0) != bufferNotOpen) {
        return;
    }
    if (offerOnClose) {
        offerAdoption(pendingBufferPath);
    }
    recordWatchEvent(WatchEvent::watchedBufferGone);
}

// The hook goes without a switch: keyboardHook and glyphonEnabled keep their
// values, so the saved configuration switches the Glyphon key on next time.
// With the hook gone nothing more is typed: the delivery window goes, after
// the texts still waiting for it.
void onHostShutdown()
{
    if (keyboardHook != nullptr) {
        removeMessageHook(keyboardHook);
    }
    closeTextDelivery();
    // The sequence window, its watch on the view and its font must not
    // outlive the library.
    closeSequenceTip();
    saveConfiguration();
}

} // namespace

void dispatchNotification(const NotificationHeader& header)
{
    if (host.busy) {
        return;
    }
    const BusyScope busy;
    if (header.hwndFrom != host.mainWindow) {
        return;
    }
    switch (header.code) {
    case NPPN_READY:
        onHostReady();
        break;
    case NPPN_FILEBEFORECLOSE:
        onFileBeforeClose(header.idFrom);
        break;
    case NPPN_FILECLOSED:
        onFileClosed(header.idFrom);
        break;
    case NPPN_FILESAVED:
        onBufferSaved(header.idFrom);
        break;
    case NPPN_DARKMODECHANGED:
        refreshSequenceTipColours();
        break;
    case NPPN_SHUTDOWN:
        onHostShutdown();
        break;
    default:
        break;
    }
}
