// The framework's millisecond clock over one of three system time sources.
#ifndef VESKO_TIMER_H
#define VESKO_TIMER_H

#include <windows.h>

#include <cstdint>

enum TimerSource : std::int32_t {
    MultimediaTimer = 0,
    PerformanceCounter = 1,
    TickCount = 2,
};

// Milliseconds for a performance-counter `count` at `frequency` ticks per second, both taken as
// unsigned, wrapping modulo 2^32; 0 when there is no counter (frequency 0).
DWORD CounterToMilliseconds(std::uint64_t count, std::uint64_t frequency);

// Readings are unsigned 32-bit milliseconds from the source's own origin; callers subtract two
// of them, which stays right across the wrap after about 49.7 days.
class Timer {
public:
    // A MultimediaTimer begins a timer period at the device's minimum for its whole life.
    explicit Timer(TimerSource chosenSource);
    virtual ~Timer();

    // A copy would end the multimedia timer's period a second time.
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    DWORD GetTime() const;

private:
    TimerSource source;
    // Performance-counter ticks per second, taken once at construction.
    std::uint64_t frequency = 0;
};

#endif
