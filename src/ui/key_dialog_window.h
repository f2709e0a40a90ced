#pragma once
// Platform service: runs the Glyphon key dialog modally (template 102 of the
// request's module, owned by the request's window) with the decisions of
// glyphon_key_dialog.h and hotkey_keys.h and window calls only, and answers
// how it ended: for OK, with the hot-key control's code, which the command
// then stores.
#include <cstdint>
#include <exception>

#include "host/host_types.h"

struct GlyphonKeyDialogRequest {
    WindowHandle owner = nullptr;   // owns the dialog; it is asked to theme it (NPPM_DARKMODESUBCLASSANDTHEME)
    ModuleHandle module = nullptr;  // the library whose template 102 is shown
    std::uintptr_t initialCode = 0; // HKM_SETHOTKEY's wParam; the control keeps its low 16 bits
};

struct KeyDialogOutcome {
    int result = -1;            // keyDialogOk, keyDialogCancel or keyDialogFailed
    std::uint16_t code = 0;     // OK: the control's answer to HKM_GETHOTKEY (its low 16 bits)
    std::exception_ptr failure; // a failure that ended it as Cancel, told once it has closed
};

KeyDialogOutcome runGlyphonKeyDialog(const GlyphonKeyDialogRequest& request);
