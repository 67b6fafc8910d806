// The mapping from logical to device coordinates: the mapping mode, the window and viewport
// origins and extents, and the conversions between the two spaces.
#include "gdi/device_context.h"
#include "gdi/handle_table.h"

using namespace win32::gdi;

namespace {

LONG Wrapped(std::int64_t value) {
    return static_cast<LONG>(static_cast<std::uint32_t>(value));
}

BOOL SetOrigin(HDC dc, POINT DeviceContext::*origin, std::int64_t x, std::int64_t y, bool relative,
               LPPOINT previous) {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return FALSE;
    }
    POINT& current = context->*origin;
    if (previous != nullptr) {
        *previous = current;
    }
    current = relative ? POINT{Wrapped(current.x + x), Wrapped(current.y + y)}
                       : POINT{Wrapped(x), Wrapped(y)};
    NoteDrawingStateChange();
    return TRUE;
}

BOOL GetOrigin(HDC dc, POINT DeviceContext::*origin, LPPOINT point) {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return FALSE;
    }
    if (point == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *point = context->*origin;
    return TRUE;
}

// The extents of MM_TEXT are fixed at one unit a pixel; Win32 ignores attempts to set them.
BOOL AnswerUnitExtent(HDC dc, LPSIZE extent, bool extentRequired) {
    if (Resolve<DeviceContext>(dc) == nullptr) {
        return FALSE;
    }
    if (extent == nullptr) {
        if (extentRequired) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        return TRUE;
    }
    *extent = SIZE{1, 1};
    return TRUE;
}

BOOL ConvertPoints(HDC dc, LPPOINT points, int count, int direction) {
    const DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return FALSE;
    }
    if (count < 0 || (points == nullptr && count > 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::int64_t dx =
        direction * (std::int64_t{context->viewportOrigin.x} - context->windowOrigin.x);
    const std::int64_t dy =
        direction * (std::int64_t{context->viewportOrigin.y} - context->windowOrigin.y);
    for (int i = 0; i < count; ++i) {
        points[i] = POINT{Wrapped(points[i].x + dx), Wrapped(points[i].y + dy)};
    }
    return TRUE;
}

} // namespace

int WINAPI SetMapMode(HDC dc, int mode) {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return 0;
    }
    if (mode < MM_TEXT || mode > MM_ANISOTROPIC) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Only MM_TEXT is drawn; a scaled mode is refused rather than drawn at the wrong size.
    if (mode != MM_TEXT) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return 0;
    }
    const int previous = context->mapMode;
    context->mapMode = mode;
    return previous;
}

int WINAPI GetMapMode(HDC dc) {
    const DeviceContext* context = Resolve<DeviceContext>(dc);
    return context != nullptr ? context->mapMode : 0;
}

BOOL WINAPI SetViewportOrgEx(HDC dc, int x, int y, LPPOINT previous) {
    return SetOrigin(dc, &DeviceContext::viewportOrigin, x, y, false, previous);
}

BOOL WINAPI GetViewportOrgEx(HDC dc, LPPOINT origin) {
    return GetOrigin(dc, &DeviceContext::viewportOrigin, origin);
}

BOOL WINAPI OffsetViewportOrgEx(HDC dc, int dx, int dy, LPPOINT previous) {
    return SetOrigin(dc, &DeviceContext::viewportOrigin, dx, dy, true, previous);
}

BOOL WINAPI SetWindowOrgEx(HDC dc, int x, int y, LPPOINT previous) {
    return SetOrigin(dc, &DeviceContext::windowOrigin, x, y, false, previous);
}

BOOL WINAPI GetWindowOrgEx(HDC dc, LPPOINT origin) {
    return GetOrigin(dc, &DeviceContext::windowOrigin, origin);
}

BOOL WINAPI OffsetWindowOrgEx(HDC dc, int dx, int dy, LPPOINT previous) {
    return SetOrigin(dc, &DeviceContext::windowOrigin, dx, dy, true, previous);
}

BOOL WINAPI SetViewportExtEx(HDC dc, int, int, LPSIZE previous) {
    return AnswerUnitExtent(dc, previous, false);
}

BOOL WINAPI GetViewportExtEx(HDC dc, LPSIZE extent) {
    return AnswerUnitExtent(dc, extent, true);
}

BOOL WINAPI SetWindowExtEx(HDC dc, int, int, LPSIZE previous) {
    return AnswerUnitExtent(dc, previous, false);
}

BOOL WINAPI GetWindowExtEx(HDC dc, LPSIZE extent) {
    return AnswerUnitExtent(dc, extent, true);
}

BOOL WINAPI LPtoDP(HDC dc, LPPOINT points, int count) {
    return ConvertPoints(dc, points, count, 1);
}

BOOL WINAPI DPtoLP(HDC dc, LPPOINT points, int count) {
    return ConvertPoints(dc, points, count, -1);
}
