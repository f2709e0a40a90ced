#pragma once
// The editor's door: every call the host makes into the plug-in (exports, menu
// commands, notifications) runs through here, and no exception leaves it. The
// host is built with another compiler, so an exception unwinding into its
// frames would not be caught there and could end the editor with the user's
// unsaved documents. What was running ends with the busy flag cleared, and
// the failure's text (or "Unknown error") is shown in a message box captioned
// "Glyphon", owned by the main window.

// Runs `work`; any exception it throws ends it there and is reported.
template <typename Work>
void atHostBoundary(Work&& work) noexcept;

// Inside a catch: clears the busy flag and shows what the exception says.
// Never throws.
void reportCurrentException() noexcept;

template <typename Work>
void atHostBoundary(Work&& work) noexcept
{
    try {
        work();
    } catch (...) {
        reportCurrentException();
    }
}
