// One turn of the display: pending native events and termination signals become messages.
#ifndef TESSIVANE_PLATFORM_NATIVE_EVENT_PUMP_H
#define TESSIVANE_PLATFORM_NATIVE_EVENT_PUMP_H

namespace win32::internal {

// With `wait`, blocks in the driver until something arrives.
void PumpNativeEvents(bool wait);

// Window moves the desktop reported, applied once the driver has returned, where sending
// messages to window procedures is allowed again.
void ApplyNativeMoves();
void ForgetNativeMoves();

} // namespace win32::internal

#endif
