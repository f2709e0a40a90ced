#include "support/scripted_user_scope.h"

ScriptedUserScope::ScriptedUserScope() { resetScriptedUser(); }

ScriptedUserScope::~ScriptedUserScope() { resetScriptedUser(); }
