#include "user/thread_timers.h"

#include "user/message_queue.h"

#include <algorithm>
#include <cstdint>

namespace win32::internal {
namespace {

// Signed distance on the wrapping millisecond clock: positive while `due` lies ahead.
std::int32_t MillisecondsAhead(DWORD due, DWORD now) {
    return static_cast<std::int32_t>(due - now);
}

} // namespace

ThreadTimers::Timer* ThreadTimers::Find(HWND window, UINT_PTR id) {
    const auto found = std::find_if(timers_.begin(), timers_.end(), [&](const Timer& timer) {
        return timer.window == window && timer.id == id;
    });
    return found != timers_.end() ? &*found : nullptr;
}

UINT_PTR ThreadTimers::NewThreadTimerId() {
    for (;;) {
        const UINT_PTR id = nextThreadTimerId_++;
        if (id != 0 && Find(nullptr, id) == nullptr) {
            return id;
        }
    }
}

UINT_PTR ThreadTimers::Set(HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure, DWORD now) {
    const DWORD interval = std::clamp<DWORD>(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    if (window == nullptr && Find(nullptr, id) == nullptr) {
        id = NewThreadTimerId();
    }
    const Timer timer{window, id, interval, now + interval, procedure};
    if (Timer* existing = Find(window, id)) {
        *existing = timer;
    } else {
        timers_.push_back(timer);
    }
    return id;
}

bool ThreadTimers::Kill(HWND window, UINT_PTR id) {
    const auto erased = std::erase_if(
        timers_, [&](const Timer& timer) { return timer.window == window && timer.id == id; });
    return erased > 0;
}

void ThreadTimers::KillAllOf(HWND window) {
    std::erase_if(timers_, [window](const Timer& timer) { return timer.window == window; });
}

void ThreadTimers::Clear() {
    timers_.clear();
    nextThreadTimerId_ = firstThreadTimerId;
}

bool ThreadTimers::TakeDue(const MessageFilter& filter, bool remove, DWORD now, MSG& message) {
    Timer* chosen = nullptr;
    for (Timer& timer : timers_) {
        if (MillisecondsAhead(timer.due, now) <= 0 && filter.Accepts(timer.window, WM_TIMER) &&
            (chosen == nullptr || MillisecondsAhead(timer.due, chosen->due) < 0)) {
            chosen = &timer;
        }
    }
    if (chosen == nullptr) {
        return false;
    }
    message =
        MSG{chosen->window, WM_TIMER,   chosen->id, reinterpret_cast<LPARAM>(chosen->procedure),
            MessageTime(),  POINT{0, 0}};
    if (remove) {
        chosen->due = now + chosen->interval;
    }
    return true;
}

bool ThreadTimers::AnyDue(DWORD now) const {
    return std::any_of(timers_.begin(), timers_.end(), [now](const Timer& timer) {
        return MillisecondsAhead(timer.due, now) <= 0;
    });
}

int ThreadTimers::MillisecondsUntilDue(const MessageFilter& filter, DWORD now) const {
    int soonest = -1;
    for (const Timer& timer : timers_) {
        if (filter.Accepts(timer.window, WM_TIMER)) {
            const int ahead = std::max<std::int32_t>(MillisecondsAhead(timer.due, now), 0);
            soonest = soonest < 0 ? ahead : std::min(soonest, ahead);
        }
    }
    return soonest;
}

bool ThreadTimers::HasProcedure(TIMERPROC procedure) const {
    return procedure != nullptr &&
           std::any_of(timers_.begin(), timers_.end(),
                       [procedure](const Timer& timer) { return timer.procedure == procedure; });
}

} // namespace win32::internal
