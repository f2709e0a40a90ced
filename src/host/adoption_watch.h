#pragma once
// The user definitions document being watched for adoption: the buffer, whether
// closing it should offer to adopt the file, and its path as captured just
// before the host closes it. Never saved; ends with the process.
//
// | Event                                                  | pendingBufferId | offerOnClose |
// |--------------------------------------------------------|-----------------|--------------|
// | "Edit" in the file chooser opened a file in buffer B   | B               | true         |
// | "New user definitions file" made buffer B              | B               | false        |
// | the offer to adopt the file runs (after a save/close)  | unchanged       | false        |
// | the watched buffer is gone from both views             | 0               | false        |
//
// So a document made from the model is asked about at each save and never at
// its close; a file opened with "Edit" at each save, or once after its close
// if it was never saved and the host named its path before closing it (no
// path known: no question). One document is watched at a time: a newer watch
// replaces an older one.
#include <string>

#include "host/host_types.h"

extern BufferId pendingBufferId; // 0: nothing watched
extern bool offerOnClose;
extern std::u16string pendingBufferPath;

enum class WatchEvent {
    fileOpenedForEditing,   // "Edit" in the file chooser
    documentMadeFromModel,  // "New user definitions file"
    offerMade,              // the adoption question, after a save or a close
    watchedBufferGone,      // closed in both views
};

struct WatchState {
    BufferId pendingBufferId = 0;
    bool offerOnClose = false;
};

// The table above: the watch after an event (buffer: B of the first two rows).
WatchState watchAfter(WatchState before, WatchEvent event, BufferId buffer = 0);

// Applies one event of the table to the process-wide watch. Every event but
// the offer also forgets the captured path, which belonged to the old watch.
void recordWatchEvent(WatchEvent event, BufferId buffer = 0);

// Nothing watched, no path: the state at library load.
void resetAdoptionWatch();
