#include "common/lack_of_memory.h"
#include "display/display_driver.h"
#include "user/input_state.h"
#include "user/message_dispatch.h"
#include "user/native_window_mirror.h"
#include "user/update_region.h"
#include "user/window_geometry.h"
#include "user/window_table.h"
#include "user/wrapping_arithmetic.h"

namespace win32::internal {
namespace {

constexpr int lastShowCommand = SW_SHOWDEFAULT + 1; // SW_FORCEMINIMIZE
constexpr int forceMinimize = lastShowCommand;

// Where Win32 parks a minimised top-level window, and the size of its icon there.
constexpr LONG minimizedPosition = -32000;
constexpr LONG minimizedWidth = 160;
constexpr LONG minimizedHeight = 28;

enum class ShowState { Keep, Minimized, Maximized, Restored };

bool ShowCommandActivates(int command) {
    switch (command) {
    case SW_SHOWNORMAL:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMAXIMIZED:
    case SW_SHOW:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
        return true;
    default:
        return false;
    }
}

ShowState StateAfter(int command) {
    switch (command) {
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
    case forceMinimize:
        return ShowState::Minimized;
    case SW_SHOWMAXIMIZED:
        return ShowState::Maximized;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
        return ShowState::Restored;
    default:
        return ShowState::Keep;
    }
}

bool StateChanges(const WindowRecord& record, ShowState state) {
    switch (state) {
    case ShowState::Minimized:
        return !record.minimized;
    case ShowState::Maximized:
        return !record.maximized;
    case ShowState::Restored:
        return record.minimized || record.maximized;
    case ShowState::Keep:
        break;
    }
    return false;
}

RECT RectOfSize(LONG left, LONG top, LONG width, LONG height) {
    return RECT{left, top, WrapAdd(left, width), WrapAdd(top, height)};
}

// A minimised child lies at the bottom-left corner of its parent's client area.
RECT MinimizedRect(const WindowRecord& record) {
    if (record.IsTopLevel()) {
        return RectOfSize(minimizedPosition, minimizedPosition, minimizedWidth, minimizedHeight);
    }
    const auto parent = LookUpWindow(record.parent);
    const LONG parentHeight = parent ? ClientSizeOf(*parent).cy : 0;
    return RectOfSize(0, WrapSubtract(parentHeight, minimizedHeight), minimizedWidth,
                      minimizedHeight);
}

// A maximised top-level window fills the work area with its frame just outside it, as far as
// WM_GETMINMAXINFO lets it; a maximised child fills its parent's client area the same way.
// Null when the window went away meanwhile.
bool MaximizedRect(HWND window, RECT& maximized) {
    const auto record = LookUpWindow(window);
    MINMAXINFO limits = DefaultMinMaxInfo(*record);
    SendToWindow(window, WM_GETMINMAXINFO, 0, AsLParam(&limits));
    if (!IsWindow(window)) {
        return false;
    }
    RECT area{};
    LONG widthBeyondArea = 0;
    LONG heightBeyondArea = 0;
    const display::ScreenMetrics metrics = display::Driver().Metrics();
    if (record->IsTopLevel()) {
        area = metrics.workArea;
        widthBeyondArea = metrics.screenWidth - ExtentOf(area.left, area.right);
        heightBeyondArea = metrics.screenHeight - ExtentOf(area.top, area.bottom);
    } else if (const auto parent = LookUpWindow(record->parent)) {
        const SIZE size = ClientSizeOf(*parent);
        area = RECT{0, 0, size.cx, size.cy};
        widthBeyondArea = metrics.screenWidth - size.cx;
        heightBeyondArea = metrics.screenHeight - size.cy;
    }
    maximized = RectOfSize(WrapAdd(area.left, limits.ptMaxPosition.x),
                           WrapAdd(area.top, limits.ptMaxPosition.y),
                           WrapSubtract(limits.ptMaxSize.x, widthBeyondArea),
                           WrapSubtract(limits.ptMaxSize.y, heightBeyondArea));
    return true;
}

// Records the new state and says where the window goes; false when the window went away.
bool EnterState(HWND window, ShowState state, RECT& placement) {
    const auto record = LookUpWindow(window);
    if (!record->minimized && !record->maximized) {
        record->restoredRect = record->windowRect;
    }
    switch (state) {
    case ShowState::Minimized:
        placement = MinimizedRect(*record);
        record->minimized = true;
        record->maximized = false;
        break;
    case ShowState::Maximized:
        if (!MaximizedRect(window, placement)) {
            return false;
        }
        record->minimized = false;
        record->maximized = true;
        break;
    case ShowState::Restored:
    case ShowState::Keep:
        placement = record->restoredRect;
        record->minimized = false;
        record->maximized = false;
        break;
    }
    MirrorShowStateChanged(*record);
    return true;
}

} // namespace
} // namespace win32::internal

using namespace win32::internal;

BOOL WINAPI ShowWindow(HWND window, int command) try {
    const WindowRecord* record = ValidWindow(window);
    if (record == nullptr) {
        return FALSE;
    }
    if (command < SW_HIDE || command > lastShowCommand) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const bool wasVisible = (record->style & WS_VISIBLE) != 0;
    const bool show = command != SW_HIDE;
    const bool activate = ShowCommandActivates(command);
    const ShowState state = StateAfter(command);
    const bool stateChanges = StateChanges(*record, state);
    if (show == wasVisible && !(show && activate) && !stateChanges) {
        return wasVisible ? TRUE : FALSE;
    }
    if (show != wasVisible) {
        SendToWindow(window, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
        if (!IsWindow(window)) {
            return wasVisible ? TRUE : FALSE;
        }
    }
    UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;
    RECT placement{};
    if (stateChanges) {
        if (!EnterState(window, state, placement)) {
            return wasVisible ? TRUE : FALSE;
        }
        flags = SWP_NOZORDER | SWP_FRAMECHANGED;
    }
    flags |= show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
    if (!activate) {
        flags |= SWP_NOACTIVATE;
    }
    SetWindowPos(window, nullptr, placement.left, placement.top,
                 ExtentOf(placement.left, placement.right),
                 ExtentOf(placement.top, placement.bottom), flags);
    // A window minimised without being activated passes activation and focus on.
    if (state == ShowState::Minimized && !activate && IsWindow(window)) {
        GiveUpInputState(window);
    }
    return wasVisible ? TRUE : FALSE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI IsWindowVisible(HWND window) {
    const auto record = LookUpWindow(window);
    return record && IsShownOnScreen(*record) ? TRUE : FALSE;
}

BOOL WINAPI IsIconic(HWND window) {
    const auto record = LookUpWindow(window);
    return record && record->minimized ? TRUE : FALSE;
}

BOOL WINAPI IsZoomed(HWND window) {
    const auto record = LookUpWindow(window);
    return record && record->maximized ? TRUE : FALSE;
}
