#pragma once
// Message boxes: the user-interface operation the plug-in needs, in the
// system's own terms. The numbers are the system's, so the Windows side
// passes them straight through. The configuration file's questions and the
// failure message show them; the platform shows them (platform/win32,
// platform/sim).
#include <string>

enum class MessageBoxIcon : unsigned {
    none = 0,
    error = 0x10,
    question = 0x20,
    warning = 0x30,
    information = 0x40,
};

enum class MessageBoxButtons : unsigned {
    ok = 0,
    okCancel = 1,
    abortRetryIgnore = 2,
    yesNoCancel = 3,
    yesNo = 4,
    retryCancel = 5,
};

// Which of the box's buttons Enter presses.
enum class MessageBoxDefault : unsigned {
    first = 0,
    second = 0x100,
    third = 0x200,
};

// The button the user chose; none when the box could not be shown.
enum class MessageBoxAnswer : int {
    none = 0,
    ok = 1,
    cancel = 2,
    abort = 3,
    retry = 4,
    ignore = 5,
    yes = 6,
    no = 7,
};

struct MessageBoxRequest {
    void* owner = nullptr; // the owner window's handle; null for none
    std::u16string caption;
    std::u16string text;
    MessageBoxIcon icon = MessageBoxIcon::none;
    MessageBoxButtons buttons = MessageBoxButtons::ok;
    MessageBoxDefault defaultButton = MessageBoxDefault::first;
};

// Shows the box modally and returns the button chosen.
MessageBoxAnswer showMessageBox(const MessageBoxRequest& request);
