// Built where GTK was not found: no desktop can be opened.
#include "display/gtk/gtk_driver_factory.h"

namespace win32::display {

std::unique_ptr<DisplayDriver> CreateGtkDriver() {
    return nullptr;
}

} // namespace win32::display
