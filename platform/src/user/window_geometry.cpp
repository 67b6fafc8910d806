#include "user/window_geometry.h"

#include "display/display_driver.h"
#include "user/window_table.h"
#include "user/wrapping_arithmetic.h"

namespace win32::internal {

FrameInsets InsetsOf(const WindowRecord& record) {
    const bool hasMenuBar = record.IsTopLevel() && record.menu != nullptr;
    return NonClientInsets(record.style, record.exStyle, hasMenuBar, display::Driver().Metrics());
}

SIZE ClientSizeOf(const WindowRecord& record) {
    return SIZE{ExtentOf(record.clientRect.left, record.clientRect.right),
                ExtentOf(record.clientRect.top, record.clientRect.bottom)};
}

POINT ParentClientOriginOnScreen(const WindowRecord& record) {
    POINT origin{0, 0};
    for (auto parent = LookUpWindow(record.parent); parent; parent = LookUpWindow(parent->parent)) {
        origin.x = WrapAdd(origin.x, parent->clientRect.left);
        origin.y = WrapAdd(origin.y, parent->clientRect.top);
    }
    return origin;
}

MINMAXINFO DefaultMinMaxInfo(const WindowRecord& record) {
    const display::ScreenMetrics metrics = display::Driver().Metrics();
    const FrameInsets insets = InsetsOf(record);
    MINMAXINFO info{};
    // A maximised window covers the screen with its frame just outside it.
    info.ptMaxSize = POINT{metrics.screenWidth + insets.left + insets.right,
                           metrics.screenHeight + 2 * insets.bottom};
    info.ptMaxPosition = POINT{-insets.left, -insets.bottom};
    info.ptMinTrackSize = POINT{0, 0};
    info.ptMaxTrackSize = info.ptMaxSize;
    return info;
}

RECT WindowRectOnScreen(const WindowRecord& record) {
    const POINT origin = ParentClientOriginOnScreen(record);
    return RECT{WrapAdd(record.windowRect.left, origin.x), WrapAdd(record.windowRect.top, origin.y),
                WrapAdd(record.windowRect.right, origin.x),
                WrapAdd(record.windowRect.bottom, origin.y)};
}

} // namespace win32::internal
