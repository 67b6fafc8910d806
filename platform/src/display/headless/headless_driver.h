// The display without a screen. It also registers a reset hook (common/reset.h): its scripted
// screen and recorded frames go back to the start.
#ifndef TESSIVANE_PLATFORM_HEADLESS_DRIVER_H
#define TESSIVANE_PLATFORM_HEADLESS_DRIVER_H

#include "display/display_driver.h"

#include <memory>

namespace win32::display {

// Never fails: it needs nothing outside the process.
std::unique_ptr<DisplayDriver> CreateHeadlessDriver();

} // namespace win32::display

#endif
