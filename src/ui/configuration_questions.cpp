#include "ui/configuration_questions.h"

#include "host/host_context.h"
#include "host/host_paths.h"
#include "settings/configuration_file.h"
#include "ui/configuration_messages.h"
#include "ui/message_box.h"

namespace {

MessageBoxAnswer showWarning(void* owner, const char16_t* text, MessageBoxButtons buttons,
                             MessageBoxDefault defaultButton)
{
    MessageBoxRequest request;
    request.owner = owner;
    request.caption = configurationCaption;
    request.text = text;
    request.icon = MessageBoxIcon::warning;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    return showMessageBox(request);
}

const char16_t* rejectionText(ConfigurationVerdict verdict)
{
    switch (verdict) {
    case ConfigurationVerdict::notJson: return configurationNotJsonText;
    case ConfigurationVerdict::notForThisPlugin: return configurationNotForThisPluginText;
    case ConfigurationVerdict::newerVersion: return configurationNewerVersionText;
    case ConfigurationVerdict::accepted: break;
    }
    return configurationNotJsonText;
}

} // namespace

void loadConfigurationFromDirectory(const std::u16string& directory, void* owner)
{
    const ConfigurationVerdict verdict = readConfigurationFromDirectory(directory);
    if (verdict != ConfigurationVerdict::accepted) {
        showWarning(owner, rejectionText(verdict), MessageBoxButtons::ok, MessageBoxDefault::first);
    }
}

void loadConfiguration()
{
    loadConfigurationFromDirectory(pluginsConfigDirectory(), host.mainWindow);
}

void saveConfigurationOwnedBy(void* owner)
{
    switch (configurationSaveQuestion()) {
    case SaveQuestion::overIgnoredFile:
        if (showWarning(owner, saveOverIgnoredFileQuestion, MessageBoxButtons::yesNo, MessageBoxDefault::first) ==
            MessageBoxAnswer::no) {
            return;
        }
        break;
    case SaveQuestion::overEditedFile:
        if (showWarning(owner, saveOverEditedFileQuestion, MessageBoxButtons::yesNo, MessageBoxDefault::second) ==
            MessageBoxAnswer::no) {
            return;
        }
        break;
    case SaveQuestion::none: break;
    }
    writeConfiguration();
}

void saveConfiguration()
{
    saveConfigurationOwnedBy(host.mainWindow);
}
