// Opening the GTK desktop, without GTK's headers, so the selection builds with or without GTK
// (display/no_gtk_driver_factory.cpp stands in where GTK was not found).
#ifndef TESSIVANE_PLATFORM_GTK_DRIVER_FACTORY_H
#define TESSIVANE_PLATFORM_GTK_DRIVER_FACTORY_H

#include "display/display_driver.h"

#include <memory>

namespace win32::display {

// Null when no display can be opened (no DISPLAY or WAYLAND_DISPLAY, or the server refused).
std::unique_ptr<DisplayDriver> CreateGtkDriver();

} // namespace win32::display

#endif
