// The timers of one thread, window timers and thread timers alike. A timer is not a queued
// message: it is due or not, and the retrieval functions make one WM_TIMER from a due timer, so
// however late the pump is, a timer has at most one WM_TIMER pending. Only the owning thread
// touches them.
#ifndef TESSIVANE_PLATFORM_THREAD_TIMERS_H
#define TESSIVANE_PLATFORM_THREAD_TIMERS_H

#include "user/message_filter.h"

#include <windows.h>

#include <vector>

namespace win32::internal {

class ThreadTimers {
public:
    // Sets or replaces the timer; returns its identifier. A thread timer (null window) gets a
    // new identifier unless `id` names one of the thread's timers already.
    UINT_PTR Set(HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure, DWORD now);
    bool Kill(HWND window, UINT_PTR id);
    void KillAllOf(HWND window);
    void Clear();

    bool Empty() const { return timers_.empty(); }
    // The WM_TIMER of the most overdue timer that the filter accepts; with `remove` the timer
    // starts its next interval at `now`.
    bool TakeDue(const MessageFilter& filter, bool remove, DWORD now, MSG& message);
    bool AnyDue(DWORD now) const;
    // Milliseconds until the next timer the filter accepts is due (0: one is due), -1 for none.
    int MillisecondsUntilDue(const MessageFilter& filter, DWORD now) const;
    // Whether the procedure belongs to one of the thread's timers: DispatchMessageA calls only
    // those, never an address a posted WM_TIMER made up.
    bool HasProcedure(TIMERPROC procedure) const;

private:
    struct Timer {
        HWND window;
        UINT_PTR id;
        DWORD interval;
        DWORD due;
        TIMERPROC procedure;
    };

    Timer* Find(HWND window, UINT_PTR id);
    UINT_PTR NewThreadTimerId();

    std::vector<Timer> timers_;
    UINT_PTR nextThreadTimerId_ = firstThreadTimerId;
    static constexpr UINT_PTR firstThreadTimerId = 0x7FFF;
};

} // namespace win32::internal

#endif
