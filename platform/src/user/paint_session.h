// Painting sessions: what the default window procedure does for WM_PAINT and WM_ERASEBKGND
// (BeginPaint, EndPaint and GetUpdateRect are the Win32 calls of the same file).
#ifndef TESSIVANE_PLATFORM_PAINT_SESSION_H
#define TESSIVANE_PLATFORM_PAINT_SESSION_H

#include <windows.h>

namespace win32::internal {

// BeginPaint and EndPaint: the update region becomes valid and the erased background shows.
LRESULT PaintByDefault(HWND window);
// Fills the area being erased with the class background brush; nonzero when it did.
LRESULT EraseBackgroundByDefault(HWND window, HDC dc);

} // namespace win32::internal

#endif
