// GetDC and ReleaseDC: contexts that draw into a window's client surface, or the screen's.
#include "common/lack_of_memory.h"
#include "gdi/device_context.h"
#include "gdi/handle_table.h"
#include "user/window_surface.h"

using namespace win32::gdi;

HDC WINAPI GetDC(HWND window) try {
    if (window == nullptr) {
        return static_cast<HDC>(
            Objects().Insert(std::make_unique<DeviceContext>(DeviceContext::Target::Screen)));
    }
    std::shared_ptr<win32::internal::Surface> surface =
        win32::internal::WindowClientSurface(window);
    if (surface == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    auto context = std::make_unique<DeviceContext>(DeviceContext::Target::Window);
    context->window = window;
    context->surface = std::move(surface);
    return static_cast<HDC>(Objects().Insert(std::move(context)));
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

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
