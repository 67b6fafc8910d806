// CreateCompatibleDC, DeleteDC, SelectObject and the drawing attributes of a context.
#include "common/lack_of_memory.h"
#include "gdi/device_context.h"
#include "gdi/handle_table.h"
#include "gdi/stock_objects.h"

using namespace win32::gdi;

HDC WINAPI CreateCompatibleDC(HDC reference) try {
    // A null reference means the screen; drawing is the same on every context of this layer.
    if (reference != nullptr && Resolve<DeviceContext>(reference) == nullptr) {
        return nullptr;
    }
    return static_cast<HDC>(
        Objects().Insert(std::make_unique<DeviceContext>(DeviceContext::Target::Memory)));
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

BOOL WINAPI DeleteDC(HDC dc) try {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return FALSE;
    }
    // A context from GetDC goes back with ReleaseDC; deleting it would leave its owner holding a
    // stale handle.
    if (context->target != DeviceContext::Target::Memory) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    ReleaseSelections(*context);
    Objects().Erase(dc);
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

HGDIOBJ WINAPI SelectObject(HDC dc, HGDIOBJ object) try {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    return context != nullptr ? Select(*context, object) : nullptr;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

HGDIOBJ WINAPI GetCurrentObject(HDC dc, UINT type) try {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return nullptr;
    }
    switch (type) {
    case OBJ_PEN:
        return context->pen.handle;
    case OBJ_BRUSH:
        return context->brush.handle;
    case OBJ_FONT:
        return context->font.handle;
    case OBJ_BITMAP:
        return context->bitmap.handle != nullptr ? context->bitmap.handle : DefaultBitmap();
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

COLORREF WINAPI SetTextColor(HDC dc, COLORREF colour) {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return CLR_INVALID;
    }
    const COLORREF previous = context->textColour;
    context->textColour = colour;
    return previous;
}

COLORREF WINAPI GetTextColor(HDC dc) {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    return context != nullptr ? context->textColour : CLR_INVALID;
}

COLORREF WINAPI SetBkColor(HDC dc, COLORREF colour) {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return CLR_INVALID;
    }
    const COLORREF previous = context->backgroundColour;
    context->backgroundColour = colour;
    return previous;
}

COLORREF WINAPI GetBkColor(HDC dc) {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    return context != nullptr ? context->backgroundColour : CLR_INVALID;
}

int WINAPI SetBkMode(HDC dc, int mode) {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return 0;
    }
    if (mode != TRANSPARENT && mode != OPAQUE) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const int previous = context->backgroundMode;
    context->backgroundMode = mode;
    return previous;
}

int WINAPI GetBkMode(HDC dc) {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    return context != nullptr ? context->backgroundMode : 0;
}

int WINAPI SaveDC(HDC dc) try {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    return context != nullptr ? SaveState(*context) : 0;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(0)

BOOL WINAPI RestoreDC(HDC dc, int savedState) {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return FALSE;
    }
    const int depth = static_cast<int>(context->savedStates.size());
    // A positive number names the state by the depth SaveDC returned, a negative one counts
    // back from the most recent state.
    const int target = savedState < 0 ? depth + 1 + savedState : savedState;
    if (savedState == 0 || target < 1 || target > depth) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    RestoreState(*context, target);
    return TRUE;
}
