#include "display/gtk/desktop_metrics.h"

#include "display/gtk/textless_menus.h"

#include <gtk/gtk.h>

#include <algorithm>

namespace win32::display::gtk {
namespace {

int PreferredHeight(GtkWidget* widget) {
    int minimum = 0;
    int natural = 0;
    gtk_widget_get_preferred_height(widget, &minimum, &natural);
    return std::max(minimum, natural);
}

// The height GTK gives a one-line menu bar in a window, in the current theme.
int MenuBarHeight() {
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWidget* bar = gtk_menu_bar_new();
    gtk_menu_shell_append(GTK_MENU_SHELL(bar), gtk_menu_item_new_with_mnemonic("_File"));
    gtk_container_add(GTK_CONTAINER(window), bar);
    gtk_widget_show_all(bar);
    int height = PreferredHeight(bar);
    // Asked only now: measuring had GTK load the font configuration (on a thread of its own),
    // which the question then shares instead of loading it a second time on this one.
    if (LeaveOutTextWithoutFonts(bar)) {
        height = PreferredHeight(bar);
    }
    gtk_widget_destroy(window);
    return height;
}

GdkMonitor* PrimaryMonitor(GdkDisplay* display) {
    GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
    if (monitor == nullptr && gdk_display_get_n_monitors(display) > 0) {
        monitor = gdk_display_get_monitor(display, 0);
    }
    return monitor;
}

} // namespace

DesktopMetrics::DesktopMetrics(GdkDisplay* openDisplay) : display(openDisplay) {
    measured.menuHeight = MenuBarHeight();
}

ScreenMetrics DesktopMetrics::Current() const {
    if (current) {
        return *current;
    }
    ScreenMetrics& metrics = current.emplace(measured);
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
