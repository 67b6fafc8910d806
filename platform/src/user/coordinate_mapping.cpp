#include "user/coordinate_mapping.h"

#include "user/window_geometry.h"
#include "user/window_table.h"
#include "user/wrapping_arithmetic.h"

namespace win32::internal {

bool PlacementOfClient(HWND window, ClientPlacement& placement) {
    const auto record = LookUpWindow(window);
    if (!record) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    const POINT parentOrigin = ParentClientOriginOnScreen(*record);
    placement.originOnScreen = POINT{WrapAdd(parentOrigin.x, record->clientRect.left),
                                     WrapAdd(parentOrigin.y, record->clientRect.top)};
    placement.offsetInWindow = POINT{WrapSubtract(record->clientRect.left, record->windowRect.left),
                                     WrapSubtract(record->clientRect.top, record->windowRect.top)};
    return true;
}

} // namespace win32::internal

namespace {

using win32::internal::ClientPlacement;

// The screen position of a window's client (0, 0); the screen itself for a null window.
bool ClientOrigin(HWND window, POINT& origin) {
    if (window == nullptr) {
        origin = POINT{0, 0};
        return true;
    }
    ClientPlacement placement;
    if (!win32::internal::PlacementOfClient(window, placement)) {
        return false;
    }
    origin = placement.originOnScreen;
    return true;
}

} // namespace

namespace {

// Moves a point between a window's client coordinates and the screen's: towards the screen
// adds the client area's origin, back from it subtracts it.
BOOL MovePoint(HWND window, LPPOINT point, bool towardsScreen) {
    POINT origin{};
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (!ClientOrigin(window, origin)) {
        return FALSE;
    }
    if (point == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    using win32::internal::WrapAdd;
    using win32::internal::WrapSubtract;
    point->x = towardsScreen ? WrapAdd(point->x, origin.x) : WrapSubtract(point->x, origin.x);
    point->y = towardsScreen ? WrapAdd(point->y, origin.y) : WrapSubtract(point->y, origin.y);
    return TRUE;
}

} // namespace

BOOL WINAPI ClientToScreen(HWND window, LPPOINT point) {
    return MovePoint(window, point, true);
}

BOOL WINAPI ScreenToClient(HWND window, LPPOINT point) {
    return MovePoint(window, point, false);
}

int WINAPI MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
    POINT fromOrigin{};
    POINT toOrigin{};
    if (!ClientOrigin(from, fromOrigin) || !ClientOrigin(to, toOrigin)) {
        return 0;
    }
    if (points == nullptr && count != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const LONG dx = win32::internal::WrapSubtract(fromOrigin.x, toOrigin.x);
    const LONG dy = win32::internal::WrapSubtract(fromOrigin.y, toOrigin.y);
    for (UINT i = 0; i < count; ++i) {
        points[i].x = win32::internal::WrapAdd(points[i].x, dx);
        points[i].y = win32::internal::WrapAdd(points[i].y, dy);
    }
    // The horizontal offset in the low word and the vertical in the high word.
    return static_cast<int>(MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy)));
}
