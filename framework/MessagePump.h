// The two pumps of the calling thread's message queue. Both serve every window of the thread and
// the thread's own messages. Accelerators are translated only when both `accel` and `window`
// are given; a translated key goes to `window` as a command and is not dispatched.
#ifndef VESKO_MESSAGE_PUMP_H
#define VESKO_MESSAGE_PUMP_H

#include <windows.h>

// Waits for and handles messages until WM_QUIT; returns the quit message's exit code.
int RunMessageLoop(HACCEL accel, HWND window);

// Handles what is queued, including messages posted by the handlers it runs, and returns when
// the queue is empty or a WM_QUIT has been taken. Never waits; the quit message it takes is used
// up and its exit code dropped.
void PumpPendingMessages(HACCEL accel, HWND window);

#endif
