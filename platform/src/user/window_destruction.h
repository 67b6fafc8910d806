// Taking windows down: the messages Win32 sends, children and owned windows with their parent,
// and what the window held (menu, native window, queued messages, input state).
#ifndef TESSIVANE_PLATFORM_WINDOW_DESTRUCTION_H
#define TESSIVANE_PLATFORM_WINDOW_DESTRUCTION_H

#include <windows.h>

namespace win32::internal {

// A window whose WM_NCCREATE refused creation: it only gets WM_NCDESTROY.
void DestroyRefusedWindow(HWND window);
// Drops every window without a message: their procedures may belong to a test that has ended.
void DropAllWindows();

} // namespace win32::internal

#endif
