// The input messages of the desktop's keyboard and pointer, waiting to be taken. Win32 keeps
// them apart from posted messages: GetMessageA takes them after the posted ones. Taking a
// pointer message first asks the window what lies under the pointer (WM_NCHITTEST) and lets it
// set the cursor (WM_SETCURSOR); taking any input message brings the thread's key state
// (GetKeyState) up to it.
#ifndef TESSIVANE_PLATFORM_INPUT_QUEUE_H
#define TESSIVANE_PLATFORM_INPUT_QUEUE_H

#include "user/message_queue.h"

#include <windows.h>

namespace win32::internal {

struct InputMessage {
    MSG message{}; // the window, the client-area message and its parameters; pt on the screen
    // A key or button this message presses or releases (0: none).
    UINT changedKey = 0;
    bool keyDown = false;
    // Pointer messages other than the wheel are hit-tested when taken, unless captured.
    bool hitTested = false;
    bool captured = false;
};

// Queues the message behind the others; a pointer move replaces a move still waiting for the
// same window, so a slow program sees where the pointer is rather than where it was.
void QueueInput(const InputMessage& input);
// The oldest input message for the calling thread's windows that the filter accepts. Messages
// for windows that went away or were disabled meanwhile are dropped.
bool TakeInput(const MessageFilter& filter, bool remove, MSG& message);
// The QS_KEY, QS_MOUSEMOVE and QS_MOUSEBUTTON bits of what waits, without taking anything.
DWORD PendingInputKinds();

} // namespace win32::internal

#endif
