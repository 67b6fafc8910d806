// The drawing modes of a context: ROP2, polygon fill mode, arc direction, brush origin and the
// DC pen and brush colours.
#include "common/lack_of_memory.h"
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

int WINAPI SetROP2(HDC dc, int mode) try {
    return SetMode(dc, &DrawingModes::rop2, mode, R2_BLACK, R2_WHITE);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(0)

int WINAPI GetROP2(HDC dc) try { return GetMode(dc, &DrawingModes::rop2); }
WIN32_FAIL_ON_LACK_OF_MEMORY(0)

int WINAPI SetPolyFillMode(HDC dc, int mode) try {
    return SetMode(dc, &DrawingModes::polyFillMode, mode, ALTERNATE, WINDING);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(0)

int WINAPI GetPolyFillMode(HDC dc) try { return GetMode(dc, &DrawingModes::polyFillMode); }
WIN32_FAIL_ON_LACK_OF_MEMORY(0)

int WINAPI SetArcDirection(HDC dc, int direction) try {
    return SetMode(dc, &DrawingModes::arcDirection, direction, AD_COUNTERCLOCKWISE, AD_CLOCKWISE);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(0)

int WINAPI GetArcDirection(HDC dc) try { return GetMode(dc, &DrawingModes::arcDirection); }
WIN32_FAIL_ON_LACK_OF_MEMORY(0)

COLORREF WINAPI SetDCBrushColor(HDC dc, COLORREF colour) try {
    return SetColour(dc, &DrawingModes::dcBrushColour, colour);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(CLR_INVALID)

COLORREF WINAPI GetDCBrushColor(HDC dc) try { return GetColour(dc, &DrawingModes::dcBrushColour); }
WIN32_FAIL_ON_LACK_OF_MEMORY(CLR_INVALID)

COLORREF WINAPI SetDCPenColor(HDC dc, COLORREF colour) try {
    return SetColour(dc, &DrawingModes::dcPenColour, colour);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(CLR_INVALID)

COLORREF WINAPI GetDCPenColor(HDC dc) try { return GetColour(dc, &DrawingModes::dcPenColour); }
WIN32_FAIL_ON_LACK_OF_MEMORY(CLR_INVALID)

BOOL WINAPI SetBrushOrgEx(HDC dc, int x, int y, LPPOINT previous) try {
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
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI GetBrushOrgEx(HDC dc, LPPOINT origin) try {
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
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)
