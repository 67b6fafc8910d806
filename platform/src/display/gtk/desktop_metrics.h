// The system metrics of a GTK desktop: the primary monitor, the work area, and a menu bar height
// that matches what GTK will really draw. The caption and frame keep their default sizes: a
// window manager tells its real frame only once a window is managed (top_level_window.h).
#ifndef TESSIVANE_PLATFORM_GTK_DESKTOP_METRICS_H
#define TESSIVANE_PLATFORM_GTK_DESKTOP_METRICS_H

#include "display/display_driver.h"

#include <gdk/gdk.h>

#include <optional>

namespace win32::display::gtk {

class DesktopMetrics {
public:
    // Measures the menu bar once: windows are sized from these numbers, so they must not change
    // while windows exist.
    explicit DesktopMetrics(GdkDisplay* display);

    // The frame sizes measured at start, with the monitor and work area as they were when first
    // asked after the last Forget. On X11 each reading of the work area is a round trip to the
    // server, and creating one window asks for the metrics a dozen times.
    ScreenMetrics Current() const;
    // The desktop may have changed: the next Current reads the monitor and work area again.
    void Forget() { current.reset(); }

private:
    GdkDisplay* display;
    ScreenMetrics measured;
    mutable std::optional<ScreenMetrics> current;
};

} // namespace win32::display::gtk

#endif
