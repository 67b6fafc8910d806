#include "sleep.h"

#include <atomic>
#include <cerrno>
#include <ctime>
#include <sched.h>

namespace win32::internal {
namespace {

std::atomic<SleepObserver> sleepObserver{nullptr};

} // namespace

void ObserveSleep(SleepObserver observer) {
    sleepObserver.store(observer, std::memory_order_release);
}

} // namespace win32::internal

void WINAPI Sleep(DWORD milliseconds) {
    if (const auto observer = win32::internal::sleepObserver.load(std::memory_order_acquire)) {
        observer(milliseconds);
    }
    if (milliseconds == 0) {
        // Gives the rest of the time slice to any other ready thread.
        sched_yield();
        return;
    }
    timespec remaining{static_cast<time_t>(milliseconds / 1000),
                       static_cast<long>(milliseconds % 1000) * 1'000'000L};
    while (nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
    }
}

DWORD WINAPI SleepEx(DWORD milliseconds, BOOL) {
    Sleep(milliseconds);
    return 0;
}
