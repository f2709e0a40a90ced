// The thin adapter between the system's message hook and the engine's: the
// thread's MSG in, the engine's verdict written back, and the call through to
// the next hook with the system's own arguments.
#include "engine/message_hook_chain.h"

#include "platform/win32/message_hook_adapter.h"

namespace {

// The hook call in progress; hooks of one thread do not overlap, but a
// nested message loop inside a hook could, so each call keeps its own.
struct HookCall {
    LPARAM message = 0;
    bool passedOn = false; // the next hook has been called
    LRESULT nextResult = 0;
};

HookCall* currentCall = nullptr;

} // namespace

LRESULT runMessageHook(const EngineHook& engine, int code, WPARAM wParam, LPARAM lParam)
{
    // Only a message being acted on may be read or changed.
    MSG* systemMessage = code == HC_ACTION ? reinterpret_cast<MSG*>(lParam) : nullptr;
    const UINT original = systemMessage != nullptr ? systemMessage->message : 0;
    HookCall call;
    call.message = lParam;
    HookCall* const outer = currentCall;
    currentCall = &call;
    try {
        HookMessage message;
        if (systemMessage != nullptr) {
            message = {systemMessage->message, systemMessage->wParam, systemMessage->lParam};
        }
        const LRESULT result = engine.procedure(code, wParam, message);
        currentCall = outer;
        if (systemMessage != nullptr) {
            systemMessage->message = message.message;
        }
        return result;
    } catch (...) {
        // The editor and the system must never see the failure: the message
        // goes on as it came.
        currentCall = outer;
        engine.abandon();
        if (systemMessage != nullptr) {
            systemMessage->message = original;
        }
        return call.passedOn ? call.nextResult : CallNextHookEx(nullptr, code, wParam, lParam);
    }
}

std::intptr_t callNextHook(int code, std::uintptr_t removalFlag, HookMessage& message)
{
    HookCall* const call = currentCall;
    const LPARAM lParam = call != nullptr ? call->message : 0;
    if (MSG* systemMessage = code == HC_ACTION ? reinterpret_cast<MSG*>(lParam) : nullptr) {
        systemMessage->message = message.message;
    }
    const LRESULT result = CallNextHookEx(nullptr, code, removalFlag, lParam);
    if (call != nullptr) {
        call->passedOn = true;
        call->nextResult = result;
    }
    return result;
}
