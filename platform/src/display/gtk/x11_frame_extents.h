// The frame an X window manager says it has put around a window (_NET_FRAME_EXTENTS).
#ifndef TESSIVANE_PLATFORM_GTK_X11_FRAME_EXTENTS_H
#define TESSIVANE_PLATFORM_GTK_X11_FRAME_EXTENTS_H

#include <gdk/gdk.h>

#include <optional>

namespace win32::display::gtk {

// Frame sizes in GDK's (unscaled) pixels.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// Empty until the window manager has told the frame of `window`, and always on a display
// other than X11.
std::optional<FrameExtents> AnnouncedFrameExtents(GdkWindow* window);

// Whether `event` is the window manager telling (or changing) the frame of its window.
bool AnnouncesFrameExtents(const GdkEventProperty& event);

} // namespace win32::display::gtk

#endif
