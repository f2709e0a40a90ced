#pragma once
// What the host's notifications do. Only notifications from the main window
// count, and only while nothing else runs: one that arrives during a menu
// command or another notification (a nested host call, a modal dialog) is
// dropped, not queued.
//
// | code                  | action                                                       |
// |-----------------------|--------------------------------------------------------------|
// | NPPN_READY            | load the definitions; if they loaded and the Glyphon key is  |
// |                       | to be on, switch it on; set the user definitions check mark; |
// |                       | give the sequence window the editor's colours                |
// | NPPN_FILEBEFORECLOSE  | the watched buffer, offer pending: capture its path          |
// | NPPN_FILECLOSED       | the watched buffer, gone from both views: offer adoption if  |
// |                       | pending, then stop watching                                  |
// | NPPN_FILESAVED        | hand the buffer to the saved-file handling                   |
// | NPPN_DARKMODECHANGED  | give the sequence window the editor's new colours            |
// | NPPN_SHUTDOWN         | remove the hook, close the sequence window, save the         |
// |                       | configuration                                                |
// | any other             | nothing                                                      |
#include "host/notification_record.h"

// The whole dispatch, busy flag included. Exceptions pass through to the caller.
void dispatchNotification(const NotificationHeader& header);
