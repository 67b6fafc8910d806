// timeSetEvent's timers: each event has a thread of its own that sleeps until the event is due
// and then calls back or sets the event object.
#include "common/reset.h"

#include <windows.h>

#include <mmsystem.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// The range timeGetDevCaps reports.
constexpr UINT shortestDelay = 1;
constexpr UINT longestDelay = 1'000'000;

struct TimerEvent {
    UINT id = 0;
    UINT delay = 0;
    bool periodic = false;
    bool setsEvent = false;
    LPTIMECALLBACK callback = nullptr;
    DWORD_PTR user = 0;

    std::mutex lock;
    std::condition_variable wakeup;
    bool killed = false;
    std::thread thread;
};

struct Events {
    std::mutex lock;
    std::map<UINT, std::shared_ptr<TimerEvent>> live;
    UINT nextId = 1;
};

// Never destroyed: events left running when the process exits still fire meanwhile.
Events& TheEvents() {
    static Events& events = *new Events;
    return events;
}

// Whoever takes the event out of the table joins or detaches its thread.
std::shared_ptr<TimerEvent> TakeOut(UINT id) {
    Events& events = TheEvents();
    const std::lock_guard guard(events.lock);
    const auto found = events.live.find(id);
    if (found == events.live.end()) {
        return nullptr;
    }
    auto event = std::move(found->second);
    events.live.erase(found);
    return event;
}

void Fire(const TimerEvent& event) {
    if (event.setsEvent) {
        SetEvent(reinterpret_cast<HANDLE>(event.callback));
    } else {
        event.callback(event.id, 0, event.user, 0, 0);
    }
}

void Run(const std::shared_ptr<TimerEvent>& event) {
    Clock::time_point due = Clock::now() + std::chrono::milliseconds(event->delay);
    for (;;) {
        {
            std::unique_lock guard(event->lock);
            if (event->wakeup.wait_until(guard, due, [&] { return event->killed; })) {
                return;
            }
        }
        Fire(*event);
        if (!event->periodic) {
            if (const auto self = TakeOut(event->id)) {
                self->thread.detach();
            }
            return;
        }
        due += std::chrono::milliseconds(event->delay);
    }
}

void Stop(const std::shared_ptr<TimerEvent>& event) {
    {
        const std::lock_guard guard(event->lock);
        event->killed = true;
    }
    event->wakeup.notify_all();
    if (event->thread.get_id() == std::this_thread::get_id()) {
        event->thread.detach(); // killed from its own callback
    } else {
        event->thread.join();
    }
}

void KillAll() {
    for (;;) {
        std::shared_ptr<TimerEvent> event;
        {
            Events& events = TheEvents();
            const std::lock_guard guard(events.lock);
            if (events.live.empty()) {
                return;
            }
            event = std::move(events.live.begin()->second);
            events.live.erase(events.live.begin());
        }
        Stop(event);
    }
}

win32::internal::ResetHook resetHook{win32::internal::ResetStage::Clocks, &KillAll};

} // namespace

MMRESULT WINAPI timeSetEvent(UINT delay, UINT, LPTIMECALLBACK callback, DWORD_PTR user,
                             UINT flags) try {
    if (delay < shortestDelay || delay > longestDelay || callback == nullptr) {
        return 0;
    }
    auto event = std::make_shared<TimerEvent>();
    event->delay = delay;
    event->periodic = (flags & TIME_PERIODIC) != 0;
    event->setsEvent = (flags & TIME_CALLBACK_EVENT_SET) != 0;
    event->callback = callback;
    event->user = user;
    Events& events = TheEvents();
    const std::lock_guard guard(events.lock);
    do {
        event->id = events.nextId++;
    } while (event->id == 0 || events.live.contains(event->id));
    events.live[event->id] = event;
    // Started under the table's lock, so a one-shot event that fires at once finds its entry.
    try {
        event->thread = std::thread(Run, event);
    } catch (const std::system_error&) {
        events.live.erase(event->id);
        return 0;
    }
    return event->id;
} catch (const std::bad_alloc&) {
    // timeSetEvent reports every failure as a null identifier.
    return 0;
}

MMRESULT WINAPI timeKillEvent(UINT timerId) {
    const auto event = TakeOut(timerId);
    if (!event) {
        return MMSYSERR_INVALPARAM;
    }
    Stop(event);
    return TIMERR_NOERROR;
}
