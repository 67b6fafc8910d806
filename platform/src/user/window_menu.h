// A top-level window's menu bar: set, changed, and destroyed with the window.
#ifndef TESSIVANE_PLATFORM_WINDOW_MENU_H
#define TESSIVANE_PLATFORM_WINDOW_MENU_H

#include "user/window_record.h"

namespace win32::internal {

// The class menu Win32 loads for a top-level window created without one; null when the class
// names none or it cannot be loaded.
HMENU LoadClassMenu(const WindowRecord& record);
// Destroys the window's menu if it still exists, leaving the last error as it was.
void DestroyMenuOfWindow(WindowRecord& record);

} // namespace win32::internal

#endif
