// The user definitions file chooser on Windows: the system's file-open dialog
// with the chooser's custom controls, driven through the file dialog classes.
#include "ui/user_definitions_chooser.h"

#include "platform/win32/dialog_activation.h"
#include "platform/win32/file_dialog_classes.h"
#include "platform/win32/wide_text.h"
#include "ui/user_definitions_choice.h"

#include <string>

UserDefinitionsChooserEnding runUserDefinitionsChooser(const UserDefinitionsChooserRequest& request)
{
    // Examines the file the user confirms, before the dialog closes.
    struct FOD : OpenDialogBase {
        decltype(UserDefinitionsChooserRequest::check) check;

        IFACEMETHODIMP OnFileOk(IFileDialog*) override
        {
            // Called by the system from inside Show: nothing may unwind into it.
            try {
                DWORD item = 0;
                lastResult = customize->GetSelectedControlItem(openDropDownId, &item);
                const std::optional<unsigned> selected =
                    SUCCEEDED(lastResult) ? std::optional<unsigned>(item) : std::nullopt;
                const ConfirmationVerdict verdict = check(
                    selected, [this] { return portable(resultPath()); }, [this] { return dialogWindow(); });
                return verdict == ConfirmationVerdict::accept ? S_OK : S_FALSE;
            } catch (...) {
                // Only making the check's arguments can end here: the
                // chooser stays open, as for a file it refuses.
                return S_FALSE;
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
    fod.check = request.check;
    fod.presetFile(wide(request.presetPath));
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
        shown = fod.dialog->Show(static_cast<HWND>(request.owner));
    }
    fod.lastResult = shown;

    UserDefinitionsChooserEnding ending;
    ending.showResult = static_cast<std::int32_t>(shown);
    if (endedWithoutFile(shown) || FAILED(shown)) {
        return ending;
    }
    ending.path = portable(fod.resultPath());
    DWORD item = 0;
    fod.lastResult = fod.customize->GetSelectedControlItem(openDropDownId, &item);
    ending.selectedItem = SUCCEEDED(fod.lastResult) ? std::optional<unsigned>(item) : std::nullopt;
    return ending;
}
