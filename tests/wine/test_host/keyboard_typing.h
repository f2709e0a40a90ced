#pragma once
// Real keys typed with SendInput, each followed by the host's message loop
// until the queue is quiet, so the key has gone through the plug-in's hook
// and reached the focused window before the next one is typed.
#include <windows.h>

#include <string>
#include <vector>

// The input record of one key event, with the extended flag of the keys of
// the separate block.
INPUT keyInput(WORD virtualKey, bool release);
void sendKey(WORD virtualKey, bool release);
void tap(WORD virtualKey);
// A press and release with this extra information (the plug-in's mark or
// another program's), injected by one SendInput.
void tapMarked(WORD virtualKey, ULONG_PTR extraInfo);
// Taps the keys of US-layout characters, with Shift where a character needs it.
void typeCharacters(const std::wstring& characters);
// Lets go of every modifier a failed step may have left down.
void releaseModifiers();

// Keys typed faster than the thread takes them: the events are gathered, then
// injected by one SendInput, so that all of them wait in the queue before
// the message loop takes the first.
class QueuedKeys {
public:
    QueuedKeys& tap(WORD virtualKey);
    QueuedKeys& characters(const std::wstring& characters); // as typeCharacters types them
    // One SendInput of every event gathered, then the message loop until quiet.
    void send();

    std::vector<INPUT> events;
};
