#include "common/lack_of_memory.h"
#include "user/input_state.h"
#include "user/message_dispatch.h"
#include "user/native_window_mirror.h"
#include "user/update_region.h"
#include "user/window_class.h"
#include "user/window_geometry.h"
#include "user/window_position_flags.h"
#include "user/window_surface.h"
#include "user/window_table.h"
#include "user/window_z_order.h"
#include "user/wrapping_arithmetic.h"

#include <algorithm>

namespace win32::internal {
namespace {

RECT SanitisedClient(const RECT& proposed) {
    RECT client = proposed;
    client.right = std::max(client.right, client.left);
    client.bottom = std::max(client.bottom, client.top);
    return client;
}

// The part of a grown client area that was not there before, as one rectangle.
RECT ExposedArea(SIZE before, SIZE after) {
    RECT exposed{};
    if (after.cx > before.cx) {
        const RECT rightStrip{before.cx, 0, after.cx, after.cy};
        UnionRect(&exposed, &exposed, &rightStrip);
    }
    if (after.cy > before.cy) {
        const RECT bottomStrip{0, before.cy, after.cx, after.cy};
        UnionRect(&exposed, &exposed, &bottomStrip);
    }
    return exposed;
}

void InvalidateAfterResize(WindowRecord& record, SIZE before, SIZE after) {
    const UINT classStyle = record.windowClass ? record.windowClass->style : 0;
    const bool redrawAll = ((classStyle & CS_HREDRAW) != 0 && after.cx != before.cx) ||
                           ((classStyle & CS_VREDRAW) != 0 && after.cy != before.cy);
    if (redrawAll) {
        AddToUpdateRegion(record, nullptr, true);
        return;
    }
    const RECT exposed = ExposedArea(before, after);
    if (!IsRectEmpty(&exposed)) {
        AddToUpdateRegion(record, &exposed, true);
    }
}

// A child's picture is composed, not copied: what it leaves or uncovers in its parent, and the
// child itself at a new place, are painted again.
void InvalidateUncovered(WindowRecord& record, const RECT& oldWindow, bool wasVisible, bool visible,
                         bool movedOrSized, bool restacked) {
    if (wasVisible && (movedOrSized || restacked || !visible)) {
        if (const auto parent = LookUpWindow(record.parent)) {
            InvalidateWithDescendants(*parent, oldWindow);
        }
    }
    if (visible && wasVisible && movedOrSized) {
        AddToUpdateRegion(record, nullptr, true);
    }
}

} // namespace
} // namespace win32::internal

using namespace win32::internal;

