// The system metrics of a GTK desktop: the primary monitor, the work area, and caption, frame
// and menu bar sizes that match what the window manager and GTK will really draw.
#ifndef TESSIVANE_PLATFORM_GTK_DESKTOP_METRICS_H
#define TESSIVANE_PLATFORM_GTK_DESKTOP_METRICS_H

#include "display/display_driver.h"

#include <gdk/gdk.h>

namespace win32::display::gtk {

class DesktopMetrics {
public:
    // Measures the menu bar and asks the window manager for its frame once: windows are sized
    // from these numbers, so they must not change while windows exist.
    explicit DesktopMetrics(GdkDisplay* display);

    // The frame sizes measured at start, with the monitor and work area as they are now.
    ScreenMetrics Current() const;

private:
    GdkDisplay* display;
    ScreenMetrics measured;
};

} // namespace win32::display::gtk

#endif
