#pragma once
// The system's file-open dialog through a small class family. FileDialogBase
// is the dialog's event sink (its two interfaces, in this order, so the
// vtables have the system's slot order) together with the generic dialog
// operations; OpenDialogBase creates an open dialog. A chooser derives from
// OpenDialogBase and overrides OnFileOk to examine the confirmed file.
//
// An object lives for one use of the dialog, in its owner's storage: the
// reference count plays no part in its lifetime (Release never destroys).
// Every operation that calls the dialog leaves the call's result in lastResult.
#include <windows.h>
#include <shobjidl.h>

#include <string>

struct FileDialogBase : IFileDialogEvents, IFileDialogControlEvents {
    IFileDialog* dialog = nullptr;            // owned; created as an IFileOpenDialog
    IFileDialogCustomize* customize = nullptr; // owned
    DWORD cookie = 0;                          // the sink's registration; 0 when not registered
    ULONG refCount = 0;
    HRESULT lastResult = S_OK;

    FileDialogBase() = default;
    FileDialogBase(const FileDialogBase&) = delete;
    FileDialogBase& operator=(const FileDialogBase&) = delete;

    // IUnknown, for both interfaces.
    IFACEMETHODIMP QueryInterface(REFIID riid, void** object) override;
    IFACEMETHODIMP_(ULONG) AddRef() override;
    IFACEMETHODIMP_(ULONG) Release() override;

    // IFileDialogEvents.
    IFACEMETHODIMP OnFileOk(IFileDialog* fileDialog) override;
    IFACEMETHODIMP OnFolderChanging(IFileDialog* fileDialog, IShellItem* folder) override;
    IFACEMETHODIMP OnFolderChange(IFileDialog* fileDialog) override;
    IFACEMETHODIMP OnSelectionChange(IFileDialog* fileDialog) override;
    IFACEMETHODIMP OnShareViolation(IFileDialog* fileDialog, IShellItem* item,
                                    FDE_SHAREVIOLATION_RESPONSE* response) override;
    IFACEMETHODIMP OnTypeChange(IFileDialog* fileDialog) override;
    IFACEMETHODIMP OnOverwrite(IFileDialog* fileDialog, IShellItem* item, FDE_OVERWRITE_RESPONSE* response) override;

    // Releases customize, ends the registration, releases dialog.
    virtual ~FileDialogBase();

    // IFileDialogControlEvents. A click on any custom push button ends the
    // dialog: Show then returns the button's id.
    IFACEMETHODIMP OnItemSelected(IFileDialogCustomize* dialogCustomize, DWORD controlId, DWORD itemId) override;
    IFACEMETHODIMP OnButtonClicked(IFileDialogCustomize* dialogCustomize, DWORD controlId) override;
    IFACEMETHODIMP OnCheckButtonToggled(IFileDialogCustomize* dialogCustomize, DWORD controlId,
                                        BOOL checked) override;
    IFACEMETHODIMP OnControlActivating(IFileDialogCustomize* dialogCustomize, DWORD controlId) override;

    // Stores the result; throws std::runtime_error for a failure code.
    void throwIfFailed(HRESULT result, const char* what);
    // The dialog's initial folder and file name from a path; false when a step failed.
    bool presetFile(const std::wstring& path);
    // The dialog's file types from "name|pattern|name|pattern..."; false for a
    // text that breaks the format (nothing is set then) or when the dialog refuses.
    bool setFilters(const std::wstring& text);
    // The file-system path of the dialog's result; empty on failure.
    std::wstring resultPath();
};

struct OpenDialogBase : FileDialogBase {
    // Creates the open dialog, its customisation interface and the sink's
    // registration, or throws the runtime error of throwIfFailed.
    OpenDialogBase();
    ~OpenDialogBase() override;
};
