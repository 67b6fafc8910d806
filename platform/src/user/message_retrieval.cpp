#include "common/lack_of_memory.h"
#include "kernel/clocks.h"
#include "kernel/kernel_object_table.h"
#include "user/input_queue.h"
#include "user/message_queue.h"
#include "user/native_events.h"
#include "user/queue_status.h"
#include "user/sent_messages.h"
#include "user/update_region.h"
#include "user/window_table.h"

namespace win32::internal {
namespace {

// The thread's own messages only, as Win32 spells it for GetMessageA and PeekMessageA.
const HWND threadMessagesOnly = reinterpret_cast<HWND>(-1);

// Called on every pump of a frame loop: walks the table without copying it.
bool TakePaintMessage(const MessageQueue& queue, const MessageFilter& filter, MSG& message) {
    const HWND window = FirstWindowWhere([&](const WindowRecord& record) {
        return record.queue.get() == &queue && NeedsPaint(record) &&
               filter.Accepts(record.handle, WM_PAINT);
    });
    if (window == nullptr) {
        return false;
    }
    message = MSG{window, WM_PAINT, 0, 0, MessageTime(), POINT{0, 0}};
    return true;
}

bool TakeTimerMessage(MessageQueue& queue, const MessageFilter& filter, bool remove, MSG& message) {
    ThreadTimers& timers = queue.Timers();
    return !timers.Empty() && timers.TakeDue(filter, remove, MillisecondClock(), message);
}

// Input comes from the display, which only the main thread pumps, for that thread's windows.
bool TakeThreadInput(const MessageFilter& filter, bool remove, MSG& message) {
    return IsDisplayThread() && TakeInput(filter, remove, message);
}

// Messages sent from other threads are handled first, whatever the filter; then posted messages,
// input, the quit request (whatever the filter), WM_PAINT and last WM_TIMER.
bool TakeNextMessage(MessageQueue& queue, const MessageFilter& filter, bool remove, MSG& message) {
    HandleSentMessages(queue);
    return queue.TakePosted(filter, remove, message) || TakeThreadInput(filter, remove, message) ||
           queue.TakeQuit(remove, message) || TakePaintMessage(queue, filter, message) ||
           TakeTimerMessage(queue, filter, remove, message);
}

bool FilterWindowIsValid(HWND window) {
    return window == nullptr || window == threadMessagesOnly || ValidWindow(window) != nullptr;
}

// Blocks until something may have arrived: native events or a wake-up on the display thread,
// a post or send from another thread elsewhere; at most until the next timer is due.
void WaitForArrival(MessageQueue& queue, const MessageFilter& filter, std::uint64_t seen) {
    const int timerWait = queue.Timers().Empty()
                              ? pumpWaitForEvents
                              : queue.Timers().MillisecondsUntilDue(filter, MillisecondClock());
    if (IsDisplayThread()) {
        PumpNativeEvents(timerWait);
        return;
    }
    std::unique_lock lock(KernelLock());
    const auto arrived = [&] { return queue.Arrivals() != seen || queue.HasSent(); };
    if (timerWait == pumpWaitForEvents) {
        KernelCondition().wait(lock, arrived);
    } else {
        KernelCondition().wait_for(lock, std::chrono::milliseconds(timerWait), arrived);
    }
}

} // namespace

DWORD QueueStatus(MessageQueue& queue) {
    DWORD kinds = queue.QueuedKinds();
    if (IsDisplayThread()) {
        kinds |= PendingInputKinds();
    }
    MSG unused{};
    if (TakePaintMessage(queue, MessageFilter{}, unused)) {
        kinds |= QS_PAINT;
    }
    if (!queue.Timers().Empty() && queue.Timers().AnyDue(MillisecondClock())) {
        kinds |= QS_TIMER;
    }
    return kinds;
}

} // namespace win32::internal

using namespace win32::internal;

BOOL WINAPI PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) try {
    if (window == nullptr) {
        CurrentThreadQueue()->Post(nullptr, message, wParam, lParam);
        return TRUE;
    }
    // A shared record: another thread may destroy the window meanwhile.
    const auto record = LookUpWindow(window);
    if (!record) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    record->queue->Post(window, message, wParam, lParam);
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI PostThreadMessageA(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam) try {
    const auto queue = QueueOfThread(threadId);
    if (!queue) {
        SetLastError(ERROR_INVALID_THREAD_ID);
        return FALSE;
    }
    queue->Post(nullptr, message, wParam, lParam);
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

void WINAPI PostQuitMessage(int exitCode) try { CurrentThreadQueue()->RequestQuit(exitCode); }
WIN32_FAIL_ON_LACK_OF_MEMORY()

BOOL WINAPI PeekMessageA(LPMSG message, HWND window, UINT filterMin, UINT filterMax,
                         UINT removeFlags) try {
    if (message == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!FilterWindowIsValid(window)) {
        return FALSE;
    }
    PumpNativeEvents(pumpNoWait);
    const MessageFilter filter{window, filterMin, filterMax};
    return TakeNextMessage(*CurrentThreadQueue(), filter, (removeFlags & PM_REMOVE) != 0, *message)
               ? TRUE
               : FALSE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

// Returns -1, as Win32 does, for a bad window or a missing MSG.
BOOL WINAPI GetMessageA(LPMSG message, HWND window, UINT filterMin, UINT filterMax) try {
    if (message == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    if (!FilterWindowIsValid(window)) {
        return -1;
    }
    const MessageFilter filter{window, filterMin, filterMax};
    const auto queue = CurrentThreadQueue();
    PumpNativeEvents(pumpNoWait);
    for (;;) {
        const std::uint64_t seen = queue->Arrivals();
        if (TakeNextMessage(*queue, filter, true, *message)) {
            break;
        }
        WaitForArrival(*queue, filter, seen);
        if (!FilterWindowIsValid(window)) {
            return -1;
        }
    }
    return message->message == WM_QUIT ? FALSE : TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(-1)
