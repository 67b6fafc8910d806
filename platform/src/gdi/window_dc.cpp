// GetDC and ReleaseDC: contexts that draw into a window's client surface, or the screen's.
#include "gdi/window_dc.h"

#include "common/lack_of_memory.h"
#include "gdi/device_context.h"
#include "gdi/handle_table.h"
#include "user/coordinate_mapping.h"
#include "user/window_surface.h"
#include "user/wrapping_arithmetic.h"

#include <new>

using namespace win32::gdi;

namespace {

// A context drawing into the window's client pixels, which begin at `pixelsOrigin` in its
// device coordinates.
HDC WindowContext(HWND window, POINT pixelsOrigin) {
    std::shared_ptr<win32::internal::Surface> surface =
        win32::internal::WindowClientSurface(window);
    if (surface == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    auto context = std::make_unique<DeviceContext>(DeviceContext::Target::Window);
    context->window = window;
    context->surface = std::move(surface);
    context->pixelsOrigin = pixelsOrigin;
    return static_cast<HDC>(Objects().Insert(std::move(context)));
}

} // namespace

namespace win32::gdi {

bool LimitToPaintRegion(HDC dc, const Region& clientRegion) {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr || context->target != DeviceContext::Target::Window) {
        return true;
    }
    try {
        context->paintRegion = clientRegion;
        context->UpdateClip();
    } catch (const std::bad_alloc&) {
        // Left clipped to nothing: a context that could not be limited draws nowhere.
        context->paintRegion.reset();
        context->clipped = true;
        context->clipBoxes.clear();
        context->clipPixels = Region();
        return false;
    }
    return true;
}

} // namespace win32::gdi

HDC WINAPI GetDC(HWND window) try {
    if (window == nullptr) {
        return static_cast<HDC>(
            Objects().Insert(std::make_unique<DeviceContext>(DeviceContext::Target::Screen)));
    }
    return WindowContext(window, POINT{0, 0});
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

HDC WINAPI GetWindowDC(HWND window) try {
    if (window == nullptr) {
        return GetDC(nullptr);
    }
    win32::internal::ClientPlacement placement;
    if (!win32::internal::PlacementOfClient(window, placement)) {
        return nullptr;
    }
    return WindowContext(window, placement.offsetInWindow);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

HWND WINAPI WindowFromDC(HDC dc) {
    const DeviceContext* context = Resolve<DeviceContext>(dc);
    return context != nullptr && context->target == DeviceContext::Target::Window ? context->window
                                                                                  : nullptr;
}

BOOL WINAPI GetDCOrgEx(HDC dc, LPPOINT origin) {
    const DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return FALSE;
    }
    if (origin == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Where device (0, 0) stands on the screen: the window's corner or client corner, or the
    // screen's own for the screen and memory contexts.
    *origin = POINT{0, 0};
    win32::internal::ClientPlacement placement;
    if (context->target == DeviceContext::Target::Window &&
        win32::internal::PlacementOfClient(context->window, placement)) {
        origin->x =
            win32::internal::WrapSubtract(placement.originOnScreen.x, context->pixelsOrigin.x);
        origin->y =
            win32::internal::WrapSubtract(placement.originOnScreen.y, context->pixelsOrigin.y);
    }
    return TRUE;
}

int WINAPI ReleaseDC(HWND window, HDC dc) try {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return 0;
    }
    // Only a context from GetDC goes back here, and only to the window it came from.
    if (context->target == DeviceContext::Target::Memory || context->window != window) {
        SetLastError(ERROR_DC_NOT_FOUND);
        return 0;
    }
    ReleaseSelections(*context);
    Objects().Erase(dc);
    return 1;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(0)
