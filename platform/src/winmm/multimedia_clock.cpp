#include "kernel/clocks.h"

#include <mmsystem.h>

DWORD WINAPI timeGetTime(void) {
    return win32::internal::MillisecondClock();
}
