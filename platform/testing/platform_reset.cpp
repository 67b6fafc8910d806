#include <win32_test.h>

#include "common/reset.h"

namespace win32test {

void ResetPlatform() {
    // First, so that nothing the reset itself calls is made to fail.
    ClearFailures();
    win32::internal::ResetAllAreas();
}

} // namespace win32test
