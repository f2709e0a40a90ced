#pragma once
// What the simulated desktop's hook installation did, and a way for a test
// to make it fail as SetWindowsHookExW can.
extern bool refuseMessageHook;    // installMessageHook answers null and installs nothing
extern int messageHookInstalls;   // successful installations
extern int messageHookRemovals;   // removals of an installed hook

// No refusal, nothing counted.
void resetSimulatedHookInstallation();
