// The timer periods a program has begun and not yet ended, which every end is checked against.
#ifndef TESSIVANE_PLATFORM_TIMER_PERIODS_H
#define TESSIVANE_PLATFORM_TIMER_PERIODS_H

#include <windows.h>

#include <vector>

namespace win32::internal {

// Oldest first.
std::vector<UINT> ActiveTimerPeriods();

} // namespace win32::internal

#endif
