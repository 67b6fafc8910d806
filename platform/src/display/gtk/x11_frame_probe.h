// Asks the X window manager what frame it will put around a window, before any is shown.
#ifndef TESSIVANE_PLATFORM_GTK_X11_FRAME_PROBE_H
#define TESSIVANE_PLATFORM_GTK_X11_FRAME_PROBE_H

#include <gdk/gdk.h>

#include <optional>

namespace win32::display::gtk {

// Frame sizes in the display's device pixels.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// The frame for a window with these Motif functions and decorations, fixed in size unless
// `resizable`, as the window manager answers _NET_REQUEST_FRAME_EXTENTS. Empty when the display
// is not X11, the window manager does not offer the request, or it does not answer in time.
std::optional<FrameExtents> ProbeFrameExtents(GdkDisplay* display, GdkWMFunction functions,
                                              GdkWMDecoration decorations, bool resizable);

} // namespace win32::display::gtk

#endif
