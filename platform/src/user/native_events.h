// Native events that a display driver hands to the window manager. They only queue messages, so
// a driver can call them from its event handlers without re-entering window procedures.
#ifndef TESSIVANE_PLATFORM_NATIVE_EVENTS_H
#define TESSIVANE_PLATFORM_NATIVE_EVENTS_H

#include <windows.h>

namespace win32::internal {

// The window's close button: WM_SYSCOMMAND with SC_CLOSE.
void NativeCloseRequested(HWND window);
// The desktop minimised, maximised or restored the window: WM_SYSCOMMAND with the SC_ command.
void NativeSystemCommand(HWND window, UINT command);
// A menu item chosen: WM_COMMAND with the item's identifier.
void NativeMenuCommand(HWND window, WORD command);
// A key pressed or released: WM_KEYDOWN/WM_KEYUP, or the WM_SYS variants with Alt.
void NativeKey(HWND window, UINT virtualKey, bool down, bool altDown);
// The desktop moved the window (the window manager placed it, or the user dragged it).
void NativeMoved(HWND window, int x, int y);
// The display server went away: the process cannot go on.
[[noreturn]] void NativeDisplayLost(const char* reason);

// One turn of the display, for the window manager's pumps: pending native events and
// termination signals become messages. With a wait (milliseconds, -1 for no limit), blocks in
// the driver until something arrives or the time is up. Only the process's main thread talks to
// the display; on other threads the turn does nothing.
constexpr int pumpNoWait = 0;
constexpr int pumpWaitForEvents = -1;
void PumpNativeEvents(int waitMilliseconds);
// Whether the calling thread is the one that talks to the display.
bool IsDisplayThread();
// Drops the window moves the desktop reported and nobody applied yet.
void ForgetNativeMoves();

} // namespace win32::internal

#endif
