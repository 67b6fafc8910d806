#include "display/gtk/desktop_metrics.h"

#include "display/gtk/frame_hints.h"
#include "display/gtk/x11_frame_probe.h"

#include <gtk/gtk.h>

#include <algorithm>

namespace win32::display::gtk {
namespace {

// The height GTK gives a one-line menu bar in a window, in the current theme.
int MenuBarHeight() {
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWidget* bar = gtk_menu_bar_new();
    gtk_menu_shell_append(GTK_MENU_SHELL(bar), gtk_menu_item_new_with_mnemonic("_File"));
    gtk_container_add(GTK_CONTAINER(window), bar);
    gtk_widget_show_all(bar);
    int minimum = 0;
    int natural = 0;
    gtk_widget_get_preferred_height(bar, &minimum, &natural);
    gtk_widget_destroy(window);
    return std::max(minimum, natural);
}

GdkMonitor* PrimaryMonitor(GdkDisplay* display) {
    GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
    if (monitor == nullptr && gdk_display_get_n_monitors(display) > 0) {
        monitor = gdk_display_get_monitor(display, 0);
    }
    return monitor;
}

// Takes the caption and the fixed frame from what the window manager says it will draw around
// a fixed window with a caption and a close box; the frame of a sizable window is one pixel
// wider on each side, as on Win32.
void TakeFrame(ScreenMetrics& metrics, const FrameExtents& device, int scale) {
    const FrameExtents extents{device.left / scale, device.right / scale, device.top / scale,
                               device.bottom / scale};
    if (extents.left < 0 || extents.right < 0 || extents.bottom < 0 ||
        extents.top < extents.bottom) {
        return;
    }
    metrics.dialogFrameX = (extents.left + extents.right) / 2;
    metrics.dialogFrameY = extents.bottom;
    metrics.captionHeight = extents.top - extents.bottom;
    metrics.sizingFrameX = metrics.dialogFrameX + 1;
    metrics.sizingFrameY = metrics.dialogFrameY + 1;
}

} // namespace

DesktopMetrics::DesktopMetrics(GdkDisplay* openDisplay) : display(openDisplay) {
    measured.menuHeight = MenuBarHeight();
    const FrameHints fixed = FrameHintsFor(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU);
    const std::optional<FrameExtents> extents =
        ProbeFrameExtents(openDisplay, fixed.functions, fixed.decorations, fixed.resizable);
    if (extents) {
        GdkMonitor* monitor = PrimaryMonitor(openDisplay);
        TakeFrame(measured, *extents,
                  monitor != nullptr ? std::max(gdk_monitor_get_scale_factor(monitor), 1) : 1);
    }
}

ScreenMetrics DesktopMetrics::Current() const {
    ScreenMetrics metrics = measured;
    GdkMonitor* monitor = PrimaryMonitor(display);
    if (monitor == nullptr) {
        return metrics;
    }
    GdkRectangle geometry{};
    gdk_monitor_get_geometry(monitor, &geometry);
    GdkRectangle workArea{};
    gdk_monitor_get_workarea(monitor, &workArea);
    metrics.screenWidth = geometry.width;
    metrics.screenHeight = geometry.height;
    metrics.workArea =
        RECT{workArea.x, workArea.y, workArea.x + workArea.width, workArea.y + workArea.height};
    return metrics;
}

} // namespace win32::display::gtk
