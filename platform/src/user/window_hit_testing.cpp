#include "user/window_hit_testing.h"

#include "user/coordinate_mapping.h"
#include "user/window_geometry.h"
#include "user/window_table.h"
#include "user/window_z_order.h"
#include "user/wrapping_arithmetic.h"

namespace win32::internal {
namespace {

bool Contains(const RECT& rect, POINT point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top &&
           point.y < rect.bottom;
}

bool Skipped(const WindowRecord& record, UINT flags) {
    return ((flags & CWP_SKIPINVISIBLE) != 0 && (record.style & WS_VISIBLE) == 0) ||
           ((flags & CWP_SKIPDISABLED) != 0 && (record.style & WS_DISABLED) != 0) ||
           ((flags & CWP_SKIPTRANSPARENT) != 0 && (record.exStyle & WS_EX_TRANSPARENT) != 0);
}

// The highest child of `parent` not skipped by `flags` whose window rectangle holds the point
// (the parent's client coordinates); null when there is none.
HWND ChildAt(HWND parent, POINT point, UINT flags) {
    for (HWND child : SiblingsTopFirst(parent)) {
        const auto record = LookUpWindow(child);
        if (!Skipped(*record, flags) && Contains(record->windowRect, point)) {
            return child;
        }
    }
    return nullptr;
}

bool TakesInput(const WindowRecord& record) {
    return (record.style & WS_VISIBLE) != 0 && (record.style & WS_DISABLED) == 0 &&
           !record.destroying;
}

} // namespace

PointerTarget RoutePointerEvent(HWND window, POINT clientPoint) {
    auto record = LookUpWindow(window);
    if (!record || !TakesInput(*record)) {
        return PointerTarget{};
    }
    PointerTarget target{window, clientPoint};
    while (const HWND child = ChildAt(target.window, target.clientPoint, CWP_SKIPINVISIBLE)) {
        record = LookUpWindow(child);
        if (!TakesInput(*record)) {
            break;
        }
        target.window = child;
        target.clientPoint.x = WrapSubtract(target.clientPoint.x, record->clientRect.left);
        target.clientPoint.y = WrapSubtract(target.clientPoint.y, record->clientRect.top);
    }
    return target;
}

} // namespace win32::internal

using namespace win32::internal;

HWND WINAPI WindowFromPoint(POINT point) {
    for (HWND window : SiblingsTopFirst(nullptr)) {
        const auto record = LookUpWindow(window);
        if (!TakesInput(*record) || !Contains(WindowRectOnScreen(*record), point)) {
            continue;
        }
        POINT inClient = point;
        ScreenToClient(window, &inClient);
        return RoutePointerEvent(window, inClient).window;
    }
    return nullptr;
}

// The point is in the parent's client coordinates; outside the parent's window rectangle nothing
// is found, inside it but on no child the parent itself.
HWND WINAPI ChildWindowFromPointEx(HWND parent, POINT point, UINT flags) {
    ClientPlacement placement;
    if (!PlacementOfClient(parent, placement)) {
        return nullptr;
    }
    const auto record = LookUpWindow(parent);
    RECT windowInClient = record->windowRect;
    OffsetRect(&windowInClient,
               WrapSubtract(WrapSubtract(0, windowInClient.left), placement.offsetInWindow.x),
               WrapSubtract(WrapSubtract(0, windowInClient.top), placement.offsetInWindow.y));
    if (!Contains(windowInClient, point)) {
        return nullptr;
    }
    const HWND child = ChildAt(parent, point, flags);
    return child != nullptr ? child : parent;
}

HWND WINAPI ChildWindowFromPoint(HWND parent, POINT point) {
    return ChildWindowFromPointEx(parent, point, CWP_ALL);
}

// Without controls that answer HTTRANSPARENT there is nothing to look through but hidden windows.
HWND WINAPI RealChildWindowFromPoint(HWND parent, POINT point) {
    return ChildWindowFromPointEx(parent, point, CWP_SKIPINVISIBLE);
}
