#include "platform/win32/file_dialog_classes.h"

#include "platform/win32/wide_text.h"
#include <shlwapi.h>

#include <stdexcept>
#include <vector>

#include "ui/file_dialog_failure.h"
#include "ui/file_type_filters.h"
#include "ui/preset_file.h"

IFACEMETHODIMP FileDialogBase::QueryInterface(REFIID riid, void** object)
{
    static const QITAB interfaces[] = {
        QITABENT(FileDialogBase, IFileDialogEvents),
        QITABENT(FileDialogBase, IFileDialogControlEvents),
        {nullptr, 0},
    };
    return QISearch(this, interfaces, riid, object);
}

IFACEMETHODIMP_(ULONG) FileDialogBase::AddRef() { return ++refCount; }

IFACEMETHODIMP_(ULONG) FileDialogBase::Release()
{
    if (refCount == 0) {
        return 0;
    }
    return --refCount;
}

IFACEMETHODIMP FileDialogBase::OnFileOk(IFileDialog*) { return E_NOTIMPL; }
IFACEMETHODIMP FileDialogBase::OnFolderChanging(IFileDialog*, IShellItem*) { return E_NOTIMPL; }
IFACEMETHODIMP FileDialogBase::OnFolderChange(IFileDialog*) { return E_NOTIMPL; }
IFACEMETHODIMP FileDialogBase::OnSelectionChange(IFileDialog*) { return E_NOTIMPL; }
IFACEMETHODIMP FileDialogBase::OnShareViolation(IFileDialog*, IShellItem*, FDE_SHAREVIOLATION_RESPONSE*)
{
    return E_NOTIMPL;
}
IFACEMETHODIMP FileDialogBase::OnTypeChange(IFileDialog*) { return E_NOTIMPL; }
IFACEMETHODIMP FileDialogBase::OnOverwrite(IFileDialog*, IShellItem*, FDE_OVERWRITE_RESPONSE*) { return E_NOTIMPL; }

FileDialogBase::~FileDialogBase()
{
    if (customize != nullptr) {
        customize->Release();
    }
    if (cookie != 0) {
        dialog->Unadvise(cookie);
    }
    if (dialog != nullptr) {
        dialog->Release();
    }
}

IFACEMETHODIMP FileDialogBase::OnItemSelected(IFileDialogCustomize*, DWORD, DWORD) { return E_NOTIMPL; }

IFACEMETHODIMP FileDialogBase::OnButtonClicked(IFileDialogCustomize*, DWORD controlId)
{
    lastResult = dialog->Close(static_cast<HRESULT>(controlId));
    return S_OK;
}

IFACEMETHODIMP FileDialogBase::OnCheckButtonToggled(IFileDialogCustomize*, DWORD, BOOL) { return E_NOTIMPL; }
IFACEMETHODIMP FileDialogBase::OnControlActivating(IFileDialogCustomize*, DWORD) { return E_NOTIMPL; }

void FileDialogBase::throwIfFailed(HRESULT result, const char* what)
{
    lastResult = result;
    if (FAILED(result)) {
        throw std::runtime_error(fileDialogFailureText(what, static_cast<std::int32_t>(result)));
    }
}

bool FileDialogBase::presetFile(const std::wstring& path)
{
    const PresetFile preset = splitPresetFile(portable(path));
    if (preset.folder.has_value()) {
        IShellItem* folder = nullptr;
        lastResult = SHCreateItemFromParsingName(wide(*preset.folder).c_str(), nullptr, IID_IShellItem,
                                                 reinterpret_cast<void**>(&folder));
        if (lastResult != S_OK) {
            return false;
        }
        lastResult = dialog->SetFolder(folder);
        folder->Release();
        if (lastResult != S_OK) {
            return false;
        }
    }
    lastResult = dialog->SetFileName(wide(preset.name).c_str());
    return lastResult == S_OK;
}

bool FileDialogBase::setFilters(const std::wstring& text)
{
    lastResult = S_FALSE;
    const std::optional<std::vector<FileTypeFilter>> filters = parseFileTypeFilters(portable(text));
    if (!filters.has_value()) {
        return false;
    }
    std::vector<std::wstring> texts;
    texts.reserve(filters->size() * 2);
    for (const FileTypeFilter& filter : *filters) {
        texts.push_back(wide(filter.name));
        texts.push_back(wide(filter.pattern));
    }
    std::vector<COMDLG_FILTERSPEC> specs;
    for (std::size_t i = 0; i < texts.size(); i += 2) {
        specs.push_back({texts[i].c_str(), texts[i + 1].c_str()});
    }
    lastResult = dialog->SetFileTypes(static_cast<UINT>(specs.size()), specs.data());
    return lastResult == S_OK;
}

std::wstring FileDialogBase::resultPath()
{
    IShellItem* item = nullptr;
    lastResult = dialog->GetResult(&item);
    if (lastResult != S_OK) {
        return {};
    }
    PWSTR name = nullptr;
    lastResult = item->GetDisplayName(SIGDN_FILESYSPATH, &name);
    if (lastResult != S_OK) {
        item->Release();
        return {};
    }
    std::wstring path(name);
    CoTaskMemFree(name);
    item->Release();
    return path;
}

OpenDialogBase::OpenDialogBase()
{
    IFileOpenDialog* openDialog = nullptr;
    throwIfFailed(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileOpenDialog,
                                   reinterpret_cast<void**>(&openDialog)),
                  "CoCreateInstance(FileOpenDialog)");
    dialog = openDialog;
    IFileDialogCustomize* customization = nullptr;
    throwIfFailed(dialog->QueryInterface(IID_IFileDialogCustomize, reinterpret_cast<void**>(&customization)),
                  "Query Interface(IFileDialogCustomize)");
    customize = customization;
    DWORD registration = 0;
    throwIfFailed(dialog->Advise(static_cast<IFileDialogEvents*>(this), &registration), "Advise");
    cookie = registration;
}

OpenDialogBase::~OpenDialogBase() = default;
