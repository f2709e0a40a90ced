// "User definitions file..." on Windows: the system's file-open dialog with
// the chooser's custom controls, driven through the file dialog classes.
#include "ui/user_definitions_chooser.h"

#include "host/host_context.h"
#include "platform/win32/dialog_activation.h"
#include "platform/win32/file_dialog_classes.h"
#include "platform/win32/wide_text.h"
#include "settings/settings.h"
#include "ui/user_definitions_choice.h"

#include <string>

void selectUserDefinitionsFile()
{
    // Examines the file the user confirms, before the dialog closes.
    struct FOD : OpenDialogBase {
        IFACEMETHODIMP OnFileOk(IFileDialog*) override
        {
            // Called by the system from inside Show: nothing may unwind into it.
            try {
                DWORD item = 0;
                lastResult = customize->GetSelectedControlItem(openDropDownId, &item);
                const std::optional<unsigned> selected =
                    SUCCEEDED(lastResult) ? std::optional<unsigned>(item) : std::nullopt;
                const ConfirmationVerdict verdict = examineConfirmedFile(
                    selected, [this] { return portable(resultPath()); }, [this] { return dialogWindow(); });
                return verdict == ConfirmationVerdict::accept ? S_OK : S_FALSE;
            } catch (...) {
                return E_UNEXPECTED;
            }
        }

        // The dialog's own window, to own the error task dialog; null if it has none.
        WindowHandle dialogWindow()
        {
            IOleWindow* window = nullptr;
            lastResult = dialog->QueryInterface(IID_IOleWindow, reinterpret_cast<void**>(&window));
            if (FAILED(lastResult)) {
                return nullptr;
            }
            HWND handle = nullptr;
            lastResult = window->GetWindow(&handle);
            window->Release();
            return handle;
        }
    };

    FOD fod;
    fod.presetFile(wide(userDefinitionsFile.get()));
    fod.setFilters(wide(userDefinitionsFileTypes));
    fod.lastResult = fod.dialog->SetFileTypeIndex(userDefinitionsFileTypeIndex);
    fod.lastResult = fod.dialog->SetOptions(userDefinitionsChooserOptions);
    fod.lastResult = fod.dialog->SetTitle(wide(userDefinitionsChooserTitle).c_str());
    fod.lastResult = fod.dialog->SetDefaultExtension(wide(userDefinitionsDefaultExtension).c_str());
    fod.lastResult = fod.customize->AddPushButton(noneButtonId, wide(noneButtonText).c_str());
    fod.lastResult = fod.customize->MakeProminent(noneButtonId);
    fod.lastResult = fod.customize->EnableOpenDropDown(openDropDownId);
    fod.lastResult = fod.customize->AddControlItem(openDropDownId, selectItemId, wide(selectItemText).c_str());
    fod.lastResult = fod.customize->AddControlItem(openDropDownId, editItemId, wide(editItemText).c_str());

    HRESULT shown = S_OK;
    {
        const DialogActivation activation;
        shown = fod.dialog->Show(static_cast<HWND>(host.mainWindow));
    }
    fod.lastResult = shown;

    if (endedWithoutFile(shown)) {
        carryOutChooserOutcome(chooserOutcome(shown, userDefinitionsEnabled.get(), std::nullopt), {});
        return;
    }
    fod.throwIfFailed(shown, "Show");
    const std::u16string path = portable(fod.resultPath());
    DWORD item = 0;
    fod.lastResult = fod.customize->GetSelectedControlItem(openDropDownId, &item);
    const std::optional<unsigned> selected = SUCCEEDED(fod.lastResult) ? std::optional<unsigned>(item) : std::nullopt;
    carryOutChooserOutcome(chooserOutcome(shown, false, selected), path);
}
