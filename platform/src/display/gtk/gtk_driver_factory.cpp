#include "display/gtk/gtk_driver_factory.h"

#include "display/gtk/gtk_driver.h"
#include "gdi/font_matcher.h"

#include <errno.h>

namespace win32::display {

std::unique_ptr<DisplayDriver> CreateGtkDriver() {
    if (g_get_prgname() == nullptr) {
        // Names the program to the window manager (WM_CLASS) and in GTK's own messages.
        g_set_prgname(program_invocation_short_name);
    }
    if (!gtk_init_check(nullptr, nullptr)) {
        return nullptr;
    }
    GdkDisplay* display = gdk_display_get_default();
    if (display == nullptr) {
        return nullptr;
    }
    // GTK and the layer's text read one font configuration, loaded once.
    gdi::ShareCurrentFontConfiguration();
    return std::make_unique<gtk::GtkDriver>(display);
}

} // namespace win32::display
