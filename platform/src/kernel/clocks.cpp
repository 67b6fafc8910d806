#include "clocks.h"

#include <atomic>
#include <ctime>

namespace win32::internal {
namespace {

constexpr std::int64_t nanosecondsPerSecond = 1'000'000'000;
constexpr std::int64_t nanosecondsPerMillisecond = 1'000'000;

// Plain loads on the real path: the overrides are read, never locked.
std::atomic<std::int64_t (*)()> counterOverride{nullptr};
std::atomic<std::int64_t (*)()> frequencyOverride{nullptr};
std::atomic<DWORD (*)()> millisecondsOverride{nullptr};

std::int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * nanosecondsPerSecond + now.tv_nsec;
}

} // namespace

DWORD MillisecondClock() {
    if (const auto scripted = millisecondsOverride.load(std::memory_order_acquire)) {
        return scripted();
    }
    // The low 32 bits, so the count wraps as the Win32 clocks do.
    return static_cast<DWORD>(MonotonicNanoseconds() / nanosecondsPerMillisecond);
}

void OverrideClocks(const ClockOverrides& overrides) {
    counterOverride.store(overrides.performanceCounter, std::memory_order_release);
    frequencyOverride.store(overrides.performanceFrequency, std::memory_order_release);
    millisecondsOverride.store(overrides.milliseconds, std::memory_order_release);
}

} // namespace win32::internal

BOOL WINAPI QueryPerformanceCounter(LARGE_INTEGER* count) {
    if (count == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const auto scripted = win32::internal::counterOverride.load(std::memory_order_acquire);
    count->QuadPart = scripted != nullptr ? scripted() : win32::internal::MonotonicNanoseconds();
    return TRUE;
}

BOOL WINAPI QueryPerformanceFrequency(LARGE_INTEGER* frequency) {
    if (frequency == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const auto scripted = win32::internal::frequencyOverride.load(std::memory_order_acquire);
    frequency->QuadPart = scripted != nullptr ? scripted() : win32::internal::nanosecondsPerSecond;
    if (frequency->QuadPart == 0) {
        // A system without a performance counter.
        SetLastError(ERROR_NOT_SUPPORTED);
        return FALSE;
    }
    return TRUE;
}

DWORD WINAPI GetTickCount(void) {
    return win32::internal::MillisecondClock();
}
