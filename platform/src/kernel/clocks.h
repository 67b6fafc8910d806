// The clocks behind the kernel's and the multimedia timer's time functions. They read
// CLOCK_MONOTONIC unless the testing library has put a scripted clock in a real one's place.
#ifndef TESSIVANE_PLATFORM_CLOCKS_H
#define TESSIVANE_PLATFORM_CLOCKS_H

#include <windows.h>

#include <cstdint>

namespace win32::internal {

// Milliseconds that wrap modulo 2^32: what GetTickCount and timeGetTime report.
DWORD MillisecondClock();

// Stand-ins for the real clocks; a null one leaves the real clock in place.
struct ClockOverrides {
    std::int64_t (*performanceCounter)() = nullptr;
    // Ticks a second; 0 stands for a system without a performance counter.
    std::int64_t (*performanceFrequency)() = nullptr;
    DWORD (*milliseconds)() = nullptr;
};

void OverrideClocks(const ClockOverrides& overrides);

} // namespace win32::internal

#endif
