// Waiting until kernel objects are signalled, for WaitForSingleObject, WaitForMultipleObjects and
// the window manager's message waits.
#ifndef TESSIVANE_PLATFORM_OBJECT_WAITS_H
#define TESSIVANE_PLATFORM_OBJECT_WAITS_H

#include <windows.h>

#include <functional>

namespace win32::internal {

// What a message wait adds to an object wait: the thread's messages count as one more object,
// after the handles.
struct MessageWait {
    // With the kernel lock held: whether a message of the kinds asked for is there.
    std::function<bool()> ready;
    // Without the lock: blocks for up to `milliseconds` (-1: no limit) until native events
    // arrive or a waiter is notified. Null: the wait sleeps on the kernel condition.
    std::function<void(int milliseconds)> block;
    // With the kernel lock held: milliseconds until a message is due by itself (a timer), -1
    // for none. Null: none.
    std::function<int()> nextDue;
};

// WAIT_OBJECT_0 + the lowest satisfied index (all of them when `waitAll`), WAIT_OBJECT_0 + count
// for messages, WAIT_TIMEOUT, or WAIT_FAILED with the last error set.
DWORD WaitForObjects(DWORD count, const HANDLE* handles, bool waitAll, DWORD milliseconds,
                     const MessageWait* messages);

} // namespace win32::internal

#endif
