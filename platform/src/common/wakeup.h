// A self-pipe that makes a waiting event pump return: signal handlers and other threads write to
// it, display drivers watch its read end beside their own event source.
#ifndef TESSIVANE_PLATFORM_WAKEUP_H
#define TESSIVANE_PLATFORM_WAKEUP_H

namespace win32::internal {

// The read end, created on first use; -1 when no pipe could be made.
int WakeupReadFd();
// Async-signal-safe.
void Wake();
// Empties the pipe after the pump has noticed it.
void DrainWakeups();

} // namespace win32::internal

#endif
