// The layer's test interface: not part of Win32, and neither installed nor linked into programs.
// The project's tests, benchmarks and fuzz targets link the testing library that implements it,
// and use it to reset the layer between cases, drive its clocks, make named calls fail, script
// the headless display and look at what it showed.
#ifndef TESSIVANE_WIN32_TEST_H
#define TESSIVANE_WIN32_TEST_H

#include "common/fault_injection.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace win32test {

// Destroys every window, class, menu and GDI object, empties the queue, clears recorded boxes,
// scripted clocks, injected failures and the last error: a fresh process, as far as the layer
// can tell.
void ResetPlatform();

// Clocks. A null function goes back to the real clock; ResetPlatform restores every real clock.
void SetPerformanceCounter(std::function<std::int64_t()> counter);
// 0: a system without a performance counter (QueryPerformanceFrequency fails).
void SetPerformanceFrequency(std::int64_t ticksPerSecond);
void SetMillisecondClock(std::function<DWORD()> milliseconds);
// Periods begun with timeBeginPeriod and not yet ended, oldest first.
std::vector<UINT> ActiveTimerPeriods();
// Calls of Sleep since the last reset, with their arguments (none before the first reset, so
// that a program's frame loop records nothing).
std::vector<DWORD> SleepCalls();

// Calls that can be made to fail: RegisterClassExA, InitCommonControlsEx, LoadMenuA,
// CreateWindowExA, CreateDIBSection, CreateFontA and GetObjectA.
using Fault = win32::internal::FaultPoint;
// The call fails with `error` after `afterCalls` successful calls, `times` times in a row
// (0: every call from then on).
void InjectFailure(Fault call, DWORD error, int afterCalls = 0, int times = 0);
void ClearFailures();

// Message boxes shown since the last reset, on any driver.
struct MessageBoxRecord {
    HWND owner;
    std::string text;
    std::string caption;
    UINT type;
};
std::vector<MessageBoxRecord> MessageBoxes();
// Called while a headless box is open, inside its modal loop; the box is answered when it
// returns true. Without a hook a headless box is answered at once with IDOK.
void SetMessageBoxHook(std::function<bool(const MessageBoxRecord&)> hook);

// The headless display: its screen and work area, and the system metrics it reports.
struct ScreenSetup {
    int width = 1280;
    int height = 1024;
    RECT workArea{0, 0, 1280, 994};
};
void SetScreen(const ScreenSetup& screen);

// What the display driver last received from EndPaint for a top-level window: the client area
// as 0x00RRGGBB values, rows top-down. Empty when nothing was presented. Still readable after
// the window is destroyed (for the last few windows), until the next reset.
struct PresentedSurface {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};
PresentedSurface ReadPresentedSurface(HWND window);
int PresentCount(HWND window);
// Whether the display keeps a copy of each presented client area for ReadPresentedSurface: on
// by default and after every reset. Off, presents are only counted and nothing is readable, as
// a benchmark of painting wants it (the copy is the test display's, not the driver's).
void KeepPresentedPixels(bool keep);

// Native events, as the desktop would deliver them to the next pump.
void InjectClose(HWND window);
void InjectMenuCommand(HWND window, WORD command);
void InjectKey(HWND window, UINT virtualKey, bool altDown);
// One half of a key stroke, for holding a key (Shift, say) while others are pressed; a right-side
// Shift, Control or Alt with `rightSide`.
void InjectKeyDown(HWND window, UINT virtualKey, bool altDown = false, bool rightSide = false);
void InjectKeyUp(HWND window, UINT virtualKey, bool altDown = false, bool rightSide = false);
// The lock keys as the desktop reports them.
void InjectLockKeys(bool capsLock, bool numLock, bool scrollLock);
// Pointer events in the client coordinates of a top-level window (outside its client area as
// under a grab). `modifiers` holds MK_SHIFT and MK_CONTROL; the buttons held come from the
// presses injected before. `time` is the event's time in milliseconds, for double clicks; by
// default the message clock's.
enum class MouseButton { Left, Right, Middle };
void InjectPointerMove(HWND window, POINT client, UINT modifiers = 0);
void InjectPointerButton(HWND window, POINT client, MouseButton button, bool down,
                         UINT modifiers = 0, std::optional<DWORD> time = std::nullopt);
// `delta` in WHEEL_DELTA units, positive away from the user (or to the right, with
// `horizontal`).
void InjectPointerWheel(HWND window, POINT client, int delta, UINT modifiers = 0,
                        bool horizontal = false);
void InjectPointerLeave(HWND window);
// The standard cursor (an IDC_ number, 0 for none) the display last showed over a window.
WORD ShownCursor(HWND window);
// Called by every pump of the headless driver (PeekMessageA and GetMessageA), before it looks at
// the queue; lets a test act at a chosen pass of a frame loop. While a hook is set, a GetMessageA
// with nothing queued asks the hook again instead of waiting.
void SetPumpHook(std::function<void()> hook);

// Counts for leak checks. GDI objects count device contexts, bitmaps, pens, brushes and fonts;
// stock objects are not counted.
int LiveGdiObjectCount();
int LiveWindowCount();
int LiveMenuCount();

// Glyphs the text calls have rendered since the last reset; a glyph drawn again from a font's
// cache is not counted again.
int GlyphRenderCount();

} // namespace win32test

#endif
