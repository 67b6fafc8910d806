// The display without a screen; what a test scripts on it comes through headless_script.h.
#ifndef TESSIVANE_PLATFORM_HEADLESS_DRIVER_H
#define TESSIVANE_PLATFORM_HEADLESS_DRIVER_H

#include "display/display_driver.h"

#include <memory>

namespace win32::display {

// Never fails: it needs nothing outside the process.
std::unique_ptr<DisplayDriver> CreateHeadlessDriver();

} // namespace win32::display

#endif
