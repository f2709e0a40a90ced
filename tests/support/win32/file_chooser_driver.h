#pragma once
// The Wine driver of the scripted user for the system's file dialog, run from
// the scope's thread timer. When a file dialog of this thread appears it reads
// back what the dialog shows into a FileChooserRequest (owner, title, the file
// types of cmb1, the name in edt1, the folder, the custom push buttons found by
// their text, the items of the Open button's drop-down, read by opening it
// once), takes the reply from scriptedUser.fileChoosers and carries its steps
// out one per tick, as a user would: a name typed into edt1, then Open, or
// "Edit" from the drop-down's popup menu; "None" clicked; Cancel. While a
// nested dialog is open over it (the error task dialog, the system's message
// for a missing file) it waits; that message is answered here and recorded.
void answerFileChoosers();

// Forgets the dialog being driven (when a scope begins or ends).
void resetFileChooserDriver();
