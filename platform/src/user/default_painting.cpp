#include "user/default_painting.h"

namespace win32::internal {

LRESULT PaintByDefault(HWND window) {
    ValidateRect(window, nullptr);
    return 0;
}

LRESULT EraseBackgroundByDefault(HWND, HDC) {
    return 0;
}

} // namespace win32::internal
