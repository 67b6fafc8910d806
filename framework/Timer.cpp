#include "Timer.h"

#include <mmsystem.h>

#include <cmath>

namespace {

constexpr double millisecondsPerSecond = 1000.0;
constexpr double readingModulus = 4294967296.0; // 2^32

// The device's shortest period: what the multimedia timer begins and ends.
UINT ShortestTimerPeriod() {
    TIMECAPS caps{};
    timeGetDevCaps(&caps, sizeof caps);
    return caps.wPeriodMin;
}

} // namespace

DWORD CounterToMilliseconds(std::uint64_t count, std::uint64_t frequency) {
    if (frequency == 0) {
        return 0;
    }
    const double milliseconds = std::trunc(static_cast<double>(count) * millisecondsPerSecond /
                                           static_cast<double>(frequency));
    // The low 32 bits of the whole number of milliseconds. Taken in double precision, because a
    // quotient of 2^64 or more (a huge count at a low frequency) has no 64-bit integer form.
    return static_cast<DWORD>(std::fmod(milliseconds, readingModulus));
}

Timer::Timer(TimerSource chosenSource) : source(chosenSource) {
    if (source == MultimediaTimer) {
        timeBeginPeriod(ShortestTimerPeriod());
    } else if (source == PerformanceCounter) {
        LARGE_INTEGER ticksPerSecond{};
        QueryPerformanceFrequency(&ticksPerSecond);
        frequency = static_cast<std::uint64_t>(ticksPerSecond.QuadPart);
    }
}

Timer::~Timer() {
    if (source == MultimediaTimer) {
        timeEndPeriod(ShortestTimerPeriod());
    }
}

DWORD Timer::GetTime() const {
    switch (source) {
    case MultimediaTimer:
        return timeGetTime();
    case PerformanceCounter: {
        LARGE_INTEGER count{};
        QueryPerformanceCounter(&count);
        return CounterToMilliseconds(static_cast<std::uint64_t>(count.QuadPart), frequency);
    }
    case TickCount:
        return GetTickCount();
    }
    return 0;
}
