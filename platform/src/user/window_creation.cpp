#include "common/fault_injection.h"
#include "common/lack_of_memory.h"
#include "display/display_driver.h"
#include "user/input_state.h"
#include "user/message_dispatch.h"
#include "user/message_queue.h"
#include "user/native_window_mirror.h"
#include "user/termination_signals.h"
#include "user/window_class.h"
#include "user/window_destruction.h"
#include "user/window_geometry.h"
#include "user/window_menu.h"
#include "user/window_table.h"
#include "user/window_z_order.h"
#include "user/wrapping_arithmetic.h"

#include <algorithm>
#include <exception>
#include <new>

namespace win32::internal {
namespace {

struct Placement {
    int x;
    int y;
    int width;
    int height;
};

// CW_USEDEFAULT places a top-level window at the work area's corner with three quarters of its
// size; a child gets zeros.
Placement ResolveDefaults(Placement requested, bool child) {
    Placement placement = requested;
    const RECT work = display::Driver().Metrics().workArea;
    if (placement.x == CW_USEDEFAULT) {
        placement.x = child ? 0 : work.left;
        placement.y = child ? 0 : work.top;
    }
    if (placement.width == CW_USEDEFAULT) {
        placement.width = child ? 0 : ExtentOf(work.left, work.right) / 4 * 3;
        placement.height = child ? 0 : ExtentOf(work.top, work.bottom) / 4 * 3;
    }
    placement.width = std::max(placement.width, 0);
    placement.height = std::max(placement.height, 0);
    return placement;
}

void SetWindowRectFromPlacement(WindowRecord& record, const Placement& placement) {
    record.windowRect = RECT{placement.x, placement.y, WrapAdd(placement.x, placement.width),
                             WrapAdd(placement.y, placement.height)};
    record.clientRect = record.windowRect;
}

bool StillBeingCreated(HWND window) {
    const auto record = LookUpWindow(window);
    return record && !record->destroying;
}

// Takes a window that is still being created down again when its creation ends in an exception
// (a failed allocation), so that no half-made window stays behind the failed call.
class WindowUnderConstruction {
public:
    explicit WindowUnderConstruction(HWND window)
        : window_(window), exceptionsBefore_(std::uncaught_exceptions()) {}
    ~WindowUnderConstruction() {
        if (std::uncaught_exceptions() == exceptionsBefore_ || !StillBeingCreated(window_)) {
            return;
        }
        try {
            DestroyRefusedWindow(window_);
        } catch (const std::bad_alloc&) {
            // Still short of memory: the window stays until it is destroyed or the layer reset.
        }
    }
    WindowUnderConstruction(const WindowUnderConstruction&) = delete;
    WindowUnderConstruction& operator=(const WindowUnderConstruction&) = delete;

private:
    HWND window_;
    int exceptionsBefore_;
};

LPARAM PackPoint(LONG x, LONG y) {
    return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

} // namespace
} // namespace win32::internal

using namespace win32::internal;
namespace display = win32::display;

HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x,
                            int y, int width, int height, HWND parent, HMENU menu,
                            HINSTANCE instance, LPVOID parameter) try {
    DWORD injected = 0;
    if (ShouldFail(FaultPoint::CreateWindowExA, injected)) {
        SetLastError(injected);
        return nullptr;
    }
    auto windowClass = FindWindowClass(className);
    if (!windowClass) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    const bool child = (style & WS_CHILD) != 0;
    if (parent != nullptr && ValidWindow(parent) == nullptr) {
        return nullptr;
    }
    // A window on its way out takes no new children or owned windows: they would outlive it.
    if (parent != nullptr && ValidWindow(parent)->destroying) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    if (child && parent == nullptr) {
        SetLastError(ERROR_TLW_WITH_WSCHILD);
        return nullptr;
    }
    if (!child && menu != nullptr && !IsMenu(menu)) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return nullptr;
    }

    auto record = std::make_shared<WindowRecord>();
    record->windowClass = windowClass;
    record->procedure = windowClass->procedure;
    record->instance = instance;
    // The window becomes visible only after WM_CREATE, through ShowWindow.
    record->style = StyleAsCreated(style) & ~static_cast<DWORD>(WS_VISIBLE);
    record->exStyle = exStyle;
    record->parent = child ? parent : nullptr;
    record->owner = child ? nullptr : TopLevelAncestor(parent);
    if (child) {
        record->childId = reinterpret_cast<LONG_PTR>(menu);
    } else {
        record->menu = menu != nullptr ? menu : LoadClassMenu(*record);
    }
    record->extraBytes.assign(static_cast<std::size_t>(windowClass->windowExtraBytes), 0);
    record->queue = CurrentThreadQueue();
    Placement placement = ResolveDefaults(Placement{x, y, width, height}, child);
    SetWindowRectFromPlacement(*record, placement);

    const HWND window = AddWindow(record);
    if (window == nullptr) {
        return nullptr;
    }
    const WindowUnderConstruction underConstruction(window);
    PlaceOnTop(*record);
    if (child) {
        ValidWindow(parent)->children.push_back(window);
    }

    CREATESTRUCTA create{parameter,   instance,         menu,
                         parent,      placement.height, placement.width,
                         placement.y, placement.x,      static_cast<LONG>(record->style),
                         windowName,  className,        exStyle};

    if (!child || (style & WS_THICKFRAME) != 0) {
        MINMAXINFO limits = DefaultMinMaxInfo(*record);
        SendToWindow(window, WM_GETMINMAXINFO, 0, AsLParam(&limits));
        if (!StillBeingCreated(window)) {
            return nullptr;
        }
        placement.width = std::clamp(placement.width, static_cast<int>(limits.ptMinTrackSize.x),
                                     std::max(static_cast<int>(limits.ptMinTrackSize.x),
                                              static_cast<int>(limits.ptMaxTrackSize.x)));
        placement.height = std::clamp(placement.height, static_cast<int>(limits.ptMinTrackSize.y),
                                      std::max(static_cast<int>(limits.ptMinTrackSize.y),
                                               static_cast<int>(limits.ptMaxTrackSize.y)));
        create.cx = placement.width;
        create.cy = placement.height;
        SetWindowRectFromPlacement(*record, placement);
    }

    if (SendToWindow(window, WM_NCCREATE, 0, AsLParam(&create)) == FALSE) {
        DestroyRefusedWindow(window);
        return nullptr;
    }
    if (!StillBeingCreated(window)) {
        return nullptr;
    }

    RECT client = record->windowRect;
    SendToWindow(window, WM_NCCALCSIZE, FALSE, AsLParam(&client));
    if (!StillBeingCreated(window)) {
        return nullptr;
    }
    record->clientRect = client;
    record->clientRect.right = std::max(client.right, client.left);
    record->clientRect.bottom = std::max(client.bottom, client.top);

    MirrorPlacedInHierarchy(*record);
    if (record->IsTopLevel()) {
        HandleTerminationSignals();
    }

    if (SendToWindow(window, WM_CREATE, 0, AsLParam(&create)) == -1) {
        if (StillBeingCreated(window)) {
            DestroyWindow(window);
        }
        return nullptr;
    }
    if (!StillBeingCreated(window)) {
        return nullptr;
    }

    const SIZE clientSize = ClientSizeOf(*record);
    SendToWindow(window, WM_SIZE, SIZE_RESTORED, PackPoint(clientSize.cx, clientSize.cy));
    if (!StillBeingCreated(window)) {
        return nullptr;
    }
    SendToWindow(window, WM_MOVE, 0, PackPoint(record->clientRect.left, record->clientRect.top));
    if (!StillBeingCreated(window)) {
        return nullptr;
    }

    if ((style & WS_VISIBLE) != 0) {
        ShowWindow(window, SW_SHOW);
        if (!StillBeingCreated(window)) {
            return nullptr;
        }
    }
    return window;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)
