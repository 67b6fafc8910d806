// Where a window's client area stands on the screen and inside the window: the ground of
// ClientToScreen, ScreenToClient, MapWindowPoints and of the whole-window DC.
#ifndef TESSIVANE_PLATFORM_COORDINATE_MAPPING_H
#define TESSIVANE_PLATFORM_COORDINATE_MAPPING_H

#include <windows.h>

namespace win32::internal {

struct ClientPlacement {
    POINT originOnScreen{0, 0}; // the client area's (0, 0) in screen coordinates
    POINT offsetInWindow{0, 0}; // the same point measured from the window's top-left corner
};

// False, with ERROR_INVALID_WINDOW_HANDLE, for a handle that names no window.
bool PlacementOfClient(HWND window, ClientPlacement& placement);

} // namespace win32::internal

#endif
