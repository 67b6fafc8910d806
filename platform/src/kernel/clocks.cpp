#include "clocks.h"

#include "common/reset.h"

#include <win32_test.h>

#include <ctime>
#include <functional>
#include <utility>

namespace win32::internal {
namespace {

constexpr std::int64_t nanosecondsPerSecond = 1'000'000'000;
constexpr std::int64_t nanosecondsPerMillisecond = 1'000'000;

// Scripted from the GUI thread between calls, as the tests do; the clocks take no lock.
struct ScriptedClocks {
    std::function<std::int64_t()> performanceCounter;
    bool frequencyScripted = false;
    std::int64_t performanceFrequency = 0;
    std::function<DWORD()> milliseconds;
};

ScriptedClocks scripted;

std::int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * nanosecondsPerSecond + now.tv_nsec;
}

void ResetClocks() {
    scripted = ScriptedClocks{};
}

ResetHook resetHook{ResetStage::Clocks, &ResetClocks};

} // namespace

DWORD MillisecondClock() {
    if (scripted.milliseconds) {
        return scripted.milliseconds();
    }
    // The low 32 bits, so the count wraps as the Win32 clocks do.
    return static_cast<DWORD>(MonotonicNanoseconds() / nanosecondsPerMillisecond);
}

} // namespace win32::internal

BOOL WINAPI QueryPerformanceCounter(LARGE_INTEGER* count) {
    using win32::internal::scripted;
    if (count == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    count->QuadPart = scripted.performanceCounter ? scripted.performanceCounter()
                                                  : win32::internal::MonotonicNanoseconds();
    return TRUE;
}

BOOL WINAPI QueryPerformanceFrequency(LARGE_INTEGER* frequency) {
    using win32::internal::scripted;
    if (frequency == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    frequency->QuadPart = scripted.frequencyScripted ? scripted.performanceFrequency
                                                     : win32::internal::nanosecondsPerSecond;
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

namespace win32test {

void SetPerformanceCounter(std::function<std::int64_t()> counter) {
    win32::internal::scripted.performanceCounter = std::move(counter);
}

void SetPerformanceFrequency(std::int64_t ticksPerSecond) {
    win32::internal::scripted.frequencyScripted = true;
    win32::internal::scripted.performanceFrequency = ticksPerSecond;
}

void SetMillisecondClock(std::function<DWORD()> milliseconds) {
    win32::internal::scripted.milliseconds = std::move(milliseconds);
}

} // namespace win32test
