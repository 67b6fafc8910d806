// Where the pointer is, as the pointer events last told the window manager.
#ifndef TESSIVANE_PLATFORM_POINTER_INPUT_H
#define TESSIVANE_PLATFORM_POINTER_INPUT_H

#include <windows.h>

namespace win32::internal {

// On the screen (GetCursorPos, MSG::pt).
POINT PointerScreenPosition();
// The window the pointer was last over, or null.
HWND WindowUnderPointer();

} // namespace win32::internal

#endif
