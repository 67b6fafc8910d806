// Calling window procedures: the one path every sent and dispatched message takes.
#ifndef TESSIVANE_PLATFORM_MESSAGE_DISPATCH_H
#define TESSIVANE_PLATFORM_MESSAGE_DISPATCH_H

#include <windows.h>

namespace win32::internal {

// Calls the window's procedure at once; 0 without a call when the window does not exist. Leaves
// the last error alone, for the window manager's own messages.
LRESULT SendToWindow(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

template <typename T>
LPARAM AsLParam(T* pointer) {
    return reinterpret_cast<LPARAM>(pointer);
}

} // namespace win32::internal

#endif
