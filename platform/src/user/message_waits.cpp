// Waiting for kernel objects or messages at once.
#include "common/lack_of_memory.h"
#include "kernel/clocks.h"
#include "kernel/object_waits.h"
#include "user/message_queue.h"
#include "user/native_events.h"
#include "user/queue_status.h"

using namespace win32::internal;

// A message counts when it is in the queue, whether or not an earlier look saw it already: the
// wait never sleeps over a message it was asked for.
DWORD WINAPI MsgWaitForMultipleObjectsEx(DWORD count, const HANDLE* handles, DWORD milliseconds,
                                         DWORD wakeMask, DWORD flags) try {
    const auto queue = CurrentThreadQueue();
    MessageWait messages;
    messages.ready = [&] { return (QueueStatus(*queue) & wakeMask) != 0; };
    messages.nextDue = [&] {
        return (wakeMask & QS_TIMER) != 0 && !queue->Timers().Empty()
                   ? queue->Timers().MillisecondsUntilDue(MessageFilter{}, MillisecondClock())
                   : -1;
    };
    if (IsDisplayThread()) {
        messages.block = [](int waitMilliseconds) { PumpNativeEvents(waitMilliseconds); };
    }
    PumpNativeEvents(pumpNoWait);
    return WaitForObjects(count, handles, (flags & MWMO_WAITALL) != 0, milliseconds, &messages);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(WAIT_FAILED)

DWORD WINAPI MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll,
                                       DWORD milliseconds, DWORD wakeMask) {
    return MsgWaitForMultipleObjectsEx(count, handles, milliseconds, wakeMask,
                                       waitAll != FALSE ? MWMO_WAITALL : 0);
}

BOOL WINAPI GetInputState(void) try {
    PumpNativeEvents(pumpNoWait);
    return (QueueStatus(*CurrentThreadQueue()) & QS_INPUT) != 0 ? TRUE : FALSE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)
