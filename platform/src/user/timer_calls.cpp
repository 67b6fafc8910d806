// SetTimer and KillTimer: window timers belong to the window's thread, thread timers (null
// window) to the calling thread.
#include "common/lack_of_memory.h"
#include "kernel/clocks.h"
#include "user/message_queue.h"
#include "user/window_table.h"

namespace win32::internal {
namespace {

// The queue whose timers the window's timers live in, or null with the last error set.
MessageQueue* TimerQueueOf(HWND window) {
    if (window == nullptr) {
        return CurrentThreadQueue().get();
    }
    const WindowRecord* record = ValidWindow(window);
    if (record == nullptr) {
        return nullptr;
    }
    if (!record->queue->OwnedByCallingThread()) {
        SetLastError(ERROR_WINDOW_OF_OTHER_THREAD);
        return nullptr;
    }
    return record->queue.get();
}

} // namespace

} // namespace win32::internal

using namespace win32::internal;

UINT_PTR WINAPI SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure) try {
    MessageQueue* queue = TimerQueueOf(window);
    if (queue == nullptr) {
        return 0;
    }
    const UINT_PTR timer = queue->Timers().Set(window, id, elapse, procedure, MillisecondClock());
    // A window timer's result is only "nonzero"; its identifier serves when it is one.
    return window == nullptr || timer != 0 ? timer : 1;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(0)

BOOL WINAPI KillTimer(HWND window, UINT_PTR id) try {
    MessageQueue* queue = TimerQueueOf(window);
    if (queue == nullptr) {
        return FALSE;
    }
    if (!queue->Timers().Kill(window, id)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)
