// What the default window procedure does for WM_PAINT and WM_ERASEBKGND.
#ifndef TESSIVANE_PLATFORM_DEFAULT_PAINTING_H
#define TESSIVANE_PLATFORM_DEFAULT_PAINTING_H

#include <windows.h>

namespace win32::internal {

// Paints nothing but makes the update region valid, so WM_PAINT stops coming.
LRESULT PaintByDefault(HWND window);
// Fills the area being erased with the class background brush; nonzero when it did.
LRESULT EraseBackgroundByDefault(HWND window, HDC dc);

} // namespace win32::internal

#endif
