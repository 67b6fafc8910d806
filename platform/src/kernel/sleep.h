// Lets the testing library watch the calls of Sleep without putting a cost on the real path.
#ifndef TESSIVANE_PLATFORM_SLEEP_H
#define TESSIVANE_PLATFORM_SLEEP_H

#include <windows.h>

namespace win32::internal {

// Called with each Sleep's argument before it sleeps, on the calling thread.
using SleepObserver = void (*)(DWORD milliseconds);

// Null: nobody watches.
void ObserveSleep(SleepObserver observer);

} // namespace win32::internal

#endif
