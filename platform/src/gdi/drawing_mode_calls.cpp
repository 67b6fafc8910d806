// The drawing modes of a context: ROP2, polygon fill mode, arc direction, brush origin and the
// DC pen and brush colours.
#include "gdi/device_context.h"
#include "gdi/handle_table.h"

using namespace win32::gdi;

namespace {

// Sets one mode of the context to a checked value; the previous value, or 0 with
// ERROR_INVALID_PARAMETER for a value outside [lowest, highest].
int SetMode(HDC dc, int DrawingModes::*mode, int value, int lowest, int highest) {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return 0;
    }
    if (value < lowest || value > highest) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const int previous = context->modes.*mode;
    context->modes.*mode = value;
    return previous;
}

int GetMode(HDC dc, int DrawingModes::*mode) {
    const DeviceContext* context = Resolve<DeviceContext>(dc);
    return context != nullptr ? context->modes.*mode : 0;
}

COLORREF SetColour(HDC dc, COLORREF DrawingModes::*colour, COLORREF value) {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return CLR_INVALID;
    }
    const COLORREF previous = context->modes.*colour;
    context->modes.*colour = value;
    return previous;
}

COLORREF GetColour(HDC dc, COLORREF DrawingModes::*colour) {
    const DeviceContext* context = Resolve<DeviceContext>(dc);
    return context != nullptr ? context->modes.*colour : CLR_INVALID;
}

} // namespace

int WINAPI SetROP2(HDC dc, int mode) {
    return SetMode(dc, &DrawingModes::rop2, mode, R2_BLACK, R2_WHITE);
}

int WINAPI GetROP2(HDC dc) {
    return GetMode(dc, &DrawingModes::rop2);
}

int WINAPI SetPolyFillMode(HDC dc, int mode) {
    return SetMode(dc, &DrawingModes::polyFillMode, mode, ALTERNATE, WINDING);
}

int WINAPI GetPolyFillMode(HDC dc) {
    return GetMode(dc, &DrawingModes::polyFillMode);
}

int WINAPI SetArcDirection(HDC dc, int direction) {
    return SetMode(dc, &DrawingModes::arcDirection, direction, AD_COUNTERCLOCKWISE, AD_CLOCKWISE);
}

int WINAPI GetArcDirection(HDC dc) {
    return GetMode(dc, &DrawingModes::arcDirection);
}

COLORREF WINAPI SetDCBrushColor(HDC dc, COLORREF colour) {
    return SetColour(dc, &DrawingModes::dcBrushColour, colour);
}

COLORREF WINAPI GetDCBrushColor(HDC dc) {
    return GetColour(dc, &DrawingModes::dcBrushColour);
}

COLORREF WINAPI SetDCPenColor(HDC dc, COLORREF colour) {
    return SetColour(dc, &DrawingModes::dcPenColour, colour);
}

COLORREF WINAPI GetDCPenColor(HDC dc) {
    return GetColour(dc, &DrawingModes::dcPenColour);
}

BOOL WINAPI SetBrushOrgEx(HDC dc, int x, int y, LPPOINT previous) {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return FALSE;
    }
    if (previous != nullptr) {
        *previous = context->modes.brushOrigin;
    }
    context->modes.brushOrigin = POINT{x, y};
    return TRUE;
}

BOOL WINAPI GetBrushOrgEx(HDC dc, LPPOINT origin) {
    const DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return FALSE;
    }
    if (origin == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *origin = context->modes.brushOrigin;
    return TRUE;
}
