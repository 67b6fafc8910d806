// What a window's Win32 style asks of the window manager's frame.
#ifndef TESSIVANE_PLATFORM_GTK_FRAME_HINTS_H
#define TESSIVANE_PLATFORM_GTK_FRAME_HINTS_H

#include <windows.h>

#include <gdk/gdk.h>

namespace win32::display::gtk {

struct FrameHints {
    bool decorated = true;
    bool resizable = false;
    bool closable = false;
    GdkWMFunction functions = GdkWMFunction(0);
    GdkWMDecoration decorations = GdkWMDecoration(0);
};

// A top-level window always has a caption unless it is a pop-up without WS_CAPTION; only
// WS_THICKFRAME lets the user resize it, only WS_MINIMIZEBOX and WS_MAXIMIZEBOX offer those
// functions (beside a system menu), and only WS_SYSMENU gives it a close box.
FrameHints FrameHintsFor(DWORD style);

} // namespace win32::display::gtk

#endif
