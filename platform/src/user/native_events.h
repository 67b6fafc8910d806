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
// A key pressed or released (keyboard_input.cpp): WM_KEYDOWN/WM_KEYUP, or the WM_SYS variants
// with Alt and for F10, to the focus window inside `window`.
struct KeyStroke {
    UINT virtualKey = 0; // the generic key for Shift, Control and Alt
    bool down = false;
    bool altDown = false;
    bool rightSide = false; // the right Shift, Control or Alt key
    BYTE scanCode = 0;      // 0 where unknown
    bool extended = false;  // a key of the extended block (arrows, right Control, ...)
};
void NativeKey(HWND window, const KeyStroke& stroke);
// The desktop's lock keys, whenever it tells them.
void NativeLockKeys(bool capsLock, bool numLock, bool scrollLock);

// Pointer events (pointer_input.cpp) in the client coordinates of a top-level window; outside
// its client area while the desktop keeps a grab. They become the mouse messages of the window
// under the pointer, or of the window that captured the mouse.
enum class PointerButton { Left, Right, Middle };
struct PointerEvent {
    HWND window = nullptr;
    POINT client{0, 0};
    UINT modifiers = 0; // MK_SHIFT and MK_CONTROL; the buttons come from the presses
    DWORD time = 0;     // milliseconds on the desktop's clock, for telling double clicks
};
void NativePointerMoved(const PointerEvent& event);
void NativePointerButton(const PointerEvent& event, PointerButton button, bool down);
// `delta` in WHEEL_DELTA units per notch, positive away from the user (or to the right).
void NativePointerWheel(const PointerEvent& event, int delta, bool horizontal);
// The pointer left the window's client area.
void NativePointerLeft(HWND window);
// The desktop moved the window (the window manager placed it, or the user dragged it). Applied
// once the turn of the display is over, at the last place reported for the window in it.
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
