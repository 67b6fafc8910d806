// The clocks behind the kernel's and the multimedia timer's time functions, real or scripted by
// a test (win32_test.h).
#ifndef TESSIVANE_PLATFORM_CLOCKS_H
#define TESSIVANE_PLATFORM_CLOCKS_H

#include <windows.h>

namespace win32::internal {

// Milliseconds that wrap modulo 2^32: what GetTickCount and timeGetTime report.
DWORD MillisecondClock();

} // namespace win32::internal

#endif
