// The drivers that the selection can open. The headless driver also registers a
// reset hook (common/reset.h): its scripted screen and recorded frames go back to the start.
#ifndef TESSIVANE_PLATFORM_DRIVER_FACTORIES_H
#define TESSIVANE_PLATFORM_DRIVER_FACTORIES_H

#include "display_driver.h"

#include <memory>

namespace win32::display {

std::unique_ptr<DisplayDriver> CreateHeadlessDriver();
// Null when no display can be opened (no DISPLAY or WAYLAND_DISPLAY, or the server refused).
std::unique_ptr<DisplayDriver> CreateGtkDriver();

} // namespace win32::display

#endif