BOOL WINAPI SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy,
                         UINT flags) try {
    const auto record = LookUpWindow(window);
    if (!record) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if ((flags & SWP_NOZORDER) == 0 && !CanInsertAfter(*record, insertAfter)) {
        return FALSE;
    }
    const RECT oldWindow = record->windowRect;
    const RECT oldClient = record->clientRect;
    const SIZE oldClientSize = ClientSizeOf(*record);

    WINDOWPOS position{window, insertAfter, x, y, cx, cy, flags};
    if ((flags & SWP_NOMOVE) != 0) {
        position.x = oldWindow.left;
        position.y = oldWindow.top;
    }
    if ((flags & SWP_NOSIZE) != 0) {
        position.cx = ExtentOf(oldWindow.left, oldWindow.right);
        position.cy = ExtentOf(oldWindow.top, oldWindow.bottom);
    }
    SendToWindow(window, WM_WINDOWPOSCHANGING, 0, AsLParam(&position));
    if (!IsWindow(window)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // The procedure may have changed the request, flags included.
    flags = position.flags;
    RECT newWindow = oldWindow;
    if ((flags & SWP_NOMOVE) == 0) {
        const LONG width = ExtentOf(oldWindow.left, oldWindow.right);
        const LONG height = ExtentOf(oldWindow.top, oldWindow.bottom);
        newWindow =
            RECT{position.x, position.y, WrapAdd(position.x, width), WrapAdd(position.y, height)};
    }
    if ((flags & SWP_NOSIZE) == 0) {
        newWindow.right = WrapAdd(newWindow.left, std::max(position.cx, 0));
        newWindow.bottom = WrapAdd(newWindow.top, std::max(position.cy, 0));
    }
    const bool moved = newWindow.left != oldWindow.left || newWindow.top != oldWindow.top;
    const bool sized = WrapSubtract(newWindow.right, newWindow.left) !=
                           WrapSubtract(oldWindow.right, oldWindow.left) ||
                       WrapSubtract(newWindow.bottom, newWindow.top) !=
                           WrapSubtract(oldWindow.bottom, oldWindow.top);

    RECT newClient = oldClient;
    if (moved || sized || (flags & SWP_FRAMECHANGED) != 0) {
        NCCALCSIZE_PARAMS sizes{{newWindow, oldWindow, oldClient}, &position};
        SendToWindow(window, WM_NCCALCSIZE, TRUE, AsLParam(&sizes));
        if (!IsWindow(window)) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        newClient = SanitisedClient(sizes.rgrc[0]);
    }
    record->windowRect = newWindow;
    record->clientRect = newClient;
    const SIZE newClientSize = ClientSizeOf(*record);
    const bool clientMoved = newClient.left != oldClient.left || newClient.top != oldClient.top;
    const bool clientSized =
        newClientSize.cx != oldClientSize.cx || newClientSize.cy != oldClientSize.cy;
    if (clientSized) {
        SyncClientSurface(*record);
        KeepUpdateRegionInClient(*record);
    }

    // The procedure may also have named another window to go after.
    const bool restacked = (flags & SWP_NOZORDER) == 0 &&
                           CanInsertAfter(*record, position.hwndInsertAfter) &&
                           PlaceAfter(*record, position.hwndInsertAfter);

    const bool wasVisible = (record->style & WS_VISIBLE) != 0;
    bool visible = wasVisible;
    if ((flags & SWP_SHOWWINDOW) != 0) {
        visible = true;
    } else if ((flags & SWP_HIDEWINDOW) != 0) {
        visible = false;
    }
    if (visible) {
        record->style |= WS_VISIBLE;
    } else {
        record->style &= ~static_cast<DWORD>(WS_VISIBLE);
    }

    if (moved || sized || clientSized || (flags & SWP_FRAMECHANGED) != 0) {
        MirrorMoved(*record);
    }
    if (visible != wasVisible) {
        MirrorVisibilityChanged(*record);
    }

    if ((flags & SWP_NOREDRAW) == 0) {
        if (visible && !wasVisible) {
            AddToUpdateRegion(*record, nullptr, true);
        } else if (clientSized) {
            InvalidateAfterResize(*record, oldClientSize, newClientSize);
        }
        if (!record->IsTopLevel()) {
            InvalidateUncovered(*record, oldWindow, wasVisible, visible, moved || sized, restacked);
        }
    }

    if (!visible && wasVisible) {
        GiveUpInputState(window);
    } else if (visible && (flags & SWP_NOACTIVATE) == 0 && record->IsTopLevel() &&
               !record->destroying) {
        ActivateWindow(window);
    }
    if (!IsWindow(window)) {
        return TRUE;
    }

    position.x = record->windowRect.left;
    position.y = record->windowRect.top;
    position.cx = ExtentOf(record->windowRect.left, record->windowRect.right);
    position.cy = ExtentOf(record->windowRect.top, record->windowRect.bottom);
    position.flags = flags;
    if (!clientMoved) {
        position.flags |= swpNoClientMove;
    }
    if (!clientSized) {
        position.flags |= swpNoClientSize;
    }
    SendToWindow(window, WM_WINDOWPOSCHANGED, 0, AsLParam(&position));
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) try {
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (!repaint) {
        flags |= SWP_NOREDRAW;
    }
    return SetWindowPos(window, nullptr, x, y, width, height, flags);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI GetWindowRect(HWND window, LPRECT rect) {
    const WindowRecord* record = ValidWindow(window);
    if (record == nullptr) {
        return FALSE;
    }
    if (rect == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *rect = WindowRectOnScreen(*record);
    return TRUE;
}

BOOL WINAPI GetClientRect(HWND window, LPRECT rect) {
    const WindowRecord* record = ValidWindow(window);
    if (record == nullptr) {
        return FALSE;
    }
    if (rect == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const SIZE size = ClientSizeOf(*record);
    *rect = RECT{0, 0, size.cx, size.cy};
    return TRUE;
}
