#pragma once
// The Wine driver of the scripted user for task dialogs, run from the scope's
// thread timer: finds a visible task dialog of this thread not yet answered,
// reads back what it really shows (owner, title, main instruction, content,
// icon, buttons, the plug-in's own buttons with their texts) into scriptedUser.taskDialogs and presses the scripted
// button (Enter's button, reported as a surprise, when the script has none).
// Wine draws the texts as Static children (id 0: the icon, the main
// instruction, the content, in that order); Windows draws them itself, so this
// reading back works under Wine only.
void answerTaskDialogs();

// Forgets the dialogs answered so far (when a scope begins or ends).
void resetTaskDialogDriver();
