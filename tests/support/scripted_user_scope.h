#pragma once
// A fixture member that gives a test the scripted user, in both builds:
// natively it is the simulated platform's scripted user; under Wine the real
// dialogs appear, and a thread timer finds each one, records what it really
// shows into the same record (caption, text, icon, buttons, default button,
// owner) and presses the scripted button; each kind of dialog (message boxes,
// task dialogs, the file dialog) has its driver under support/win32. So one
// test checks the simulation and, under Wine, the system. Resets the record
// when made and when ended.
#include "platform/sim/scripted_user.h"

class ScriptedUserScope {
public:
    ScriptedUserScope();
    ~ScriptedUserScope();
    ScriptedUserScope(const ScriptedUserScope&) = delete;
    ScriptedUserScope& operator=(const ScriptedUserScope&) = delete;

private:
    unsigned long long timer = 0;
};
