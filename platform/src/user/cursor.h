// The cursor the program set with SetCursor, shown by the display over the window under the
// pointer, and DefWindowProcA's answer to WM_SETCURSOR.
#ifndef TESSIVANE_PLATFORM_CURSOR_H
#define TESSIVANE_PLATFORM_CURSOR_H

#include <windows.h>

namespace win32::internal {

// The class cursor in the client area, the sizing arrows on a sizing border, the arrow
// elsewhere; a child first lets its parent decide. TRUE when the cursor was set.
LRESULT SetCursorByDefault(HWND window, WPARAM cursorWindow, LPARAM hitAndMessage);

} // namespace win32::internal

#endif
