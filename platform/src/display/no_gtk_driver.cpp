#include "driver_factories.h"

namespace win32::display {

std::unique_ptr<DisplayDriver> CreateGtkDriver() {
    return nullptr;
}

} // namespace win32::display
