#include "user/frame_hit_test.h"

#include "user/coordinate_mapping.h"
#include "user/window_table.h"
#include "user/wrapping_arithmetic.h"

#include <cstdint>

namespace win32::internal {
namespace {

bool Inside(const RECT& rect, POINT point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top &&
           point.y < rect.bottom;
}

// A point on a sizing border: which edge or corner.
LRESULT SizingEdge(const RECT& window, const RECT& client, POINT point) {
    const bool left = point.x < client.left;
    const bool right = point.x >= client.right;
    // The sizing border is as thick at the top as at the sides.
    const bool top = std::int64_t{point.y} < std::int64_t{window.top} + client.left - window.left;
    const bool bottom = point.y >= client.bottom;
    if (top) {
        return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
    }
    if (bottom) {
        return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
    }
    return left ? HTLEFT : right ? HTRIGHT : HTNOWHERE;
}

} // namespace

LRESULT HitTestByDefault(HWND window, POINT screen) {
    const WindowRecord* record = ValidWindow(window);
    ClientPlacement placement;
    RECT windowRect{};
    if (record == nullptr || !PlacementOfClient(window, placement) ||
        !GetWindowRect(window, &windowRect)) {
        return HTNOWHERE;
    }
    const RECT& clientInParent = record->clientRect;
    const POINT origin = placement.originOnScreen;
    const RECT client{origin.x, origin.y,
                      WrapAdd(origin.x, ExtentOf(clientInParent.left, clientInParent.right)),
                      WrapAdd(origin.y, ExtentOf(clientInParent.top, clientInParent.bottom))};
    if (!Inside(windowRect, screen)) {
        return HTNOWHERE;
    }
    if (Inside(client, screen)) {
        return HTCLIENT;
    }
    if ((record->style & WS_THICKFRAME) != 0) {
        const LRESULT edge = SizingEdge(windowRect, client, screen);
        if (edge != HTNOWHERE) {
            return edge;
        }
    }
    if (screen.x >= client.left && screen.x < client.right && screen.y < client.top) {
        if (record->IsTopLevel() && record->menu != nullptr &&
            std::int64_t{screen.y} >= std::int64_t{client.top} - GetSystemMetrics(SM_CYMENU)) {
            return HTMENU;
        }
        if ((record->style & WS_CAPTION) == WS_CAPTION) {
            return HTCAPTION;
        }
    }
    return HTBORDER;
}

} // namespace win32::internal
