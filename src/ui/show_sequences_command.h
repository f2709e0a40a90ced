#pragma once
// The command "Show sequences as they are typed": switches the setting
// showSequences and its check mark; switched off, any sequence shown goes.
void toggleShowSequences();
